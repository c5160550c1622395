// A layout that the player drags, flings and pinches. Whatever she does, it keeps the window covered.
#pragma once

#include "framework/layout/HXLayerJson2x.h"

namespace kovra {

class ZoomLayer : public HXLayerJson2x {
public:
    // Null when the layout cannot be read.
    static ZoomLayer* create(const std::string& file);
    bool initFromJsonFile(const std::string& file) override;

    // Whether the layer would overlap the window on every side.
    bool checkLayerInView(Vec2 position, float scale) const;
    // How far the position may go at the present scale.
    float getMinXFromScale() const;
    float getMaxXFromScale() const;
    float getMinYFromScale() const;
    float getMaxYFromScale() const;
    // Zooms about the anchor by as much as the fingers have parted since the last step, if that keeps the
    // window covered.
    bool scaleNodeFromZoom(double distance);
    // A second finger has joined the one that is down.
    bool isPinched() const { return secondFingerDown_; }

    bool doEventTouchAble(Node* node, HXTouchEvent* event) override;
    bool doEventWillMoveTo(Node* node, HXTouchEvent* event) override;
    void doEventTouchEnded(Node* node, HXTouchEvent* event) override;
    void touchesBegan(const std::vector<Touch>& touches) override;
    void touchesMoved(const std::vector<Touch>& touches) override;
    void touchesEnded(const std::vector<Touch>& touches) override;

private:
    const Touch* otherFinger(const std::vector<Touch>& touches) const;
    // A coordinate beyond a bound becomes that bound, moved inwards by `inset`.
    Vec2 withinBounds(Vec2 target, float inset) const;
    void glideTo(Vec2 target);
    // The layout's timelines are actions of this node too, and play on.
    void stopGlide() { stopActionsWithTag(glideTag); }

    static constexpr int glideTag = 1;

    Size windowSize_;
    bool outOfView_ = false;
};

} // namespace kovra
