// The six pieces go onto the dish, where they show their fillings and take a decoration each.
#include "games/homes4to6/sushi/P010.h"

namespace kovra {

namespace {

struct Place {
    Vec2 position;
    int z;
};

// Indexed by the number of pieces already placed. Lower places have a higher z, so pieces nearer
// the front cover those behind; within a row the left one lies above the right.
const Place placesOnDish[] = {{{251.07f, 360.87f}, 55}, {{390.93f, 360.87f}, 50}, {{169.25f, 262.5f}, 65},
                              {{467.75f, 262.5f}, 60},  {{251.07f, 164.13f}, 75}, {{390.93f, 164.13f}, 70}};
const Vec2 fillingsInPiece[] = {{50.54f, 107.25f}, {92.46f, 107.25f}, {70.5f, 76.25f}};

constexpr int heldPieceZ = 1000;
constexpr int decorationZ = 50;
constexpr int decorationTag = 1004;

// The last three decorations are stuck in and stand up from the piece.
Vec2 decorationPlace(int itemIndex) {
    // For example, index 6 gives (100, 120), while indexes 0 to 4 stay at (70, 90).
    const Vec2 middle(70, 90);
    switch (itemIndex) {
    case 5: return middle + Vec2(-15, 30);
    case 6: return middle + Vec2(30, 30);
    case 7: return middle + Vec2(0, 30);
    default: return middle;
    }
}

void removeStandIn(Node* piece) {
    if (auto* standIn = dynamic_cast<Node*>(piece->userObject())) standIn->removeFromParent();
    piece->setUserObject(nullptr);
}

} // namespace

void P010::initSushiRoll() {
    for (Node* child : roll_->children()) {
        auto* piece = dynamic_cast<HXSprite*>(child);
        if (!piece) continue;
        piece->noClickMoveEffect()->setMoveAble(true);
        piece->setOnTouchAble([this, piece] { return onSushiTouchAble(piece); });
        piece->setOnTouchEnded([this, piece] { onSushiTouchEnded(piece); });
    }
}

// A stand-in shows the held piece above everything else.
bool P010::onSushiTouchAble(HXSprite* piece) {
    pieceHeld_ = true;
    scheduleSushiTips();
    piece->stopAllActions();
    piece->restoreSavedScale();
    if (HXBase* standIn = piece->cloneToNode(sceneJson_, heldPieceZ)) {
        standIn->followNode(piece, {}, true, true);
        piece->setUserObject(standIn->nodeInstance());
    }
    piece->setVisible(false);
    liftFromFinger(piece);
    return true;
}

void P010::onSushiTouchEnded(HXSprite* piece) {
    pieceHeld_ = false;
    hideFingerTips();
    scheduleSushiTips();
    piece->stopAllActions();
    if (isCollided(piece, dish_)) {
        removeStandIn(piece);
        return placePiece();
    }
    piece->runAction(
        sequence(moveTo(0.3f, piece->getSavedPosition()), showNode(), callOnNode(removeStandIn)));
}

void P010::placePiece() {
    HXSprite* piece = HXSprite::create(picture(cutPiecePicture));
    if (!piece) return;
    for (int row = 0; row < rowCount; ++row) {
        HXSprite* filling = HXSprite::create(cutFillingPicture(fillings_[row]));
        if (!filling) continue;
        filling->setPosition(fillingsInPiece[row]);
        piece->addChild(filling);
    }
    // The size is read before the new piece is added, so the first piece takes place 0 and the
    // sixth takes place 5.
    const Place& place = placesOnDish[placedPieces_.size()];
    piece->setPosition(place.position);
    dish_->addChild(piece, place.z);
    placedPieces_.emplace_back(piece);
    sparkleAt(piece, "littlesushi");
    Common::sound.play("P010:0020");
    pulseOnce(piece);
    if (placedPieces_.size() == pieceCount) finishPlacing();
}

void P010::finishPlacing() {
    // Input stays off until offerPlates turns it on again, about 2.2 seconds later: one for the
    // move, one after the cheer and 0.2 for the two fades.
    sceneJson_->setEnabled(false, true);
    stopNodeScaleAction(dish_);
    mat_->runAction(moveBy(1.5f, {1200, 0}));
    dish_->runAction(scaleTo(1, 1.2f));
    const auto offerPlates = [this] {
        showNextButton();
        Common::sound.play("Common:0001");
        dishMenu_->show(0);
        Common::sound.play("Common:0002");
        sceneJson_->setEnabled(true, true);
    };
    // The scenery changes between the fades, while the scene is transparent, so the swap itself
    // isn't seen.
    const auto layTable = [this, offerPlates] {
        sceneJson_->runAction(
            sequence(fadeOut(0.1f), call([this] { changeScenery(); }), fadeIn(0.1f), call(offerPlates)));
    };
    const auto cheer = [this] {
        presentDish();
        Common::sound.play("P010:0021");
    };
    dishLayer_->runAction(sequence(moveTo(1, {670, 330}), call(cheer), after(1, layTable)));
}

void P010::scheduleSushiTips() {
    restartHint(this, "showSushiTips", 6, [this] { showSushiTips(); });
}

void P010::showSushiTips() {
    // A visible child of the roll is one still to be placed, as placed pieces stay hidden. With a
    // piece in hand or none visible there is nothing to point at, and the wait starts over.
    const auto waiting = std::ranges::find_if(roll_->children(), &Node::isVisible);
    if (pieceHeld_ || waiting == roll_->children().end()) return scheduleSushiTips();
    moveFingerTips((*waiting)->worldPosition(), dish_->worldPosition());
    runAction(after(6, [this] { scheduleSushiTips(); }));
}

void P010::bindDecorationMenu() {
    const auto decorate = [this](const MenuChoice& choice) {
        // Decorations are refused until all six pieces are on the dish; the random pick for a tap
        // also relies on the list being full.
        if (placedPieces_.size() < pieceCount) return;
        HXSprite* piece =
            choice.dropped
                ? placedPieceUnder(choice.dropped)
                : placedPieces_[HXUtils::randomInt(undecorated_ ? undecorated_ : pieceCount)].get();
        if (!piece) return;
        // A drop puts on a copy of what was dragged, a tap a new sprite of the item's picture.
        HXSprite* deco = choice.dropped ? choice.dropped->clone(false, true) : HXSprite::create(choice.file);
        if (deco) putDecoToSushi(piece, choice.index, deco);
    };
    onMenuChoice(
        decorationMenu_, [this](HXSprite* deco) { return placedPieceUnder(deco) != nullptr; }, decorate);
}

HXSprite* P010::placedPieceUnder(const HXSprite* dragged) const {
    for (HXSprite* piece : placedPieces_) {
        if (isCollided(dragged, piece)) return piece;
    }
    return nullptr;
}

void P010::putDecoToSushi(HXSprite* piece, int itemIndex, HXSprite* deco) {
    // Keeps the undecorated pieces at the front of placedPieces_. A replaced decoration changes
    // nothing in that order, but a first one swaps its piece with the last undecorated entry:
    // decorating entry 2 of six exchanges it with entry 5 and leaves 0 to 4 for the next tap.
    if (piece->childWithTag(decorationTag))
        piece->removeChildWithTag(decorationTag);
    else
        std::swap(*std::ranges::find(placedPieces_, piece, &Weak<HXSprite>::get),
                  placedPieces_[--undecorated_]);
    deco->setScale(1);
    deco->setPosition(decorationPlace(itemIndex));
    // The tag is how the next call recognises a decorated piece. Without it decorations would pile
    // up and undecorated_ would be lowered twice for one piece.
    piece->addChild(deco, decorationZ, decorationTag);

    // The first decoration gives two stars; the third comes when no piece is left bare.
    setProgressStarNum(undecorated_ == 0 ? 3 : 2, true);
    showNextButton();
    Common::sound.play("Common:0001");
    sparkleAt(deco, "sushideco");
    Common::sound.play("P010:0015");
}

void P010::beginChopstickStage() {
    PlatingScene::beginChopstickStage();
    sparkleAt(background_, "yellowstar");
}

} // namespace kovra
