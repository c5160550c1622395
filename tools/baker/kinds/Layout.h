// A layout on its way from a drawing to JSON: the nodes, and the timelines that move them.
#pragma once

#include "baker/animation/Animation.h"
#include "baker/core/Data.h"
#include "baker/drawing/Element.h"

namespace kovra::baker {

constexpr double kFramesPerSecond = 60;

// The engine's numbers for its eases.
const std::map<Ease, int>& tweenTypes();

struct LayoutNode {
    std::string name;
    const Element* element = nullptr;
    // Its JSON, without the children.
    Data data;
    // Where its anchor is in the drawing.
    Point pivot{};
    // Its parent's points to a unit of the drawing.
    double parentZoom = 1;
    std::list<LayoutNode> children;
};

// An object with "X" and "Y", or other keys, whose numbers survive the reader's cut to two decimals.
Data pairData(Point pair, const std::string& prefix = "");
Data colourData(Colour colour);

// Sets "Animation" and "AnimationList" in the content, and gives the animated nodes their action tags.
void addTimelines(LayoutNode& root, const Animations& animations, Data& content, Output& output);

} // namespace kovra::baker
