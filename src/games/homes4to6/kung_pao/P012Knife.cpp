// Three downward strokes under the arrow make strips; the board turns, and two more make cubes.
#include "games/homes4to6/kung_pao/P012.h"

namespace kovra {

namespace {

// Heights in the world.
constexpr float lowestStroke = 40;
constexpr float lowestStart = 300;
constexpr float highestStroke = 400;
// From the arrow.
constexpr float strokeReach = 30;
constexpr float strokeDepth = 240;

constexpr float pitch = 60;
constexpr float gap = 10;
constexpr int heldKnifeZ = 1000;
// What the guide of the cubes' strokes adds to the name of its picture.
constexpr char longGuide[] = "long";

} // namespace

// The knife as it is held and the guide once the board has turned, which the layout does not show.
Pictures P012::scenePictures() const {
    Pictures pictures = PBase::scenePictures();
    if (knifePicture_) pictures.add(HXUtils::removeFileSuffix(knifePicture_->getSpriteFileName(), "_"));
    if (cutGuide_) pictures.add(HXUtils::addFileSuffix(cutGuide_->getSpriteFileName(), "_", longGuide));
    return pictures;
}

// The layer holds the knife's shadow, then its picture.
bool P012::initKnifeLayer() {
    knifeLayer_ = sceneJson_->getSubLayer("knife_layer");
    if (!knifeLayer_ || knifeLayer_->children().size() < 2) return false;
    knifePicture_ = dynamic_cast<HXSprite*>(knifeLayer_->children()[1].get());
    knifeLayer_->noClickMoveEffect()->setOnTouchAble([this] { return onKnifeTouchAble(); });
    knifeLayer_->setOnTouchEnded([this] { onKnifeTouchEnded(); });
    return knifePicture_ != nullptr;
}

void P012::beginCutting() {
    boardLayer_->setVisible(true);
    // The hand that brought the meat leaves before the knife comes.
    playTimeline(sceneJson_, "handmeatout", {}, [this] {
        moveHand(sceneJson_, "knifeicon", [this] {
            knifeLayer_->saveCurrentScale();
            knifeLayer_->children().front()->setVisible(true);
            knifeLayer_->setOnWillMoveTo(
                [this](Node*, HXTouchEvent* event) { return onKnifeWillMoveTo(event); });
            restartPulseHint(this, KnifeHint, knifeLayer_);
            Common::sound.play("P012:0011_princess");
        });
    });
    cutArrow_->setPosition(besideBoard({pitch, 140}));
    cutGuide_->setPosition(besideBoard({pitch, 0}));
    cutArrow_->setVisible(true);
    cutGuide_->setVisible(true);
    Common::sound.play("Common:0001");
}

// A copy shows the held knife, edge down and above everything else.
bool P012::onKnifeTouchAble() {
    Common::sound.play("Common:0015");
    stopActionsWithTag(KnifeHint);
    knifeLayer_->saveCurrentPosition();
    heldKnife_ = static_cast<HXSprite*>(knifePicture_->cloneToNode(sceneJson_, heldKnifeZ));
    heldKnife_->followNode(knifePicture_, {}, true, true);
    heldKnife_->loadSpriteTextureRemoveSuffix("_");
    knifeLayer_->setVisible(false);
    return true;
}

bool P012::onKnifeWillMoveTo(HXTouchEvent* event) {
    if (isCuttingDone()) {
        knifeLayer_->endThisTouch(event->touch);
        return false;
    }
    const Vec2 knife = knifeLayer_->worldPosition();
    const Vec2 arrow = cutArrow_->worldPosition();
    if (knife.y < lowestStroke || knife.y > highestStroke) return true;
    if (!armed_) {
        armed_ = event->worldDeltaFromPrevious.y < 0 && heldKnife_->worldPosition().y > lowestStart;
    } else if (std::abs(knife.x - arrow.x) > strokeReach) {
        armed_ = false;
    } else if (arrow.y - knife.y > strokeDepth) {
        armed_ = false;
        ++cuts_;
        Common::sound.play("Common:0058");
        boardTurned_ ? cutCubes(event->touch) : cutStrip(event->touch);
    }
    return true;
}

void P012::cutStrip(const Touch& touch) {
    for (int row = 0; row < rows; ++row)
        pieces_[row * columns + cuts_ - 1]->runAction(moveBy(0.1f, {(columns - cuts_) * gap, 0}));
    if (cuts_ < columns - 1) {
        advanceGuides();
        Common::sound.play("Common:0001");
        return;
    }
    boardTurned_ = true;
    cuts_ = 0;
    knifeLayer_->endThisTouch(touch);
    boardLayer_->runAction(sequence(delay(0.2f), rotateTo(0.2f, 90), call([this] {
                                        cutArrow_->setPosition(besideBoard({pitch / 2, 200}));
                                        cutGuide_->loadSpriteTextureAddSuffix("_", longGuide);
                                        cutGuide_->setPosition(besideBoard({pitch / 2, 0}));
                                        Common::sound.play("Common:0001");
                                    })));
}

void P012::cutCubes(const Touch& touch) {
    for (int column = 0; column < columns; ++column)
        pieces_[(cuts_ - 1) * columns + column]->runAction(moveBy(0.1f, {0, (rows - cuts_) * gap}));
    if (!isCuttingDone()) return advanceGuides();
    knifeLayer_->endThisTouch(touch);
    cutArrow_->setVisible(false);
    cutGuide_->setVisible(false);
    boardLayer_->runAction(sequence(delay(0.6f), hideNode(), call([this] { offerBowl(); })));
}

void P012::advanceGuides() {
    for (Node* guide : {cutArrow_.get(), cutGuide_.get()}) guide->setPositionX(guide->position().x - pitch);
}

void P012::onKnifeTouchEnded() {
    // Let go, it lies flat again on its way.
    heldKnife_->loadSpriteTextureAddSuffix("_", "icon");
    if (isCuttingDone()) {
        knifeLayer_->setEnabled(false, true);
        knifeLayer_->runAction(moveBy(0.5f, {0, -600}));
        return;
    }
    restartPulseHint(this, KnifeHint, knifeLayer_);
    knifeLayer_->runAction(sequence(moveTo(0.5f, knifeLayer_->getSavedPosition()), showNode(),
                                    call([this] { heldKnife_->removeFromParent(); })));
}

} // namespace kovra
