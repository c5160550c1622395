// A photo of the wall that the player drags and pinches behind a frame, which it always keeps covered.
#pragma once

#include "framework/nodes/HXLayer.h"

namespace kovra {

class ZoomPhotoLayer : public HXLayer {
public:
    static constexpr float smallest = 0.75f;
    static constexpr float largest = 1.6f;

    // Null when that frame's photo cannot be read.
    static ZoomPhotoLayer* create(int frameIndex) { return makeAndInit<ZoomPhotoLayer>(frameIndex); }
    using HXLayer::init;
    virtual bool init(int frameIndex);

    // What shows and takes touches, and what must stay covered, both in the parent's space.
    void setWindow(const Rect& area) { setClipArea(window_ = area, true); }
    void setMoveArea(const Rect& area) { moveArea_ = area; }
    bool checkLayerInView(Vec2 position, float scale) const;

    bool doEventTouchAble(Node* node, HXTouchEvent* event) override;
    bool doEventWillMoveTo(Node* node, HXTouchEvent* event) override;
    void doEventTouchEnded(Node*, HXTouchEvent*) override {}
    void touchesBegan(const std::vector<Touch>& touches) override;
    void touchesMoved(const std::vector<Touch>& touches) override;
    void touchesEnded(const std::vector<Touch>& touches) override;

private:
    bool isInClipArea(const Touch& touch) const;

    Rect window_;
    Rect moveArea_;
};

} // namespace kovra
