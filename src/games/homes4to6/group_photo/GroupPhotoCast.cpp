// The group photo's characters: who there is, and where each comes to stand.
#include "games/homes4to6/group_photo/P013_Photo.h"

#include "framework/scroll/HXScrollLayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kovra {

namespace {

// Measures shared by a group of characters. The z, lowestY and sideMargin are used once, when
// initCharas sets a model up; the scale and the drop below the layout's marks are used when it is
// placed.
struct Kind {
    int z;
    float scale;
    // The skeletons' origins lie at different heights; these bring the feet onto one floor.
    float lowestY;
    float dropFromMark;
    float sideMargin;
};

constexpr Kind prince{50, 0.9f, 55, 40, 210};
constexpr Kind princess{70, 0.9f, 110, 0, 210};
constexpr Kind pet{150, 0.65f, -10, 140, 220};

// In the order of the panel's portraits.
constexpr struct {
    // A row's number is also the model's item index, its place in characters_ and its position in
    // the panel's list, so the rows and the list's items must stay in step.
    ModelNo modelNo;
    const Kind& kind;
    const char* voice;
} cast[] = {
    {PrinceB, prince, "Common:0022_prince"},
    {PrinceA, prince, "Common:0022_prince"},
    {PrincessB, princess, "Common:0024_otherprincess"},
    {PrincessC, princess, "Common:0024_otherprincess"},
    {PrincessA, princess, "Common:0024_otherprincess"},
    {Dog, pet, "Common:0036"},
    {Cat, pet, "Common:0035"},
};

const ModelBase::Names personFidgets{"aniSmile",  "aniNod",   "aniIdle01", "aniIdle02",
                                     "aniIdle03", "aniShake", "aniHappy",  "aniShoke"};
const ModelBase::Names petFidgets{"aniAdd", "aniHappy", "aniIdle01", "aniIdle02", "aniIdle03", "aniKiss"};

// Above the starting z of every kind, yet below zOrderCounter_, which starts at 350: whoever is
// touched or added by a tap comes in front of her.
constexpr int heroineZ = 200;
constexpr int crownZ = 2000;
// Pets don't count towards this, nor does the heroine, who is never in placedModels_.
constexpr int mostPeople = 5;
constexpr float fidgetInterval = 6;
// The first two who join stand no further than this from the heroine.
constexpr float closeBy = 250;

const Kind& kindOf(const ModelBase* model) {
    return cast[model->getItemIndex()].kind;
}

// How much someone that far away crowds a place: a bell curve with a deviation of 40 points.
double getKerelnFromDistance(double distance, double weight) {
    // 3200 is twice 40 squared, and the divisor is 40 times the root of two pi. With weight 1 the
    // result is about 0.997 at distance 0, 0.605 at 40 and 0.135 at 80.
    return std::exp(-distance * distance / 3200) / 100.26513238030574 * weight * 100;
}

} // namespace

Rect P013_Photo::dragArea(Vec2 originInWorld, Size margin) const {
    // Only the origin is converted from world to layout coordinates. The margin is taken off the
    // whole window size, not off each side: from x 110 with a margin of 180, a window 1000 wide
    // gives a width of 820.
    return {sceneJson_->toNode(originInWorld),
            Size(winSize_.width - margin.width, winSize_.height - margin.height)};
}

bool P013_Photo::initHeroine() {
    PrincessModel* heroine = PrincessModel::create(true);
    if (!heroine) return false;
    sceneJson_->replaceSubNode("kovra", heroine, true);
    heroine->setZ(heroineZ);
    heroine->setStandbyAnimation({"aniHappy", "aniSmile", "aniCoversmile", "aniNod", "aniShoke", "aniLookup",
                                  "aniSalute", "aniLookdown2", "aniWow"});
    heroine->setSoundIsBindAni(true);
    heroine->setPrincessModelClickEvent();
    heroine->startPlayStandByAnimationAndSound(fidgetInterval);
    heroine->setTimerPlaySound(false);
    heroine->initMoveEventWithPhoto();
    const Vec2 middle = heroine->contentSize().center();
    heroine->setCustomizeTouchRect({middle.x - 135, middle.y, 280, 580});
    heroine->setMoveAbleRect(dragArea({110, -25}, {180, 230}));
    // Going through the setter also gives her the callback that brings her to the front, as it
    // does for a heroine set from outside.
    setPrincessModel(heroine);
    return true;
}

void P013_Photo::setPrincessModel(PrincessModel* model) {
    princessModel_ = model;
    model->setModelTouchEndCallBack([this](Node* node, HXTouchEvent*) { bringToFront(node); });
}

// Makes every guest at the start but puts none in the scene. It needs characterList_, so
// initCharaOfBottomPanel has to run first.
bool P013_Photo::initCharas() {
    for (const auto& [modelNo, kind, voice] : cast) {
        GuestModel* model = GuestModel::create(modelNo, false);
        if (!model) return false;
        // Read before the push_back below, so the first guest gets 0 and the last 6.
        const int index = characters_.size();
        model->initMoveEventWithPhoto();
        model->setModelTouchEndCallBack([this](Node* node, HXTouchEvent*) { bringToFront(node); });
        model->setMoveAbleRect(dragArea({120, kind.lowestY}, {kind.sideMargin, 250}));
        // This link is how the panel later finds the entry that belongs to a model.
        model->setScrollItem(characterList_->getItem(index));
        model->setItemIndex(index);
        model->setItemZorder(kind.z);
        model->setModelClickEvent();
        model->setStandbyAnimation(model->getIsAnimal() ? petFidgets : personFidgets);
        model->setStandbySound({voice});
        model->setTimerPlaySound(false);
        // This reference keeps a guest alive while it is out of the scene, so it can be removed
        // and added again.
        characters_.push_back(model);
    }
    return true;
}

void P013_Photo::setBackdrop(const std::string& file) {
    sceneJson_->getSubSprite("bg")->loadSpriteTexture(file);
}

void P013_Photo::initHostPeople(int listPosition, bool man) {
    GuestModel* host = characterAt(listPosition);
    // An unknown position or a host who is already there is passed over silently.
    if (!host || isPlaced(host)) return;
    sceneJson_->replaceSubNode(man ? "hostman" : "hostwoman", host, true);
    host->setZ(host->getItemZorder());
    putGuestModelIntoScene(host);
    resetScrollItemSelect();
}

void P013_Photo::initAnimalWithCrown(int petNumber, Node* crown) {
    // Pet numbers run two ahead of the list positions: 7 is the dog at position 5, and 8 the cat
    // at position 6. A number that leads to a person is turned away below.
    GuestModel* animal = characterAt(petNumber - 2);
    if (!animal || !animal->getIsAnimal() || isPlaced(animal)) return;
    animal->setPosition(sceneJson_->getSubNode("right")->position() - Vec2(120, pet.dropFromMark));
    sceneJson_->addChild(animal, animal->getItemZorder());
    putGuestModelIntoScene(animal);
    resetScrollItemSelect();
    if (!crown) return;
    // The crown's workbench is far larger than the pet, and would catch touches meant for the others.
    animal->setCustomizeTouchRect(animal->getContentRectInNode());
    // A node can have only one parent, so the crown has to leave its old one before it joins the
    // pet.
    crown->removeFromParent(false);
    animal->addChild(crown, crownZ);
    animal->getSkeleton()->bindNodeToBone(crown, "touguan", {}, true, 0, true);
    // Hides the skeleton's own picture in that slot, so that the crown bound to the bone shows
    // alone.
    animal->getSkeleton()->setSlotOpacity("touguan/touguan000", 0);
}

GuestModel* P013_Photo::characterAt(int listPosition) const {
    return listPosition >= 0 && listPosition < std::ssize(characters_) ? characters_[listPosition].get()
                                                                       : nullptr;
}

bool P013_Photo::isPlaced(const ModelBase* model) const {
    return std::ranges::any_of(placedModels_, [model](const GuestModel* placed) { return placed == model; });
}

bool P013_Photo::checkModelIsExisitInScene(int listPosition) const {
    const GuestModel* model = characterAt(listPosition);
    // An unknown position also answers true, so callers can read true as "cannot be added" and
    // need no null check of their own.
    if (!model || isPlaced(model)) return true;
    const auto isPerson = [](const GuestModel* placed) { return !placed->getIsAnimal(); };
    // A pet can join even when five people are there, since only a person is held to the limit.
    return isPerson(model) && std::ranges::count_if(placedModels_, isPerson) >= mostPeople;
}

void P013_Photo::putGuestModelIntoScene(GuestModel* model) {
    // A model dragged in may still be growing towards 0.3; without this, that action would go on
    // changing the scale set on the next line.
    model->stopAllActions();
    model->setScale(kindOf(model).scale);
    model->playAnimation(ModelBase::idleAnimation, true, ModelBase::mainTrack);
    placedModels_.push_back(model);
    model->setClickAble(true);
    model->startPlayStandByAnimationAndSound(fidgetInterval);
    model->playSoundWhenPutIntoScene();
}

void P013_Photo::earseGuestModelFromScene(GuestModel* model) {
    model->stopStandbyAnimation();
    model->setClickAble(false);
    model->removeFromParent(false);
    // Drops only the reference held for the photo; characters_ still owns the model.
    std::erase_if(placedModels_, [model](const GuestModel* placed) { return placed == model; });
}

void P013_Photo::bringToFront(Node* model) {
    // The counter only rises, and toggleCharacter draws on it too, so the latest model touched or
    // tapped in gets the highest number so far: 351, then 352.
    model->setZ(++zOrderCounter_);
}

void P013_Photo::toggleCharacter(int listPosition) {
    GuestModel* model = characterAt(listPosition);
    // A null model is never among those placed, so it falls through to the check below, which
    // answers true and ends the call.
    if (isPlaced(model)) {
        earseGuestModelFromScene(model);
        return resetScrollItemSelect();
    }
    if (checkModelIsExisitInScene(listPosition)) return;

    const Vec2 left = sceneJson_->getSubNode("left")->position();
    const Vec2 right = sceneJson_->getSubNode("right")->position();
    // A random x between the two marks, at the height that suits the kind. A pet stays there; for
    // a person it is only where the search begins.
    Vec2 place = left + Vec2(HXUtils::randomInt(right.x - left.x), -kindOf(model).dropFromMark);
    if (!model->getIsAnimal()) place.x = findEmptyMostPointFromStayModel(place);
    model->setPosition(place);
    sceneJson_->addChild(model, ++zOrderCounter_);
    putGuestModelIntoScene(model);
    playSelectModelAniAndResetScrollItem(model);
}

// Tries every whole step across the floor at the point's height and returns the x with the least
// crowding, counting the heroine and the people already placed.
float P013_Photo::findEmptyMostPointFromStayModel(Vec2 point) const {
    const auto distanceTo = [&](const Node* model, float x) {
        return glm::distance(Vec2(x, point.y), model->position());
    };
    const auto crowdingAt = [&](float x) {
        // The weight of 500 keeps friends off the heroine: even 140 points from her counts about
        // 1.09, more than the 0.997 for standing exactly on another guest.
        double crowding = getKerelnFromDistance(distanceTo(princessModel_, x), 500);
        for (const GuestModel* model : placedModels_) {
            if (!model->getIsAnimal()) crowding += getKerelnFromDistance(distanceTo(model, x), 1);
        }
        return crowding;
    };

    // The random point to begin from is held to the same rule as the places searched; only when no place
    // near enough lies in the range does it stay where it fell.
    const auto mayStandAt = [&](float x) {
        // placedModels_ holds pets and the host as well, so a host and a dog are enough to lift
        // the limit.
        return placedModels_.size() >= 2 || distanceTo(princessModel_, x) <= closeBy;
    };
    float best = point.x;
    // Infinity lets the first permitted x win, however crowded it is.
    double leastCrowding = mayStandAt(best) ? crowdingAt(best) : std::numeric_limits<double>::infinity();
    const float lastX = sceneJson_->toNode({winSize_.width - 170, 0}).x;
    for (float x = sceneJson_->toNode({130, 0}).x; x <= lastX; ++x) {
        if (!mayStandAt(x)) continue;
        // Strictly less, so on a tie the starting point or the leftmost place found so far is
        // kept.
        if (const double crowding = crowdingAt(x); crowding < leastCrowding) {
            leastCrowding = crowding;
            best = x;
        }
    }
    return best;
}

void P013_Photo::playVoiceOfSomeone() const {
    // With nobody placed there is no valid index to pick, and the timer's turn passes in silence.
    if (!placedModels_.empty())
        placedModels_[HXUtils::randomInt(placedModels_.size())]->playStandbyOneSoundEach();
}

} // namespace kovra
