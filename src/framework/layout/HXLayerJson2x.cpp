// Walks the tree of a 2.x file and plays its timelines.
#include "framework/layout/HXLayerJson2x.h"

#include "engine/base/Log.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/TileMap.h"
#include "engine/text/Label.h"
#include "framework/nodes/HXSpriteImageView.h"

#include <algorithm>

namespace kovra {
namespace {

// Leaves room for the nodes that scenes put between two children.
constexpr int zStep = 10;

// The files being read, outermost first.
std::vector<std::string> chainOfNesting;

// The nodes of these types need a file or a scroll direction when they are made, and only their
// option readers know it. They therefore start as null and the reader calls createJsonNodeByType
// itself.
bool isMadeByItsReader(JsonNodeType type) {
    return isListType(type) || type == JsonNodeTypeSkeleton || type == JsonNodeTypeParticle ||
           type == JsonNodeTypeGameMap;
}

} // namespace

// Gives null when the file cannot be read into the layout.
HXLayerJson2x* HXLayerJson2x::create(const std::string& file) {
    auto* layout = make<HXLayerJson2x>();
    return layout->initFromJsonFile(file) ? layout : nullptr;
}

// Reads the tree first and builds the timeline after it, so that going to frame 0 finds the nodes
// in place. A file without a timeline still gives a valid layout; its plays then return null.
bool HXLayerJson2x::initFromJson(const Json& root, const std::string& file) {
    if (!HXLayer::init() || !HXLayerJson::initFromJson(root, file)) return false;
    const Json content = root["Content"]["Content"];
    const Json tree = content["ObjectData"];

    // The root is this layer, whatever the file calls it: only a layer's options fit.
    const bool rootIsLayer = getJsonNodeType(tree) == JsonNodeTypeLayer;
    // On the chain only while its own tree is being read, so a file may appear twice side by side
    // but not inside itself. If a nests b and b nests a, the chain is a, b when the inner a is
    // met, and that one is not loaded. The chain is shared by all layouts and has no lock.
    chainOfNesting.push_back(file);
    // With the unknown type the options of the root are passed over, but its children are still
    // read and added to this layer.
    readJsonNode(tree, this, rootIsLayer ? JsonNodeTypeLayer : JsonNodeTypeUnknown);
    chainOfNesting.pop_back();

    actionTimeline_ = HXActionTimeline::createActionTimeline(content);
    if (actionTimeline_) {
        actionTimeline_->setTag(timelineTag);
        actionTimeline_->gotoFrame(this, 0);
    }
    return true;
}

Node* HXLayerJson2x::createJsonNodeByType(const std::string& name, JsonNodeType type, const std::string& file,
                                          const std::string& secondFile, bool horizontal) {
    switch (type) {
    case JsonNodeTypeImageView: return withCascades(HXSpriteImageView::create());
    case JsonNodeTypeParticle: return withCascades(ParticleSystem::create(file));
    // Only an empty layout is made here; readJsonNodeOptionsLayerJson loads its file later.
    case JsonNodeTypeProjectNode: return withCascades(makeAndInit<HXLayerJson2x>());
    case JsonNodeTypeGameMap: return withCascades(TileMap::create(file));
    default: return withCascades(HXLayerJson::createJsonNodeByType(name, type, file, secondFile, horizontal));
    }
}

// An unknown type is skipped with its subtree. The result of readJsonNode must be used instead of
// the node passed in, since a reader may make the node, swap it for a plain one or refuse it with
// null. The completion hook runs once the node's own children are in place, but before the node is
// added to its parent.
Node* HXLayerJson2x::createAndReadJsonNode(const Json& object, JsonNodeType type) {
    if (type == JsonNodeTypeUnknown) return nullptr;
    const std::string name = object["Name"].asString();
    Node* node = isMadeByItsReader(type) ? nullptr : createJsonNodeByType(name, type, "", "", false);
    node = readJsonNode(object, node, type);
    if (node) readJsonNodeCompleted(name, node);
    return node;
}

Node* HXLayerJson2x::readJsonNode(const Json& object, Node* node, JsonNodeType type) {
    node = readJsonNodeOptions(object, node, type);
    if (!node) return nullptr;
    int z = 0;
    for (const Json childObject : object["Children"]) {
        Node* child = createAndReadJsonNode(childObject, getJsonNodeType(childObject));
        if (!child) continue;
        // z grows only when a child is really added: if the second of three children is skipped,
        // the other two get 10 and 20. The properties are saved after this, when the child already
        // has its options and its parent.
        node->addChild(child, z += zStep);
        if (HXBase* base = convertToHXBase(child)) base->saveCurrentProperties();
        turnChildrenIntoItems(child);
    }
    // Waits until the loop has added every item.
    if (type == JsonNodeTypeListView) alignListToTop(node);
    return node;
}

// An unknown type returns the node untouched, without a name or registration; this serves a root
// that is not a layer. Other nodes are registered by name before their children are read, except
// the layout itself, which is not its own sub node.
Node* HXLayerJson2x::readJsonNodeOptions(const Json& object, Node* node, JsonNodeType type) {
    if (type == JsonNodeTypeUnknown) return node;
    node = readTypeOptions(object, node, type);
    if (!node) return nullptr;
    node->setName(object["Name"].asString());
    // Comes after the type's reader, which may have made or replaced the node and set its size;
    // the touch area in the general options is taken from that size.
    readJsonNodeOptionsGeneral(object, node, type);
    if (node != this) addSubNode(node->name(), node);
    return node;
}

// Types without a case of their own keep the node as it is and get just the general options. A
// label type whose node is not a Label is treated the same way.
Node* HXLayerJson2x::readTypeOptions(const Json& object, Node* node, JsonNodeType type) {
    const std::string name = object["Name"].asString();
    auto* label = dynamic_cast<Label*>(node);
    switch (type) {
    case JsonNodeTypeLayer: return readJsonNodeOptionsLayer(object, node);
    case JsonNodeTypeSprite: return readJsonNodeOptionsSprite(object, node);
    case JsonNodeTypeButton: return readJsonNodeOptionsButton(object, node);
    case JsonNodeTypeLabel: return label ? readJsonNodeOptionsLabel(object, label) : node;
    case JsonNodeTypeSkeleton: return readJsonNodeOptionsSpine(object, name);
    case JsonNodeTypeBMFontLabel: return label ? readJsonNodeOptionsBMFont(object, label) : node;
    case JsonNodeTypeScrollView:
    case JsonNodeTypeListView:
    case JsonNodeTypePageView: return readJsonNodeOptionsScrollLayer(object, name, type);
    case JsonNodeTypeImageView: return readJsonNodeOptionsImageView(object, node);
    case JsonNodeTypeParticle: return readJsonNodeOptionsParticle(object, name);
    case JsonNodeTypeProjectNode: return readJsonNodeOptionsLayerJson(object, node);
    case JsonNodeTypeGameMap: return readJsonNodeOptionsTMXTiledMap(object, name);
    default: return node;
    }
}

// The nested layout stays in the tree, empty, when no file is named or the file is already on the
// chain. A failed load does not remove it either, as the result is not looked at.
Node* HXLayerJson2x::readJsonNodeOptionsLayerJson(const Json& object, Node* node) {
    auto* nested = dynamic_cast<HXLayerJson*>(node);
    const std::string file = parseJsonFilePath(object["FileData"]);
    if (!nested || file.empty()) return node;
    if (std::ranges::count(chainOfNesting, file) > 0)
        logError("layout {} nests itself", file);
    else
        nested->initFromJsonFile(file);
    return node;
}

HXActionTimeline* HXLayerJson2x::playAllAnimation(bool stopOthers, bool loop, Node* target,
                                                  const OnCreated& onCreated) {
    return startPlay(cloneForPlay(stopOthers), std::nullopt, loop, target, onCreated);
}

HXActionTimeline* HXLayerJson2x::playAnimation(const std::string& name, bool stopOthers, bool loop,
                                               Node* target, const OnCreated& onCreated) {
    if (name.empty()) return playAllAnimation(stopOthers, loop, target);
    return startPlay(cloneForPlay(stopOthers), name, loop, target, onCreated);
}

HXActionTimeline* HXLayerJson2x::playAnimationOnly(const std::string& name, bool stopOthers, bool loop,
                                                   Node* target, const OnCreated& onCreated) {
    return playAnimationFramesOnly(name, stopOthers, loop, target, onCreated, false);
}

HXActionTimeline* HXLayerJson2x::playAnimationFramesOnly(const std::string& name, bool stopOthers, bool loop,
                                                         Node* target, const OnCreated& onCreated) {
    return playAnimationFramesOnly(name, stopOthers, loop, target, onCreated, true);
}

// Trims the clone, never the stored timeline, so later plays still have everything. The trimming
// comes before the play starts, and startPlay then looks up the range in what is left.
HXActionTimeline* HXLayerJson2x::playAnimationFramesOnly(const std::string& name, bool stopOthers, bool loop,
                                                         Node* target, const OnCreated& onCreated,
                                                         bool removeOtherFrames) {
    HXActionTimeline* play = cloneForPlay(stopOthers);
    if (play) play->removeOtherAnimationTimeline(name, removeOtherFrames);
    return startPlay(play, name, loop, target, onCreated);
}

HXActionTimeline* HXLayerJson2x::playAnimationRelative(Node* target, const std::string& name, bool stopOthers,
                                                       bool loop, const OnCreated& onCreated) {
    if (!target) return nullptr;
    // Passes false because stopOthers here means the actions of the target, not those of this
    // layout. Without a timeline the target's actions are left running.
    HXActionTimeline* play = cloneForPlay(false);
    if (play) {
        if (stopOthers) target->stopAllActions();
        if (!name.empty()) play->removeOtherAnimationTimeline(name, true);
        play->setPositionFrameRelative(target);
    }
    return startPlay(play, name.empty() ? std::nullopt : std::optional(name), loop, target, onCreated);
}

// Reaches only plays run on this layer itself; a play started with another target runs on that
// node.
void HXLayerJson2x::stopAllAnimation() {
    stopActionsWithTag(timelineTag);
}

float HXLayerJson2x::getAnimationDuration(const std::string& name) const {
    return actionTimeline_ ? actionTimeline_->getAnimationDuration(name) : 0;
}

// The stored timeline is a master that is never run; each play gets its own clone, so several can
// run at once. Without a timeline nothing is stopped, even when stopOthers is set.
HXActionTimeline* HXLayerJson2x::cloneForPlay(bool stopOthers) {
    if (!actionTimeline_) return nullptr;
    if (stopOthers) {
        stopAllAnimation();
        actionTimeline_->stopAllNodeAction(this);
    }
    return actionTimeline_->clone();
}

HXActionTimeline* HXLayerJson2x::startPlay(HXActionTimeline* play, const std::optional<std::string>& name,
                                           bool loop, Node* target, const OnCreated& onCreated) {
    // A missing name is reported also when there is no timeline at all. The report does not end
    // the call: an existing play still goes on to the lines below.
    if (name && !(play && play->findRange(*name))) reportMissingRange(*name);
    if (!play) return nullptr;
    // The target is set before the action runs, and the callback comes before the first frame is
    // chosen, so the caller can set up the play before it moves.
    play->setAnimationTarget(target);
    (target ? target : this)->runAction(play, timelineTag);
    if (onCreated) onCreated(play);
    if (name)
        play->play(*name, loop);
    else
        play->gotoFrameAndPlay(0, loop);
    return play;
}

} // namespace kovra
