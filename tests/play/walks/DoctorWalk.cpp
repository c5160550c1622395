/*
 * Plays a whole visit to the doctor. cureThePatient asks which tools are on the shelf and hands
 * each to treat, which runs the treatment made for it, or putInPlace, and then waits for the icon
 * to turn grey. The treatments are built from shared moves: takeUp puts the finger down, bring
 * steers a chosen part of the held thing to a goal, and awaitTray comes before anything is brought
 * to the plate. The finger stays down after takeUp, so each treatment has to lift it before the
 * next takeUp.
 */
#include "play/walks/DoctorWalk.h"

#include "core/scene/PBase.h"
#include "drive/Walk.h"
#include "framework/skeleton/HXSkeletonAnimation.h"
#include "services/dialog/KRModalDialog.h"

#include <fmt/format.h>

namespace kovra {
namespace {

Node* part(Player& player, const std::string& key) {
    return player.scene()->getSceneJson()->getSubNode(key);
}

void pullThorns(Player& player, Node* tweezers) {
    const Node* grip = part(player, "followSprite");
    // The list of thorns is taken once, before the first is pulled. The counter falls from 3 to 2
    // after the first thorn only, so the stage is marked once.
    for (int left = 3; const Node* thorn : symptoms(player, "ci.png")) {
        takeUp(player, tweezers);
        // The aim is taken with followSprite, not with the tweezers' own position, both at the
        // thorn and over the plate.
        bring(player, grip, thorn->worldPosition());
        awaitTray(player);
        bring(player, grip, part(player, "plate")->worldPosition());
        player.up();
        player.wait(1.1f);
        if (--left == 2) player.stage("first-thorn");
    }
}

void cleanWounds(Player& player, Node* cotton) {
    takeUp(player, cotton);
    for (const Node* wound : symptoms(player, "kizu.png")) {
        // The patient flinches, so the wound may have to be followed.
        for (int dab = 0; dab < 10 && wound->tag() < 3; ++dab) bring(player, cotton, wound->worldPosition());
    }
    player.up();
}

void applyPlasters(Player& player, Node* box) {
    unsigned pattern = player.options().seed;
    std::vector<Node*> plasters;
    for (const Node* mark : symptoms(player, "cired.png")) {
        takeUp(player, box);
        bring(player, box, mark->worldPosition());
        player.up();
        player.wait(0.6f);
        if (plasters.empty()) player.stage("plaster-panel");
        // Each mark gets the next of nine patterns, starting from the seed: seed 7 gives tie008,
        // tie009, then tie001.
        choose(player, fmt::format("tie{:03}", pattern++ % 9 + 1));
        // The mark's user string is the name of its plaster. The plasters are collected here and
        // carried off only when all marks are covered.
        plasters.push_back(player.node(dynamic_cast<const HXBase*>(mark)->getUserString()));
    }
    awaitTray(player);
    player.stage("plasters-on");
    for (Node* plaster : plasters) carryToTray(player, plaster);
}

void coolFever(Player& player, Node* icon) {
    takeUp(player, icon);
    bring(player, icon, boneOfPatient(player, "cold01"));
    player.up();
    player.wait(0.6f);
    player.stage("medicine-panel");
    // One number names both the icon in the panel and the sprite on the patient: seed 4 gives
    // cold005 and cold/005.png.
    const unsigned pack = player.options().seed % 9 + 1;
    choose(player, fmt::format("cold{:03}", pack));
    awaitTray(player);
    player.stage("medicine-on");
    carryToTray(player, player.node(fmt::format("cold/{:03}.png", pack)));
}

void wipeNose(Player& player, Node* tissue) {
    takeUp(player, tissue);
    bring(player, tissue, boneOfPatient(player, "nose01"));
    player.wiggle(1, {20, 0});
    player.up();
}

// These tools work by themselves once they are in place.
void putInPlace(Player& player, const std::string& tool) {
    const bool isInjection = tool == "zhenicon";
    const char* bone = isInjection ? "injection01" : tool == "shuyeicon" ? "infusion01" : "stethoscope01";
    takeUp(player, tool);
    // For the injection it is zhenFollow that must meet the bone, while the icon is what the
    // finger takes; the other tools are aimed by themselves.
    bring(player, part(player, isInjection ? "zhenFollow" : tool), boneOfPatient(player, bone));
    player.up();
    player.wait(tool == "shuyeicon" ? 3.1f : 1.8f);
    // The last treatment ends the visit by itself.
    if (tool != offeredTools(player).back()) player.stage(tool);
}

void cureThePatient(Player& player) {
    player.skipDialogue();
    player.wait(1.5f);
    player.stage("ill");
    for (const std::string& tool : offeredTools(player)) treat(player, tool);
    player.arriveAt(GameNumber::GroupPhoto);
}

const Walk walk("doctor", GameNumber::Doctor, cureThePatient);

} // namespace

// The keys are tested in a fixed order, and the treatments follow it. The saved position is
// compared, so a tool that has been moved away from the shelf still counts.
std::vector<std::string> offeredTools(Player& player) {
    std::vector<std::string> offered;
    for (const char* key : {"nieziicon", "mianicon", "tieicon", "coldicon", "shuyeicon", "zhenicon",
                            "papericon", "tingzhenicon"}) {
        // A tool that is at work may be hidden, but it has a place on the shelf.
        if (HXBase::convertToHXBase(part(player, key))->getSavedPosition().x == 1133) offered.push_back(key);
    }
    return offered;
}

std::vector<Node*> symptoms(Player& player, const std::string& picture) {
    std::vector<Node*> found = player.nodes();
    std::erase_if(found, [&](const Node* node) {
        // The slash makes the whole file name match: "ci.png" finds "a/ci.png" but not
        // "a/xci.png". Sprites that are fully transparent are dropped.
        return node->opacity() == 0 || !Player::pictureOf(node).ends_with('/' + picture);
    });
    return found;
}

Vec2 boneOfPatient(Player& player, const std::string& bone) {
    return player.scene()->getSceneJson()->getSubSkeleton("kovra")->getBoneWorldPosition(bone);
}

void takeUp(Player& player, const Spot& thing) {
    player.down(thing);
    player.wait(0.15f);
}

void bring(Player& player, const Node* part, Vec2 goal) {
    // The finger moves by the distance the part still lacks, which holds as long as the part
    // follows the finger. With the finger at (100, 100), the part at (120, 160) and the goal (500,
    // 300), it ends at (480, 240).
    const Vec2 end = player.finger() + goal - part->worldPosition();
    // A step is judged from where the one before it ended.
    for (float off : {2, 1, 0}) player.move(end + Vec2(off, 0));
}

void awaitTray(Player& player) {
    const Node* hand = part(player, "hand");
    // The hand must be past x 99 and have no action running. Callers read the plate's position
    // only after this, when the hand has come to rest.
    player.await("the tray", [hand] { return hand->worldPosition().x > 99 && hand->actionCount() == 0; });
}

void choose(Player& player, const std::string& icon) {
    player.tap(icon);
    player.await("the panel to close", [&] { return !player.top<KRModalDialog>(); });
    player.wait(0.1f);
}

void carryToTray(Player& player, Node* dressing) {
    // A dressing cannot be taken off until it becomes movable, so the finger goes down only after
    // that.
    player.await("the symptom to fade",
                 [dressing] { return HXBase::convertToHXBase(dressing)->isMoveAble(); });
    takeUp(player, dressing);
    awaitTray(player);
    bring(player, dressing, part(player, "plate")->worldPosition());
    player.up();
}

void treat(Player& player, const std::string& tool) {
    static const std::map<std::string, void (*)(Player&, Node*)> byHand = {
        {"nieziicon", pullThorns}, {"mianicon", cleanWounds}, {"tieicon", applyPlasters},
        {"coldicon", coolFever},   {"papericon", wipeNose},
    };
    // The reference keeps the icon alive for the check at the end, even if the scene lets go of it
    // during the last treatment.
    const Ref<Node> icon = part(player, tool);
    // Tools without an entry in the map, such as the injection, go to putInPlace.
    if (byHand.contains(tool))
        byHand.at(tool)(player, icon);
    else
        putInPlace(player, tool);
    player.await(tool + " to be ticked off", [&] { return HXBase::convertToHXBase(icon)->isGrayEnabled(); });
}

} // namespace kovra
