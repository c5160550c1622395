// What the tea party does whichever food it serves.
#include "games/homes1to3/tea_party/P015.h"

#include "core/app/PLoader.h"
#include "framework/layout/HXLayerJsonPreload.h"
#include "framework/skeleton/HXSkeletonDataCache.h"

namespace kovra {

namespace {

const PLoader loader(GameNumber::TeaParty, sceneOf<P015>, P015::asyncLoadSceneResource);

} // namespace

// Handed to TableScene by the constructor; asyncLoadSceneResource takes the layout's path from
// here too, so both name the same file.
const TableScene::Setting P015::setting = {
    .layout = "game/json/p015.json",
    .soundGroup = "P015",
    .cameraKey = "p015camera",
    .dragHintTag = 1530,
    .cast = {{{Heroine},
              {PrinceB},
              {PrinceA, "s002"},
              {PrincessB, "s003"},
              {PrincessC, "s004"},
              {PrincessA, "s005"}}},
    .princessFidget = "aniSad",
    .birdPaths = "game/03_minigame/p015/p015bird.plist",
    .birdSegmentSeconds = 3,
    .birdSatedSound = "Common:0021",
};

P015::P015() : TableScene(setting) {}

// Runs without knowing which food will be served, so the pot's skeleton is loaded for a cake party
// as well.
void P015::asyncLoadSceneResource() {
    HXLayerJsonPreload::getInstance()->asyncPreload(setting.layout);
    for (const std::string name :
         {"game/skeleton/butterfly/butterfly", "game/skeleton/bird/bird", potSkeleton,
          "game/skeleton/fguest/fguest4", "game/skeleton/mguest/mguest", "game/skeleton/kovra/princess"})
        HXSkeletonDataCache::getInstance()->addSkeletonDataAsync(name + ".json", name + ".atlas");
}

// Anything but a cup of coffee is served as cake, whose slices are the layout's own.
bool P015::initFood(const Food* food) {
    const bool isCoffee = food && food->getType() == FoodType::Coffee;
    // Both no food at all and a coffee whose node is not an HXLayer leave this null, and cake is
    // served.
    auto* cup = isCoffee ? dynamic_cast<HXLayer*>(food->getFood()) : nullptr;
    // Set before the food is built, because servesCoffee, and through it attractsBird and
    // showThirdPlace, go by this field.
    foodType_ = cup ? FoodType::Coffee : FoodType::Cake;
    return cup ? initFoodCoffee(cup) && initCoffeePot() : initFoodCake();
}

// Fades in the third chair's set. The parent of the food piece is included for either food; coffee
// adds the cup's overlay, cake the knife and fork.
void P015::showThirdPlace() {
    const CakePlate& plate = plates_[RightChair];
    std::vector<Node*> things = {foodPieceAt(RightChair)->parent()};
    if (servesCoffee()) {
        things.push_back(cups_[RightChair].overlay);
    } else {
        things.insert(things.end(), {plate.knife, plate.fork});
    }
    for (Node* thing : things) thing->runAction(fadeIn(fadeSeconds));
}

void P015::putOnChair(Character* guest, Node* chair) const {
    guest->putToChairWithOffset(chair, getCharacterOffset(guest));
}

// The first matching test decides, with the heroine asked about before the other princesses. A
// guest who is none of these sits without an offset.
Vec2 P015::getCharacterOffset(const Character* guest) {
    if (guest->isPrincessKovra()) return {2.7f, -421.5f};
    if (guest->isPrincessOther()) return {-4, -282};
    return guest->isPrince() ? Vec2(6, -314) : Vec2();
}

void P015::showDragHint() {
    // The exchange sets the flag and returns its old value in one go. Calls at 0, 1 and 3.5
    // seconds show the hint at 0 and 3.5, as the flag is cleared after 3.
    if (std::exchange(fingerTipRunning_, true)) return;
    TableScene::showDragHint();
    runAction(after(3, [this] { fingerTipRunning_ = false; }));
}

} // namespace kovra
