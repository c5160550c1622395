// One step of a pinch on a layer that must keep something covered: the map its window, a photo its frame.
#pragma once

#include "engine/math/Geometry.h"

#include <functional>

namespace kovra {

class HXLayer;

// Whether the layer, where it stands, would still cover it at that scale.
using CoversAtScale = std::function<bool(float)>;

// Zooms about the anchor by as much as the fingers have parted, within the layer's limits. False, with
// nothing changed, when that would leave a gap.
bool zoomIfCovering(HXLayer& layer, double parted, const CoversAtScale& covers);
// Zooms about the pivot, a point of the world; failing that, about the layer's corner on the pivot's side.
void zoomAboutPivot(HXLayer& layer, Vec2 pivot, const std::function<bool()>& zoom);

} // namespace kovra
