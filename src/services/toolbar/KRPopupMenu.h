// A toolbar whose main button fans out a row and a column of further buttons, towards the middle of the
// screen, and gathers them in again. Fixed buttons stay out while the menu is closed.
#pragma once

#include "services/toolbar/KRToolbar.h"

namespace kovra {

class KRPopupMenu : public KRToolbar {
public:
    static KRPopupMenu* create(HXTouchCallback onClick);
    bool init(HXTouchCallback onClick) override;

    HXButton* setMainButton(const std::string& picture, float x, float y, int tag, float scale = 1,
                            const std::string& separator = {}, const std::string& suffix = {}, int z = 0,
                            int touchPriority = 0);
    HXButton* addHorizontalButton(const std::string& picture, int tag, float scale = 1,
                                  const std::string& separator = {}, const std::string& suffix = {},
                                  int touchPriority = 0);
    HXButton* addVerticalButton(const std::string& picture, int tag, float scale = 1,
                                const std::string& separator = {}, const std::string& suffix = {},
                                int touchPriority = 0);
    // These take what the two above take.
    template <class... Look>
    HXButton* addFixedHorizontalButton(const std::string& picture, int tag, const Look&... look) {
        row_.fixedTags.push_back(tag);
        return addHorizontalButton(picture, tag, look...);
    }
    template <class... Look>
    HXButton* addFixedVerticalButton(const std::string& picture, int tag, const Look&... look) {
        column_.fixedTags.push_back(tag);
        return addVerticalButton(picture, tag, look...);
    }
    HXButton* setVerticalMoreGameButton(const std::string& picture, int tag, float scale,
                                        const std::string& separator, const std::string& suffix, int,
                                        int touchPriority) {
        return addFixedVerticalButton(picture, tag, scale, separator, suffix, touchPriority);
    }
    // An open menu closes first.
    void removeItem(int tag);

    // Each lays out the buttons concerned as closed, at once.
    void setHorizontalButtonTags(std::vector<int> tags);
    void setVerticalButtonTags(std::vector<int> tags);
    void setMainButtonTag(int tag);

    int getHorizontalButtonCount() const { return static_cast<int>(row_.tags.size()); }
    int getVerticalButtonCount() const { return static_cast<int>(column_.tags.size()); }
    int getButtonSpace() const { return buttonSpace_; }
    void setButtonSpace(int space) { buttonSpace_ = space; }
    // Whether a touch anywhere else closes the menu.
    bool isAutoCloseMenu() const { return autoCloseMenu_; }
    void setAutoCloseMenu(bool closes) { autoCloseMenu_ = closes; }

    // With `notify` the click callback hears of the change as of a tap on the main button. `force` closes
    // at once, whatever the state.
    bool isOpened() const { return opened_; }
    void openMenu(bool notify = false);
    void closeMenu(bool notify = false, bool force = false);
    void toggleMenu(bool notify = false);

    void onMenuButtonClick(Node* button, HXTouchEvent* event) override;
    void onEnter() override;

private:
    struct Line {
        Vec2 axis;
        std::vector<int> tags;
        std::vector<int> fixedTags;
    };

    HXButton* mainButton() const { return getButtonByTag(mainButtonTag_); }
    // From one button of the line to the next.
    Vec2 step(const Line& line) const;
    void open(const Line& line);
    void close(const Line& line, bool animated);
    void closeLines(bool animated);
    void announce(bool notify);

    Line row_{{1, 0}};
    Line column_{{0, 1}};
    int mainButtonTag_ = ButtonTag::PopupMain;
    Size mainButtonSize_;
    int buttonSpace_ = 10;
    bool autoCloseMenu_ = false;
    bool opened_ = false;
};

} // namespace kovra
