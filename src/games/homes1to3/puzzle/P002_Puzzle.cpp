/*
 * Sets up a jigsaw from the layout that the scene's data names and follows each piece from its
 * start to its place. A piece gets there by a drag that comes near enough or by a hint; both mark
 * it Placed at once and end in settle, which takes it off piecesLeft_. An empty piecesLeft_
 * finishes the game. The breathing timer stops when a piece is touched and starts again when one
 * has gone home or settled with others left.
 */
#include "games/homes1to3/puzzle/P002_Puzzle.h"

#include "core/scene/Usable.h"
#include "core/state/GameManager.h"
#include "framework/shaders/HXSpriteShader.h"

namespace kovra {

namespace {

// The tag steers the touch callbacks. A Placed piece may still be flying to its place and stays in
// piecesLeft_ until settle.
enum ToolTag { Placed = 0, Loose = 1, HintButton = 100 };
constexpr int mostHints = 3;
constexpr float snapReach = 30;
constexpr int liftedZ = 1000;
constexpr int sparkleZ = 1000;
constexpr float idleTime = 6;
constexpr char breathTimer[] = "showQBreathRandomized";
constexpr char idleSoundTimer[] = "playIdleSound";

void playIdleSound() {
    Common::sound.play("P002:0003_princess");
}

} // namespace

bool P002_Puzzle::init() {
    return PBase::init() && initSceneJson(GameManager::getP002JsonPath(sceneData_.text()));
}

bool P002_Puzzle::initSceneJson(const std::string& file) {
    if (!PBase::initSceneJson(file)) return false;
    for (int i = 0; i < sceneJson_->getSubNodeCount(); ++i) {
        const std::string key = sceneJson_->getSubKeyByIndex(i);
        HXSprite* sprite = sceneJson_->getSubSprite(key);
        if (sprite && key.find("puzzleTouch_") != key.npos) {
            sprite->setTag(Loose);
            addListener(sprite);
            saveToolStatus(sprite);
            piecesLeft_.emplace_back(sprite);
        } else if (sprite && key.find("puzzleBG_") != key.npos) {
            sprite->setShader(HXSpriteShaderGray::getShader());
            places_.emplace_back(sprite);
        }
    }
    cover_ = sceneJson_->getSubSprite("puzzleCover");
    hintButton_ = sceneJson_->getSubSprite("hint");
    const Node* hintGround = sceneJson_->getSubNode("hintbg");
    // Later code uses placeOf without testing it, so a piece with no place of the same picture has
    // to fail the scene here.
    const auto hasPlace = [this](const HXSprite* piece) { return placeOf(piece) != nullptr; };
    if (!cover_ || !hintButton_ || !hintGround || !std::ranges::all_of(piecesLeft_, hasPlace)) return false;
    cover_->setVisible(false);
    cover_->setZ(hintGround->z() - 1);
    hintButton_->setTag(HintButton);
    addListener(hintButton_);
    return true;
}

void P002_Puzzle::onEnter() {
    PBase::onEnter();
    addTouchEventListener(true, false);
}

void P002_Puzzle::onEnterTransitionFinished() {
    PBase::onEnterTransitionFinished();
    Common::sound.play("P002:0002_princess");
    startBreathing();
    runAction(forever(after(idleTime, playIdleSound)));
}

bool P002_Puzzle::touchBegan(const Touch&) {
    stopSchedule(idleSoundTimer);
    return true;
}

void P002_Puzzle::touchEnded(const Touch&) {
    startSchedule(idleSoundTimer, idleTime, playIdleSound);
}

// Pulses a random loose piece every 6 seconds; when none is loose the tick passes without effect.
void P002_Puzzle::startBreathing() {
    startSchedule(breathTimer, idleTime, [this] {
        if (HXSprite* piece = anyLoosePiece()) playNodeScaleAni(piece, 1, 1.5f);
    });
}

// Piece and place belong together when they show the same picture file. Two pieces with one
// picture would both get the first such place.
HXSprite* P002_Puzzle::placeOf(const HXSprite* piece) const {
    for (HXSprite* place : places_) {
        if (place->getSpriteFileName() == piece->getSpriteFileName()) return place;
    }
    return nullptr;
}

HXSprite* P002_Puzzle::anyLoosePiece() const {
    std::vector<HXSprite*> loose;
    std::ranges::copy_if(piecesLeft_, std::back_inserter(loose),
                         [](const Node* piece) { return piece->tag() == Loose; });
    return loose.empty() ? nullptr : loose[HXUtils::randomInt(loose.size())];
}

bool P002_Puzzle::onToolItemTouchAble(Node* tool, HXTouchEvent*) {
    if (completed_) return false;
    Common::sound.play("Common:0015");
    stopSchedule(breathTimer);
    if (tool->tag() == HintButton) return dealWithTouchHint();
    recoveryNode(tool);
    return true;
}

void P002_Puzzle::recoveryNode(Node* piece) {
    // A pulse that went on would shrink the piece again.
    piece->stopActionsWithTag(PulseTag);
    piece->setZ(liftedZ);
    piece->runAction(spawn(rotateTo(0.2f, 0), scaleTo(0.2f, 1)));
    playParticle("particles/puzzldrag.plist", piece, piece->contentSize().center(), 1, defaultParticleTag);
}

bool P002_Puzzle::onToolItemWillMoveTo(Node* tool, HXTouchEvent* event) {
    // Keeps the hint button and pieces already on their way from following the finger.
    if (tool->tag() != Loose) return false;
    auto* piece = static_cast<HXSprite*>(tool);
    // Where this step takes the piece counts, or a quick drag could end on the place and still miss.
    const Vec2 heading = piece->parent()->toWorld(event->touchPoint);
    // With the place at (400, 300), a step to (420, 310) snaps the piece and one to (440, 300), 40
    // away, doesn't.
    if (isOneCollideWithOne(placeOf(piece)->worldPosition(), heading, snapReach)) snap(piece, event->touch);
    return true;
}

void P002_Puzzle::markPlaced(HXSprite* piece) {
    piece->setTag(Placed);
    setUsable(piece, false);
}

void P002_Puzzle::snap(HXSprite* piece, const Touch& touch) {
    // Comes before the touch is cancelled: if the cancel ends in onToolItemTouchEnded, a piece
    // still Loose would be sent back to its start.
    markPlaced(piece);
    piece->cancelThisTouch(touch);
    // The inlay takes 0.2 + 0.1 + 0.2 = 0.5 seconds on an action of its own, and the pause of 0.5
    // waits for it before settle.
    piece->runAction(sequence(
        moveTo(0.2f, placeOf(piece)->position()), callOnNode(inlayNodeIntoPosition), after(0.5f, [=, this] {
            Common::sound.play("P002:0007");
            playParticle("particles/right.plist", piece, piece->contentSize().center(), 10);
            settle(piece);
        })));
}

void P002_Puzzle::inlayNodeIntoPosition(Node* piece) {
    // The two moves cancel out and the scale ends at 1, so the piece comes to rest where it was.
    piece->runAction(sequence(spawn(scaleTo(0.2f, 1.1f), moveBy(0.2f, {10, 10})),
                              spawn(scaleTo(0.1f, 0.9f), moveBy(0.1f, {-10, -10})), scaleTo(0.2f, 1)));
    Common::sound.play("P002:0014");
}

void P002_Puzzle::onToolItemTouchEnded(Node* tool, HXTouchEvent*) {
    if (tool->tag() != Loose) return;
    Common::sound.play("P002:0011");
    restoreToolStatus(tool, 0.5f, true);
    tool->removeChildWithTag(defaultParticleTag);
}

void P002_Puzzle::onNotifyOverToolRestored(Node* tool) {
    PBase::onNotifyOverToolRestored(tool);
    setUsable(convertToHXBase(tool), true);
    startBreathing();
}

bool P002_Puzzle::dealWithTouchHint() {
    HXSprite* piece = anyLoosePiece();
    // canClick is asked last, so a press refused for lack of hints or pieces doesn't reach it.
    if (hintCount_ >= mostHints || !piece || !HXUtils::canClick("useHint", 500)) return false;
    // From here the piece can't be dragged or picked by another hint while it flies.
    markPlaced(piece);
    recoveryNode(piece);
    piece->runAction(sequence(moveTo(0.5f, piece->getPositionFromNode(placeOf(piece))),
                              callOnNode(inlayNodeIntoPosition), call([=, this] { settle(piece); })));

    if (++hintCount_ == mostHints) {
        Common::sound.play("P002:0010");
        if (Node* twinkle = sceneJson_->getSubNode("particlehint")) twinkle->setVisible(false);
    }
    Common::sound.play("P002:0004_princess");
    Common::sound.play("P002:0009");
    // The picture number is one ahead of the hints used: 2 after the first, 4 after the third.
    hintButton_->loadSpriteTextureAddSuffix("_", std::to_string(hintCount_ + 1));
    playNodeScaleAni(hintButton_, 1, 1.5f);
    playParticle("particles/right.plist", hintButton_, hintButton_->contentSize().center(), sparkleZ);
    return true;
}

void P002_Puzzle::settle(HXSprite* piece) {
    piece->restoreSavedZOrder();
    std::erase_if(piecesLeft_, [piece](const HXSprite* other) { return other == piece; });
    checkCompletedGame();
}

void P002_Puzzle::checkCompletedGame() {
    if (!piecesLeft_.empty()) {
        if (piecesLeft_.size() <= 2) Common::sound.play("P002:0005_princess");
        // onToolItemTouchAble stopped the timer, and a settled piece isn't sent home through
        // restoreToolStatus, so the timer is started again here.
        return startBreathing();
    }
    setEnabled(false, true);
    completed_ = true;
    Common::sound.play("P002:0006_princess");
    Common::sound.play("P002:0008");
    playCompletedGameParticle();
    // The first hint is free.
    const ProgressStar stars = 3 - std::max(hintCount_ - 1, 0);
    // No hint or one gives 3 stars, two give 2 and three give 1; mostHints keeps it from falling
    // lower.
    setProgressStarNum(stars, false);
    Common::sound.play("Common:0073");
    cover_->setVisible(true);
    delayShowThreeStarAni(stars, true, GameNumber::Room, 3.5f);
}

} // namespace kovra
