/*
 * Plays two walks through the room: one dresses the heroine and goes on to the jigsaw choice, the
 * other goes by the mirror to the trunk. Both first wait for the room to come to rest. Steps in
 * the panel go through dressUpPanel, which waits for both lists before it hands the panel out. A
 * kind has to be chosen before an item, because items are looked up by number alone.
 */
#include "play/walks/RoomWalk.h"

#include "core/scene/PBase.h"
#include "drive/Walk.h"

namespace kovra {

namespace {

// Slowly, so that the list does not coast.
void scrollTo(Player& player, HXScrollLayer* list, const Node* cell) {
    constexpr float clearance = 45;
    constexpr float longestPull = 240;
    constexpr int mostPulls = 10;
    const Rect view = transformRect(list->parent()->nodeToWorld(), list->getScrollRect());
    for (int pull = 0; pull < mostPulls; ++pull) {
        const float away = view.center().y - cell->worldPosition().y;
        // In a view 400 high, a cell may lie up to 155 from the middle. One that is 300 away is
        // pulled by 240 first, and the remaining 60 is near enough.
        if (std::abs(away) <= view.height / 2 - clearance) return;
        const Vec2 half(0, glm::clamp(away, -longestPull, longestPull) / 2);
        player.drag(view.center() - half, view.center() + half, 0.5f);
        dressUpPanel(player);
        // The first and the last cell come no further in.
        if (list->position().y <= list->getMinPosition() + 1 && away < 0) return;
        // Both end checks also ask for the direction, since a list at one end can still be pulled
        // toward the other.
        if (list->position().y >= list->getMaxPosition() - 1 && away > 0) return;
    }
    throw Stuck("a cell of the dress-up panel is out of reach");
}

void dressUp(Player& player) {
    waitForTheRoom(player);
    player.stage("room");
    openDressUpPanel(player);
    player.stage("panel");

    struct Choice {
        const char* stage;
        MakeItemType type;
        int number;
        bool dragged;
    };
    const Choice outfit[] = {
        {"necklace", MakeItemType::Acc, 6, false}, {"wings", MakeItemType::Cappa, 2, true},
        {"crown", MakeItemType::Crown, 5, true},   {"dress", MakeItemType::Dress, 7, true},
        {"gloves", MakeItemType::Glove, 3, false}, {"hair", MakeItemType::Hair, 4, false},
    };
    for (const Choice& choice : outfit) {
        chooseKind(player, choice.type);
        // This pointer serves the tap; the drag finds its item again by number.
        MakeUpItem* item = reachOutfitItem(player, choice.number);
        if (choice.dragged)
            dragOutfitItem(player, choice.number, heroineSpot(player));
        else if (!item->getItemSelect())
            player.tap(item->getItemIconSprite());
        player.wait(1);
        player.stage(choice.stage);
    }

    player.tap("makeUpButton");
    player.wait(1.5f);
    lookAt(player, "puzzlechest");
    player.stage("dressed");
    player.tap("puzzlechest");
    player.arriveAt(GameNumber::PuzzleChoice);
}

void goToTheTrunk(Player& player) {
    waitForTheRoom(player);
    lookAt(player, "bg002");
    player.tap("bg002");
    player.stage("table");
    lookAt(player, "mirror");
    player.tap("mirror");
    player.wait(0.8f);
    player.stage("mirror");
    lookAt(player, "trunk");
    player.stage("trunk");
    player.tap("trunk");
    player.arriveAt(GameNumber::Trunk);
}

const Walk dressUpWalk("dressUp", GameNumber::Room, dressUp);
const Walk trunkWalk("roomToTrunk", GameNumber::Room, goToTheTrunk);

} // namespace

void waitForTheRoom(Player& player) {
    player.await("the room to come to rest", [&] {
        return player.scene()->isEnabled() && player.scene()->getSceneJson()->actionCount() == 0;
    });
}

void lookAt(Player& player, const std::string& thing) {
    // Along the floor, clear of the buttons.
    const Vec2 grip(windowSize().width / 2, 12);
    // In a window 1200 wide, things within 450 of the middle are left alone. One at 1100 gives
    // -500, so the finger goes from 850 to 350. There is a single drag, of at most 900.
    const float away = grip.x - Player::boxOf(player.node(thing)).center().x;
    const Vec2 half(glm::clamp(away / 2, -450.0f, 450.0f), 0);
    if (std::abs(away) > grip.x - 150) player.drag(grip - half, grip + half, 0.5f);
}

MakeUpLayer* dressUpPanel(Player& player) {
    const auto rests = [](const HXScrollLayer* list) {
        return list->isEnabled() && list->actionCount() == 0;
    };
    player.await("the dress-up panel", [&] {
        // The top panel is asked for afresh at each check, so this may be called before the panel
        // exists.
        const auto* panel = player.top<MakeUpLayer>();
        return panel && panel->getLayerStatus() == MakeUpLayer::Status::Shown &&
               rests(panel->getCategoryList()) && rests(panel->getItemList());
    });
    return player.top<MakeUpLayer>();
}

void openDressUpPanel(Player& player) {
    player.tap("makeUpButton");
    dressUpPanel(player);
}

void chooseKind(Player& player, MakeItemType type) {
    HXScrollLayer* list = dressUpPanel(player)->getCategoryList();
    // The value of the kind is its index in the category list. The point to tap is read after the
    // scrolling, which moves the cell.
    Node* cell = list->getItem(static_cast<int>(type))->getContentNode();
    scrollTo(player, list, cell);
    player.tap(cell->worldPosition());
    dressUpPanel(player);
}

MakeUpItem* reachOutfitItem(Player& player, int number) {
    HXScrollLayer* list = dressUpPanel(player)->getItemList();
    for (MakeUpItem* item : player.all<MakeUpItem>()) {
        if (item->getItemIndex() != number) continue;
        scrollTo(player, list, item);
        return item;
    }
    throw Stuck("the dress-up panel has no item " + std::to_string(number));
}

void dragOutfitItem(Player& player, int number, Vec2 to) {
    player.down(reachOutfitItem(player, number)->getItemIconSprite());
    // A short sideways pull comes first, across the direction in which the list scrolls.
    player.slide(player.finger() - Vec2(60, 0), 0.15f);
    player.slide(to);
    player.up();
}

Vec2 heroineSpot(Player& player) {
    return player.top<PrincessModel>()->worldPosition() + Vec2(0, 380);
}

} // namespace kovra
