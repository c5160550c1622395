/*
 * Clips what a layer draws, measures the box around its content and hands texture calls on to its
 * framework children. The box is worked out in world space, and the version in the layer's own
 * space is that one taken back through the inverse transform.
 */
#include "framework/nodes/HXLayer.h"

#include "engine/render/Renderer.h"

namespace kovra {

HXLayer* HXLayer::create() {
    return makeAndInit<HXLayer>();
}

HXLayer::HXLayer() {
    setCascadesOpacity(true);
    setCascadesColor(true);
}

void HXLayer::setClipArea(const Rect& area, bool inParentSpace) {
    clipArea_ = area;
    clipInParentSpace_ = inParentSpace;
    clipAreaEnabled_ = true;
}

void HXLayer::visit(Renderer& renderer, const Affine& parentToWorld) {
    // Nothing would be drawn for a hidden layer, so no clip is pushed for it.
    if (!clipAreaEnabled_ || !isVisible()) return HXCarrier::visit(renderer, parentToWorld);
    // The transform that is passed in also holds during a capture, where the real parents do not count.
    renderer.pushClip(
        transformRect(clipInParentSpace_ ? parentToWorld : parentToWorld * nodeToParent(), clipArea_));
    HXCarrier::visit(renderer, parentToWorld);
    // Has to match the push, or whatever is drawn after this layer would be clipped as well.
    renderer.popClip();
}

Rect HXLayer::getContentRectInWorld() {
    // Starts from the content that a subclass reports, but not when the layer has no children at
    // all.
    std::optional<Rect> box = children().empty() ? std::nullopt : initContentRectInWorldEdge();
    forEachHXChild([&box](HXBase& child) {
        const Rect childBox = child.getContentRectInWorld();
        // The first box is taken as it is. Joining it to an empty rectangle instead could stretch
        // the result to the origin.
        box = box ? box->united(childBox) : childBox;
    });
    // Also reached when the children are plain engine nodes, which add nothing to the box.
    return box ? *box : getSelfRectInWorld();
}

Rect HXLayer::getContentRectInNode() {
    return transformRect(invert(nodeToWorld()), getContentRectInWorld());
}

Rect HXLayer::getSelfRectInWorld() {
    return transformRect(nodeToWorld(), getSelfRectInNode());
}

void HXLayer::loadSpriteTexture(bool async) {
    setVisible(true);
    // A child that is itself an HXLayer passes the call on in the same way.
    forEachHXChild([async](HXBase& child) { child.loadSpriteTexture(async); });
}

void HXLayer::unloadSpriteTexture() {
    setVisible(false);
    forEachHXChild([](HXBase& child) { child.unloadSpriteTexture(); });
}

void HXLayer::loadSpriteTextureAddSuffix(const std::string& suffix, const std::string& text, bool async) {
    forEachHXChild([&](HXBase& child) { child.loadSpriteTextureAddSuffix(suffix, text, async); });
}

void HXLayer::loadSpriteTextureRemoveSuffix(const std::string& suffix, bool async) {
    forEachHXChild([&](HXBase& child) { child.loadSpriteTextureRemoveSuffix(suffix, async); });
}

HXLayer* HXLayer::clone(bool full, bool plainChildren) {
    HXLayer* copy = create();
    copy->setContentSize(contentSize());
    copy->setIgnoresAnchorForPosition(ignoresAnchorForPosition());
    copyProperties(this, copy, full);
    cloneChildrenInto(copy, full, plainChildren);
    return copy;
}

} // namespace kovra
