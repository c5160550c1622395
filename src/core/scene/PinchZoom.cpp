/*
 * Scales a layer about an anchor and refuses a scale that would uncover something. zoomAboutPivot
 * moves the anchor to the pivot, runs the caller's zoom, and tries once more from a corner if that
 * returns false.
 */
#include "core/scene/PinchZoom.h"

#include "engine/scene/Director.h"
#include "framework/nodes/HXLayer.h"
#include "framework/utils/HXUtils.h"

#include <algorithm>

namespace kovra {

namespace {

// As an anchor.
Vec2 cornerTowards(Vec2 offset) {
    if (offset.x > 0 && offset.y > 0) return {1, 1};
    if (offset.x < 0 && offset.y > 0) return {0, 1};
    if (offset.x < 0 && offset.y < 0) return {0, 0};
    return {1, 0};
}

} // namespace

bool zoomIfCovering(HXLayer& layer, double parted, const CoversAtScale& covers) {
    // Fingers parted by 50 in a window 1000 wide give a factor of 1.1; a negative value shrinks
    // the layer.
    const double factor = 1 + 2 * parted / windowSize().width;
    const float zoomed = std::clamp(static_cast<float>(layer.scale() * factor), layer.getZoomMinScale(),
                                    layer.getZoomMaxScale());
    if (!covers(zoomed)) return false;
    layer.setScale(zoomed);
    return true;
}

void zoomAboutPivot(HXLayer& layer, Vec2 pivot, const std::function<bool()>& zoom) {
    HXUtils::setNodeAnchorPoint(&layer, layer.toNode(pivot) / layer.contentSize().toVec());
    if (zoom()) return;
    HXUtils::setNodeAnchorPoint(&layer, cornerTowards(pivot - windowSize().center()));
    zoom();
}

} // namespace kovra
