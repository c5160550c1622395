/*
 * Lays out the feast table and turns a dish dragged to a guest into an eating scene. initFood goes
 * through the chairs, serving a copy of the cooked dish when there is one, and initDish then finds
 * the food and the chopsticks at each place and wires up the touches. When a touch ends,
 * onDishTouchEnded asks the base class whether the piece was accepted, and only then fills the
 * hands and starts the meal. The food type kept by initFood picks the bite's picture, and the file
 * name of each chopstick pair leads to that of its single stick.
 */
#include "games/homes4to6/feast/P014.h"

#include "core/app/PLoader.h"

namespace kovra {

namespace {

const PLoader loader(GameNumber::Feast, sceneOf<P014>);

std::string bitePictureOf(FoodType type) {
    switch (type) {
    case FoodType::Sushi: return "game/03_minigame/p014/sushif.png";
    case FoodType::FriedNoodles: return "game/03_minigame/p014/chaomianf.png";
    case FoodType::KungPao: return "game/03_minigame/p014/chickenf.png";
    default: return {};
    }
}

// Each picture of a pair has a twin, with "_s" after its name, that shows a single stick.
std::string stickPictureOf(const HXSprite* pair) {
    const std::string& file = pair->getSpriteFileName();
    // The name is cut at its first dot, so "a/pair.png" becomes "a/pair_s.png"; the path must hold
    // no earlier dot.
    return file.substr(0, file.find('.')) + "_s.png";
}

HXSprite* firstSpriteOf(const Node* node) {
    return node->children().empty() ? nullptr : dynamic_cast<HXSprite*>(node->children().front().get());
}

} // namespace

const TableScene::Setting P014::setting = {
    .layout = "game/json/p014.json",
    .soundGroup = "P014",
    .cameraKey = "p014camera",
    .dragHintTag = 1430,
    .cast = {{{Heroine},
              {PrincessA},
              {PrinceB, "s001"},
              {PrinceA, "s002"},
              {PrincessB, "s003"},
              {PrincessC, "s004"}}},
    .princessFidget = "aniShake",
    .birdPaths = "game/03_minigame/p014/p014bird.plist",
    .birdSegmentSeconds = 2,
    .birdSatedSound = "Common:0056",
};

P014::P014() : TableScene(setting) {}

// Without a dish to copy, the layout's own plates of sushi stay on the table.
bool P014::initFood(const Food* food) {
    foodType_ = food ? food->getType() : FoodType::Sushi;
    auto* dish = food ? dynamic_cast<HXLayer*>(food->getFood()) : nullptr;
    for (int chair = 0; chair < ChairCount; ++chair) {
        // Has to come before initDish, which reads the place's children as they are at that
        // moment.
        if (dish) serveCopy(dish, chair);
        if (!initDish(chair)) return false;
    }
    return true;
}

bool P014::initDish(int chair) {
    const Node* place = sceneJson_->getSubNode(dishName(chair));
    // Child 0 must be the food's sprite and child 1 the chopsticks; a place without them makes
    // initFood fail.
    if (!place || place->children().size() < 2 || !firstSpriteOf(place)) return false;
    chopsticks_[chair] = place->children()[1].get();
    const auto lift = [this, chair] {
        liftPiece(chair);
        return true;
    };
    setFoodPiece(chair, firstSpriteOf(place), lift, [this, chair] { onDishTouchEnded(chair); });
    return true;
}

void P014::showThirdPlace() {
    sceneJson_->getSubNode(dishName(RightChair))->runAction(fadeIn(fadeSeconds));
}

void P014::fadeForRefill(int chair) {
    for (Node* food : foodPieceAt(chair)->children()) food->runAction(refillFade());
}

void P014::onDishTouchEnded(int chair) {
    const bool accepted = offerPiece(chair);
    // The piece goes back to its place whether or not it was accepted, so the answer is kept
    // first.
    returnPiece(chair);
    if (!accepted) return;

    putChopsticksInHand(chair, createHandModel(chair, sceneJson_, handZ));
    runAction(
        after(guestAt(chair)->isPrincessKovra() ? 3.5f : 2.2f, [] { Common::sound.play("Common:0060"); }));
    eat(chair, {.animation = "aniChops",
                .biteSlot = "food01",
                .bitePicture = bitePictureOf(foodType_),
                .biteSound = "Common:0068",
                .heroineSeconds = 6.5f,
                .cutlery = {chopsticks_[chair]}});
}

const HXSprite* P014::pairAt(int chair) const {
    return chopsticks_[chair] ? firstSpriteOf(chopsticks_[chair]) : nullptr;
}

Pictures P014::scenePictures() const {
    Pictures pictures = TableScene::scenePictures();
    for (int chair = 0; chair < ChairCount; ++chair) {
        // A chair without a chopstick picture adds nothing, just as putChopsticksInHand leaves its
        // guest's hands alone.
        if (const HXSprite* pair = pairAt(chair)) pictures.add(stickPictureOf(pair));
    }
    return pictures;
}

void P014::putChopsticksInHand(int chair, ModelBase* hands) const {
    const HXSprite* pair = pairAt(chair);
    if (!pair) return;
    const std::string stick = stickPictureOf(pair);
    // Princes' hands name the two slots kuai01 and kuai02, the other guests' kuaizi01 and
    // kuaizi02; both slots get the same picture.
    const std::string slot = guestAt(chair)->isPrince() ? "kuai0" : "kuaizi0";
    for (const char* number : {"1", "2"}) hands->getSkeleton()->setSlotTexture(slot + number, stick);
}

} // namespace kovra
