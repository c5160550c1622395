// Five downward strokes of the knife, each under the arrow, cut the roll from right to left.
#include "games/homes4to6/sushi/P010.h"

namespace kovra {

namespace {

// In the mat's space.
constexpr float guideHeight = 390;
constexpr float lowestStroke = 150;
// Measured down from guideHeight. With 390 and 160 the blade has to get below 230, and with
// lowestStroke it must not be under 150, so a cut happens in the band from 150 up to 230.
constexpr float strokeDepth = 160;
constexpr float strokeReach = 30;

} // namespace

bool P010::initKnife() {
    cutGuide_ = HXSprite::create(picture("sushiarrowdown"));
    if (!cutGuide_) return false;
    showGuide(cutGuide_, false);
    mat_->addChild(cutGuide_);

    // The last piece is never cut off, but must find its way back like the others.
    for (Node* piece : roll_->children()) convertToHXBase(piece)->saveCurrentPosition();
    // A carrier brings the knife in, so its own place is already the final one.
    knife_->saveCurrentPosition();
    knife_->noClickMoveEffect()->setOnTouchAble([this] { return onKnifeTouchAble(); });
    knife_->setOnWillMoveTo([this](Node*, HXTouchEvent* event) { return onKnifeWillMoveTo(event); });
    knife_->setOnTouchEnded([this] { onKnifeTouchEnded(); });
    return true;
}

bool P010::onKnifeTouchAble() {
    if (isRollCut()) return false;
    Common::sound.play("Common:0015");
    knife_->stopAllActions();
    knifeShadow_->setVisible(false);
    knife_->loadSpriteTextureRemoveSuffix("_");
    return true;
}

// A stroke cuts in two steps: downward movement arms the knife, and reaching the depth while still
// near the cut line triggers cutPiece.
bool P010::onKnifeWillMoveTo(HXTouchEvent* event) {
    if (isRollCut()) return false;
    const float rollWidth = roll_->boundingBox().width;
    // Takes the roll as centred on the mat and counts from its right edge. For a mat 800 wide and
    // a roll 600 wide the edge is at 700, the first cut at 600 and the fifth at 200.
    const float cutX = (mat_->boundingBox().width + rollWidth) / 2 - (cuts_ + 1) * rollWidth / pieceCount;
    cutGuide_->setPosition(cutX, guideHeight);
    showGuide(cutGuide_, true);

    const Vec2 blade = knife_->getPositionInNode(mat_);
    if (blade.y < lowestStroke) return true;
    if (!knifeArmed_) knifeArmed_ = event->worldDeltaFromPrevious.y < 0;
    // Straying more than strokeReach sideways disarms the knife, so a sideways sweep at cutting
    // depth doesn't cut; it takes new downward movement near the line.
    if (std::abs(blade.x - cutX) > strokeReach) knifeArmed_ = false;
    if (!knifeArmed_ || guideHeight - blade.y <= strokeDepth) return true;

    cutPiece();
    if (isRollCut()) {
        knife_->endThisTouch(event->touch);
        finishCutting();
    }
    return true;
}

void P010::cutPiece() {
    knifeArmed_ = false;
    Common::sound.play("Common:0058");
    // The index is the number of cuts made so far, so the roll's children must be ordered from
    // right to left.
    Node* piece = roll_->children()[cuts_];
    // The shifts are 50, 40, 30, 20 and 10, which leaves a gap of 10 between neighbours while the
    // sixth piece stays put. The new place is saved after the move, so a piece dropped off the
    // dish returns there and not into the uncut roll.
    piece->runAction(sequence(moveBy(0.2f, {50 - 10 * cuts_, 0}), call([piece] {
                                  convertToHXBase(piece)->saveCurrentPosition();
                                  pulseOnce(piece);
                              })));
    ++cuts_;
}

void P010::finishCutting() {
    knife_->runAction(sequence(moveBy(1, {-500, 0}), hideNode()));
    knifeShadow_->setVisible(false);
    showGuide(cutGuide_, false);
    dish_->setVisible(true);
    dishLayer_->runAction(sequence(moveBy(1, {0, -250}), after(1, [this] {
                                       pulseDishWhenTapped();
                                       scheduleSushiTips();
                                   })));
    initSushiRoll();
}

void P010::onKnifeTouchEnded() {
    knife_->loadSpriteTextureAddSuffix("_", "icon");
    // After the last cut finishCutting is already sending the knife off, and a glide back to its
    // saved place would work against that.
    if (isRollCut()) return;
    knife_->restoreSavedPosition(0.3f);
    knife_->runAction(after(0.3f, [this] { knifeShadow_->setVisible(true); }));
}

} // namespace kovra
