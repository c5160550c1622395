// How the player finds things.
#include "drive/Player.h"

#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "framework/layout/HXLayerJson.h"
#include "framework/nodes/HXSprite.h"

#include <ranges>

namespace kovra {

namespace {

// Goes depth first: a node comes before its children, and siblings go by `drawRank`, so the last
// entry is the topmost. Unless hidden nodes are asked for, one that is hidden takes its whole
// subtree with it.
void collect(Node* node, bool hiddenToo, std::vector<Node*>& found) {
    if (!node || (!hiddenToo && !node->isVisible())) return;
    // Sorting the children themselves would change what the game sees.
    std::vector<Node*> children(node->children().begin(), node->children().end());
    std::ranges::sort(children, {}, &Node::drawRank);
    found.push_back(node);
    for (Node* child : children) collect(child, hiddenToo, found);
}

// A match by name wins over any match by picture, even one that lies above it.
Node* topmostNamed(const std::vector<Node*>& nodes, const std::string& name) {
    for (Node* node : nodes | std::views::reverse) {
        if (Player::nameOf(node) == name) return node;
    }
    for (Node* node : nodes | std::views::reverse) {
        // The slashes let only whole parts of a path match: "close.png" fits "button/close.png"
        // but not "button/disclose.png".
        if (('/' + Player::pictureOf(node)).ends_with('/' + name)) return node;
    }
    return nullptr;
}

} // namespace

std::vector<Node*> Player::nodes(bool hiddenToo) const {
    std::vector<Node*> found;
    collect(director().runningScene(), hiddenToo, found);
    return found;
}

Node* Player::find(const std::string& name) const {
    return topmostNamed(nodes(), name);
}

Node* Player::node(const std::string& name) {
    await('"' + name + "\" to show", [&] { return find(name); });
    return find(name);
}

// The nearest layout above that has a key for the node wins; without one the node's own name
// serves. The node must not be null.
std::string Player::nameOf(const Node* node) {
    for (const Node* above = node->parent(); above; above = above->parent()) {
        const auto* layout = dynamic_cast<const HXLayerJson*>(above);
        const std::string key = layout ? layout->getSubKeyByNode(node) : "";
        if (!key.empty()) return key;
    }
    return node->name();
}

std::string Player::pictureOf(const Node* node) {
    const auto* sprite = dynamic_cast<const HXSprite*>(node);
    return sprite ? sprite->getSpriteFileName() : "";
}

Rect Player::boxOf(Node* node) {
    HXBase* base = HXBase::convertToHXBase(node);
    return base ? base->getContentRectInWorld() : node->worldBox();
}

bool Player::isTouchable(Node* node) {
    const HXBase* base = HXBase::convertToHXBase(node);
    // A node without an `HXBase` counts as able and needs only a touch listener.
    const bool able = !base || (base->isEnabled() && (base->isClickAble() || base->isMoveAble()));
    return able && input().hasTouchListener(node);
}

// A hidden match is returned at once, so only a name found nowhere is waited for. A plain point
// gives null.
Node* Player::resolve(const Spot& spot) {
    if (spot.name.empty()) return spot.node;
    Node* found = find(spot.name);
    if (!found) found = topmostNamed(nodes(true), spot.name);
    return found ? found : node(spot.name);
}

Vec2 Player::pointOf(const Spot& spot) {
    Node* thing = resolve(spot);
    if (!thing) return spot.point;
    const Rect box = boxOf(thing);
    const Rect window(Vec2(), windowSize());
    // A box from -100 to 300 across shows from 0 to 300, so its middle is 150. One wholly outside
    // keeps its own centre, which is outside too.
    return (box.intersects(window) ? box.overlap(window) : box).center();
}

} // namespace kovra
