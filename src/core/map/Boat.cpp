/*
 * Sails the boat between homes on a timed sequence, with the layout's boat sprites as patterns to
 * clone. A trip swaps the picture, runs the route's curve and ends by opening the destination's
 * first game. Meanwhile update turns the boat by how far it has moved, until arrive stops it.
 * initHomeBoat has to come before a trip, since it stores the layout that takeBoatOf clones from.
 */
#include "core/map/Boat.h"

#include "core/app/Common.h"
#include "core/app/Loading.h"
#include "core/scene/Particles.h"
#include "core/state/GameManager.h"
#include "engine/actions/Actions.h"
#include "framework/layout/HXLayerJson.h"
#include "framework/nodes/HXSprite.h"
#include "framework/utils/HXUtils.h"
#include "tables/BoatTemplate.h"

#include <fmt/core.h>

namespace kovra {

namespace {

enum Z { PictureZ = 100, MagicZ = 1000 };

// In the order of the home numbers: spriteNameOf takes the distance from PalaceHome as its index,
// so a new home needs its name at the matching place.
constexpr const char* boatNames[] = {"boatkovra",     "boatred",  "boatblackking",
                                     "boatwhiteking", "boatasia", "boatblack"};
constexpr char magic[] = "particles/boatmagic.plist";
constexpr float secondsPerLeg = 2;
constexpr float shortestTurningStep = 3;

std::string routeFile(int from, int to) {
    // From 2 to 5 the key is "Home2:Home5"; the way back is a row of its own, "Home5:Home2".
    const std::string key = fmt::format("Home{}:Home{}", from, to);
    return "game/02_main/boatway/" + ConfigDataTemplate<BoatTemplate>::copyOf(key).plistFile;
}

} // namespace

Boat* Boat::create(int home) {
    auto* boat = make<Boat>(home >= PalaceHome && home <= ForestHome ? HomeType{home} : PalaceHome);
    return boat->init() ? boat : nullptr;
}

const char* Boat::spriteNameOf(HomeType home) {
    return boatNames[home - PalaceHome];
}

bool Boat::init() {
    goSprite_ = HXSprite::create("game/02_main/go.png");
    if (!HXLayer::init() || !goSprite_) return false;
    setName("boat");
    setContentSize({200, 200});
    // Anchored in its middle, the layer turns about the point where its pictures sit.
    setIgnoresAnchorForPosition(false);
    setAnchor({0.5f, 0.5f});
    addPicture(goSprite_, false);
    startUpdates();
    return true;
}

void Boat::addPicture(HXSprite* picture, bool visible) {
    picture->setPosition(contentSize().center());
    picture->setVisible(visible);
    addChild(picture, PictureZ);
}

void Boat::takeBoatOf(HomeType home, bool visible) {
    if (boatSprite_) boatSprite_->removeFromParent();
    // A clone, so the sprite in the layout stays where it is and can be copied again.
    boatSprite_ = mapLayout_->getSubSprite(spriteNameOf(home))->clone();
    addPicture(boatSprite_, visible);
}

void Boat::initHomeBoat(HXLayerJson* layout) {
    mapLayout_ = layout;
    takeBoatOf(boatNowHome_, true);
    const HXSprite* mooring = layout->getSubSprite(spriteNameOf(boatNowHome_));
    setPosition(mooring->position());
    layout->addChild(this, mooring->z());
}

void Boat::startPlayBoatAni(HomeType from, HomeType to) {
    boatNowHome_ = from;
    destinationHome_ = to;
    // Already there: no route is looked up, and the game opens without sailing.
    if (from == to) return gotoNextScene();
    playParticles(magic, {});
    // The destination's boat is put in hidden, so the "go" picture travels alone until arrive
    // shows the boat.
    takeBoatOf(to, false);
    Common::sound.play("Home:50_princess");
    sail(routeFile(from, to));
    // The delays add up: "go" appears at 0.2 seconds, arrival comes at 2.1 and the next scene at
    // 3.1. A route of one leg takes 2 seconds, so it is over just before arrival.
    runAction(sequence(after(0.2f, [this] { goSprite_->setVisible(true); }),
                       after(1.9f, [this] { arrive(); }), after(1, [this] { gotoNextScene(); })));
}

void Boat::sail(const std::string& routeFile) {
    const auto curves = readBezierActionPlist(routeFile, secondsPerLeg, false);
    // Without a curve the boat stays put, but the sequence in startPlayBoatAni still leads to the
    // next scene.
    if (!curves.empty()) runAction(sequence(curves.front()));
}

void Boat::arrive() {
    playParticles(magic, {0, -goSprite_->contentSize().height / 2});
    // Stopped before the rotation is reset, or update could turn the boat again.
    stopUpdates();
    setRotation(0);
    goSprite_->setVisible(false);
    boatSprite_->setVisible(true);
    Common::sound.play("Common:0017");
}

void Boat::gotoNextScene() {
    LoadingCloud::gotoScene(firstGameOf(destinationHome_));
    GameManager::setCurrentHome(destinationHome_);
}

// An angle of 90 gives a rotation of 360, a full turn, which leaves the picture upright.
void Boat::update(float) {
    if (!lastPosition_) lastPosition_ = position();
    // A short step returns without moving lastPosition_, so small steps add up: at 1 a frame along
    // a straight line, the boat turns on the third. This keeps tiny movements from jerking the bow
    // about.
    if (glm::distance(position(), *lastPosition_) < shortestTurningStep) return;
    // The picture's bow points up.
    setRotation(360 - (HXUtils::twoPointDegreeNormal(position(), *lastPosition_) - 90));
    lastPosition_ = position();
}

void Boat::playParticles(const std::string& file, Vec2 offset) {
    playParticle(file, this, contentSize().center() + offset, MagicZ);
}

std::vector<std::vector<Action*>> Boat::readBezierActionPlist(const std::string& file, float duration,
                                                              bool closed) {
    return HXUtils::readBezierActionPlist(file, duration, closed);
}

} // namespace kovra
