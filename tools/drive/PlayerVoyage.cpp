// What the player knows about the title and the world map.
#include "drive/Player.h"

#include "core/dialogs/ClothDialog.h"
#include "core/scene/PBase.h"

namespace kovra {

namespace {

// Drags the map until the thing is clear of the window's edges and of the buttons there.
void panTo(Player& player, Node* thing) {
    constexpr int mostPulls = 20;
    const Vec2 middle = windowSize().center();
    const Vec2 reach = middle - Vec2(130, 130);
    for (int pull = 0; pull < mostPulls; ++pull) {
        const Vec2 away = Player::boxOf(thing).center() - middle;
        const Vec2 step = glm::clamp(away, -reach, reach);
        if (step == away) return;
        // Slowly, so that the map does not coast.
        player.drag(middle + step / 2.0f, middle - step / 2.0f, 0.5f);
    }
    throw Stuck(Player::nameOf(thing) + " is out of reach");
}

} // namespace

void Player::startFromTitle() {
    await("the play button", [&] { return find("play") && find("play")->scale() > 0.85f; });
    tap("play");
    arriveAt(GameNumber::WorldMap);
}

// Where the map is in the player's hands: its stars have landed, and she has unwrapped and taken its gift.
void Player::settleOnMap() {
    arriveAt(GameNumber::WorldMap);
    const auto isFree = [&] { return scene()->isEnabled() && !top<ClothDialog>(); };
    await("the map or a gift", [&] { return isFree() || top<ClothDialog>(); });
    if (isFree()) return;
    tap("popgift02");
    await("the dress", [&] { return Player::isTouchable(node("cloth")); });
    tap("cloth");
    await("the map", isFree);
}

void Player::sailTo(int home) {
    settleOnMap();
    Node* castle = node(HXUtils::stringAddInt("castle", home, 3));
    panTo(*this, castle);
    tap(castle);
    arriveAt(firstGameOf(home));
}

void Player::pinch(float from, float to) {
    constexpr int steps = 20;
    const Vec2 middle = windowSize().center();
    down(middle - Vec2(from / 2, 0));
    down(middle + Vec2(from / 2, 0), 1);
    for (int step = 1; step <= steps; ++step) {
        const Vec2 half(glm::mix(from, to, static_cast<float>(step) / steps) / 2, 0);
        move(middle - half);
        move(middle + half, 1);
    }
    up();
    up(1);
}

void Player::openAlbum() {
    settleOnMap();
    tap("album");
    arriveAt(GameNumber::PhotoWall);
}

} // namespace kovra
