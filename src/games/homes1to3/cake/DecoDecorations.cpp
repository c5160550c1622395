// Decoration A is a garland round each tier, B are sweets anywhere on the cream, C is one topper. Each is
// tapped in its menu and flies to the cake, or is dragged there.
#include "games/homes1to3/cake/P007_Cake_Deco.h"

namespace kovra {

namespace {

// Puts decorations on the cake from three menus. A tap launches a tiny copy of the cell's picture,
// which grows and flies; a drag hands over the copy being dragged; both end in the same method for
// that kind. Garlands and toppers are nodes already in the layout: the flying picture removes
// itself and the node is shown instead. A sweet is itself the decoration and can be moved again,
// and its place is judged by the cells of the cream's grid. Both garlands, every third sweet or a
// topper bring up the next button.
struct GarlandPlace {
    const char* key;
    const char* area;
    const char* particles;
};

constexpr GarlandPlace garlandPlaces[] = {{"decoA_a", "decoAerea_a", "particles/bighuabian.plist"},
                                          {"decoA_b", "decoAerea_b", "particles/magic.plist"}};

constexpr int garlandZ = 1000;
// Over the garlands at 1000 for as long as a finger holds the sweet.
constexpr int heldSweetZ = 10000;
constexpr int sweetsForNext = 3;
// How near the middle of a cell of the cream a sweet must be, when it comes from the menu and when it is
// moved.
constexpr float dropReach = 6;
// Cells have a side of 10, so a point halfway between two neighbours is 5 from both: within
// dropReach, but not within moveReach, as the distance must be less.
constexpr float moveReach = 5;

std::string topperName(const ScrollItem* cell) {
    // Turns a path such as a/b/star.png into star, which must be the topper's key in the layout.
    return HXUtils::split(HXUtils::split(cell->getItemFilePath(), "/").back(), ".").front();
}

} // namespace

void P007_Cake_Deco::bindDecorationMenus() {
    for (const auto& menu : {decoAMenu_, decoBMenu_, decoCMenu_}) {
        menu->setScrollItemTouchEvent([] {
            Common::sound.play("P007:0016_princess");
            return true;
        });
    }

    decoAMenu_->setClickScrollItemEvent([this](ScrollItem* cell) { onClickDecoAScrollItem(cell); });
    decoAMenu_->setScrollItemMovingCollisionEvent(
        [this](ScrollItem* cell) { return onDecoAItemMovingCollision(cell); });
    // Relies on the moving handler above: its true has made sure of a copy and set decoATarget_.
    decoAMenu_->setScrollItemCollisonEndedEvent(
        [this](ScrollItem* cell) { dealWithDecoAItem(takeDraggedCopy(cell), decoATarget_); });
    decoAMenu_->setClickCancelItemEvent([this] { onClickDecoACancelScrollItem(); });

    decoBMenu_->setDealCancel(true);
    decoBMenu_->setClickScrollItemEvent([this](ScrollItem* cell) { onClickDecoBScrollItem(cell); });
    decoBMenu_->setScrollItemMovingCollisionEvent([this](ScrollItem* cell) {
        return cell->getDraggedCopy() && isOnCream(cell->getDraggedCopy()->worldPosition(), dropReach);
    });
    decoBMenu_->setScrollItemCollisonEndedEvent(
        [this](ScrollItem* cell) { dealWithDecoBItem(takeDraggedCopy(cell)); });

    decoCMenu_->setClickScrollItemEvent([this](ScrollItem* cell) { onClickDecoCScrollItem(cell); });
    decoCMenu_->setScrollItemMovingCollisionEvent([this](ScrollItem* cell) {
        HXSprite* copy = cell->getDraggedCopy();
        if (copy) copy->setZ(decorationZ + 2);
        return copy && isOneCollideWithOne(copy, cream_);
    });
    decoCMenu_->setScrollItemCollisonEndedEvent(
        [this](ScrollItem* cell) { dealWithDecoCItem(takeDraggedCopy(cell), topperName(cell), false); });
    decoCMenu_->setClickCancelItemEvent([this] {
        Common::sound.play("Common:0069");
        hideToppers();
    });
}

// The picture of a tapped cell, as yet tiny. Null when it is missing.
HXSprite* P007_Cake_Deco::launchFrom(ScrollItem* cell, int z) {
    HXSprite* picture = HXSprite::create(cell->getItemFilePath());
    if (!picture) return nullptr;
    // The cell lives in its menu, so its place is converted by way of the world.
    picture->setPosition(sceneJson_->toNode(cell->worldPosition()));
    picture->setScale(0.01f);
    sceneJson_->addChild(picture, z);
    return picture;
}

HXSprite* P007_Cake_Deco::takeDraggedCopy(ScrollItem* cell) {
    HXSprite* copy = cell->getDraggedCopy();
    // Ends the follow, which would otherwise work against the flight to the cake.
    copy->followNode(nullptr);
    return copy;
}

HXSprite* P007_Cake_Deco::garland(size_t place) const {
    return sceneJson_->getSubSprite(garlandPlaces[place].key);
}

void P007_Cake_Deco::onClickDecoAScrollItem(ScrollItem* cell) {
    HXSprite* picture = launchFrom(cell, decorationZ);
    if (!picture) return;
    size_t place = HXUtils::randomInt(2);
    // The second tap takes the free tier: with place 0 shown it goes to 1, and the other way
    // round. If the first is still in the air neither is visible, and the random choice stands.
    if (++decoACount_ == 2) {
        if (garland(0)->isVisible()) {
            place = 1;
        } else if (garland(1)->isVisible()) {
            place = 0;
        }
    }
    picture->runAction(sequence(scaleTo(0.2f, 1), call([=, this] { dealWithDecoAItem(picture, place); })));
}

bool P007_Cake_Deco::onDecoAItemMovingCollision(ScrollItem* cell) {
    const HXSprite* copy = cell->getDraggedCopy();
    // A null copy ends the loop before it starts. Where both areas are touched, the first wins.
    for (size_t place = 0; copy && place < std::size(garlandPlaces); ++place) {
        if (!isOneCollideWithOne(copy, sceneJson_->getSubNode(garlandPlaces[place].area))) continue;
        decoATarget_ = place;
        return true;
    }
    return false;
}

void P007_Cake_Deco::dealWithDecoAItem(HXSprite* picture, size_t place) {
    HXSprite* target = garland(place);
    const auto land = [=, this] {
        Common::sound.play("P007:0027");
        // The target takes the flying picture's file, so this must run before removeSelf.
        target->loadSpriteTexture(picture->getSpriteFileName());
        target->setZ(garlandZ);
        target->setVisible(true);
        playParticle(garlandPlaces[place].particles, target, target->contentSize().center(), particleZ);
        if (garland(0)->isVisible() && garland(1)->isVisible()) showNextButton();
    };
    picture->runAction(sequence(moveTo(0.1f, target->position()), call(land), removeSelf()));
}

void P007_Cake_Deco::onClickDecoACancelScrollItem() {
    Common::sound.play("Common:0069");
    garland(0)->setVisible(false);
    garland(1)->setVisible(false);
    // Starts the count again, so that the second tap from now looks for the free tier once more.
    decoACount_ = 0;
}

void P007_Cake_Deco::onClickDecoBScrollItem(ScrollItem* cell) {
    HXSprite* piece = launchFrom(cell, decorationZ);
    if (!piece) return;
    const std::vector<Vec2>& cells = grid_.allCells();
    // Any cell will do, painted or not; without cells there is nothing to choose from, and the
    // middle of the cream serves. Centres count in the cream's own coordinates, hence
    // cream_->toWorld below.
    const Vec2 onCream =
        cells.empty() ? cream_->contentSize().center() : cells[HXUtils::randomInt(cells.size())];
    piece->runAction(sequence(scaleTo(0.2f, 1), moveTo(0.2f, sceneJson_->toNode(cream_->toWorld(onCream))),
                              after(0.2f, [this, piece] { dealWithDecoBItem(piece); })));
}

bool P007_Cake_Deco::isOnCream(Vec2 worldPoint, float reach) const {
    const Vec2 point = cream_->toNode(worldPoint);
    return std::ranges::any_of(grid_.allCells(),
                               [=](Vec2 centre) { return distance(point, centre) < reach; });
}

void P007_Cake_Deco::dealWithDecoBItem(HXSprite* piece) {
    Common::sound.play("Common:0067");
    piece->noClickMoveEffect();
    piece->setZ(decorationZ);
    piece->setOnTouchAble([piece] {
        piece->setZ(heldSweetZ);
        return true;
    });
    piece->setOnWillMoveTo([] { return true; });
    piece->setOnTouchEnded([this](Node* node, HXTouchEvent* event) {
        node->setZ(decorationZ);
        // The finger's place decides here, not the sweet's own.
        if (isOnCream(event->touch.location, moveReach)) return;
        node->runAction(fadeOut(0.5f));
        // Unseen, it would catch the touches meant for whatever lies under it.
        event->owner->setMoveAble(false);
    });
    decoBMenu_->addNodeIntoStack(piece);

    // Runs 1, 2, 3, 1 and so on: a count of 0 gives 1, 2 gives 3, and 3 gives 1 again. The star
    // comes when the count gets to 3, the button with each third sweet.
    const int turn = decoBCount_++ % sweetsForNext + 1;
    playParticle(HXUtils::createFileName("particles/007deco", turn, 3, ".plist"), piece, {20, 20}, particleZ);
    if (decoBCount_ == sweetsForNext) setProgressStarNum(3, true);
    if (turn == sweetsForNext) showNextButton();
}

void P007_Cake_Deco::onClickDecoCScrollItem(ScrollItem* cell) {
    const std::string name = topperName(cell);
    // The topper that is already on the cake isn't launched again, and taps within 300 ms are
    // dropped.
    if (name == getDecoCVisibleItemName() || !HXUtils::canClick("click007DecoC", 300)) return;
    // Without a picture the topper now shown stays, since it is hidden only inside
    // dealWithDecoCItem.
    if (HXSprite* picture = launchFrom(cell, decorationZ + 1)) dealWithDecoCItem(picture, name, true);
}

void P007_Cake_Deco::dealWithDecoCItem(HXSprite* picture, const std::string& name, bool scaleUp) {
    hideToppers();
    HXSprite* topper = sceneJson_->getSubSprite(name);
    const auto land = [this, topper] {
        showNextButton();
        toppers_->setVisible(true);
        toppers_->setZ(decorationZ + 1);
        // Another may have landed while this one flew.
        hideToppers();
        topper->setVisible(true);
        decoCMenu_->addNodeIntoStack(topper);
        Common::sound.play("P007:0027");
        playParticle("particles/magic.plist", topper, {100, 100}, particleZ);
    };
    // A dragged copy has its full size already, so null takes the place of the growing.
    Action* flight = spawn(moveTo(0.2f, sceneJson_->toNode(topper->worldPosition())),
                           scaleUp ? scaleTo(0.2f, 1) : nullptr);
    picture->runAction(sequence(flight, call(land), removeSelf()));
}

std::string P007_Cake_Deco::getDecoCVisibleItemName() const {
    // Each landing hides them all before it shows its own, so the first visible one is the only
    // one.
    for (const Node* topper : toppers_->children()) {
        if (topper->isVisible()) return sceneJson_->getSubKeyByNode(topper);
    }
    return "";
}

void P007_Cake_Deco::hideToppers() {
    for (Node* topper : toppers_->children()) topper->setVisible(false);
}

} // namespace kovra
