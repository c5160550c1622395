/*
 * Answers questions about a node's place in the scene tree, finds descendants, moves anchors,
 * measures boxes in the world, and starts scenes and particles. World scale and rotation are
 * gathered by walking up the parents; the searches walk down through one shared helper that takes
 * the test as a function.
 */
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/touch/HXBase.h"
#include "framework/utils/HXUtils.h"

namespace kovra {
namespace {

// Tests all direct children before going deeper, then searches each child's whole subtree in turn.
// A deep match under the first child therefore wins over a grandchild under the second. The
// starting node itself is not tested.
Node* findDescendant(const Node* node, const std::function<bool(const Node&)>& matches) {
    if (!node) return nullptr;
    for (Node* child : node->children()) {
        if (matches(*child)) return child;
    }
    for (Node* child : node->children()) {
        if (Node* found = findDescendant(child, matches)) return found;
    }
    return nullptr;
}

Vec2 middleOf(Node* node) {
    HXBase* base = HXBase::convertToHXBase(node);
    return base ? base->getContentRectInNode().center() : node->contentSize().center();
}

} // namespace

bool HXUtils::isVisibleInParent(const Node* node) {
    return !node || node->isVisibleInTree();
}

Vec2 HXUtils::getNodeToWorldScale(const Node* node) {
    Vec2 scale(1, 1);
    // Multiplies axis by axis, the node's own scale included, and takes no account of rotation
    // between the levels. A null node gives (1, 1).
    for (; node; node = node->parent()) scale *= Vec2(node->scaleX(), node->scaleY());
    return scale;
}

Vec2 HXUtils::getNodeToWorldRotationXY(const Node* node) {
    Vec2 rotation;
    for (; node; node = node->parent()) rotation += node->rotationSkew();
    return rotation;
}

Node* HXUtils::findChildByTag(const Node* node, int tag) {
    return findDescendant(node, [tag](const Node& child) { return child.tag() == tag; });
}

Node* HXUtils::findChildByNameStartWith(const Node* node, const std::string& prefix) {
    return findDescendant(node, [&](const Node& child) { return child.name().starts_with(prefix); });
}

void HXUtils::setNodeAnchorPoint(Node* node, Vec2 anchor) {
    const Vec2 scaledSize = node->contentSize().toVec() * Vec2(node->scaleX(), node->scaleY());
    // Must come before setAnchor, as it needs the old anchor. With a width of 100, a scale of 2
    // and an anchor going from 0 to 0.5, x grows by 100 and the node stays where it was drawn,
    // provided it isn't rotated.
    node->setPosition(node->position() + (anchor - node->anchor()) * scaledSize);
    node->setAnchor(anchor);
}

void HXUtils::setNodeAnchorPoint2(Node* node, Vec2 anchor) {
    if (!node->ignoresAnchorForPosition()) {
        // Goes through the node's full transform, so rotation is covered as well. That transform
        // still has to be the one with the old anchor.
        node->setPosition(transformPoint(node->nodeToParent(), node->contentSize().toVec() * anchor));
    }
    node->setAnchor(anchor);
}

Rect HXUtils::calculateAABBInWorld(const Node* node) {
    return node->worldBox();
}

Rect HXUtils::combineAABBInWorld(const Rect& rect, const Node* node) {
    return rect.united(node->worldBox());
}

Rect HXUtils::combineAABBInWorld(std::initializer_list<const Node*> nodes) {
    // Stays unset until the first node, so that an empty box at the origin doesn't stretch the
    // result.
    std::optional<Rect> box;
    for (const Node* node : nodes) {
        // A null ends the list; nodes behind it are not counted.
        if (!node) break;
        box = box ? combineAABBInWorld(*box, node) : node->worldBox();
    }
    return box.value_or(Rect());
}

void HXUtils::showScene(Scene* scene, float fadeSeconds) {
    showScene(scene, fadeSeconds == 0 ? Transition() : Transition::fade(fadeSeconds));
}

void HXUtils::showScene(Scene* scene, const Transition& transition) {
    director().replaceScene(scene, transition);
}

ParticleSystem* HXUtils::playParticle(const std::string& file, Node* parent, int z, bool autoRemove,
                                      bool atCenter, Vec2 position, float scale, float rotation) {
    ParticleSystem* particles = ParticleSystem::create(file);
    if (!particles) return nullptr;
    particles->setRemovesWhenFinished(autoRemove);
    // The middle is in the parent's own coordinates, and the position argument is then ignored.
    particles->setPosition(atCenter ? middleOf(parent) : position);
    particles->setScale(scale);
    particles->setRotation(rotation);
    particles->setName(file);
    parent->addChild(particles, z);
    return particles;
}

} // namespace kovra
