/*
 * Shows a shelf of framed pictures and decides for each whether a tap starts its jigsaw or offers
 * to sail to the home that opens it. Loading the layout collects the pictures and hooks up their
 * taps; once the entry transition is over, each is judged by its number, the gift dresses and the
 * flags in UserDefaults. The verdict is kept in the picture's own tag, which the tap handler reads
 * later. The pop-up answers through a notification, observed between onEnter and onExit.
 */
#include "games/homes1to3/puzzle/P002_Puzzle_Choose.h"

#include "core/scene/PUtils.h"
#include "core/scene/ProgressBar.h"
#include "core/state/GameManager.h"
#include "engine/files/Numbers.h"
#include "engine/files/UserDefaults.h"
#include "engine/scene/Notifications.h"
#include "games/homes1to3/puzzle/P002_PopChooseLayer.h"
#include "games/homes1to3/puzzle/P002_Puzzle.h"

namespace kovra {

namespace {

const PLoader loader(GameNumber::PuzzleChoice, sceneOf<P002_Puzzle_Choose>);

// Marks a picture in the layout. initUseablePuzzle overwrites it with a PictureState, so a search
// by this tag must come before that.
constexpr int pictureTag = 90;
enum PictureState { Locked, Open };
constexpr int alwaysOpen = 2;
constexpr int badgeZ = 200;
constexpr int sparkleZ = 1000;

// The lock, both saved flags and the home are all worked out from the number in the file name, so
// renaming a picture's file changes them together.
int numberOf(const HXSprite* picture) {
    return parseInt(HXUtils::getFileName(picture->getSpriteFileName()));
}

// The home whose gift opens the picture.
int homeOf(const HXSprite* picture) {
    // Picture 3 belongs to home 2, picture 4 to home 3. For pictures 1 and 2 the result has no
    // effect on the lock.
    return numberOf(picture) - 1;
}

std::string openedKey(const HXSprite* picture) {
    return fmt::format("clickPuzzleIcon{}", numberOf(picture));
}

void remember(const std::string& key) {
    UserDefaults::instance().setBool(key, true);
    UserDefaults::instance().flush();
}

void sparkleOn(const std::string& file, Node* picture) {
    playParticle(file, picture, picture->contentSize().center(), sparkleZ);
}

void squeezeBear(Node* bear, HXTouchEvent* event) {
    Common::sound.play("P002:0012");
    // A tap in the middle of a squeeze starts it over. The saved scale is taken as rest, not the
    // present one, or interrupted squeezes would add up. Three squeezes take 0.9 seconds, and the
    // delay keeps the tagged action running until 2.4.
    bear->stopActionWithTag(PBase::PulseTag);
    const float rest = event->owner->getSavedScale();
    bear->runAction(
        sequence(repeat(sequence(scaleTo(0.15f, 1.1f * rest), scaleTo(0.15f, rest)), 3), delay(1.5f)),
        PBase::PulseTag);
}

} // namespace

bool P002_Puzzle_Choose::init() {
    if (!PBase::init() || !initSceneJson("game/json/p002.json")) return false;
    if (progressBar_) progressBar_->removeFromParent();
    progressBar_ = nullptr;
    return true;
}

bool P002_Puzzle_Choose::initSceneJson(const std::string& file) {
    if (!PBase::initSceneJson(file)) return false;
    for (Node* child : sceneJson_->children()) {
        auto* picture = dynamic_cast<HXSprite*>(child->childWithTag(pictureTag));
        // Both must hold: a sprite with the picture tag inside the child, and "frame" in the
        // child's own key. Anything else in the layout is passed over.
        if (!picture || sceneJson_->getSubKeyByNode(child).find("frame") == std::string::npos) continue;
        picture->noClickMoveEffect()->setOnClick([=, this] { onClickFrameSprite(picture); });
        pictures_.emplace_back(picture);
    }
    initSpriteClickAni(sceneJson_->getSubSprite("bear"), squeezeBear);
    for (const char* name : {"mirror", "vase"})
        initSpriteClickAni(sceneJson_->getSubSprite(name),
                           [](Node* node, HXTouchEvent*) { playNodeScaleAni(node, 1, 1.5f); });
    return true;
}

void P002_Puzzle_Choose::initSpriteClickAni(HXSprite* sprite, HXTouchCallback onTap) {
    if (!sprite) return;
    sprite->saveCurrentProperties();
    sprite->noClickMoveEffect()->setOnClick(std::move(onTap));
}

void P002_Puzzle_Choose::onEnter() {
    PBase::onEnter();
    notifications().observe(this, P002_PopChooseLayer::goNotification, [this](Object* payload) {
        if (const auto* home = dynamic_cast<Boxed<int>*>(payload)) callBackNotifyGoToGame(home->value);
    });
}

void P002_Puzzle_Choose::onExit() {
    notifications().forget(this, P002_PopChooseLayer::goNotification);
    PBase::onExit();
}

void P002_Puzzle_Choose::onEnterTransitionFinished() {
    PBase::onEnterTransitionFinished();
    Common::sound.play("P002:0001_princess");
    for (HXSprite* picture : pictures_) initUseablePuzzle(picture);
    startSchedule("hum", 6, [] { Common::sound.play("P002:0003_princess"); });
}

// Ends in one of three ways: coloured at once, grey and locked, or, on the first visit after the
// dress was given, grey for half a second and then opened.
void P002_Puzzle_Choose::initUseablePuzzle(HXSprite* picture) {
    const std::string revealedKey = fmt::format("playPuzzleAni{}", homeOf(picture));
    const bool earned = GameManager::isClothGiven(homeOf(picture));
    if (numberOf(picture) <= alwaysOpen || (earned && UserDefaults::instance().getBool(revealedKey)))
        return changeGrayToColor(picture);

    picture->setTag(Locked);
    PUtils::changeNodeToGray(picture);
    if (!earned) return;
    remember(revealedKey);
    // Until the delay is over the tag still says Locked, and a tap would offer a trip to a home
    // whose dress has already been given.
    picture->setEnabled(false, true);
    picture->runActionDelay(0.5f, [=, this] {
        picture->setEnabled(true, true);
        changeGrayToColor(picture);
    });
}

// The tag opens the picture immediately, so it can be entered while its colour is still to come.
// One that was entered before skips the show and the badge.
void P002_Puzzle_Choose::changeGrayToColor(HXSprite* picture) {
    picture->setTag(Open);
    if (UserDefaults::instance().getBool(openedKey(picture))) return PUtils::restoreNodeFromGray(picture);
    picture->runActionDelay(2.5f, [picture] {
        playNodeScaleAni(picture->parent(), 1, 1.5f);
        PUtils::restoreNodeFromGray(picture);
        sparkleOn("particles/magic.plist", picture);
    });
    addNewBadge(picture);
}

void P002_Puzzle_Choose::addNewBadge(HXSprite* picture) {
    HXSprite* model = sceneJson_->getSubSprite("new");
    HXSprite* badge = model ? model->clone() : nullptr;
    if (!badge) return;
    badge->setVisible(true);
    badge->setScale(0);
    badge->setAnchor({0.5f, 0.5f});
    badge->setPosition(picture->contentSize().width, 0);
    picture->parent()->addChild(badge, badgeZ);
    // Full size is reached after 2 + 4 * 0.2 = 2.8 seconds, just behind the picture's own pop at
    // 2.5.
    badge->runAction(sequence(delay(2), scaleTo(0.2f, 0.5f), scaleTo(0.2f, 0.8f), scaleTo(0.2f, 0.95f),
                              scaleTo(0.2f, 1), call([badge] { playBubbleEffect(badge); })));
}

void P002_Puzzle_Choose::onClickFrameSprite(HXSprite* picture) {
    playNodeScaleAni(picture->parent(), 1, 1.5f);
    sparkleOn("particles/boom.plist", picture);
    if (picture->tag() != Open) return P002_PopChooseLayer::showChoosePopLayer(homeOf(picture));
    // When the change of scene is refused, input stays on and the picture is not marked as
    // entered, so it keeps its badge. The key passed here tells the jigsaw which picture to load.
    if (!goToNextScene(sceneOf<P002_Puzzle>, sceneJson_->getSubKeyByNode(picture))) return;
    setEnabled(false, true);
    remember(openedKey(picture));
    Common::sound.play("P002:0013");
}

void P002_Puzzle_Choose::callBackNotifyGoToGame(int home) {
    // A home outside the range from CoffeeHome to ForestHome leads to the garden instead. The
    // range test relies on the order of the home constants.
    const GameNumber game = firstGameOf(home >= CoffeeHome && home <= ForestHome ? home : GardenHome);
    runActionDelay(0.5f, [game] { Loading::gotoScene(game); });
}

} // namespace kovra
