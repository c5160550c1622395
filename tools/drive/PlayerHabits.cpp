// What the player knows about this game: its scenes, its dialogue and its side menus.
#include "drive/Player.h"

#include "core/characters/NpcTalking.h"
#include "core/menus/ScrollLayer.h"
#include "core/scene/PBase.h"
#include "core/title/Welcome.h"
#include "engine/audio/SilentAudio.h"
#include "engine/base/Log.h"
#include "services/dialog/KRModalDialog.h"
#include "services/snapshot/KRSnapshotLayer.h"

namespace kovra {

namespace {

constexpr const char* snapshotClose = "button/snapshot/close.png";

} // namespace

// Looks only at the direct children of the running scene, and the first `PBase` among them wins.
// It is null when nothing runs, so `gameNumber` and `stars` fall back to None and 0.
PBase* Player::scene() const {
    if (!director().runningScene()) return nullptr;
    for (Node* child : director().runningScene()->children()) {
        if (auto* game = dynamic_cast<PBase*>(child)) return game;
    }
    return nullptr;
}

GameNumber Player::gameNumber() const {
    return scene() ? scene()->getGameNumber() : GameNumber::None;
}

int Player::stars() const {
    return scene() ? scene()->getProgressStarNum() : 0;
}

bool Player::isChangingScene() const {
    return Loading::isLoading() || director().isChangingScene();
}

void Player::open(GameNumber number, SceneData data) {
    await("the last change of scene to end", [&] { return !isChangingScene(); });
    if (!Loading::gotoScene(number, std::move(data)))
        throw Stuck(fmt::format("scene {} is not registered", static_cast<int>(number)));
    arriveAt(number);
}

bool Player::reaches(GameNumber number, float seconds) {
    return waitUntil([&] { return gameNumber() == number && !isChangingScene(); }, seconds);
}

void Player::arriveAt(GameNumber number, float seconds) {
    await(
        fmt::format("scene {}", static_cast<int>(number)), [&] { return reaches(number, 0); }, seconds);
}

void Player::skipDialogue() {
    // Looks the dialogue up afresh at each check, as there may be none yet, and holds the tap back
    // until the skip button has its full opacity.
    await("the dialogue",
          [&] { return top<NpcTalking>() && top<NpcTalking>()->getSkipButton()->opacity() == 255; });
    tap(top<NpcTalking>()->getSkipButton());
    await("the dialogue to end", [&] { return !top<NpcTalking>(); });
}

void Player::tapNext() {
    // While the camera's box covers the middle of the next button, which is the point a tap aims
    // at, the touch could land on the camera instead.
    await("the camera to make way for the next button", [&] {
        Node* next = find("nextButton");
        Node* camera = find("photoButton");
        return next && isTouchable(next) && !(camera && boxOf(camera).contains(pointOf(next)));
    });
    tap("nextButton");
}

bool Player::tryCamera() {
    // The camera rests for two seconds between photos.
    wait(2);
    Node* camera = find("photoButton");
    if (!camera || !isTouchable(camera) || top<KRModalDialog>() || top<NpcTalking>()) return false;
    // A point is tapped as it is, without the wait that a node gets to come to rest.
    tap(pointOf(camera));
    if (!waitUntil([&] { return top<KRSnapshotLayer>() || top<KRModalDialog>(); }, 3)) return false;
    tap(top<KRSnapshotLayer>() ? snapshotClose : "no");
    await("the photo to close", [&] { return !top<KRSnapshotLayer>() && !top<KRModalDialog>(); });
    return true;
}

// Each round looks for the map and, failing that, acts on what is on top; the next round then
// gives that 2.5 seconds to work. Only the first look does not wait. After 25 rounds `arriveAt`
// looks once more and throws `Stuck`.
void Player::returnToMap() {
    constexpr int mostTries = 25;
    for (int attempt = 0; attempt < mostTries; ++attempt) {
        if (reaches(GameNumber::WorldMap, attempt == 0 ? 0 : 2.5f)) return;
        // On the title the back key would end the game: there the way on is the play button.
        if (top<Welcome>()) {
            if (top<KRModalDialog>())
                pressBack();
            else if (Node* play = find("play"); play && isTouchable(play))
                tap(play);
            continue;
        }
        Node* way = find(snapshotClose);
        if (!way) way = find(top<KRModalDialog>() ? "cloth" : "homeButton");
        if (way)
            tap(pointOf(way));
        else
            pressBack();
        // In rounds 2, 5, 8 and so on, counted from 0, the back key follows too, in case the taps
        // get nowhere. A round that found the title has gone on to the next before this.
        if (attempt % 3 == 2 && !isChangingScene()) pressBack();
    }
    arriveAt(GameNumber::WorldMap, 0);
}

ScrollLayer* Player::menu() {
    ScrollLayer* found = nullptr;
    await("a side menu", [&] {
        // The loop runs on after a match, so the last in drawing order, the topmost menu at rest,
        // is kept.
        for (ScrollLayer* menu : all<ScrollLayer>()) {
            const HXScrollLayer* list = menu->getList();
            if (menu->getScrollIsShowed() && menu->actionCount() == 0 && list->isEnabled() &&
                !list->isScrollPaused() && list->actionCount() == 0)
                found = menu;
        }
        return found;
    });
    return found;
}

// Asks `menu` again for each pull, so that the list has settled before it is measured. With a
// visible height of 600 the cell's position may be up to 250 from the middle. A cell 500 below
// gives an `away` of 500, cut to 300: the finger goes from 150 below the middle to 150 above. If
// the list keeps up with it, 200 are left and the cell is returned. An index without a cell ends
// in `Stuck`.
ScrollItem* Player::reachItem(int index) {
    constexpr float clearance = 50;
    constexpr float longestPull = 300;
    constexpr int mostPulls = 40;
    for (int pull = 0; pull < mostPulls; ++pull) {
        ScrollLayer* panel = menu();
        ScrollItem* cell = panel->getItemFromIndex(index);
        if (!cell) break;
        const Rect view = transformRect(panel->nodeToWorld(), panel->getList()->getScrollRect())
                              .overlap({Vec2(), windowSize()});
        const float away = view.center().y - cell->worldPosition().y;
        if (std::abs(away) <= view.height / 2 - clearance) return cell;
        // Slowly, so that the list does not coast.
        const Vec2 half(0, glm::clamp(away, -longestPull, longestPull) / 2);
        drag(view.center() - half, view.center() + half, 0.5f);
    }
    throw Stuck(fmt::format("cell {} of the side menu is out of reach", index));
}

void Player::tapItem(int index) {
    tap(reachItem(index)->getItemIconSprite());
}

void Player::dragItem(int index, const Spot& to) {
    down(reachItem(index)->getItemIconSprite());
    // Sideways first, across the direction in which the list scrolls. The target is looked up only
    // after this; for one at (400, 300) the finger ends at (430, 300).
    slide(finger() - Vec2(60, 0), 0.15f);
    // The item runs ahead of the finger.
    slide(pointOf(to) + Vec2(30, 0));
    up();
}

// Adds up the files of the id, which are parted by colons: one played twice and another once give
// 3. A file that another id shares counts here too.
int Player::timesHeard(const std::string& soundId) const {
    const auto* row = ConfigDataTemplate<SoundTemplate>::find(soundId);
    if (!row) throw Stuck("there is no sound " + soundId);
    int times = 0;
    for (const std::string& file : HXUtils::split(row->files, ":")) times += audio_->timesPlayed(file);
    return times;
}

} // namespace kovra
