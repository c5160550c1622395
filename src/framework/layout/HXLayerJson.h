// The layer that a layout file turns into, with a registry through which the game fetches its named parts.
// Names may repeat, and the first in reading order wins. The registry only watches its nodes: one that has
// been destroyed gives null and matches nothing.
#pragma once

#include "engine/files/Json.h"
#include "framework/layout/HXActionTimeline.h"
#include "framework/layout/JsonNodeType.h"
#include "framework/nodes/HXLayer.h"

namespace kovra {

class HXButton;
class HXScrollLayer;
class HXSkeletonAnimation;
class HXSprite;
class HXSpriteImageView;
class Label;
class ParticleSystem;
class TileMap;

class HXLayerJson : public HXLayer {
public:
    // Gets a play's timeline when it is running and bound, before its first frame.
    using OnCreated = std::function<void(HXActionTimeline*)>;

    // A layout of either generation; null when the file cannot be read.
    static HXLayerJson* create(const std::string& file);
    // Replaces the children and the registry of whatever was loaded before.
    virtual bool initFromJsonFile(const std::string& file);
    virtual bool initFromJson(const Json& root, const std::string& file);
    const std::string& getJsonFileName() const { return jsonFileName_; }

    // Each gives null for a name that is absent or stands for another kind of node.
    Node* getSubNode(const std::string& name) const;
    HXBase* getSubBase(const std::string& name) const;
    HXSprite* getSubSprite(const std::string& name) const;
    HXSpriteImageView* getSubImageView(const std::string& name) const;
    HXLayer* getSubLayer(const std::string& name) const;
    HXButton* getSubButton(const std::string& name) const;
    Label* getSubLabel(const std::string& name) const;
    HXSkeletonAnimation* getSubSkeleton(const std::string& name) const;
    HXScrollLayer* getSubScrollLayer(const std::string& name) const;
    ParticleSystem* getSubParticle(const std::string& name) const;
    HXLayerJson* getSubLayerJson(const std::string& name) const;
    TileMap* getSubTMXTiledMap(const std::string& name) const;

    // The registry in reading order. Where there is no such entry these give -1, null or "".
    int getSubNodeCount() const { return static_cast<int>(subNodes_.size()); }
    int getSubNodeIndexByKey(const std::string& name) const;
    Node* getSubNodeByIndex(int index) const;
    std::string getSubKeyByIndex(int index) const;
    std::string getSubKeyByNode(const Node* node) const;

    // The first two leave the scene graph alone.
    void addSubNode(const std::string& name, Node* node);
    void setSubNode(const std::string& name, Node* node);
    void removeSubNode(const std::string& name, bool cleanup = true);
    // The new node takes the old one's name, parent, z and tag, and with `copyLook` its position, scale,
    // rotation, opacity and colour. Timelines do not drive it.
    void replaceSubNode(const std::string& name, Node* newNode, bool copyLook);

    // What a press looks like. Any other value leaves the node's feedback as it is.
    static constexpr int noPressEffect = 0;
    static constexpr int defaultPressEffect = 1;
    HXBase* setSubNodeOnClick(const std::string& name, HXTouchCallback onClick,
                              int effect = defaultPressEffect, int touchPriority = 0, bool swallow = true);

    // A play gives the timeline that it started, or null when the layout has none; with a target, that node
    // takes the place of every animated one. `playAnimation` applies all timelines, `playAnimationOnly` only
    // those with keys around the range, and `playAnimationFramesOnly` only the keys within it.
    virtual HXActionTimeline* playAllAnimation(bool stopOthers = false, bool loop = false,
                                               Node* target = nullptr, const OnCreated& onCreated = {}) = 0;
    virtual HXActionTimeline* playAnimation(const std::string& name, bool stopOthers = false,
                                            bool loop = false, Node* target = nullptr,
                                            const OnCreated& onCreated = {}) = 0;
    virtual HXActionTimeline* playAnimationOnly(const std::string& name, bool stopOthers = false,
                                                bool loop = false, Node* target = nullptr,
                                                const OnCreated& onCreated = {});
    virtual HXActionTimeline* playAnimationFramesOnly(const std::string& name, bool stopOthers = false,
                                                      bool loop = false, Node* target = nullptr,
                                                      const OnCreated& onCreated = {});
    // The range's positions count from where the target stands.
    virtual HXActionTimeline* playAnimationRelative(Node* target, const std::string& name,
                                                    bool stopOthers = false, bool loop = false,
                                                    const OnCreated& onCreated = {});
    virtual void stopAllAnimation() = 0;
    // In seconds; 0 for a name that the layout lacks.
    virtual float getAnimationDuration(const std::string& name) const = 0;
    virtual HXActionTimeline* getActionTimeline() const { return nullptr; }
    void reportMissingRange(const std::string& name) const;

    // These are safe on any thread. A tree is freed with its last view, and absent when the file is
    // unreadable.
    static std::string readJsonFileData(const std::string& file);
    static Json readJsonFromFile(const std::string& file);
    static void disposeJson(Json& root) { root = {}; }
    static bool isJson1x(const Json& root) { return root.has("widgetTree"); }
    // A channel of a colour: 255 when absent, else modulo 256.
    static int parseJsonChannel(const Json& value) { return value.asInt(255) & 0xFF; }

protected:
    virtual Node* createJsonNodeByType(const std::string& name, JsonNodeType type, const std::string& file,
                                       const std::string& secondFile, bool horizontal);
    // Called for each node once its subtree has been read.
    virtual void readJsonNodeCompleted(const std::string& /*name*/, Node* /*node*/) {}

    // Steps that both generations share.
    static Node* withCascades(Node* node);
    static void turnChildrenIntoItems(Node* list);
    static void alignListToTop(Node* list);

private:
    struct SubNode {
        std::string name;
        Weak<Node> node;
    };

    std::string jsonFileName_;
    std::vector<SubNode> subNodes_;
};

} // namespace kovra
