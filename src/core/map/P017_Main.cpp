/*
 * Builds the map scene, starts what happens on arrival and turns taps into scene changes. init
 * loads the layout into map_ and then looks up boat, castles and bubbles by name inside it, so the
 * layout has to come first. Once the transition has ended, bubbles and penguins start moving and
 * waiting commands are run. A tap on a castle or a bubble ends in onClickHouseSprite, which blocks
 * the scene and hands the voyage to boat_. The map's nodes are kept as weak references, so map_
 * and its children belong to the scene tree.
 */
#include "core/map/P017_Main.h"

#include "core/map/Boat.h"
#include "core/map/BubbleLayer.h"
#include "core/map/ZoomLayer.h"
#include "core/scene/Star.h"
#include "core/state/GameManager.h"
#include "core/state/StarCommands.h"
#include "engine/base/Log.h"
#include "engine/scene/GridNode.h"
#include "engine/scene/Notifications.h"
#include "framework/layout/HXLayerJsonPreload.h"
#include "framework/skeleton/HXSkeletonAnimation.h"
#include "services/toolbar/KRPopupMenu.h"

namespace kovra {

namespace {

const PLoader loader(GameNumber::WorldMap, sceneOf<P017_Main>, P017_Main::asyncLoadSceneResource);

enum Z { MapZ = 2, AlbumZ = 100, HintZ = 1000 };

constexpr float firstZoom = 0.85f;
constexpr float farthestZoom = 0.37f;
constexpr float nearestZoom = 1.3f;
constexpr int particleCount = 4;
constexpr int arrivalsPerInterstitial = 3;

// Counted from 0, the first two arrivals only raise the shared counter to 1 and 2. The third makes
// it 3, sets it back to 0 and asks for the advertisement.
void countArrival() {
    if (++Common::s_playedGames < arrivalsPerInterstitial) return;
    Common::s_playedGames = 0;
    Common::showChartBoost(true, false, HXChartboostLocation::WorldMap);
}

} // namespace

void P017_Main::asyncLoadSceneResource() {
    HXLayerJsonPreload::getInstance()->asyncPreload(layoutFile);
}

bool P017_Main::init() {
    // The order of these calls matters: initBoat uses map_, which initSceneJson sets, and a
    // failure in one skips the rest.
    if (!PBase::init() || !initSceneJson(layoutFile) || !initBoat()) return false;
    initPhotoSprite();
    initSeaWaves();
    initEvent();
    initBubble();
    initOtherAni();
    return true;
}

bool P017_Main::initSceneJson(const std::string& file) {
    map_ = ZoomLayer::create(file);
    if (!map_) return false;
    sceneJson_ = map_.get();
    // A saved scale of 1 gives 0.85, which lies between the limits 0.37 and 1.3 set below.
    map_->setScale(map_->getSavedScale() * firstZoom);
    map_->setZoomMinScale(farthestZoom);
    map_->setZoomMaxScale(nearestZoom);
    map_->setOnClick([this](Node*, HXTouchEvent* event) { onClickMainJson(event->touch.location); });
    map_->setCustomizeTouchRect({Vec2(), map_->contentSize()});
    addChild(map_, MapZ);
    map_->playAnimation("ice001", true, true);
    return true;
}

bool P017_Main::initBoat() {
    boat_ = Boat::create(GameManager::getCurrentHome());
    if (!boat_) return false;
    boat_->initHomeBoat(map_);
    for (int number = 1; number <= particleCount; ++number) {
        if (ParticleSystem* particles = map_->getSubParticle(HXUtils::stringAddInt("particle", number, 3)))
            particles->setRemovesWhenFinished(true);
    }
    return true;
}

void P017_Main::initPhotoSprite() {
    HXSprite* album = HXSprite::create("game/02_main/ui/albumicon.png");
    // A missing picture costs only the album button; the rest of init goes on.
    if (!album) return;
    album->setName("album");
    album->setPosition(80, 100);
    album->noClickMoveEffect();
    album->setOnClick([this] { onClickPhotoSprite(); });
    album->setVisible(GameManager::exitPhotosWithAlbumicon());
    addChild(album, AlbumZ);
    playSuspenEffect(album);
    if (GameManager::getSavePhotosFileNum() > 0)
        playParticle("particles/hint.plist", album, album->contentSize().center(), HintZ);
}

HXSkeletonAnimation* P017_Main::castleOf(HomeType home) const {
    return map_->getSubSkeleton(HXUtils::stringAddInt("castle", home, 3));
}

void P017_Main::initEvent() {
    // Relies on the homes being consecutive enum values from PalaceHome to ForestHome, both
    // included.
    for (int number = PalaceHome; number <= ForestHome; ++number) {
        const HomeType home{number};
        map_->getSubSprite(Boat::spriteNameOf(home))->setVisible(false);
        HXSkeletonAnimation* castle = castleOf(home);
        if (!castle) continue;
        // The touch must also reach the map below, so that a drag or pinch can begin on a castle.
        castle->setTouchSwallowsTouches(false);
        castle->noClickMoveEffect();
        // In the castle's own space this covers x from -100 to 200 and y from -10 to 190.
        castle->setCustomizeTouchRect({-100, -10, 300, 200});
        castle->setOnClick([this, home] { onClickHouseSprite(home); });
    }
    if (popupMenu_) popupMenu_->setPositionX(visibleSize_.width - 120);
    if (star_) star_->setPosition(80, winSize_.height - 45);
}

void P017_Main::onEnterTransitionFinished() {
    PBase::onEnterTransitionFinished();
    playBubbleShowAni();
    removeUnusedSceneData();
    playPengSpriteAni();
    playCompletedMinGameAni();
    countArrival();
}

Pictures P017_Main::scenePictures() const {
    Pictures pictures = PBase::scenePictures();
    // The references are weak, so a bubble that is already gone is skipped.
    for (const Weak<BubbleLayer>& bubble : bubbles_)
        if (bubble) pictures.add(bubble->pictures());
    return pictures.add(GameGaveClothsCommand::pictures());
}

void P017_Main::onExit() {
    Common::sound.stop("Common:ocean");
    PBase::onExit();
}

void P017_Main::removeUnusedSceneData() {
    runAction(after(0.1f, [] {
        GameManager::removeUnusedDataAndTexture();
        logDebug("------------- LOADING: release unused resources. ------------- ");
    }));
}

void P017_Main::playCompletedMinGameAni() {
    // Unfinished results are dropped before the check below, so they cannot by themselves block
    // the map.
    dropUnfinishedResults();
    GameManager* game = GameManager::sharedGameManager();
    // This return must stay ahead of setEnabled: with no command waiting, none would come to
    // unblock the map.
    if (!game->isExistGameCommand()) return;
    // Nothing may lead away before the stars and the gift are given; the last command unblocks the map.
    setEnabled(false, true);
    runAction(after(1, [this, game] {
        game->pushGameCommandIntoGame(make<GameGaveClothsCommand>(), false);
        game->runGameCommands(this);
    }));
}

void P017_Main::onClickHouseSprite(HomeType home) {
    // The finger that rests on a castle during a pinch does not tap it.
    if (!isEnabled() || map_->isPinched()) return;
    // From here on the isEnabled check above turns further taps away, so only one voyage can
    // start. Bubbles call this method too and obey the same rule.
    setEnabled(false, true);
    if (HXSkeletonAnimation* castle = castleOf(home)) castle->playAnimation("aniOpen", false, 1);
    boat_->startPlayBoatAni(boat_->getBoatNowHome(), home);
}

void P017_Main::onClickPhotoSprite() {
    // The check comes before the sound, so a refused tap neither plays it nor asks for the scene
    // again.
    if (!HXUtils::canClick("showphotos", 1500)) return;
    Common::sound.play("Common:0015");
    setEnabled(false, true);
    LoadingCloud::gotoScene(GameNumber::PhotoWall);
}

void P017_Main::onSnapshotBefore() {
    notifications().post(BubbleLayer::snapshotBegins);
    // Only the waving copy is hidden; the still sea sprite beneath it remains for the picture.
    // onSnapshotClosed brings the waves back last, after the base class has finished.
    if (seaGrid_) seaGrid_->setVisible(false);
    PBase::onSnapshotBefore();
}

void P017_Main::onSnapshotClosed() {
    notifications().post(BubbleLayer::snapshotClosed);
    PBase::onSnapshotClosed();
    if (seaGrid_) seaGrid_->setVisible(true);
}

} // namespace kovra
