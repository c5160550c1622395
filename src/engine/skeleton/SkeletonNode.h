// Shows a skeleton with its origin at the node's position, and animates it while the node runs. Listeners may
// play and clear tracks, replace themselves and remove the node.
#pragma once

#include "engine/render/Drawable.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonTracks.h"

namespace kovra {

class SkeletonNode : public Node, public Drawable {
public:
    // Null without data, or when a page of its atlas cannot be loaded.
    static SkeletonNode* create(const std::shared_ptr<const SkeletonData>& data);
    explicit SkeletonNode(std::shared_ptr<const SkeletonData> data) : skeleton_(std::move(data)) {}

    Skeleton& skeleton() { return skeleton_; }
    const Skeleton& skeleton() const { return skeleton_; }
    const SkeletonData& skeletonData() const { return *skeleton_.data(); }
    SkeletonBone* findBone(const std::string& name) { return skeleton_.findBone(name); }
    SkeletonSlot* findSlot(const std::string& name) { return skeleton_.findSlot(name); }
    bool setSkin(const std::string& name) { return skeleton_.setSkin(name); }
    void clearSkin() { skeleton_.clearSkin(); }
    void setToSetupPose() { skeleton_.setToSetupPose(); }
    void setBonesToSetupPose() { skeleton_.setBonesToSetupPose(); }

    // An unknown name is reported as missing, gives null and leaves the track as it is.
    TrackHandle play(int track, const std::string& animation, bool loop);
    TrackHandle enqueue(int track, const std::string& animation, bool loop, float delay);
    void clearTrack(int track);
    void clearTracks();
    TrackHandle currentEntry(int track) const { return tracks_.current(track); }
    // Unknown names are ignored.
    void setMix(const std::string& from, const std::string& to, float seconds);

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    void setStartListener(decltype(TrackListeners::start) call) { listeners_.start = std::move(call); }
    void setEndListener(decltype(TrackListeners::end) call) { listeners_.end = std::move(call); }
    void setCompleteListener(decltype(TrackListeners::complete) call) {
        listeners_.complete = std::move(call);
    }
    void setEventListener(decltype(TrackListeners::event) call) { listeners_.event = std::move(call); }

    // The skeleton's bounds, scaled and moved with the node but not turned.
    Rect boundingBox() const override;
    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& toWorld) override;

protected:
    static bool canShow(const std::shared_ptr<const SkeletonData>& data);
    // Calls the entry's listener, then the node's.
    virtual void onTrackEvent(const TrackEvent& event);

private:
    const SkeletonClip* clipToPlay(const std::string& animation) const;
    void deliverEvents();
    void drawSlot(Renderer& renderer, const SkeletonSlot& slot, const Affine& toWorld) const;

    Skeleton skeleton_;
    SkeletonTracks tracks_;
    TrackListeners listeners_;
    float timeScale_ = 1;
};

} // namespace kovra
