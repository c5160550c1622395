// A picture that answers a tap with a sound and a bounce, can carry a title, and can fidget while it waits.
// Its animations are relative to the scale that it has when it has entered the scene.
#pragma once

#include "framework/nodes/HXSpriteImageView.h"

namespace kovra {

class Label;

class HXButton : public HXSpriteImageView {
public:
    // Bounce comes after the tap and drops further taps while it runs; Squash lasts while the finger is on.
    enum class ClickAniType { None = 0, Bounce = 1, Squash = 2 };
    enum class NormalAniType { None = 0, Bounce = 1, Breathe = 2, Wobble = 3 };
    enum ActionTag { BounceTag = 6387, IdleTag, JumpTag, SquashTag, SpringTag };

    static HXButton* create();
    static HXButton* create(const std::string& file);
    HXButton();

    // For the buttons made from now on.
    static void setDefaultClickAniType(ClickAniType type) { s_defaultClickAniType = type; }
    static void setDefaultNormalAniType(NormalAniType type) { s_defaultNormalAniType = type; }
    static void setDefaultClickSoundName(const std::string& name) { s_defaultClickSoundName = name; }

    ClickAniType getClickAniType() const { return clickAniType_; }
    HXButton* setClickAniType(ClickAniType type);
    NormalAniType getNormalAniType() const { return normalAniType_; }
    HXButton* setNormalAniType(NormalAniType type);
    // An effect key; empty for silence.
    const std::string& getClickSoundName() const { return clickSoundName_; }
    void setClickSoundName(const std::string& name) { clickSoundName_ = name; }

    void playNormalAni();
    void playJumpAni();
    // False while a bounce is running.
    bool playClickAniScale();

    Label* getTitleControl() const { return title_; }
    void setTitle(const std::string& text);
    // These two do nothing once there is a title.
    void setTitle(const std::string& text, const std::string& fontFile, float fontSize, Rgb color);
    void setTitleSystemFont(const std::string& text, const std::string& fontName, float fontSize, Rgb color);
    void setTitleFont(const std::string& fontFile);
    void setTitleColor(Rgb color);
    void setTitleFontSize(float size);

    void onEnterTransitionFinished() override;
    bool doEventTouchAble(Node* node, HXTouchEvent* event) override;
    bool doEventWillMoveTo(Node* node, HXTouchEvent* event) override;
    void doEventClick(Node* node, HXTouchEvent* event) override;
    void doEventTouchEnded(Node* node, HXTouchEvent* event) override;

private:
    Label* checkLabelControl();
    void adoptTitle(Label* label);
    void squash();
    void spring(Action* action);
    Action* resumeIdling();

    static inline ClickAniType s_defaultClickAniType = ClickAniType::None;
    static inline NormalAniType s_defaultNormalAniType = NormalAniType::None;
    static inline std::string s_defaultClickSoundName;

    Ref<Label> title_;
    ClickAniType clickAniType_ = s_defaultClickAniType;
    NormalAniType normalAniType_ = s_defaultNormalAniType;
    std::string clickSoundName_ = s_defaultClickSoundName;
    bool pressed_ = false;
};

} // namespace kovra
