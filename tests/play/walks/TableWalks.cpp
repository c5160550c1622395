/*
 * Holds the touches that the feast and the tea party share, and the two walks built from them. A
 * walk seats one guest by a tap and another by a drag, feeds each chair, waits for the guests to
 * finish, pours if there is a pot, and leaves for the world map. Chairs are addressed by index,
 * and the scene must be a table scene.
 */
#include "play/walks/TableWalks.h"

#include "drive/Walk.h"

namespace kovra {

TableScene& tableOf(Player& player) {
    auto* table = dynamic_cast<TableScene*>(player.scene());
    if (!table) throw Stuck("there is no table in this scene");
    return *table;
}

void dragGuest(Player& player, const std::string& avatar, const std::string& chair) {
    player.down(avatar);
    player.slide(player.finger() + Vec2(0, 80), 0.1f);
    player.slide(chair);
    player.up();
}

void awaitFreeGuest(Player& player, int chair) {
    // The guest is looked up once, before the wait, so the chair must already be taken; for an
    // empty one the condition can't come true.
    const Ref<Character> guest = tableOf(player).guestAt(chair);
    player.await("the guest to be free", [&] { return guest && !guest->getBusying(); });
}

void feed(Player& player, int chair) {
    awaitFreeGuest(player, chair);
    const TableScene& table = tableOf(player);
    Node* piece = table.foodPieceAt(chair);
    const Vec2 home = piece->worldPosition();
    player.down(piece);
    // A bird on the plate takes the first touch, and flies off.
    if (player.wait(0.15f); piece->worldPosition() == home) {
        player.up();
        player.wait(1.5f);
        player.down(piece);
        player.wait(0.15f);
    }
    // Brings the piece, not the finger, to the mouth. With the finger at (500, 100), the piece at
    // (480, 120) and the mouth at (600, 400), the finger goes to (620, 380).
    player.slide(player.finger() + table.mouthAt(chair) - piece->worldPosition());
    player.up();
}

void pourInto(Player& player, int chair) {
    player.drag("coffee", tableOf(player).foodPieceAt(chair)->worldPosition() + Vec2(30, -20));
}

namespace {

// The same steps serve every dish; only coffee brings a pot.
void dine(Player& player, const std::string& firstGuest, const std::string& secondGuest) {
    player.stage("laid");
    player.tap(firstGuest);
    player.wait(1);
    player.stage("seated");
    dragGuest(player, secondGuest, "rightc_col");
    player.wait(1);
    player.stage("swapped");
    // Each call waits for its own guest only, so several may be eating at once; the second loop
    // waits for them.
    for (int chair = 0; chair < TableScene::ChairCount; ++chair) feed(player, chair);
    player.wait(1);
    player.stage("eating");
    for (int chair = 0; chair < TableScene::ChairCount; ++chair) awaitFreeGuest(player, chair);
    player.stage("fed");
    if (player.find("coffee")) {
        pourInto(player, TableScene::MiddleChair);
        player.wait(1.2f);
        player.stage("pouring");
    }
    player.tapNext();
    player.arriveAt(GameNumber::WorldMap);
}

const Walk feast("feast", GameNumber::Feast, [](Player& player) { dine(player, "s003", "s001"); });
const Walk teaParty("teaParty", GameNumber::TeaParty, [](Player& player) { dine(player, "s002", "s004"); });

} // namespace
} // namespace kovra
