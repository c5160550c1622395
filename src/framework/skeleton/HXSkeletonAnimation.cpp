/*
 * Plays clips on a skeleton node, fades single slots and carries bound nodes along. In update the
 * engine node advances first, then bound nodes follow the bones, then the fades change the alpha
 * of their slots. The direction of play lies in the time scale of the whole node, which
 * playAnimationReverse leaves negative and playAnimation makes positive again. A node can hold a
 * share in a cached holder or have data loaded for itself, and clone goes by that difference.
 */
#include "framework/skeleton/HXSkeletonAnimation.h"

#include "engine/skeleton/SkeletonReader.h"
#include "framework/skeleton/HXSkeletonDataCache.h"

#include <algorithm>

namespace kovra {
namespace {

constexpr float opaque = 255;

} // namespace

HXSkeletonAnimation::HXSkeletonAnimation(std::shared_ptr<const SkeletonData> data)
    : SkeletonNode(std::move(data)) {
    setCascadesOpacity(true);
    setCascadesColor(true);
}

HXSkeletonAnimation* HXSkeletonAnimation::createWithData(const std::shared_ptr<const SkeletonData>& data) {
    // The check comes before make, because a constructor cannot answer null.
    return canShow(data) ? make<HXSkeletonAnimation>(data) : nullptr;
}

HXSkeletonAnimation* HXSkeletonAnimation::createWithData(HXSkeletonData* holder) {
    HXSkeletonAnimation* node = holder ? createWithData(holder->getSkeletonData()) : nullptr;
    // This Ref raises the holder's use count above the cache's own one, so
    // removeUnusedSkeletonData spares the holder while the node lives.
    if (node) node->sharedData_ = holder;
    return node;
}

HXSkeletonAnimation* HXSkeletonAnimation::createWithFile(const std::string& jsonFile,
                                                         std::shared_ptr<SkeletonAtlas> atlas, float scale) {
    HXSkeletonAnimation* node = createWithData(loadSkeleton(jsonFile, std::move(atlas), scale).data);
    // This data was read for one node and is in no cache. The flag tells clone to go by the file
    // names instead of sharing it.
    if (node) node->ownsSkeletonData_ = true;
    return node;
}

HXSkeletonAnimation* HXSkeletonAnimation::createWithFile(const std::string& jsonFile,
                                                         const std::string& atlasFile, float) {
    return createWithData(HXSkeletonDataCache::getInstance()->addSkeletonData(jsonFile, atlasFile));
}

HXSkeletonAnimation* HXSkeletonAnimation::createWithFile(const std::string& name, float scale) {
    return createWithFile(name + ".json", name + ".atlas", scale);
}

TrackHandle HXSkeletonAnimation::playAnimation(const std::string& name, bool loop, int track) {
    // The absolute value turns the -1 of a reverse play into 1 but leaves the 0 of a pause at 0.
    setTimeScale(std::abs(timeScale()));
    return play(track, name, loop);
}

TrackHandle HXSkeletonAnimation::playAnimationReverse(const std::string& name, bool loop) {
    constexpr float loopsInStock = 10000;
    constexpr float shortOfTheEnd = 0.01f;
    // The update below can run listeners that release the node, and setTimeScale still has to be
    // called after it.
    const Ref<Node> alive(this);
    TrackHandle entry = playAnimation(name, loop);
    if (!entry) return nullptr;
    // Set before the jump, so that a pause or another speed left on the node does not change its
    // length.
    setTimeScale(1);
    // Jumps almost to the end, from where time then runs backwards. A clip of 2 seconds is
    // advanced by 1.99, or by 19999.99 when looped, which leaves nearly 10000 passes to play back.
    update(entry->clip->duration * (loop ? loopsInStock : 1) - shortOfTheEnd);
    setTimeScale(-1);
    return entry;
}

void HXSkeletonAnimation::resumeAnimation(const TrackHandle& entry, float timeScale) {
    if (entry) entry->timeScale = timeScale;
}

void HXSkeletonAnimation::seekAnimation(const TrackHandle& entry, float time) {
    if (entry) entry->time = time;
}

bool HXSkeletonAnimation::isSkeletonAniCompleted(int track) const {
    const TrackHandle entry = currentEntry(track);
    // An empty track counts as completed, so waiting for a track that was cleared ends too.
    return !entry || entry->time >= entry->clip->duration;
}

bool HXSkeletonAnimation::isAnimationLoop(int track) const {
    const TrackHandle entry = currentEntry(track);
    return entry && entry->loop;
}

std::string HXSkeletonAnimation::getPlayingAnimationName(int track) const {
    const TrackHandle entry = currentEntry(track);
    return entry ? entry->clip->name : std::string();
}

std::string HXSkeletonAnimation::getAnimationName(int track) const {
    const auto found = animationNames_.find(track);
    return found != animationNames_.end() ? found->second : std::string();
}

float HXSkeletonAnimation::getAnimationEventTime(const std::string& animation, const std::string& event,
                                                 const std::optional<std::string>& value,
                                                 int timeline) const {
    const SkeletonClip* clip = getAnimation(animation);
    // A clip has one event timeline, so a number other than its index or -1 can match nothing.
    if (!clip || (timeline != -1 && timeline != clip->eventTimelineIndex())) return -1;
    for (const auto& key : clip->events) {
        // The first match in the order of the keys wins. Without a value the name alone decides.
        if (key.value.name == event && (!value || key.value.stringValue == value)) return key.time;
    }
    return -1;
}

void HXSkeletonAnimation::setAnimationMix(const std::vector<std::string>& names, float duration) {
    for (const std::string& from : names) {
        for (const std::string& to : names) {
            // Mixes have a direction, so each pair is set both ways: three different names give
            // six mixes.
            if (from != to) setMix(from, to, duration);
        }
    }
}

void HXSkeletonAnimation::onTrackEvent(const TrackEvent& event) {
    // Listeners run in here, before the name is stored, which is why a start listener still reads
    // the previous name.
    SkeletonNode::onTrackEvent(event);
    if (event.kind != TrackEvent::Kind::Start) return;
    // A listener may have started another, or cleared the track.
    const TrackHandle current = currentEntry(event.entry->track);
    // If a listener to the start of "walk" starts "run", the current entry is "run", and storing
    // the event's own entry would put "walk" back. After a cleared track there is no current
    // entry, so the event's is used.
    animationNames_[event.entry->track] = (current ? current : event.entry)->clip->name;
}

void HXSkeletonAnimation::setSlotOpacity(const std::string& slot, int opacity) {
    if (SkeletonSlot* found = findSlot(slot)) found->color.a = static_cast<float>(opacity) / opaque;
}

int HXSkeletonAnimation::getSlotOpacity(const std::string& slot) {
    const SkeletonSlot* found = findSlot(slot);
    // An unknown slot reads as alpha 1, so as 255. The cast drops the fraction: alpha 0.5 gives
    // 127.
    return static_cast<int>((found ? found->color.a : 1) * opaque) & 0xFF;
}

void HXSkeletonAnimation::slotFadeTo(const std::string& slot, float duration, int opacity) {
    SkeletonSlot* found = findSlot(slot);
    if (!found || duration <= 0 || getSlotOpacity(slot) == opacity) return;
    // Two fades of one slot would both change its alpha in each step, so the old one goes first.
    // The new one starts from the alpha reached so far.
    stopSlotFadeTo(found);
    const float target = static_cast<float>(opacity) / opaque;
    // The speed is alpha per second, with a sign: from 1 to 0 in 2 seconds it is -0.5.
    slotFades_.push_back({found, (target - found->color.a) / duration, target});
}

void HXSkeletonAnimation::stopSlotFadeTo(const SkeletonSlot* slot) {
    std::erase_if(slotFades_, [slot](const SlotFade& fade) { return fade.slot == slot; });
}

void HXSkeletonAnimation::stepSlotFades(float dt) {
    std::erase_if(slotFades_, [dt](const SlotFade& fade) {
        float& alpha = fade.slot->color.a;
        alpha += fade.speed * dt;
        // The sign of the speed tells on which side the target is passed. At alpha 0.1 and speed
        // -0.5, a step of 0.25 seconds gives -0.025, which is set to the target 0, and the fade is
        // removed.
        const bool finished = fade.speed > 0 ? alpha >= fade.target : alpha <= fade.target;
        if (finished) alpha = fade.target;
        return finished;
    });
}

HXSkeletonAnimation* HXSkeletonAnimation::clone(bool full, bool plainChildren) {
    HXSkeletonAnimation* copy =
        ownsSkeletonData_ ? createWithFile(skeletonDataFile_, atlasFile_) : cloneWithSkeletonData(false);
    if (!copy) return nullptr;
    copyLookTo(*copy, full);
    cloneSubNodes(this, copy, full, plainChildren);
    return copy;
}

HXSkeletonAnimation* HXSkeletonAnimation::cloneWithSkeletonData(bool withProperties, bool full) {
    auto* copy = make<HXSkeletonAnimation>(skeleton().data());
    // The copy needs its own Ref, or the cache could count the holder as unused while the copy
    // still shows it.
    copy->sharedData_ = sharedData_;
    copy->skeletonDataFile_ = skeletonDataFile_;
    copy->atlasFile_ = atlasFile_;
    if (withProperties) copyLookTo(*copy, full);
    return copy;
}

void HXSkeletonAnimation::copyLookTo(HXSkeletonAnimation& copy, bool full) const {
    copyProperties(this, &copy, full);
    copy.setOpacity(opacity());
    copy.setColor(color());
}

void HXSkeletonAnimation::onEnter() {
    doOnEnter();
    SkeletonNode::onEnter();
}

void HXSkeletonAnimation::onExit() {
    doOnExit();
    SkeletonNode::onExit();
}

void HXSkeletonAnimation::update(float dt) {
    // Listeners called by the engine's update may release the node, and its bindings and fades are
    // used afterwards.
    const Ref<Node> alive(this);
    SkeletonNode::update(dt);
    // After the engine's update, so that bound nodes take the bones' places of this frame and not
    // of the last.
    for (const Binding& binding : bindings_) follow(binding);
    // Fades take dt without the time scale, so pausing or reversing the animations does not hold
    // or reverse them.
    if (dt > 0) stepSlotFades(dt);
}

} // namespace kovra
