// Cuts a picture into interlocking pieces. A group with data-jigsaw="columns rows" names the picture with
// data-of and its extent with data-area, and has one child for each piece that says where it lies at first.
// It becomes ordinary layout sprites: "puzzleBG_K" in each piece's place, and "puzzleTouch_K" for the piece.
#pragma once

#include "baker/drawing/Element.h"

namespace kovra::baker {

// Expands every jigsaw at or below the element.
void cutJigsaws(Element& element);

} // namespace kovra::baker
