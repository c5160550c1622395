/*
 * Builds the scene's standing controls: home, next and photo buttons in ordinary scenes, and a
 * popup menu on the world map, where addCommonButton makes none of the three. The next button's
 * user tag records whether it is on offer, apart from whether it is visible, and the snapshot code
 * relies on that. Showing or hiding it also slides the photo button out of or into the corner they
 * share. Fields of controls that were not made stay null, so the methods test them first.
 */
#include "core/scene/PBase.h"

#include "core/app/Store.h"
#include "core/dialogs/InfoDialog.h"
#include "core/state/StarCommands.h"
#include "core/title/Welcome.h"
#include "engine/scene/Notifications.h"
#include "services/toolbar/KRPopupMenu.h"

namespace kovra {

namespace {

// These orders count in different parents: SparkleZ inside a button, BackKeyZ in the scene itself,
// the others in commonButtonLayer_.
enum Z { BackKeyZ = -1, HomeZ = 100, NextZ = 500, PhotoZ = 600, PopupZ = 1000, SparkleZ = 1000 };
enum PopupTag { CameraTag = 109, InfoTag = 111, MoreGamesTag = 125 };
// The next button's user tag.
enum NextState { Withdrawn = 0, Offered = 2215, NeverOffered = 2216 };

// hideNextButton removes every child of the next button with this tag, so nothing lasting may be
// added to it under the same one.
constexpr int sparkleTag = 0;
constexpr int photoSlideTag = 2217;
constexpr float buttonInset = 60;
constexpr float buttonPitch = 95;
constexpr float buttonDrop = 45;

// Swells to each of the factors in turn, coming back to the full scale in between.
Action* swell(float seconds, float full, std::initializer_list<float> factors) {
    // Scales are absolute, so `full` has to be the node's resting scale. With full 0.8 and factors
    // 1.4 and 1.2 the node goes to 1.12, 0.8, 0.96 and 0.8, which takes four times `seconds`.
    std::vector<Action*> steps;
    for (float factor : factors)
        steps.push_back(sequence(scaleTo(seconds, full * factor), scaleTo(seconds, full)));
    return sequence(steps);
}

void sparkle(Node* button, const std::string& file) {
    playParticle(file, button, button->contentSize().center(), SparkleZ, sparkleTag);
}

// Keeps drawing the eye to the next button.
void beckon(HXButton* button) {
    sparkle(button, "particles/hint.plist");
    button->setNormalAniType(HXButton::NormalAniType::Wobble);
    button->runAction(forever(sequence(delay(10), swell(0.3f, button->getSavedScale(), {1.4f, 1.2f}))));
}

bool cameraIsReady() {
    return HXUtils::canClick("camera", 2000);
}

} // namespace

HXButton* PBase::addCommonButton(const std::string& name, const std::string& picture, Vec2 position, int z,
                                 HXTouchCallback onClick) {
    HXButton* button = isWorldMap() ? nullptr : HXButton::create(picture);
    if (!button) return nullptr;
    button->setName(name);
    button->setPosition(position);
    // Saved before the callers move anything: showNextButton later slides the photo button to the
    // position kept here.
    button->saveCurrentProperties();
    button->setOnClick(std::move(onClick));
    commonButtonLayer_->addChild(button, z);
    return button;
}

void PBase::initHomeButton() {
    homeButton_ =
        addCommonButton("homeButton", "button/home.png", {buttonInset, winSize_.height - buttonDrop}, HomeZ,
                        [this] { onClickHomeButton(); });
    if (!homeButton_) return;
    homeButton_->setClickAniType(HXButton::ClickAniType::Bounce)
        ->setNormalAniType(HXButton::NormalAniType::Wobble);
    // The back key does not go through the button's touch handling, so it checks for itself that
    // the button could be pressed now.
    const auto pressHome = [this] {
        if (homeButton_ && homeButton_->isEnabled() && homeButton_->isClickAble()) onClickHomeButton();
    };
    addChild(KRToolbar::createBackKey(pressHome), BackKeyZ);
}

void PBase::initNextButton() {
    if (nextButton_) nextButton_->removeFromParent();
    nextButton_ =
        addCommonButton("nextButton", "button/next.png", winSize_.toVec() - Vec2(buttonInset, buttonDrop),
                        NextZ, [this] { onClickNextButton(); });
    if (!nextButton_) return;
    nextButton_->setVisible(false);
    nextButton_->saveCurrentVisible();
    nextButton_->setUserTag(NeverOffered);
    nextButton_->setNormalAniType(HXButton::NormalAniType::Breathe);
}

void PBase::initPhotoButton(Vec2 position) {
    // A zero vector stands for no position given. The default lies 60 + 95 = 155 from the right
    // edge, one pitch to the left of the next button.
    if (position == Vec2()) position = winSize_.toVec() - Vec2(buttonInset + buttonPitch, buttonDrop);
    photoButton_ = addCommonButton("photoButton", "button/camera.png", position, PhotoZ,
                                   [this] { onClickPhotoButton(); });
    if (!photoButton_) return;
    photoButton_->setClickAniType(HXButton::ClickAniType::Bounce)
        ->setNormalAniType(HXButton::NormalAniType::Wobble);
    // It stands in the next button's place for as long as that is hidden.
    photoButton_->setPositionX(winSize_.width - buttonInset);
}

void PBase::onClickNextButton() {
    Common::sound.play("Common:button");
}

void PBase::onClickHomeButton() {
    // Leaving is asked for first, because a refusal must leave this scene enabled and its sounds
    // playing.
    if (!Loading::gotoScene(GameNumber::WorldMap)) return;
    Common::sound.markAllFinished();
    // Effects are stopped before the click sound starts, or it would be cut off with them.
    HXUtils::stopAllEffect();
    Common::sound.play("Common:button");
    setEnabled(false, true);
    dropUnfinishedResults();
    notifications().post("gohome");
}

void PBase::onClickPhotoButton() {
    if (cameraIsReady()) showSnapshot();
}

bool PBase::isNextButtonOffered() const {
    return nextButton_ && nextButton_->getUserTag() == static_cast<float>(Offered);
}

void PBase::showNextButton() {
    HXButton* next = nextButton_;
    if (!next || next->isVisible()) return;
    if (photoButton_) {
        // A slide into the corner, begun by hideNextButton, may still be waiting or running and
        // would pull against this one.
        photoButton_->stopActionsWithTag(photoSlideTag);
        photoButton_->runAction(moveTo(0.5f, photoButton_->getSavedPosition()), photoSlideTag);
    }
    next->setVisible(true);
    next->stopAllActions();
    next->setUserTag(Offered);
    // The beckoning starts after 0.3 + 6 * 0.1 = 0.9 seconds, when the three swells have ended at
    // the saved scale.
    next->runAction(sequence(delay(0.3f), swell(0.1f, next->getSavedScale(), {1.4f, 1.2f, 1.1f}),
                             call([next] { beckon(next); })));
    Common::sound.play("Common:0067");
    sparkle(next, "particles/fangshe.plist");
}

void PBase::hideNextButton() {
    HXButton* next = nextButton_;
    // One that is only hidden for a photo would come back after it.
    if (!next || !(next->isVisible() || isNextButtonOffered())) return;
    next->setEnabled(false, true);
    next->setUserTag(Withdrawn);
    // This also ends the endless beckoning. The loop below is needed because the entrance and
    // beckon each add a sparkle under the same tag.
    next->stopAllActions();
    while (next->childWithTag(sparkleTag)) next->removeChildWithTag(sparkleTag);
    // It fades, a moment passes, and only then does the photo button move back into its corner.
    next->runAction(sequence(fadeOut(0.3f), delay(0.8f), hideNode(), call([next] {
                                 // The fade leaves the opacity at 0 and showNextButton does not
                                 // raise it, so it is reset while the button is hidden.
                                 next->setOpacity(255);
                                 next->setEnabled(true, true);
                             })));
    if (!photoButton_) return;
    const Vec2 corner(winSize_.width - buttonInset, photoButton_->position().y);
    photoButton_->stopActionsWithTag(photoSlideTag);
    // The slide ends after 0.6 + 0.5 = 1.1 seconds, just when the next button is hidden after 0.3
    // + 0.8.
    photoButton_->runAction(sequence(delay(0.6f), moveTo(0.5f, corner)), photoSlideTag);
}

void PBase::initPopupMenu() {
    if (!isWorldMap() || popupMenu_) return;
    KRPopupMenu* menu =
        KRPopupMenu::create([this](Node* button, HXTouchEvent*) { onPopupMenuClick(button); });
    menu->setMainButton("button/menu.png", visibleOrigin_.x + buttonInset, visibleRect_.maxY() - buttonInset,
                        ButtonTag::PopupMain, 1, {}, {}, 100);
    menu->addHorizontalButton("button/home.png", ButtonTag::Home);
    menu->addVerticalButton("button/music_on.png", ButtonTag::Music);
    menu->addVerticalButton("button/camera.png", CameraTag);
    if (Store::allowsRating()) menu->addVerticalButton("button/rate.png", InfoTag);
    if (HXUtils::isMoreGameEnabled()) menu->addVerticalButton("button/moregame.png", MoreGamesTag);
    // This has to follow the last button added, or the optional ones would miss these click
    // settings.
    for (Node* child : menu->children())
        menu->getButtonByTag(child->tag())
            ->setClickAniType(HXButton::ClickAniType::Squash)
            ->noClickMoveEffect();
    menu->setMusicButtonFile("button/music_on.png", "button/music_off.png");
    menu->saveCurrentPosition();
    commonButtonLayer_->addChild(menu, PopupZ);
    popupMenu_ = menu;
}

void PBase::onPopupMenuClick(Node* button) {
    // The music button has no case, so its click has no effect here.
    switch (button->tag()) {
    case ButtonTag::PopupMain: Common::sound.play("Common:button"); break;
    case ButtonTag::Home:
        Common::sound.play("Common:button");
        Loading::replaceScene(Welcome::scene, Transition::fade(1.2f, Rgb::white()));
        break;
    case CameraTag:
        if (cameraIsReady()) showSnapshot();
        break;
    case InfoTag: showInfoDialog(); break;
    case MoreGamesTag:
        Common::sound.play("Common:popup");
        HXUtils::showMoreGameDialog(Store::setting("THIS_APP_ID"), Store::moreGamesLink);
        break;
    }
}

void PBase::showInfoDialog() {
    InfoDialog::open(director().runningScene());
}

} // namespace kovra
