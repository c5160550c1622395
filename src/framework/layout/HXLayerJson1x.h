// A layout of the first generation: a tree of widgets, each placed from its parent's anchor point, and
// animations made of plain actions. There is no timeline, so every play gives null and takes its looping from
// the file.
#pragma once

#include "framework/layout/HXJsonAnimation.h"
#include "framework/layout/HXLayerJson.h"

namespace kovra {

struct PreloadJsonResourceInfo;

class HXLayerJson1x : public HXLayerJson {
public:
    static HXLayerJson1x* create(const std::string& file);
    bool initFromJson(const Json& root, const std::string& file) override;

    // In the order of their names.
    HXActionTimeline* playAllAnimation(bool stopOthers = false, bool loop = false, Node* target = nullptr,
                                       const OnCreated& onCreated = {}) override;
    HXActionTimeline* playAnimation(const std::string& name, bool stopOthers = false, bool loop = false,
                                    Node* target = nullptr, const OnCreated& onCreated = {}) override;
    void stopAllAnimation() override;
    float getAnimationDuration(const std::string& name) const override;
    virtual void stopAnimation(const std::string& name);
    virtual bool isAnimationLoop(const std::string& name) const;
    virtual bool isAnimationPlaying(const std::string& name) const;

    static JsonNodeType getJsonNodeType(const Json& object);
    static std::string getJsonOptionsPath(const Json& options, const char* key);

    // Lists what the layout needs, for the preloader. Safe on any thread.
    static void parseJsonPreloadRoot(PreloadJsonResourceInfo* info, const Json& root);
    static void parseJsonPreloadNode(const Json& widget, PreloadJsonResourceInfo* info, bool sheetsOnly);

protected:
    Node* createJsonNodeByType(const std::string& name, JsonNodeType type, const std::string& file,
                               const std::string& secondFile, bool horizontal) override;

private:
    Node* createAndReadJsonNode(const Json& widget);
    Node* readJsonNode(const Json& widget, Node* node);
    Node* readJsonNodeOptions(const Json& options, Node* node, JsonNodeType type);
    Node* readTypeOptions(const Json& options, Node* node, JsonNodeType type);
    void readPicture(const std::string& path, HXSprite& sprite) const;
    void readButton(const Json& options, HXButton& button) const;
    Node* readSkeleton(const Json& options);
    Node* readList(const Json& options, JsonNodeType type);

    void readAllJsonAnimation(const Json& animation);
    void readJsonAnimation(const Json& action);
    const HXJsonAnimation* findAnimation(const std::string& name) const;

    // Set when the file brings sprite sheets: its pictures are then named frames, not files.
    bool useSpriteFrames_ = false;
    std::map<std::string, HXJsonAnimation> animations_;
};

} // namespace kovra
