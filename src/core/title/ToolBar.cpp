/*
 * Lays out the title's small buttons and keeps the host's more-games button in step with them.
 * Taps on the row come through one KRToolbar callback and are told apart by tag, while the arrow
 * has its own handler, driven by toolBarState_. Opening the information dialog disables the bar
 * and tells the owner through a callback; closing it undoes both.
 */
#include "core/title/ToolBar.h"

#include "core/app/Common.h"
#include "core/app/Store.h"
#include "core/dialogs/InfoDialog.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/HXButton.h"
#include "framework/utils/HXUtils.h"
#include "services/toolbar/KRToolbar.h"

namespace kovra {

namespace {

enum Z { RowZ = 100, DialogZ = 1000 };

constexpr int infoTag = 126;
constexpr float rowY = 7;
constexpr float slideSeconds = 0.5f;
constexpr char hideArrow[] = "button/tool001.png";
constexpr char showArrow[] = "button/tool002.png";

} // namespace

bool ToolBar::init() {
    if (!HXLayer::init()) return false;
    setContentSize(Common::designSize);
    setIgnoresAnchorForPosition(false);
    setAnchor({});
    initToolBar();
    initArrowButton();
    return true;
}

void ToolBar::initToolBar() {
    toolbar_ = KRToolbar::create([this](Node* button, HXTouchEvent*) {
        if (button->tag() == infoTag) showInfoDialog();
    });
    // Taken before any slide, because onClickArrow measures both of its end positions from it.
    toolbar_->saveCurrentPosition();
    addChild(toolbar_, RowZ);

    const auto addButton = [this](const char* picture, float x, int tag) {
        if (HXButton* button = toolbar_->addButton(picture, x, rowY, tag)) button->setAnchor({});
    };
    if (Store::allowsRating()) addButton("button/uiButton014.png", 110, infoTag);
    addButton(HXSprite::placeholderFile, 180, ButtonTag::Music);
    toolbar_->setMusicButtonFile("button/uiButton015.png", "button/uiButton016.png");
}

void ToolBar::initArrowButton() {
    arrow_ = HXSprite::create(hideArrow);
    if (!arrow_) return;
    arrow_->setName("toolBarArrow");
    arrow_->setAnchor({});
    arrow_->setPosition(20, rowY);
    arrow_->setOnClick([this] { onClickArrow(); });
    addChild(arrow_);
}

// Acts only in the two resting states, so a tap during the half-second slide makes its sound and
// changes nothing. Both targets are absolute: 100 below the saved position when hiding, exactly on
// it when showing, so repeated slides do not drift.
void ToolBar::onClickArrow() {
    Common::sound.play("Common:button");
    const auto slide = [this](const char* arrow, Ease curve, float drop, State during, State afterwards) {
        arrow_->loadSpriteTexture(arrow);
        toolBarState_ = during;
        toolbar_->runAction(
            sequence(ease(curve, moveTo(slideSeconds, toolbar_->getSavedPosition() - Vec2(0, drop))),
                     call([this, afterwards] { toolBarState_ = afterwards; })));
    };
    if (toolBarState_ == State::Shown)
        slide(showArrow, Ease::BackIn, 100, State::SlidingOut, State::Hidden);
    else if (toolBarState_ == State::Hidden)
        slide(hideArrow, Ease::BackOut, 0, State::SlidingIn, State::Shown);
}

void ToolBar::showMoreGameButton() {
    HXUtils::showMoreGameButton(-1, -1, 74, 74, Store::setting("THIS_APP_ID"), Store::moreGamesLink,
                                HXAlignment::None, '1');
}

void ToolBar::showInfoDialog() {
    InfoDialog* dialog = InfoDialog::open(parent(), DialogZ);
    // Nothing has been disabled or hidden yet, so a dialog that fails to open leaves the bar
    // usable.
    if (!dialog) return;
    setEnabled(false, true);
    HXUtils::hideMoreGameButton();
    dialog->setOnDialogClose([this](KRModalDialog*) { onInfoDialogClosed(); });
    if (onDialogOpened_) onDialogOpened_();
}

// The counterpart of showInfoDialog; whatever is switched off there has to be switched on here.
void ToolBar::onInfoDialogClosed() {
    showMoreGameButton();
    setEnabled(true, true);
    if (onDialogClosed_) onDialogClosed_();
}

void ToolBar::onEnterTransitionFinished() {
    HXLayer::onEnterTransitionFinished();
    if (!HXUtils::isIosLowPerformanceDevice()) showMoreGameButton();
}

void ToolBar::onExit() {
    // The button belongs to the host and not to the scene, so it would not go away with the bar.
    HXUtils::hideMoreGameButton();
    HXLayer::onExit();
}

} // namespace kovra
