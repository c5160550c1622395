// Draws one element of a drawing alone: with what it inherits, without the marked elements inside it. Only
// that much SVG is handed to the renderer, so a picture costs the same on a sheet of one or of a hundred.
#pragma once

#include "baker/drawing/Bitmap.h"
#include "baker/drawing/Drawing.h"

namespace kovra::baker {

// A box of the drawing that surely holds the element's ink; empty when it has no shapes of its own.
Box reachOf(const Drawing& drawing, const Element& element);

// The given box of the drawing, stretched over so many pixels.
Bitmap render(const Drawing& drawing, const Element& element, const Box& box, glm::ivec2 pixels);

} // namespace kovra::baker
