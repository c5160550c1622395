// Cake: a slice on each plate, with a knife and a fork.
#include "games/homes1to3/tea_party/P015.h"

namespace kovra {

namespace {

// Indexed by chair: chair 0 uses "cakea", "knifea" and "forka". There must be a letter for each
// chair.
constexpr const char* plateLetters[] = {"a", "b", "c"};
// The shadow is found by its place among the plate's children, so reordering them in the layout
// would pick another node.
constexpr size_t shadowIndex = 2;
// In the plate: above the slice, but below one that is lifted.
constexpr int cakeHandZ = 135;

} // namespace

bool P015::initFoodCake() {
    for (int chair = 0; chair < ChairCount; ++chair) {
        const std::string letter = plateLetters[chair];
        HXSprite* slice = sceneJson_->getSubSprite("cake" + letter);
        CakePlate& plate = plates_[chair];
        plate.knife = sceneJson_->getSubNode("knife" + letter);
        plate.fork = sceneJson_->getSubNode("fork" + letter);
        // The count is checked before the shadow is fetched below: index 2 needs at least three
        // children.
        if (!slice || !plate.knife || !plate.fork || slice->parent()->children().size() <= shadowIndex)
            return false;
        plate.shadow = slice->parent()->children()[shadowIndex].get();
        // The third set is transparent until its chair is taken.
        for (Node* thing : {slice->parent(), plate.knife.get(), plate.fork.get()}) thing->setVisible(true);

        // The chair is captured by value, as the callback outlives the loop. The shadow goes while
        // the slice is off the plate, and true lets the touch proceed.
        const auto lift = [this, chair] {
            plates_[chair].shadow->setVisible(false);
            liftPiece(chair);
            return true;
        };
        setFoodPiece(chair, slice, lift, [this, chair] { onCakeTouchEnded(chair); });
    }
    return true;
}

void P015::onCakeTouchEnded(int chair) {
    if (offerPiece(chair)) {
        returnPiece(chair, returnSeconds);
        // Waits as long as the slice needs to fly back, so eating starts with it on the plate.
        // Until then the shadow stays hidden, and eatCake shows it again.
        runAction(after(returnSeconds, [this, chair] { eatCake(chair); }));
    } else {
        returnPiece(chair);
        plates_[chair].shadow->setVisible(true);
    }
}

void P015::eatCake(int chair) {
    const CakePlate& plate = plates_[chair];
    plate.shadow->setVisible(true);
    // The hand is added to the plate, the slice's parent, so its z is compared with that of the
    // slice and not with the table's.
    createHandModel(chair, foodPieceAt(chair)->parent(), cakeHandZ);
    Common::sound.play("Common:0060");
    eat(chair, {.animation = "aniEat",
                .biteSlot = "food02",
                .bitePicture = "game/03_minigame/p015/cake_f.png",
                .biteSound = "Common:0059",
                .heroineSeconds = 5.5f,
                .cutlery = {plate.knife, plate.fork}});
}

void P015::fadeForRefill(int chair) {
    // Slice and shadow each get an action of their own but the same fade, so neither is seen
    // without the other.
    foodPieceAt(chair)->runAction(refillFade());
    plates_[chair].shadow->runAction(refillFade());
}

} // namespace kovra
