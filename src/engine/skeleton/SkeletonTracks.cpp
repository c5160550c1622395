/*
 * Keeps a stack of clip layers for each track, runs their clocks, poses the skeleton from them and
 * queues what happens. The owner calls advance, takes and delivers the events, then calls settle,
 * which may queue more. A one-shot thus stays current while its Complete is delivered. A track in
 * the map has at least one layer: play adds one as it creates the track, and clear erases the
 * track whole, so layers.back() needs no check.
 */
#include "engine/skeleton/SkeletonTracks.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kovra {
namespace {

using Kind = TrackEvent::Kind;

// At the limit begin drops the lowest layer, and the one above it becomes the base, posed at full
// weight.
constexpr size_t layerLimit = 8;
// A step over more loops than this is a seek, which reports the last of them alone.
constexpr int loopsPerStepLimit = 16;
// Spans leave out their start, so a first span has to begin below 0 to include keys at time 0.
constexpr float beforeFirstKey = -1;

// A loop of zero length counts as not repeating, which keeps loopsAt from dividing by zero.
bool repeats(const TrackEntry& entry) {
    return entry.loop && entry.clip->duration > 0;
}

// Rounds down, so time -0.5 in a clip of 2 seconds is loop -1, which clipTime turns into 1.5. The
// limit keeps the cast within the range of int.
int loopsAt(const TrackEntry& entry, double time) {
    constexpr double limit = 1e9;
    return static_cast<int>(std::fmax(-limit, std::fmin(std::floor(time / entry.clip->duration), limit)));
}

float clipTime(const TrackEntry& entry, double time) {
    const double duration = entry.clip->duration;
    if (repeats(entry)) time -= loopsAt(entry, time) * duration;
    return static_cast<float>(std::clamp(time, 0.0, duration));
}

TrackHandle newEntry(int track, const SkeletonClip& clip, bool loop) {
    auto entry = std::make_shared<TrackEntry>();
    entry->clip = &clip;
    entry->track = track;
    entry->loop = loop;
    return entry;
}

} // namespace

TrackHandle SkeletonTracks::play(int track, const SkeletonClip& clip, bool loop) {
    if (track < 0 || track > highestTrack) return nullptr;
    const TrackHandle entry = newEntry(track, clip, loop);
    tracks_[track].waiting.clear();
    begin(tracks_[track], entry);
    return entry;
}

TrackHandle SkeletonTracks::enqueue(int track, const SkeletonClip& clip, bool loop, float delay) {
    if (!tracks_.contains(track)) return play(track, clip, loop);
    auto& waiting = tracks_[track].waiting;
    const SkeletonClip& before = *(waiting.empty() ? current(track) : waiting.back())->clip;
    const TrackHandle entry = waiting.emplace_back(newEntry(track, clip, loop));
    // With a clip of 2 seconds, a mix of 0.25 and a delay of 0 this gives 1.75, so the mix ends as
    // the old clip does.
    entry->startsAt_ = delay > 0 ? delay : std::max(0.0f, before.duration - mix(before, clip) + delay);
    return entry;
}

void SkeletonTracks::begin(Track& track, const TrackHandle& entry) {
    auto& layers = track.layers;
    if (!layers.empty()) {
        // End is queued as soon as the entry is replaced, though its layer may stay below until
        // the new one is mixed in.
        events_.push_back({Kind::End, layers.back()});
        entry->mixSeconds_ = mix(*layers.back()->clip, *entry->clip);
    }
    if (layers.size() == layerLimit) layers.erase(layers.begin());
    layers.push_back(entry);
    events_.push_back({Kind::Start, entry});
}

void SkeletonTracks::clear(int track) {
    if (const TrackHandle entry = current(track)) events_.push_back({Kind::End, entry});
    tracks_.erase(track);
}

void SkeletonTracks::clearAll() {
    while (!tracks_.empty()) clear(tracks_.begin()->first);
}

TrackHandle SkeletonTracks::current(int track) const {
    const auto found = tracks_.find(track);
    return found != tracks_.end() ? found->second.layers.back() : nullptr;
}

float SkeletonTracks::mix(const SkeletonClip& from, const SkeletonClip& to) const {
    const auto found = mixes_.find({&from, &to});
    return found != mixes_.end() ? found->second : 0;
}

void SkeletonTracks::advance(float dt, Skeleton& skeleton) {
    for (auto& [number, track] : tracks_) {
        auto& layers = track.layers;
        for (const TrackHandle& entry : layers) {
            entry->time += dt * entry->timeScale;
            // Counts the absolute step, so a mix also progresses while the clip runs backwards.
            entry->mixedFor_ += std::abs(dt * entry->timeScale);
        }
        // What lies under a layer that is fully mixed in no longer shows.
        const auto mixing = [](const TrackHandle& entry) { return entry->mixedFor_ < entry->mixSeconds_; };
        // Searches from the top for a fully mixed layer and erases what is below it: of A, B, C
        // with B done and C mixing, A goes. If none is done the search stops at the lowest, and
        // nothing is erased. Every layer above the lowest is then still mixing, so the division
        // below never meets a mix of 0.
        layers.erase(layers.begin(), std::find_if_not(layers.rbegin(), layers.rend() - 1, mixing).base() - 1);

        const TrackHandle& playing = layers.back();
        // Only the current layer fires events and completes; those below it merely pose.
        crossKeys(playing, skeleton, dt * playing->timeScale < 0);
        for (const TrackHandle& entry : layers) {
            // A one-shot that is shorter than its mix must still end on its last pose.
            const bool whole = entry == layers.front() || (entry == playing && entry->completed_);
            entry->clip->pose(skeleton, clipTime(*entry, entry->time),
                              whole ? 1 : entry->mixedFor_ / entry->mixSeconds_);
        }
    }
}

void SkeletonTracks::crossKeys(const TrackHandle& entry, Skeleton& skeleton, bool backwards) {
    const float from = entry->posedAt_ ? clipTime(*entry, *entry->posedAt_) : beforeFirstKey;
    const float to = clipTime(*entry, entry->time);
    // Also taken when the time was set back from outside: pictures follow, but no keyed event
    // fires.
    if (backwards || entry->time < entry->posedAt_.value_or(0)) {
        entry->clip->switchPictures(skeleton, from, to);
    } else if (repeats(*entry)) {
        crossLoops(entry, skeleton);
    } else {
        crossSpan(entry, skeleton, from, to);
    }
    entry->posedAt_ = entry->time;

    const bool atEnd = backwards ? entry->time <= 0 : entry->time >= entry->clip->duration;
    if (!entry->loop && atEnd && !std::exchange(entry->completed_, true))
        events_.push_back({Kind::Complete, entry, 1});
}

// From 1.5 to 4.5 in a clip of 2 seconds it crosses 1.5 to 2, all of the second loop, then the
// start to 0.5, with Complete 1 and 2 in between.
void SkeletonTracks::crossLoops(const TrackHandle& entry, Skeleton& skeleton) {
    float from = entry->posedAt_ ? clipTime(*entry, *entry->posedAt_) : beforeFirstKey;
    int loops = loopsAt(*entry, entry->posedAt_.value_or(0));
    const int loopsNow = loopsAt(*entry, entry->time);
    if (loopsNow - loops > loopsPerStepLimit) loops = loopsNow - 1;
    while (loops < loopsNow) {
        crossSpan(entry, skeleton, std::exchange(from, beforeFirstKey), entry->clip->duration);
        events_.push_back({Kind::Complete, entry, ++loops});
    }
    crossSpan(entry, skeleton, from, clipTime(*entry, entry->time));
}

void SkeletonTracks::crossSpan(const TrackHandle& entry, Skeleton& skeleton, float from, float to) {
    entry->clip->switchPictures(skeleton, from, to);
    for (const auto& key : entry->clip->events) {
        // A key exactly at the end fires now and not again in the next span. The event points into
        // the clip, which must outlive the queue.
        if (key.time > from && key.time <= to) events_.push_back({Kind::Event, entry, 0, &key.value});
    }
}

void SkeletonTracks::settle() {
    // Collected first, because clear erases from the map that the loop walks.
    std::vector<int> finished;
    for (auto& [number, track] : tracks_) {
        const TrackHandle playing = track.layers.back();
        if (track.waiting.empty()) {
            // With an entry waiting, a completed one-shot stays and holds its last pose until that
            // entry is due.
            if (playing->completed_) finished.push_back(number);
        } else if (const TrackHandle next = track.waiting.front(); playing->time >= next->startsAt_) {
            track.waiting.pop_front();
            begin(track, next);
        }
    }
    for (const int number : finished) clear(number);
}

std::vector<TrackEvent> SkeletonTracks::takeEvents() {
    return std::exchange(events_, {});
}

} // namespace kovra
