// The steps that every kind of node shares when it is copied.
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scale9Sprite.h"
#include "framework/touch/HXBase.h"

namespace kovra {
namespace {

// Horizontal and vertical values travel as pairs, so a mirrored node (scale -1, 1) or one with
// unequal skew keeps its look. Z order, tag and name are not handled here: cloneSubNodes passes
// the first two to addChild, and copyProperties sets the name.
void copyPlacement(const Node& from, Node& to) {
    to.setScale(from.scaleX(), from.scaleY());
    to.setRotationSkew(from.rotationSkew());
    to.setAnchor(from.anchor());
    to.setPosition(from.position());
    to.setVisible(from.isVisible());
}

// Null for a kind of node that is not copied.
Node* likenessOf(const Node* node) {
    // The first matching test wins, so their order matters: a node that passes as both a
    // Scale9Sprite and a Sprite must be caught here, or its cap insets and stretched size would be
    // lost.
    if (const auto* patch = dynamic_cast<const Scale9Sprite*>(node)) {
        Scale9Sprite* copy = Scale9Sprite::create();
        if (patch->texture()) copy->initWithFrame(patch->frame());
        copy->setCapInsets(patch->capInsets());
        copy->setScale9Enabled(patch->isScale9Enabled());
        // Set after the frame, so that the stretched size is the one that stays.
        copy->setContentSize(patch->contentSize());
        return copy;
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) {
        // A sprite without a texture has no frame worth reading, so its copy starts out empty.
        Sprite* copy = sprite->texture() ? Sprite::createWithFrame(sprite->frame()) : Sprite::create();
        copy->setBlendFunc(sprite->blendFunc());
        return copy;
    }
    if (const auto* gradient = dynamic_cast<const GradientLayer*>(node)) {
        Node* copy =
            GradientLayer::create(gradient->startColor(), gradient->endColor(), gradient->direction());
        copy->setContentSize(gradient->contentSize());
        return copy;
    }
    if (dynamic_cast<const ColorLayer*>(node)) {
        return ColorLayer::create({node->color(), node->opacity()}, node->contentSize());
    }
    return nullptr;
}

// Copies the node alone and does not walk its children. A null result makes cloneSubNodes leave
// the child out.
Node* clonePlainNode(const Node* node) {
    Node* copy = likenessOf(node);
    if (!copy) return nullptr;
    copyPlacement(*node, *copy);
    copy->setScale(node->scale());
    return copy;
}

} // namespace

// Both objects must already have their node. Without full, the target gets placement, name, touch
// rectangle, suffix, selection and the four fields at the end, but neither callbacks nor the
// settings in copyTouchBehaviour.
void HXBase::copyProperties(const HXBase* source, HXBase* target, bool full) {
    copyPlacement(*source->nodeInstance(), *target->nodeInstance());
    target->nodeInstance()->setName(source->nodeInstance()->name());
    if (full) target->copyTouchBehaviour(*source);
    if (source->customizeTouchRectEnabled_) {
        target->setCustomizeTouchRect(source->customizeTouchRect_, source->customizeTouchRectInNode_);
    }
    // Must come before setIsSelected, which runs setEffect on the target and reads this suffix and
    // file name. The effect flags are read there too, which is why copyTouchBehaviour runs earlier
    // still.
    target->setSelectedSpriteSuffix(source->selectedSuffix_, source->selectedFileName_);
    target->setIsSelected(source->selected_);
    // Only now, so that copying the selection is not reported as a change of it.
    if (full) target->setOnSelected(source->onSelected_);
    target->enabled_ = source->enabled_;
    target->invisibleTouchAble_ = source->invisibleTouchAble_;
    target->relativeMove_ = source->relativeMove_;
    target->userTag_ = source->userTag_;
}

void HXBase::copyTouchBehaviour(const HXBase& source) {
    setOnTouchAble(source.onTouchAble_);
    setOnClick(source.onClick_);
    setOnDoubleClick(source.onDoubleClick_);
    setOnMoveEnded(source.onMoveEnded_);
    setOnTouchEnded(source.onTouchEnded_);
    setOnMoving(source.onMoving_);
    setOnWillMoveTo(source.onWillMoveTo_);
    // The plain switches are copied through member pointers. A new bool that belongs to touch
    // behaviour has to be added to this list, or full clones will silently keep their default.
    for (bool HXBase::*flag : {&HXBase::clickAble_, &HXBase::moveAble_, &HXBase::zoomAble_,
                               &HXBase::rotateAble_, &HXBase::horizontalMove_, &HXBase::verticalMove_,
                               &HXBase::touchSwallowsTouches_, &HXBase::clickEffect_, &HXBase::moveEffect_,
                               &HXBase::effectColorEnabled_, &HXBase::effectOpacityEnabled_}) {
        this->*flag = source.*flag;
    }
    touchPriority_ = source.touchPriority_;
    effectColor_ = source.effectColor_;
    effectOpacity_ = source.effectOpacity_;
    zoomMinScale_ = source.zoomMinScale_;
    zoomMaxScale_ = source.zoomMaxScale_;
}

void HXBase::cloneSubNodes(const Node* source, Node* target, bool full, bool plainChildren) {
    // Walks a copy of the child list, so that adding children cannot disturb the loop, even if
    // source and target are the same node.
    for (Node* child : std::vector(source->children())) {
        Node* copy = nullptr;
        if (HXBase* base = convertToHXBase(child)) {
            // HXBase is reached from a node by conversion, so the way back is a cast across the
            // hierarchy. It yields null when clone returned null, and the child is then skipped.
            copy = dynamic_cast<Node*>(base->clone(full, plainChildren));
        } else if (plainChildren) {
            copy = clonePlainNode(child);
        }
        if (copy) target->addChild(copy, child->z(), child->tag());
    }
}

// Places the copy under target so that it appears where this node appears now. If this node has a
// world scale of 2 and target one of 0.5, the copy gets 2 / 0.5 = 4.
HXBase* HXBase::cloneToNode(Node* target, int z, bool full, bool plainChildren) {
    HXBase* copy = clone(full, plainChildren);
    if (!copy) return nullptr;
    Node* node = copy->nodeInstance();
    // Measured on this node, not on the copy, which has no parent yet and so no meaningful place
    // in the world.
    const Vec2 scale = getScaleInNode(target);
    node->setPosition(getPositionInNode(target));
    node->setRotation(getRotationInNode(target));
    node->setScale(scale.x, scale.y);
    target->addChild(node, z == ownZOrder ? nodeInstance()->z() : z);
    return copy;
}

} // namespace kovra
