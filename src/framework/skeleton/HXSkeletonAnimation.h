// The node of every character: a skeleton that can be touched, whose slots fade and take other pictures, and
// whose bones carry other nodes. Unknown names of slots, bones and animations are harmless. The skin, the
// listeners, the time scale and the skeleton itself are the engine node's.
#pragma once

#include "engine/skeleton/SkeletonNode.h"
#include "framework/skeleton/HXSkeletonData.h"
#include "framework/touch/HXBase.h"

namespace kovra {

class Image;

class HXSkeletonAnimation : public SkeletonNode, public HXBase {
public:
    // Each gives null when the skeleton cannot be loaded.
    static HXSkeletonAnimation* createWithData(const std::shared_ptr<const SkeletonData>& data);
    static HXSkeletonAnimation* createWithData(HXSkeletonData* holder);
    static HXSkeletonAnimation* createWithFile(const std::string& jsonFile,
                                               std::shared_ptr<SkeletonAtlas> atlas, float scale = 1);
    // These two go through the cache, whose data has no scale. The name lacks ".json" and ".atlas".
    static HXSkeletonAnimation* createWithFile(const std::string& jsonFile, const std::string& atlasFile,
                                               float scale = 1);
    static HXSkeletonAnimation* createWithFile(const std::string& name, float scale = 1);
    explicit HXSkeletonAnimation(std::shared_ptr<const SkeletonData> data);

    const std::string& getSkeletonDataFile() const { return skeletonDataFile_; }
    void setSkeletonDataFile(const std::string& file) { skeletonDataFile_ = file; }
    const std::string& getAtlasFile() const { return atlasFile_; }
    void setAtlasFile(const std::string& file) { atlasFile_ = file; }
    bool isOwnsSkeletonData() const { return ownsSkeletonData_; }

    // Animations. Playing ends a reverse play, but not a pause.
    TrackHandle playAnimation(const std::string& name, bool loop = false, int track = 0);
    TrackHandle addAnimation(const std::string& name, bool loop = false, int track = 0, float delay = 0) {
        return enqueue(track, name, loop, delay);
    }
    TrackHandle playAnimationReverse(const std::string& name, bool loop = false);
    void stopAnimation(int track = 0) { clearTrack(track); }
    void stopAllAnimation() { clearTracks(); }
    void pauseAllAnimation() { setTimeScale(0); }
    void resumeAllAnimation(float timeScale = 1) { setTimeScale(timeScale); }
    void pauseAnimation(const TrackHandle& entry) { resumeAnimation(entry, 0); }
    void resumeAnimation(const TrackHandle& entry, float timeScale = 1);
    void seekAnimation(const TrackHandle& entry, float time);
    bool isSkeletonAniCompleted(int track = 0) const;
    bool isAnimationLoop(int track = 0) const;
    const SkeletonClip* getAnimation(const std::string& name) const { return skeletonData().findClip(name); }
    const SkeletonEvent* getEvent(const std::string& name) const { return skeletonData().findEvent(name); }
    std::string getPlayingAnimationName(int track = 0) const;
    // What was started last on the track, even if it has ended. A start listener still reads the one before.
    std::string getAnimationName(int track = 0) const;
    // In seconds, or -1. Timeline -1 stands for all.
    float getAnimationEventTime(const std::string& animation, const std::string& event,
                                const std::optional<std::string>& value = {}, int timeline = -1) const;
    void setAnimationMix(const std::string& from, const std::string& to, float duration) {
        setMix(from, to, duration);
    }
    // From each of them to every other.
    void setAnimationMix(const std::vector<std::string>& names, float duration);

    // Slot opacity, 0 to 255. A fade of no duration, or to the present opacity, changes nothing.
    void setSlotOpacity(const std::string& slot, int opacity);
    int getSlotOpacity(const std::string& slot);
    void slotFadeTo(const std::string& slot, float duration, int opacity);
    void slotFadeIn(const std::string& slot, float duration) { slotFadeTo(slot, duration, 255); }
    void slotFadeOut(const std::string& slot, float duration) { slotFadeTo(slot, duration, 0); }
    void stopSlotFadeTo(const std::string& slot) { stopSlotFadeTo(findSlot(slot)); }
    void stopSlotFadeTo(const SkeletonSlot* slot);
    void clearSlotFadeTo() { slotFades_.clear(); }

    // Geometry (HXSkeletonGeometry.cpp). Positions have that of the bone "root" added; what cannot be
    // answered is the zero point.
    Vec2 getBonePosition(const std::string& bone) { return getBonePosition(findBone(bone)); }
    Vec2 getBonePosition(const SkeletonBone* bone);
    Vec2 getBoneWorldPosition(const std::string& bone) { return worldPositionOf(findBone(bone)); }
    Vec2 getSlotPosition(const std::string& slot) { return getSlotPosition(findSlot(slot)); }
    Vec2 getSlotPosition(const SkeletonSlot* slot);
    Vec2 getSlotWorldPosition(const std::string& slot);
    // Where the slot's bone lies within its picture.
    Vec2 getSlotAnchorPoint(const std::string& slot);
    // The position is in the parent's space, as if the node were neither scaled nor turned. Without an answer
    // the outputs stay as they are.
    void getSlotInfo(const std::string& slot, Vec2& anchor, Vec2& position, Size& size, float& rotation) {
        getSlotInfo(findSlot(slot), anchor, position, size, rotation);
    }
    void getSlotInfo(const SkeletonSlot* slot, Vec2& anchor, Vec2& position, Size& size, float& rotation);
    // Moves the node with the bone in every frame in which it has a parent. The binding does not keep it.
    bool bindNodeToBone(Node* node, const std::string& bone, Vec2 offset = {}, bool followRotation = false,
                        float rotationOffset = 0, bool followScale = false, float scaleFactor = 1);
    void removeBindNode(const Node* node);
    Rect boundingBox() const override;
    Size getContentScaleSize() override { return boundingBox().size(); }
    Rect getContentRectInWorld() override;
    Rect getContentRectInNode() override { return boundsInNode(); }
    void setTouchAbleSize(Size size);
    bool containsTouchLocation(const Touch& touch) override;

    // Slot skins (HXSkeletonSlotSkins.cpp). The picture is stretched into the box of the slot's own
    // attachment; one that cannot be loaded changes nothing.
    void setSlotTexture(const std::string& slot, const std::string& file,
                        const std::string& format = "RGBA8888", bool flip = false);
    void setSlotTexture(const std::string& slot, Texture* texture, bool flip = false);
    void clearSlotTexture(const std::string& slot);
    void disposeSlotAttachment(SkeletonSlot* slot);
    // Paints into the atlas page, for all who share it. The image must have the region's size; null erases.
    // An empty attachment name means what the slot shows.
    bool setSlotAttachmentTexture(const std::string& slot, const std::string& attachment, const Image* image);
    bool setSlotAttachmentTexture(const std::string& slot, const std::string& attachment,
                                  const std::string& file);

    // Copies start from the set-up pose, without animations, skins, fades or bindings.
    HXSkeletonAnimation* clone(bool full = false, bool plainChildren = true) override;
    virtual HXSkeletonAnimation* cloneWithSkeletonData(bool withProperties = true, bool full = false);

    HXInstanceType getHXInstanceType() const override { return HXInstanceType::Skeleton; }
    void loadSpriteTexture(bool) override {}
    void unloadSpriteTexture() override {}
    void loadSpriteTextureAddSuffix(const std::string&, const std::string&, bool = false) override {}
    void loadSpriteTextureRemoveSuffix(const std::string&, bool = false) override {}

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

protected:
    void onTrackEvent(const TrackEvent& event) override;

private:
    struct Binding {
        Weak<Node> node;
        const SkeletonBone* bone;
        Vec2 offset;
        bool followRotation;
        float rotationOffset;
        bool followScale;
        float scaleFactor;
    };

    struct SlotFade {
        SkeletonSlot* slot;
        float speed;
        float target;
    };

    const SkeletonBone* rootBone() { return findBone("root"); }
    Vec2 worldPositionOf(const SkeletonBone* bone);
    Rect boundsInNode() const;
    void follow(const Binding& binding);
    void stepSlotFades(float dt);
    void copyLookTo(HXSkeletonAnimation& copy, bool full) const;

    std::string skeletonDataFile_;
    std::string atlasFile_;
    bool ownsSkeletonData_ = false;
    Ref<HXSkeletonData> sharedData_;
    // At most one for each slot.
    std::map<const SkeletonSlot*, SkeletonAttachment> slotSkins_;
    std::vector<Binding> bindings_;
    std::vector<SlotFade> slotFades_;
    std::map<int, std::string> animationNames_;
};

} // namespace kovra
