// Three fillings from the menu go onto the rice, row by row from the top.
#include "games/homes4to6/sushi/P010.h"

namespace kovra {

namespace {

constexpr int blinkTag = 1050;
constexpr int fillingZ = 100;
constexpr int piecesInRow = 3;

} // namespace

void P010::bindFillingMenu() {
    setScrollLayerFingerTips(fillingMenu_);
    fillingMenu_->setScrollItemDragOutCallBack([this] {
        if (Node* marker = fillingMarker())
            marker->runAction(forever(sequence(blink(0.9f, 3), delay(1))), blinkTag);
    });
    fillingMenu_->setFailedSelectItemEvent([this] { hideFillingMarkers(); });
    onMenuChoice(
        fillingMenu_, [this](HXSprite* filling) { return isCollided(filling, fillingMarker()); },
        [this](const MenuChoice& filling) { chooseFilling(filling); });
}

// The number of fillings chosen so far is also the index of the next free row, so the marker, the
// drop test and the row filled by chooseFilling agree.
HXSprite* P010::fillingMarker() const {
    return fillings_.size() < rowCount ? fillingMarkers_[fillings_.size()].get() : nullptr;
}

void P010::hideFillingMarkers() {
    for (HXSprite* marker : fillingMarkers_) {
        marker->stopActionsWithTag(blinkTag);
        marker->setVisible(false);
    }
}

void P010::chooseFilling(const MenuChoice& filling) {
    if (!fillingMarker() || !riceSheet_) return;
    hideFillingMarkers();
    // The row is the size before the push. The stored number is the menu index plus one, since the
    // pictures count from 1: index 2 is stored as 3.
    putPeicaiToSushi(static_cast<int>(fillings_.size()), filling.file);
    fillings_.push_back(filling.index + 1);
    // As each piece will show it once the roll is cut.
    holdPictures({cutFillingPicture(fillings_.back())});
    if (fillings_.size() < rowCount) return;
    dismissMenu(fillingMenu_);
    runAction(after(1.5f, [this] { beginRolling(); }));
}

void P010::putPeicaiToSushi(int row, const std::string& file) {
    const Vec2 quarter = riceSheet_->boundingBox().size().toVec() / 4.0f;
    const Vec2 slide(100, -50);
    for (int column = 0; column < piecesInRow; ++column) {
        HXSprite* piece = HXSprite::create(file);
        if (!piece) break;
        piece->setVisible(false);
        // Rows count from the top, but y grows upwards. On a 400 by 300 sheet the first piece of
        // row 0 belongs at (100, 225); it starts at (0, 275) and the slide brings it there. Row 2
        // ends at a height of 75.
        piece->setPosition(quarter * Vec2(column + 1, rowCount - row) - slide);
        // Each column waits 0.2 seconds longer than the one before, so a piece appears as its
        // neighbour comes to rest.
        piece->runAction(sequence(delay(column * 0.2f), showNode(), moveBy(0.2f, slide)));
        riceSheet_->addChild(piece, fillingZ);
    }
    setProgressStarNum(1, true);
    sparkleAt(fillingMarkers_[row], "sushi");
    Common::sound.play("P010:0015");
}

} // namespace kovra
