// A layer of buttons with one callback for all of them, a built-in music toggle, and the back and menu
// keys. All toolbars share one debounce, so a key press goes to the topmost one that has a use for it.
#pragma once

#include "engine/render/Pictures.h"
#include "framework/nodes/HXLayer.h"
#include "services/toolbar/ButtonTag.h"

namespace kovra {

class HXButton;

class KRToolbar : public HXLayer {
public:
    static KRToolbar* create(HXTouchCallback onClick);
    // A toolbar without buttons: add it to the node that should answer the back key.
    static KRToolbar* createBackKey(std::function<void()> onBackKey);
    // For all toolbars.
    static void setBackKeyEnabled(bool enabled) { s_backKeyEnabled = enabled; }
    static bool isBackKeyEnabled() { return s_backKeyEnabled; }

    virtual bool init(HXTouchCallback onClick);

    // The separator and suffix name the pressed picture. Null when the picture is missing.
    HXButton* addButton(const std::string& picture, float x, float y, int tag, float scale = 1,
                        const std::string& separator = {}, const std::string& suffix = {}, int z = 0,
                        int touchPriority = 0);
    HXButton* getButtonByTag(int tag) const;
    // The event is null when a key or the code presses the button.
    virtual void onMenuButtonClick(Node* button, HXTouchEvent* event);

    void setMusicButtonFile(std::string onPicture, std::string offPicture);
    // Both give the music toggle the picture that fits the mute setting.
    void musicButtonStatus();
    void resetMusicButtonStatus() { musicButtonStatus(); }

    // The back key presses the ok, else the home, else the close button, and then calls the callback.
    void setOnBackKey(std::function<void()> callback) { onBackKey_ = std::move(callback); }
    void setInvisibleBackKey(bool pressesHiddenButtons) { invisibleBackKey_ = pressesHiddenButtons; }

    void onEnter() override;

private:
    std::string musicPicture() const;
    void onKeyReleased(Key key);
    void onBackKeyReleased();

    static inline bool s_backKeyEnabled = true;

    HXTouchCallback onClick_;
    std::function<void()> onBackKey_;
    std::string musicOnFile_;
    std::string musicOffFile_;
    bool invisibleBackKey_ = false;
    HeldPictures musicPicture_;
};

} // namespace kovra
