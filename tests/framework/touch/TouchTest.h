// The ground of the mixin's tests: layers that need no picture, and a record of the hooks that touches reach.
#pragma once

#include "framework/nodes/HXLayer.h"
#include "support/EngineTest.h"

namespace kovra {

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(arg, Vec2(x, y)) < 0.01f;
}

MATCHER_P(Covers, rect, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ", " << arg.width << ", " << arg.height
                     << ")";
    return glm::distance(arg.origin(), rect.origin()) +
               glm::distance(arg.size().toVec(), rect.size().toVec()) <
           0.02f;
}

// A square that is placed by its centre.
inline HXLayer* square(Node* parent, Vec2 center = {}, float side = 100) {
    HXLayer* layer = HXLayer::create();
    layer->setContentSize({side, side});
    layer->setIgnoresAnchorForPosition(false);
    layer->setPosition(center);
    if (parent) parent->addChild(layer);
    return layer;
}

class TouchTest : public EngineTest {
protected:
    HXTouchCallback note(const std::string& what) {
        return [this, what] { notes.push_back(what); };
    }
    HXTouchFilter noteAndAnswer(const std::string& what, bool answer) {
        return [this, what, answer] { return notes.push_back(what), answer; };
    }
    // Since the last call, joined by blanks.
    std::string heard() {
        std::string all;
        for (const std::string& what : std::exchange(notes, {})) all += (all.empty() ? "" : " ") + what;
        return all;
    }

    std::vector<std::string> notes;
};

} // namespace kovra
