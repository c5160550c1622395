// A layout of the second generation: a tree of typed nodes, perhaps with other layouts nested in it, and
// timelines on one axis with named ranges. A fresh layout stands in the state of frame 0.
#pragma once

#include "engine/render/Blend.h"
#include "framework/layout/HXLayerJson.h"

#include <optional>

namespace kovra {

struct PreloadJsonResourceInfo;
enum class HAlign;
enum class VAlign;

class HXLayerJson2x : public HXLayerJson {
public:
    // The tag of running plays.
    static constexpr int timelineTag = 32019;

    static HXLayerJson2x* create(const std::string& file);
    bool initFromJson(const Json& root, const std::string& file) override;

    HXActionTimeline* playAllAnimation(bool stopOthers = false, bool loop = false, Node* target = nullptr,
                                       const OnCreated& onCreated = {}) override;
    // An empty name plays everything, without calling `onCreated`.
    HXActionTimeline* playAnimation(const std::string& name, bool stopOthers = false, bool loop = false,
                                    Node* target = nullptr, const OnCreated& onCreated = {}) override;
    HXActionTimeline* playAnimationOnly(const std::string& name, bool stopOthers = false, bool loop = false,
                                        Node* target = nullptr, const OnCreated& onCreated = {}) override;
    HXActionTimeline* playAnimationFramesOnly(const std::string& name, bool stopOthers = false,
                                              bool loop = false, Node* target = nullptr,
                                              const OnCreated& onCreated = {}) override;
    virtual HXActionTimeline* playAnimationFramesOnly(const std::string& name, bool stopOthers, bool loop,
                                                      Node* target, const OnCreated& onCreated,
                                                      bool removeOtherFrames);
    HXActionTimeline* playAnimationRelative(Node* target, const std::string& name, bool stopOthers = false,
                                            bool loop = false, const OnCreated& onCreated = {}) override;
    void stopAllAnimation() override;
    float getAnimationDuration(const std::string& name) const override;
    HXActionTimeline* getActionTimeline() const override { return actionTimeline_; }

    // The format's values; each takes the value's own object, which may be absent.
    static JsonNodeType getJsonNodeType(const Json& object);
    // Cut toward zero to two decimals, as are the numbers of points and sizes.
    static float Json_getFloatRound2(const Json& number, float fallback = 0);
    static Rgb parseJsonColor(const Json& color);
    static Vec2 parseJsonPosition(const Json& position);
    static Vec2 parseJsonScale(const Json& scale);
    static Vec2 parseJsonAnchorPoint(const Json& anchor);
    static std::optional<Size> parseJsonSize(const Json& size);
    static std::string parseJsonFilePath(const Json& fileData);
    static BlendFunc parseJsonBlendFunc(const Json& blend);
    static HAlign parseJsonTextHAlignment(const Json& alignment);
    static VAlign parseJsonTextVAlignment(const Json& alignment);

    // Lists what the layout needs, for the preloader. Safe on any thread.
    static void parseJsonPreloadRoot(PreloadJsonResourceInfo* info, const Json& root);
    static void parseJsonPreloadNode(const Json& object, PreloadJsonResourceInfo* info, bool skipImages);
    // Adds the picture that a file-data object names, unless pictures are being skipped.
    static void parseJsonPreloadNodeFilePath(const Json& fileData, PreloadJsonResourceInfo* info,
                                             bool skipImages);
    static void parseJsonPreloadNodeAnimations(const Json& timelines, PreloadJsonResourceInfo* info);

protected:
    Node* createJsonNodeByType(const std::string& name, JsonNodeType type, const std::string& file,
                               const std::string& secondFile, bool horizontal) override;

    // Each gives the node to use, or null to skip it with its subtree. Those that take a name make the node.
    virtual Node* readJsonNodeOptionsGeneral(const Json& object, Node* node, JsonNodeType type);
    virtual Node* readJsonNodeOptionsLayer(const Json& object, Node* node);
    virtual Node* readJsonNodeOptionsSprite(const Json& object, Node* node);
    virtual Node* readJsonNodeOptionsImageView(const Json& object, Node* node);
    virtual Node* readJsonNodeOptionsButton(const Json& object, Node* node);
    virtual Node* readJsonNodeOptionsParticle(const Json& object, const std::string& name);
    virtual Node* readJsonNodeOptionsSpine(const Json& object, const std::string& name);
    virtual Node* readJsonNodeOptionsLabel(const Json& object, Label* label);
    virtual Node* readJsonNodeOptionsBMFont(const Json& object, Label* label);
    virtual Node* readJsonNodeOptionsScrollLayer(const Json& object, const std::string& name,
                                                 JsonNodeType type);
    virtual Node* readJsonNodeOptionsTMXTiledMap(const Json& object, const std::string& name);
    virtual Node* readJsonNodeOptionsLayerJson(const Json& object, Node* node);

private:
    static std::string atlasOf(const std::string& skeletonFile);

    Node* createAndReadJsonNode(const Json& object, JsonNodeType type);
    Node* readJsonNode(const Json& object, Node* node, JsonNodeType type);
    Node* readJsonNodeOptions(const Json& object, Node* node, JsonNodeType type);
    Node* readTypeOptions(const Json& object, Node* node, JsonNodeType type);

    HXActionTimeline* cloneForPlay(bool stopOthers);
    // Without a name it plays the whole axis.
    HXActionTimeline* startPlay(HXActionTimeline* play, const std::optional<std::string>& name, bool loop,
                                Node* target, const OnCreated& onCreated);

    Ref<HXActionTimeline> actionTimeline_;
};

} // namespace kovra
