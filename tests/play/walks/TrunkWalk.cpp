/*
 * Packs the trunk by matching pictures: the bubble shows one, and the thing that wears the same is
 * dropped in. This goes on until the make-up dialog opens on top, whose pieces each go to a place
 * of their own. Once that dialog has gone, the bubble is followed again until it is empty, and the
 * walk ends in the room.
 */
#include "play/walks/TrunkWalk.h"

#include "drive/Walk.h"
#include "games/homes1to3/trunk/P003_MakeupDialog.h"
#include "services/dialog/KRModalDialog.h"

namespace kovra {

namespace {

bool asksForMore(Player& player) {
    const Node* bubble = player.find("bubble");
    // A bubble that is there but has no children asks for nothing.
    return bubble && !bubble->children().empty();
}

void packTheTrunk(Player& player) {
    player.wait(1);
    player.stage("start");
    dropIntoTrunk(player, wantedThing(player));
    player.stage("first");
    packUntilTheBoxOpens(player);
    player.stage("box");
    player.carry(looseMakeUp(player).front(), placeOfMakeUp(looseMakeUp(player).front()));
    player.wait(1);
    player.stage("oneIn");
    tidyMakeUpBox(player);
    player.stage("boxPacked");
    packTheRest(player);
    player.arriveAt(GameNumber::Room);
}

const Walk walk("trunk", GameNumber::Trunk, packTheTrunk);

} // namespace

Node* wantedThing(Player& player) {
    const std::string picture = Player::pictureOf(player.node("bubble")->children().at(0));
    for (Node* thing : player.node("things")->children()) {
        // Children without a user object are passed over before their second child is read.
        if (thing->userObject() && Player::pictureOf(thing->children()[1]) == picture) return thing;
    }
    throw Stuck("nothing in the room looks like " + picture);
}

void dropIntoTrunk(Player& player, Node* thing) {
    player.carry(thing, player.pointOf("sk_trunk"));
    player.wait(0.5f);
}

void packUntilTheBoxOpens(Player& player) {
    // The dialog is looked for before each drop, so four drops may pass here; the throw comes if
    // it is still not there after the fourth.
    for (int drops = 0; !player.top<P003_MakeupDialog>(); ++drops) {
        if (drops == 4) throw Stuck("the make-up box was not among the first four things");
        dropIntoTrunk(player, wantedThing(player));
    }
    player.await("the make-up to jump out", [&] { return Player::isTouchable(looseMakeUp(player).front()); });
}

std::vector<Node*> looseMakeUp(Player& player) {
    std::vector<Node*> loose = player.nodes();
    std::erase_if(
        loose, [](Node* node) { return !node->userObject() || !Player::nameOf(node).starts_with("plan"); });
    return loose;
}

Node* placeOfMakeUp(const Node* thing) {
    // The cast is unchecked, so pass a node from looseMakeUp, which keeps those with a user
    // object.
    return static_cast<Node*>(thing->userObject());
}

void tidyMakeUpBox(Player& player) {
    // The list is taken once, before the first piece moves.
    for (Node* thing : looseMakeUp(player)) player.carry(thing, placeOfMakeUp(thing));
    player.await("the make-up box to close", [&] { return !player.top<KRModalDialog>(); });
}

void packTheRest(Player& player) {
    for (int drops = 0; asksForMore(player); ++drops) {
        if (drops == 3) throw Stuck("the bubble asks for more than six things");
        dropIntoTrunk(player, wantedThing(player));
    }
}

} // namespace kovra
