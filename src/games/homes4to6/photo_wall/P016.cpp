/*
 * Builds a wall of frames and loose prints from the layout, then lets a drag end in hangUp, when
 * the print lies over a frame, or in putBack. The layout is loaded first, the frames replace their
 * outlines next, and the prints are laid out last. frames_ is filled once, while loosePhotos_
 * shrinks as prints are hung; the finger hint reads both. A print's user tag carries its saved
 * slot from loading to hanging.
 */
#include "games/homes4to6/photo_wall/P016.h"

#include "core/photos/Print.h"
#include "core/state/FirstTime.h"
#include "core/state/GameManager.h"
#include "engine/scene/Notifications.h"

namespace kovra {

namespace {

const PLoader loader(GameNumber::PhotoWall, sceneOf<P016>);

// Draw order within the layout: resting prints start at 100 and rise by one apiece, sparkles lie
// above them at 1000, and a held print at 5000 covers both.
constexpr int firstPrintZ = 100;
constexpr int sparkleZ = 1000;
constexpr int heldZ = 5000;
constexpr float settleTime = 0.3f;

} // namespace

bool P016::init() {
    if (!PBase::init() || !initSceneJson("game/json/p013.json") || !initFrames()) return false;
    removeProgressAndStar();
    setNodeVisible();
    initPhotos();
    return true;
}

// The wall itself answers a finger with sparkles, and never moves.
void P016::setNodeVisible() {
    setCommonButtonVisible(false);
    sceneJson_->noClickMoveEffect()->setTouchSwallowsTouches(false);
    sceneJson_->setOnClick(
        [this](Node*, HXTouchEvent* event) { sparkleAt("particles/puzzledrag.plist", *event); });
    sceneJson_->setOnTouchAble([this](Node*, HXTouchEvent* event) {
        sparkleAt("particles/click.plist", *event);
        return true;
    });
    sceneJson_->setOnWillMoveTo([this](Node*, HXTouchEvent* event) {
        sparkleAt("particles/click.plist", *event);
        return false;
    });
}

void P016::sparkleAt(const std::string& file, const HXTouchEvent& event) {
    playParticle(file, sceneJson_, sceneJson_->toNode(event.touch.location), sparkleZ);
}

bool P016::initFrames() {
    for (int slot = 1; slot <= GameManager::photoSlots; ++slot) {
        const std::string key = HXUtils::stringAddInt("line", slot, 3);
        const HXSprite* outline = sceneJson_->getSubSprite(key);
        // The outline's picture has to be read before replaceSubNode puts the frame in its place.
        // A missing outline or a failed create makes init fail.
        DottedSprite* frame = outline ? DottedSprite::create(outline->getSpriteFileName(), slot) : nullptr;
        if (!frame) return false;
        sceneJson_->replaceSubNode(key, frame, true);
        frame->autoAddPhotosInto();
        frames_.emplace_back(frame);
    }
    return true;
}

void P016::initPhotos() {
    for (int slot = 1; slot <= GameManager::photoSlots; ++slot) {
        HXSprite* print = loadPrint(GameManager::getSavePhotosFileFromIndex(slot));
        // A slot without a print is skipped, so loosePhotos_ has no gaps. With prints in slots 1
        // and 4 the tags are 1 and 4, but the list indexes are 0 and 1.
        if (!print) continue;
        print->setName("print");
        // Prints of different pixel sizes come out equally tall: one half as high as the window
        // gets twice printScale.
        print->setScale(winSize_.height / print->contentSize().height * DottedSprite::printScale);
        print->setUserTag(slot);
        print->noClickMoveEffect()->setMoveAble(true);
        print->setOnTouchAble(
            [=, this](Node*, HXTouchEvent* event) { return onPhotosTouchAble(print, *event); });
        print->setOnTouchEnded([=, this] { onPhotosTouchEnded(print); });
        sceneJson_->addChild(print, firstPrintZ + loosePhotos_.size());
        loosePhotos_.emplace_back(print);
    }
    // The places depend on how many prints there are, so this waits until the total is known.
    // Three prints take plan003_1 to plan003_3.
    for (size_t i = 0; i < loosePhotos_.size(); ++i)
        copySavedSpritePos(loosePhotos_[i], fmt::format("plan{:03}_{}", loosePhotos_.size(), i + 1));
}

void P016::copySavedSpritePos(HXSprite* print, const std::string& placeKey) {
    if (const Node* place = sceneJson_->getSubNode(placeKey)) {
        print->setPositionFromNode(place);
        print->setRotation(place->rotation());
    }
    // Saved even when the layout has no such place, because putBack returns the print to what is
    // stored here.
    print->saveCurrentProperties();
}

void P016::onEnterTransitionFinished() {
    PBase::onEnterTransitionFinished();
    runAction(forever(after(8, [] { Common::sound.play("Common:0053_princess"); })));
    if (takeFirstTime(FirstTime::PhotoWallVisit))
        runAction(after(1, [] { Common::sound.play("Common:0051_princess"); }));
    runAction(after(3, [this] {
        showPhotosTips();
        startSchedule("showPhotosTips", 6, [this] { showPhotosTips(); });
    }));
}

Pictures P016::scenePictures() const {
    Pictures pictures = PBase::scenePictures();
    const bool hung =
        std::ranges::any_of(frames_, [](const DottedSprite* frame) { return frame->getHavingPhoto(); });
    if (hung || !loosePhotos_.empty()) pictures.add(DottedSprite::pictures());
    return pictures;
}

void P016::showPhotosTips() {
    if (loosePhotos_.empty()) return;
    // The last loose print has the highest resting order, so no other resting print covers it.
    HXSprite* print = loosePhotos_.back();
    playNodeScaleAni(print, 1, 1.5f);
    const auto empty =
        std::ranges::find_if(frames_, [](DottedSprite* frame) { return !frame->getHavingPhoto(); });
    const bool full = empty == frames_.end();
    const Node* target = full ? frames_[HXUtils::randomInt(frames_.size())] : *empty;
    moveFingerTips(print->worldPosition(), target->worldPosition(), 1000, full ? 1 : 2, 1);
}

bool P016::onPhotosTouchAble(HXSprite* print, const HXTouchEvent& event) {
    hideFingerTips();
    print->setZ(heldZ);
    // Ends a hint's scaling that may still be running, so that it does not work against the
    // restored scale.
    print->stopAllActions();
    print->restoreSavedScale(settleTime);
    print->setPositionWorld(event.touch.location);
    print->runAction(rotateTo(settleTime, 0));
    notifications().post(DottedSprite::printHeld);
    return true;
}

void P016::onPhotosTouchEnded(HXSprite* print) {
    notifications().post(DottedSprite::printReleased);
    print->stopAllActions();
    // Locked while it glides. putBack unlocks the print again; hangUp leaves it locked.
    print->setMoveAble(false);
    for (DottedSprite* frame : frames_) {
        // The print's own position decides, not the finger's, and the first match in slot order
        // wins.
        if (Rect({}, frame->getContentScaleSize()).contains(frame->toNode(print->worldPosition())))
            return hangUp(print, frame);
    }
    putBack(print);
}

void P016::hangUp(HXSprite* print, DottedSprite* frame) {
    constexpr float time = 0.2f;
    print->runAction(spawn(moveTo(time, frame->position()), rotateTo(time, frame->rotation()),
                           scaleTo(time, DottedSprite::printScale)));
    print->setZ(frame->z() + 1);
    frame->removeLastPhotos(print);
    GameManager::putSavePhotosIntoShowPhotos(static_cast<int>(print->getUserTag()), frame->getItemIndex());
    playParticle("particles/place.plist", sceneJson_, print->position(), sparkleZ);
    // Once off the list, the print is no longer picked for hints. It stays on the wall as a child
    // of the layout.
    std::erase_if(loosePhotos_, [print](const HXSprite* loose) { return loose == print; });
}

void P016::putBack(HXSprite* print) {
    print->restoreSavedPosition(settleTime);
    print->restoreSavedRotation(settleTime);
    print->restoreSavedScale(settleTime);
    print->runActionDelay(settleTime, [print] {
        // Draw order and dragging come back after the glide of 0.3 seconds, so the print passes
        // over its neighbours on the way.
        print->restoreSavedZOrder();
        print->setMoveAble(true);
    });
}

} // namespace kovra
