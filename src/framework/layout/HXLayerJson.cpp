/*
 * Loads a layout file into a layer and keeps the registry of its named nodes. The static create
 * parses the file once, picks the class for its generation and passes the parsed tree to
 * initFromJson, whose base part empties the layer before the derived class fills it. The 1.x
 * reader makes its nodes through createJsonNodeByType and registers them with addSubNode; the
 * typed getters go through getSubNode and the index lookup beneath it. The play methods defined
 * here are defaults that start nothing.
 */
#include "framework/layout/HXLayerJson.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/TileMap.h"
#include "engine/text/Label.h"
#include "framework/layout/HXLayerJson1x.h"
#include "framework/layout/HXLayerJson2x.h"
#include "framework/nodes/HXButton.h"
#include "framework/scroll/HXScrollLayer.h"
#include "framework/skeleton/HXSkeletonAnimation.h"
#include "framework/skeleton/HXSkeletonDataCache.h"

#include <algorithm>

namespace kovra {
namespace {

// Cached data saves loading the files again. A skeleton made from it has not been given its file
// names, so they are set by hand; createWithFile gets them as arguments.
Node* createSkeleton(const std::string& file, const std::string& atlas) {
    HXSkeletonData* data = HXSkeletonDataCache::getInstance()->getSkeletonData(file);
    if (!data) return HXSkeletonAnimation::createWithFile(file, atlas, 1.0f);
    HXSkeletonAnimation* skeleton = HXSkeletonAnimation::createWithData(data);
    if (!skeleton) return nullptr;
    skeleton->setSkeletonDataFile(file);
    skeleton->setAtlasFile(atlas);
    return skeleton;
}

Node* createList(bool horizontal) {
    if (horizontal) return HXHScrollLayer::create();
    return HXVScrollLayer::create();
}

} // namespace

HXLayerJson* HXLayerJson::create(const std::string& file) {
    const Json root = readJsonFromFile(file);
    if (!root) return nullptr;
    HXLayerJson* layout =
        isJson1x(root) ? static_cast<HXLayerJson*>(make<HXLayerJson1x>()) : make<HXLayerJson2x>();
    return layout->initFromJson(root, file) ? layout : nullptr;
}

// A file that cannot be read fails before initFromJson, so what was loaded earlier stays in place.
bool HXLayerJson::initFromJsonFile(const std::string& file) {
    const Json root = readJsonFromFile(file);
    return root && initFromJson(root, file);
}

// To be called before nodes are added. Entries left from an earlier load would come first in the
// registry and hide new nodes of the same name.
bool HXLayerJson::initFromJson(const Json&, const std::string& file) {
    jsonFileName_ = file;
    removeAllChildren();
    subNodes_.clear();
    return true;
}

std::string HXLayerJson::readJsonFileData(const std::string& file) {
    return Files::read(file).value_or("");
}

// An absent tree is returned as it is. One that loaded but is no object is reported here and then
// given as absent, so callers need just one check.
Json HXLayerJson::readJsonFromFile(const std::string& file) {
    Json root = Json::load(file);
    if (!root || root.isObject()) return root;
    reportMissing("layout", file, "not a JSON object");
    return {};
}

// Only a skeleton uses the files, and only a list the direction. A type with no case gives null,
// which callers must expect.
Node* HXLayerJson::createJsonNodeByType(const std::string&, JsonNodeType type, const std::string& file,
                                        const std::string& secondFile, bool horizontal) {
    if (isListType(type)) return createList(horizontal);
    switch (type) {
    case JsonNodeTypeLayer: return HXLayer::create();
    case JsonNodeTypeSprite: return HXSprite::create();
    case JsonNodeTypeButton: return HXButton::create();
    case JsonNodeTypeLabel:
    case JsonNodeTypeBMFontLabel: return Label::create();
    case JsonNodeTypeSkeleton: return createSkeleton(file, secondFile);
    default: return nullptr;
    }
}

Node* HXLayerJson::withCascades(Node* node) {
    if (!node) return nullptr;
    node->setCascadesColor(true);
    node->setCascadesOpacity(true);
    return node;
}

// To be called when the list's children are all in place. Other nodes are left alone, so the
// caller need not check the type.
void HXLayerJson::turnChildrenIntoItems(Node* node) {
    if (auto* list = dynamic_cast<HXScrollLayer*>(node)) list->initWithSubNodes(list->isClipAreaEnabled());
}

// The editor lets the first item of an overfull vertical list stick out at the top.
void HXLayerJson::alignListToTop(Node* list) {
    if (!dynamic_cast<HXVScrollLayer*>(list) || list->children().empty()) return;
    const Node* first = list->children().front();
    // The top edge of the first item: at y 390 with height 100 and anchor 0.5 it is 440, so in a
    // list 400 high every item moves down by 40.
    const float top = first->position().y + first->contentSize().height * (1 - first->anchor().y);
    const float excess = top - list->contentSize().height;
    if (excess <= 0) return;
    for (Node* child : list->children()) {
        child->setPositionY(child->position().y - excess);
        // A position saved while the item was read predates this shift, so it is saved again.
        if (HXBase* base = convertToHXBase(child)) base->saveCurrentPosition();
    }
}

// An entry whose node has been destroyed still holds its name, and a later one of the same name
// stays hidden behind it.
int HXLayerJson::getSubNodeIndexByKey(const std::string& name) const {
    const auto found = std::ranges::find(subNodes_, name, &SubNode::name);
    return found == subNodes_.end() ? -1 : static_cast<int>(found - subNodes_.begin());
}

Node* HXLayerJson::getSubNodeByIndex(int index) const {
    return index >= 0 && index < getSubNodeCount() ? subNodes_[index].node.get() : nullptr;
}

std::string HXLayerJson::getSubKeyByIndex(int index) const {
    return index >= 0 && index < getSubNodeCount() ? subNodes_[index].name : "";
}

// The null check matters: a destroyed entry also yields null, and would otherwise be found as the
// match.
std::string HXLayerJson::getSubKeyByNode(const Node* node) const {
    const auto found =
        std::ranges::find(subNodes_, node, [](const SubNode& entry) { return entry.node.get(); });
    return node && found != subNodes_.end() ? found->name : "";
}

Node* HXLayerJson::getSubNode(const std::string& name) const {
    return getSubNodeByIndex(getSubNodeIndexByKey(name));
}

HXBase* HXLayerJson::getSubBase(const std::string& name) const {
    return convertToHXBase(getSubNode(name));
}

// A dynamic_cast turns null into null, so an absent name and a node of another class end alike.
// Derived classes pass: an HXButton is also given as a sprite.
HXSprite* HXLayerJson::getSubSprite(const std::string& name) const {
    return dynamic_cast<HXSprite*>(getSubNode(name));
}

HXSpriteImageView* HXLayerJson::getSubImageView(const std::string& name) const {
    return dynamic_cast<HXSpriteImageView*>(getSubNode(name));
}

HXLayer* HXLayerJson::getSubLayer(const std::string& name) const {
    return dynamic_cast<HXLayer*>(getSubNode(name));
}

HXButton* HXLayerJson::getSubButton(const std::string& name) const {
    return dynamic_cast<HXButton*>(getSubNode(name));
}

Label* HXLayerJson::getSubLabel(const std::string& name) const {
    return dynamic_cast<Label*>(getSubNode(name));
}

HXSkeletonAnimation* HXLayerJson::getSubSkeleton(const std::string& name) const {
    return dynamic_cast<HXSkeletonAnimation*>(getSubNode(name));
}

HXScrollLayer* HXLayerJson::getSubScrollLayer(const std::string& name) const {
    return dynamic_cast<HXScrollLayer*>(getSubNode(name));
}

ParticleSystem* HXLayerJson::getSubParticle(const std::string& name) const {
    return dynamic_cast<ParticleSystem*>(getSubNode(name));
}

HXLayerJson* HXLayerJson::getSubLayerJson(const std::string& name) const {
    return dynamic_cast<HXLayerJson*>(getSubNode(name));
}

TileMap* HXLayerJson::getSubTMXTiledMap(const std::string& name) const {
    return dynamic_cast<TileMap*>(getSubNode(name));
}

void HXLayerJson::addSubNode(const std::string& name, Node* node) {
    subNodes_.push_back({name, node});
}

// Refills the first entry of that name in place, so its index stays the same, even if its node is
// gone.
void HXLayerJson::setSubNode(const std::string& name, Node* node) {
    if (const int index = getSubNodeIndexByKey(name); index >= 0)
        subNodes_[index].node = node;
    else
        addSubNode(name, node);
}

void HXLayerJson::removeSubNode(const std::string& name, bool cleanup) {
    const int index = getSubNodeIndexByKey(name);
    Node* node = getSubNodeByIndex(index);
    if (!node) return;
    subNodes_.erase(subNodes_.begin() + index);
    node->removeFromParent(cleanup);
}

void HXLayerJson::replaceSubNode(const std::string& name, Node* newNode, bool copyLook) {
    // A strong reference, as the registry only watches and removal from the parent may release the
    // old node.
    const Ref<Node> old = getSubNode(name);
    if (!old || !newNode || old == newNode) return;
    newNode->setName(old->name());
    if (copyLook) {
        newNode->setPosition(old->position());
        newNode->setScale(old->scaleX());
        newNode->setRotation(old->rotation());
        newNode->setOpacity(old->opacity());
        newNode->setColor(old->color());
    }
    if (Node* parent = old->parent()) parent->addChild(newNode, old->z(), old->tag());
    old->removeFromParent();
    setSubNode(name, newNode);
}

HXBase* HXLayerJson::setSubNodeOnClick(const std::string& name, HXTouchCallback onClick, int effect,
                                       int touchPriority, bool swallow) {
    HXBase* base = getSubBase(name);
    if (!base) return nullptr;
    base->setOnClick(std::move(onClick));
    if (effect == noPressEffect) base->noClickMoveEffect();
    if (effect == defaultPressEffect) base->defaultClickMoveEffect();
    base->setTouchSwallowsTouches(swallow);
    base->setTouchPriority(touchPriority);
    return base;
}

// The base versions of this and the next two start nothing and never call onCreated.
HXActionTimeline* HXLayerJson::playAnimationOnly(const std::string&, bool, bool, Node*, const OnCreated&) {
    return nullptr;
}

HXActionTimeline* HXLayerJson::playAnimationFramesOnly(const std::string&, bool, bool, Node*,
                                                       const OnCreated&) {
    return nullptr;
}

HXActionTimeline* HXLayerJson::playAnimationRelative(Node*, const std::string&, bool, bool,
                                                     const OnCreated&) {
    return nullptr;
}

// For the file menu.json and the name open, the report says menu.json:open. An empty name is
// passed over.
void HXLayerJson::reportMissingRange(const std::string& name) const {
    if (!name.empty()) reportMissing("range", jsonFileName_ + ":" + name, "the layout has no such animation");
}

} // namespace kovra
