// Positions, scales and rotations as other nodes see them, and following another node.
#include "engine/scene/Scheduler.h"
#include "framework/touch/HXBase.h"
#include "framework/utils/HXUtils.h"

namespace kovra {

// Gives the point in the space that the node's own position is measured in. Without a parent there
// is nothing to convert, and the point comes back unchanged.
Vec2 HXBase::worldToParent(Vec2 point) const {
    const Node* parent = nodeInstance()->parent();
    return parent ? parent->toNode(point) : point;
}

Vec2 HXBase::getPositionWorld() const {
    return nodeInstance()->worldPosition();
}

void HXBase::setPositionWorld(Vec2 point) {
    // Does nothing for a node without a parent.
    if (nodeInstance()->parent()) nodeInstance()->setPosition(worldToParent(point));
}

// This node's place in the space of other, whereas getPositionFromNode gives the place of other in
// the space of this node's parent, ready for setPosition.
Vec2 HXBase::getPositionInNode(const Node* other) const {
    return other->toNode(getPositionWorld());
}

Vec2 HXBase::getPositionFromNode(const Node* other) const {
    return worldToParent(other->worldPosition());
}

void HXBase::setPositionFromNode(const Node* other) {
    if (other->parent()) setPositionWorld(other->worldPosition());
}

Vec2 HXBase::getScaleInNode(const Node* other) const {
    return HXUtils::getNodeToWorldScale(nodeInstance()) / HXUtils::getNodeToWorldScale(other);
}

// The scale this node needs under its parent to look as large as other. If other has a world scale
// of 3 and the parent 1.5, the result is 2. A parent scaled to 0 on an axis gives no usable value.
Vec2 HXBase::getScaleFromNode(const Node* other) const {
    return HXUtils::getNodeToWorldScale(other) / HXUtils::getNodeToWorldScale(nodeInstance()->parent());
}

Vec2 HXBase::getRotationInNodeXY(const Node* other) const {
    return HXUtils::getNodeToWorldRotationXY(nodeInstance()) - HXUtils::getNodeToWorldRotationXY(other);
}

Vec2 HXBase::getRotationFromNodeXY(const Node* other) const {
    return HXUtils::getNodeToWorldRotationXY(other) -
           HXUtils::getNodeToWorldRotationXY(nodeInstance()->parent());
}

// Passing null stops following. A new leader while already following just replaces the old one,
// because the step is scheduled once and reads follow_ each frame.
void HXBase::followNode(Node* other, Vec2 offset, bool followScale, bool followRotation) {
    if (other && !follow_.scheduled) scheduler().everyFrame(this, [this](float) { followStep(); });
    if (!other && follow_.scheduled) scheduler().cancelEveryFrame(this);
    // Written last, since both tests above need the earlier scheduled flag.
    follow_ = {other, offset, followScale, followRotation, other != nullptr};
}

void HXBase::followStep() {
    const Node* leader = follow_.node;
    // With no leader left, the step cancels its own schedule.
    if (!leader) return followNode(nullptr);
    Node* node = nodeInstance();
    // While either node is off the running scene the step is skipped but stays scheduled, so
    // following resumes by itself.
    if (!leader->isRunning() || !node->isRunning()) return;
    // The offset is added after the conversion, so it counts in the units of this node's parent,
    // not of the leader.
    node->setPosition(getPositionFromNode(leader) + follow_.offset);
    if (follow_.scale) {
        const Vec2 scale = getScaleFromNode(leader);
        node->setScale(scale.x, scale.y);
    }
    if (follow_.rotation) node->setRotationSkew(getRotationFromNodeXY(leader));
}

} // namespace kovra
