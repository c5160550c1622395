/*
 * Answers where bones and slots are, moves bound nodes with their bones, and gives the bounds used
 * for touches. Bone positions start in the node's own space, and go from there to the world and,
 * for a bound node, on into its parent's space. The bone "root" is part of these sums, so without
 * it there is no position and no binding.
 */
#include "engine/input/Listeners.h"
#include "framework/skeleton/HXSkeletonAnimation.h"

#include <algorithm>

namespace kovra {
namespace {

// The sum of the rotations, and the product of the scales, of a node and its ancestors.
Placement accumulated(const Node* node) {
    Placement total;
    // The node itself is included, so a caller that wants just what a node inherits passes its
    // parent.
    for (; node; node = node->parent()) {
        total.rotation += node->rotation();
        total.scale *= Vec2(node->scaleX(), node->scaleY());
    }
    return total;
}

Vec2 anchorOf(const SkeletonAttachment& attachment) {
    const Placement& placement = attachment.placement;
    const Vec2 size = attachment.size.toVec() * placement.scale;
    // Leaves before the division below, which a side of 0 would spoil.
    if (size.x == 0 || size.y == 0) return {};
    const Affine unturn = Placement{.rotation = -placement.rotation}.toAffine();
    // The bone lies at minus the attachment's position. Turning that back lines it up with the
    // picture's sides, dividing makes it a fraction, and 0.5 moves the origin from the centre to
    // the corner. An unturned 100 x 50 picture at (20, 0) gives (0.3, 0.5).
    return transformPoint(unturn, -placement.position) / size + 0.5f;
}

} // namespace

Vec2 HXSkeletonAnimation::getBonePosition(const SkeletonBone* bone) {
    const SkeletonBone* root = rootBone();
    return root && bone ? root->worldPosition() + bone->worldPosition() : Vec2();
}

Vec2 HXSkeletonAnimation::worldPositionOf(const SkeletonBone* bone) {
    return rootBone() && bone ? toWorld(getBonePosition(bone)) : Vec2();
}

Vec2 HXSkeletonAnimation::getSlotPosition(const SkeletonSlot* slot) {
    return slot && slot->attachment ? getBonePosition(slot->bone) : Vec2();
}

Vec2 HXSkeletonAnimation::getSlotWorldPosition(const std::string& slot) {
    const SkeletonSlot* found = findSlot(slot);
    return found && found->attachment ? worldPositionOf(found->bone) : Vec2();
}

Vec2 HXSkeletonAnimation::getSlotAnchorPoint(const std::string& slot) {
    const SkeletonSlot* found = findSlot(slot);
    return found && found->attachment && rootBone() ? anchorOf(*found->attachment) : Vec2();
}

void HXSkeletonAnimation::getSlotInfo(const SkeletonSlot* slot, Vec2& anchor, Vec2& position, Size& size,
                                      float& rotation) {
    // Must stay ahead of the assignments, so that the outputs are either all set or all untouched.
    if (!slot || !slot->attachment || !rootBone()) return;
    anchor = anchorOf(*slot->attachment);
    position = this->position() + getSlotPosition(slot);
    size = slot->attachment->size;
    rotation = slot->bone->rotation;
}

bool HXSkeletonAnimation::bindNodeToBone(Node* node, const std::string& bone, Vec2 offset,
                                         bool followRotation, float rotationOffset, bool followScale,
                                         float scaleFactor) {
    const SkeletonBone* found = findBone(bone);
    // The check for the root bone is what lets follow dereference rootBone() without a test.
    if (!found || !rootBone()) return false;
    // Bindings hold their nodes weakly, so those of destroyed nodes are swept out here before the
    // list grows.
    std::erase_if(bindings_, [](const Binding& each) { return !each.node; });
    bindings_.push_back({node, found, offset, followRotation, rotationOffset, followScale, scaleFactor});
    return true;
}

void HXSkeletonAnimation::removeBindNode(const Node* node) {
    const auto found =
        std::ranges::find(bindings_, node, [](const Binding& each) { return each.node.get(); });
    if (found != bindings_.end()) bindings_.erase(found);
}

void HXSkeletonAnimation::follow(const Binding& binding) {
    Node* node = binding.node;
    if (!node || !node->parent()) return;
    // Going through world space lets the bound node hang anywhere in the tree, not just below this
    // one.
    node->setPosition(node->parent()->toNode(toWorld(getBonePosition(binding.bone) + binding.offset)));

    const SkeletonBone& root = *rootBone();
    const Placement own = accumulated(this);
    const Placement theirs = accumulated(node->parent());
    if (binding.followRotation) {
        const float boneTurn = binding.bone->worldRotation + root.worldRotation;
        // Bones and nodes turn in opposite senses, hence the minus. The parent's rotation is taken
        // off because the node inherits it: with a bone turn of 30, own 10, theirs 0 and no
        // offset, the result is -20.
        node->setRotation(binding.rotationOffset - boneTurn + own.rotation - theirs.rotation);
    }
    // A parent scaled to 0 cannot be divided out, so the node then keeps its scale.
    if (binding.followScale && theirs.scale.x != 0 && theirs.scale.y != 0) {
        const Vec2 scale =
            binding.bone->worldScale * root.worldScale * own.scale / theirs.scale * binding.scaleFactor;
        node->setScale(scale.x, scale.y);
    }
}

Rect HXSkeletonAnimation::boundsInNode() const {
    return scaleX() != 0 && scaleY() != 0 ? skeleton().bounds() : Rect();
}

Rect HXSkeletonAnimation::boundingBox() const {
    return rotation() != 0 ? transformRect(nodeToParent(), boundsInNode()) : SkeletonNode::boundingBox();
}

Rect HXSkeletonAnimation::getContentRectInWorld() {
    // boundingBox is already in the parent's space, so the parent's transform is the one to apply.
    // This node's own would count twice.
    return parent() ? transformRect(parent()->nodeToWorld(), boundingBox()) : boundingBox();
}

void HXSkeletonAnimation::setTouchAbleSize(Size size) {
    // Places the rectangle around the node's origin by its anchor: 100 x 60 with anchor (0.5, 0.5)
    // starts at (-50, -30).
    setCustomizeTouchRect({-size.toVec() * anchor(), size});
}

bool HXSkeletonAnimation::containsTouchLocation(const Touch& touch) {
    if (customizeTouchRectEnabled_) return HXBase::containsTouchLocation(touch);
    // The touch is brought into the node's space, so a turned skeleton is tested against its own
    // bounds and not against the larger box around them.
    return getContentRectInNode().contains(toNode(touch.location));
}

} // namespace kovra
