// The kinds of asset that come from drawings and particle descriptions. A new kind of mark is one more step
// in Drawings.cpp; a new kind of source is one more row in Planners.cpp.
#pragma once

#include "baker/animation/Animation.h"
#include "baker/drawing/Drawing.h"

namespace kovra::baker {

std::vector<Job> planDrawing(const Sources& sources, const std::string& source);
std::vector<Job> planParticles(const Sources& sources, const std::string& source);

// Each of these bakes what the drawing holds of its kind, which may be nothing.
void bakePictures(const Drawing& drawing, Output& output);
void bakeFonts(const Drawing& drawing, Output& output);
void bakeRoutes(const Drawing& drawing, Output& output);
void bakePhysics(const Drawing& drawing, Output& output);

void bakeLayout(const Drawing& drawing, const Animations& animations, Output& output);
void bakeSkeleton(const Drawing& drawing, const Animations& animations, Output& output);

// Writes a picture, placing any failure at the element that it came from.
class Bitmap;
void writePicture(const Element& element, const std::string& path, const Bitmap& bitmap, Output& output);

} // namespace kovra::baker
