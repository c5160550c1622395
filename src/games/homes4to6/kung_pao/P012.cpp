/*
 * Runs the meat-cutting step apart from the strokes of the knife themselves. init fetches the
 * nodes of the layout and fails if a needed one is missing; once the scene has faded in, a hand
 * brings the meat, and offerMeat makes it draggable. A drop on the board leads to beginCutting,
 * and the last stroke comes back here through offerBowl. The finished pieces are then dragged into
 * the bowl, which earns the first star and moves on to P012B. Tagged hint actions run between
 * these steps and are stopped when the child takes hold or succeeds.
 */
#include "games/homes4to6/kung_pao/P012.h"

#include "games/homes4to6/kung_pao/P012B.h"

namespace kovra {

namespace {

const PLoader loader(GameNumber::MeatCutting, sceneOf<P012>);

constexpr int meatZ = 50;
constexpr int guideZ = 65;
constexpr int jumpingPropZ = 150;

bool onMeatPickedUp() {
    Common::sound.play("Common:0015");
    return true;
}

// The tapped one jumps first; the lower one comes to the front for its jump.
void jumpOneAfterTheOther(HXSprite* upper, HXSprite* lower) {
    if (!upper || !lower) return;
    // Saved once, before a jump can raise it, so the restore at the end of a jump always has the
    // resting order to go back to.
    lower->saveCurrentZOrder();
    const auto jump = [lower](HXSprite* prop) {
        if (prop == lower) prop->setZ(jumpingPropZ);
        // Either prop's jump ends by restoring the lower one; after the upper one's jump this
        // changes nothing, as the lower one was not raised.
        prop->runAction(sequence(jumpBy(0.5f, {}, 60, 2), call([lower] { lower->restoreSavedZOrder(); })));
    };
    const auto enable = [=](bool enabled) {
        upper->setEnabled(enabled);
        lower->setEnabled(enabled);
    };
    for (HXSprite* tapped : {upper, lower}) {
        HXSprite* other = tapped == upper ? lower : upper;
        tapped->noClickMoveEffect()->setOnClick([=] {
            Common::sound.play("Common:0015");
            enable(false);
            jump(tapped);
            // The jump takes 0.5 s, so the other prop starts 0.3 s after the first has landed.
            // Taps count again at 1.3 s, just as the second lands; until then neither prop can
            // start a second round.
            tapped->runAction(
                sequence(after(0.8f, [=] { jump(other); }), after(0.5f, [=] { enable(true); })));
        });
    }
}

} // namespace

bool P012::init() {
    // The order matters: initMeats looks its nodes up in the layout that initSceneJson has loaded.
    if (!PBase::init() || !initSceneJson("game/json/p012.json") || !initMeats()) return false;
    cutArrow_ = addHiddenSprite("game/03_minigame/p010/sushiarrowdown.png", meatZ);
    cutGuide_ = addHiddenSprite(kungPaoPicture("line"), guideZ);
    initBgAni();
    return cutArrow_ && cutGuide_ && initKnifeLayer();
}

bool P012::initMeats() {
    meatIcon_ = sceneJson_->getSubSprite("meatsmallicon");
    pot_ = sceneJson_->getSubSprite("pot");
    board_ = sceneJson_->getSubSprite("caiban");
    boardLayer_ = sceneJson_->getSubLayer("rawmeatcut");
    bowl_ = sceneJson_->getSubSprite("meatbigblow");
    meatInBowl_ = sceneJson_->getSubSprite("meatbig");
    cutMeat_ = addHiddenSprite(kungPaoPicture("meatbig"), meatZ);
    if (!meatIcon_ || !pot_ || !board_ || !boardLayer_ || !bowl_ || !meatInBowl_ || !cutMeat_) return false;
    // Number n lands at index n - 1, which the knife addresses as row * columns + column. Number
    // 5, for example, is index 4: row 1, column 0, the rightmost piece of the second row.
    for (int number = 1; number <= rows * columns; ++number) {
        pieces_.emplace_back(sceneJson_->getSubSprite(HXUtils::stringAddInt("rawmeat", number, 3)));
        if (!pieces_.back()) return false;
    }

    cutMeat_->setName("cutMeat");
    cutMeat_->setPosition(besideBoard({0, 0}));
    // Saved before a drag can move it.
    cutMeat_->saveCurrentPosition();
    cutMeat_->noClickMoveEffect()->setMoveAble(true);
    cutMeat_->setOnTouchAble([] { return onMeatPickedUp(); });
    cutMeat_->setOnTouchEnded([this] { onMeatPiecesTouchEnded(); });
    return true;
}

// Gives null if the picture cannot be loaded, which the callers turn into a failed init. The
// layout holds the sprite; the members refer to it weakly.
HXSprite* P012::addHiddenSprite(const std::string& file, int z) {
    HXSprite* sprite = HXSprite::create(file);
    if (!sprite) return nullptr;
    sprite->setVisible(false);
    sceneJson_->addChild(sprite, z);
    return sprite;
}

void P012::initBgAni() {
    hopWhenTapped(sceneJson_->getSubSprite("bgb"));
    jumpOneAfterTheOther(sceneJson_->getSubSprite("bge"), sceneJson_->getSubSprite("bgd"));
}

// In the layout's space.
Vec2 P012::besideBoard(Vec2 offset) const {
    // The arrow, the guide, the cut meat and the flying copy are children of the layout, so they
    // can take this position as it is.
    return boardLayer_->getPositionInNode(sceneJson_) + offset;
}

void P012::onEnterTransitionFinished() {
    PBase::onEnterTransitionFinished();
    runAction(after(1.5f, [this] {
        moveHand(sceneJson_, "handmeat", [this] { offerMeat(); });
        restartPulseHint(this, PotHint, pot_);
    }));
}

void P012::offerMeat() {
    // Runs from the hand's callback, so the saved place is where the icon is once it has been
    // brought.
    meatIcon_->saveCurrentPosition();
    meatIcon_->noClickMoveEffect()->setMoveAble(true);
    meatIcon_->setOnTouchAble([this] {
        // The hint belongs to the scene, not to the icon, and starts again if the drop misses the
        // board.
        stopActionsWithTag(PotHint);
        return onMeatPickedUp();
    });
    meatIcon_->setOnTouchEnded([this] { onMeatTouchEnded(); });
}

void P012::onMeatTouchEnded() {
    if (!isCollided(meatIcon_, board_)) {
        sendBack(meatIcon_);
        return restartPulseHint(this, PotHint, pot_);
    }
    Common::sound.play("P012:0015");
    // The copy is a child of the layout, the space in which besideBoard gives its target. It hides
    // on arrival, just before beginCutting shows the board layer with the separate pieces.
    Node* copy = meatIcon_->cloneToNode(sceneJson_, meatZ)->nodeInstance();
    meatIcon_->setVisible(false);
    copy->runAction(
        sequence(moveTo(0.5f, besideBoard({0, 0})), hideNode(), call([this] { beginCutting(); })));
}

void P012::offerBowl() {
    cutMeat_->setVisible(true);
    Common::sound.play("Common:0019");
    sparkleAt(cutMeat_, "magic");
    bowl_->runAction(moveBy(0.1f, {0, -300}));
    // The positions are read when the finger is about to move, not now, because the bowl is still
    // on its way.
    const auto point = [this] { moveFingerTips(cutMeat_->worldPosition(), bowl_->worldPosition()); };
    // The finger points after 2 s and then every 12 s, at 2, 14, 26 and so on, until the meat is
    // in the bowl.
    runAction(forever(sequence(after(2, point), delay(10))), BowlHint);
}

void P012::onMeatPiecesTouchEnded() {
    if (!isCollided(cutMeat_, bowl_)) return sendBack(cutMeat_);
    // Disabled first, so that it cannot be picked up again during the 1.3 s before the scene
    // changes.
    cutMeat_->setEnabled(false, true);
    stopActionsWithTag(BowlHint);
    hideFingerTips();
    Common::sound.play("P012:0016");
    setProgressStarNum(1, true);
    const auto celebrate = [this] {
        if (const Node* background = sceneJson_->getSubSprite("bg")) sparkleAt(background, "complete");
        Common::sound.play("Common:0054");
    };
    const auto goToWok = [this] {
        // The meat that belongs to the bowl appears where the dragged one has come to rest, so the
        // swap does not show.
        meatInBowl_->setVisible(true);
        cutMeat_->setVisible(false);
        goToNextScene(sceneOf<P012B>, {}, Transition::crossFade(0.8f));
    };
    cutMeat_->runAction(sequence(moveTo(0.3f, meatInBowl_->getPositionInNode(sceneJson_)), call(celebrate),
                                 after(1, goToWok)));
}

} // namespace kovra
