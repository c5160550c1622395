// Cutting a picture out of a drawing, as its data-box, data-fit and like attributes ask.
#pragma once

#include "baker/drawing/Bitmap.h"
#include "baker/drawing/Drawing.h"

namespace kovra::baker {

struct Picture {
    Bitmap bitmap;
    // The place in the drawing that the bitmap covers; empty when the element draws nothing and has no box.
    Box box;
};

Picture cutPicture(const Drawing& drawing, const Element& element);
// Cuts several side by side.
std::map<const Element*, Picture> cutPictures(const Drawing& drawing,
                                              const std::vector<const Element*>& elements);

// The box that an element states, by data-box or by being a rect without paint.
std::optional<Box> statedBox(const Drawing& drawing, const Element& element);
// The box of a rect, whatever its paint.
Box rectBox(const Element& rect);

} // namespace kovra::baker
