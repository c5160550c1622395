/*
 * Slides a row and a column of buttons out from a main button and back again. The lines hold tags,
 * and the buttons are looked up at each move, so a tag without a button is passed over. Opening
 * and closing first set the state, then move the lines, then change the main button's picture and
 * notify. The places are worked out from the main button, so nothing moves without one.
 */
#include "services/toolbar/KRPopupMenu.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "framework/nodes/HXButton.h"

#include <algorithm>

namespace kovra {

namespace {

// Shared by all slides, so that a new one can stop the one still running on a button.
constexpr int slideTag = 9681;
constexpr float slideSeconds = 0.2f;

} // namespace

KRPopupMenu* KRPopupMenu::create(HXTouchCallback onClick) {
    return makeAndInit<KRPopupMenu>(std::move(onClick));
}

bool KRPopupMenu::init(HXTouchCallback onClick) {
    if (!KRToolbar::init(std::move(onClick))) return false;
    setInvisibleBackKey(true);
    setClickAble(true);
    noClickMoveEffect();
    setTouchSwallowsTouches(false);
    // The area is the whole window, so that a touch outside the buttons can close the menu;
    // touches are not swallowed, so they still reach what lies beneath.
    setCustomizeTouchRect({Vec2(), windowSize()}, false);
    setOnTouchAble([this] {
        if (autoCloseMenu_) closeMenu(true);
        return false;
    });
    return true;
}

void KRPopupMenu::onEnter() {
    KRToolbar::onEnter();
    // Forced, because the menu may already count as closed while its buttons are still where they
    // were added. They jump into place without a slide or a notice.
    closeMenu(false, true);
}

HXButton* KRPopupMenu::setMainButton(const std::string& picture, float x, float y, int tag, float scale,
                                     const std::string& separator, const std::string& suffix, int z,
                                     int touchPriority) {
    mainButtonTag_ = tag;
    HXButton* button = addButton(picture, x, y, tag, scale, separator, suffix, z, touchPriority);
    if (button) mainButtonSize_ = button->contentSize() * scale;
    return button;
}

HXButton* KRPopupMenu::addHorizontalButton(const std::string& picture, int tag, float scale,
                                           const std::string& separator, const std::string& suffix,
                                           int touchPriority) {
    // The order of the calls is the order in the row, nearest to the main button first. The
    // position given below lasts only until the line is laid out.
    row_.tags.push_back(tag);
    return addButton(picture, 0, 0, tag, scale, separator, suffix, 0, touchPriority);
}

HXButton* KRPopupMenu::addVerticalButton(const std::string& picture, int tag, float scale,
                                         const std::string& separator, const std::string& suffix,
                                         int touchPriority) {
    column_.tags.push_back(tag);
    return addButton(picture, 0, 0, tag, scale, separator, suffix, 0, touchPriority);
}

void KRPopupMenu::removeItem(int tag) {
    HXButton* button = getButtonByTag(tag);
    if (!button) return;
    if (opened_) {
        // The tag must still be in its line here, so that the button slides in with the others.
        // Its removal waits 0.5 seconds, longer than the slide of 0.2.
        closeMenu(true);
        button->runActionDelayRemoveSelf(0.5f);
    } else {
        button->removeFromParent();
    }
    for (auto* tags : {&row_.tags, &row_.fixedTags, &column_.tags, &column_.fixedTags})
        std::erase(*tags, tag);
}

void KRPopupMenu::setHorizontalButtonTags(std::vector<int> tags) {
    row_.tags = std::move(tags);
    close(row_, false);
}

void KRPopupMenu::setVerticalButtonTags(std::vector<int> tags) {
    column_.tags = std::move(tags);
    close(column_, false);
}

void KRPopupMenu::setMainButtonTag(int tag) {
    mainButtonTag_ = tag;
    // Closed places are measured from the main button, so both lines are laid out again around the
    // new one.
    closeLines(false);
}

void KRPopupMenu::onMenuButtonClick(Node* button, HXTouchEvent* event) {
    // Toggled first, so the click callback already finds the menu in its new state.
    if (button->tag() == mainButtonTag_) toggleMenu();
    KRToolbar::onMenuButtonClick(button, event);
}

void KRPopupMenu::openMenu(bool notify) {
    // The main button is checked here because open and step use it unchecked.
    if (opened_ || !mainButton()) return;
    opened_ = true;
    open(row_);
    open(column_);
    announce(notify);
}

void KRPopupMenu::closeMenu(bool notify, bool force) {
    if (!opened_ && !force) return;
    opened_ = false;
    closeLines(!force);
    announce(notify);
}

void KRPopupMenu::toggleMenu(bool notify) {
    opened_ ? closeMenu(notify) : openMenu(notify);
}

void KRPopupMenu::announce(bool notify) {
    HXButton* main = mainButton();
    if (!main) return;
    if (opened_)
        main->loadSpriteTextureAddSuffix("_", "opened");
    else if (main->getSpriteFileName().find("_opened.") != std::string::npos)
        main->loadSpriteTextureRemoveSuffix("_");
    // Calls the base directly, since this class's own handler would toggle the menu again.
    if (notify) KRToolbar::onMenuButtonClick(main, nullptr);
}

Vec2 KRPopupMenu::step(const Line& line) const {
    const Vec2 fromMiddle = mainButton()->worldPosition() - windowSize().center();
    // The line runs towards the middle of the window: a main button right of it sends the row
    // left. With a size of 80 and a space of 10 the step is -90.
    const float direction = glm::dot(fromMiddle, line.axis) > 0 ? -1.0f : 1.0f;
    return line.axis * direction * (mainButtonSize_.toVec() + static_cast<float>(buttonSpace_));
}

void KRPopupMenu::open(const Line& line) {
    Vec2 place = mainButton()->position();
    for (int tag : line.tags) {
        HXButton* button = getButtonByTag(tag);
        if (!button) continue;
        // Moved on only for a button that exists, so a missing one leaves no gap.
        place += step(line);
        // A closing slide still under way would otherwise hide the button at its end.
        button->stopActionsWithTag(slideTag);
        button->setVisible(true);
        button->runAction(ease(Ease::BackOut, moveTo(slideSeconds, place)), slideTag);
    }
}

void KRPopupMenu::closeLines(bool animated) {
    close(row_, animated);
    close(column_, animated);
}

void KRPopupMenu::close(const Line& line, bool animated) {
    const HXButton* main = mainButton();
    if (!main) return;
    // Each button lies one level below the one before, and all of them below the main button.
    int z = main->z();
    for (int tag : line.tags) {
        --z;
        HXButton* button = getButtonByTag(tag);
        if (!button) continue;
        const auto fixed = std::ranges::find(line.fixedTags, tag);
        const bool hides = fixed == line.fixedTags.end();
        // A fixed button stays in sight when closed: the first fixed tag rests one step out, the
        // second two. The others go under the main button and hide.
        const auto steps = hides ? 0 : fixed - line.fixedTags.begin() + 1;
        const Vec2 place = main->position() + step(line) * static_cast<float>(steps);
        button->stopActionsWithTag(slideTag);
        if (animated) {
            button->runAction(sequence(moveTo(slideSeconds, place), hides ? hideNode() : nullptr), slideTag);
        } else {
            if (hides) button->setVisible(false);
            button->setPosition(place);
            button->setZ(z);
        }
    }
}

} // namespace kovra
