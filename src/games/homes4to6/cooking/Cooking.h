// What the cooking games of the lantern home have in common: drop tests, side menus, idle hints and the
// props that hop when they are tapped.
#pragma once

#include "core/menus/ScrollLayer.h"
#include "core/scene/PBase.h"
#include "core/scene/Props.h"

namespace kovra {

inline constexpr int sparkleZ = 1000;

// Whether the moving node's position lies in the target's box.
bool isCollided(const HXBase* moving, const Node* target);
// The sound of picking a thing up, and its step out from under the finger.
void liftFromFinger(Node* thing);
// Plays "particles/<name>.plist" beside the node, at its position.
void sparkleAt(const Node* node, const std::string& name, int tag = Node::noTag);
// Three pulses with their sound.
void pulseOnce(Node* node);

// After a missed drop: the thing glides to its saved position, and cannot be touched until it is there.
void sendBack(HXBase* thing, std::function<void()> then = {});
// Plays the range on just the nodes that it moves, with the sound if there is one.
void playTimeline(HXLayerJson* layout, const std::string& name, const std::string& soundId,
                  std::function<void()> atEnd = {});

// A clickable menu that waits in the layout beyond the right edge, `drop` below the middle of the window.
// Null when its pictures are missing.
ScrollLayer* addSideMenu(Node* layout, const std::string& prefix, int count, bool rollIn, float drop = 0);
// Slides the menu away for good, with its sound.
void dismissMenu(ScrollLayer* menu);

struct MenuChoice {
    std::string file;
    int index;
    // What was dropped, still where it was let go; null after a tap.
    HXSprite* dropped;
};
// Makes a tap on an item, and a drop for which `hits` holds, the same choice. The dropped copy is hidden.
void onMenuChoice(ScrollLayer* menu, std::function<bool(HXSprite* dragged)> hits,
                  std::function<void(const MenuChoice&)> choose);

// Starts the owner's timer with that key afresh.
void restartHint(Node* owner, const std::string& key, float wait, std::function<void()> hint);

// A tap plays the sound, if any, and makes the prop hop. A null prop is ignored.
void hopWhenTapped(HXBase* prop, const std::string& soundId = "Common:0015");

} // namespace kovra
