// Plays clips on numbered tracks, which pose a skeleton in rising order. It calls nobody: what happens is
// queued for its owner to take, so that listeners are free to change the tracks.
#pragma once

#include "engine/skeleton/SkeletonClip.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>

namespace kovra {

struct TrackListeners {
    std::function<void(int track)> start;
    // The entry has left its track, for whatever reason.
    std::function<void(int track)> end;
    // Once for a one-shot, which is still the track's current entry then; for a loop with 1, 2, 3...
    std::function<void(int track, int loopCount)> complete;
    std::function<void(int track, const SkeletonEvent& event)> event;
};

// One playing of a clip.
class TrackEntry {
public:
    const SkeletonClip* clip = nullptr;
    int track = 0;
    bool loop = false;
    // Seconds, counting on through the loops.
    double time = 0;
    float timeScale = 1;
    TrackListeners listeners;

private:
    friend class SkeletonTracks;

    std::optional<double> posedAt_;
    double startsAt_ = 0; // on the clock of the entry before it
    float mixSeconds_ = 0;
    float mixedFor_ = 0;
    bool completed_ = false;
};
using TrackHandle = std::shared_ptr<TrackEntry>;

struct TrackEvent {
    enum class Kind { Start, End, Complete, Event };

    Kind kind;
    TrackHandle entry;
    int loopCount = 0;
    const SkeletonEvent* event = nullptr;
};

class SkeletonTracks {
public:
    static constexpr int highestTrack = 100;

    // Replaces what the track plays and what waits on it. Null for a track beyond the highest.
    TrackHandle play(int track, const SkeletonClip& clip, bool loop);
    // Starts `delay` seconds after the track's last entry has started or, with a delay of 0 or less, that
    // long after it has played once. On an empty track it starts at once.
    TrackHandle enqueue(int track, const SkeletonClip& clip, bool loop, float delay);
    void clear(int track);
    void clearAll();
    TrackHandle current(int track) const;

    void setMix(const SkeletonClip& from, const SkeletonClip& to, float seconds) {
        mixes_[{&from, &to}] = seconds;
    }
    float mix(const SkeletonClip& from, const SkeletonClip& to) const;

    // Running backwards fires no keyed events, and a one-shot completes at its beginning.
    void advance(float dt, Skeleton& skeleton);
    // After the events of `advance` were delivered: starts what is due and drops the finished one-shots.
    void settle();
    std::vector<TrackEvent> takeEvents();

private:
    struct Track {
        // The current entry last, and before it those that it is still mixed in over.
        std::vector<TrackHandle> layers;
        std::deque<TrackHandle> waiting;
    };

    void begin(Track& track, const TrackHandle& entry);
    void crossKeys(const TrackHandle& entry, Skeleton& skeleton, bool backwards);
    void crossLoops(const TrackHandle& entry, Skeleton& skeleton);
    void crossSpan(const TrackHandle& entry, Skeleton& skeleton, float from, float to);

    std::map<int, Track> tracks_;
    std::map<std::pair<const SkeletonClip*, const SkeletonClip*>, float> mixes_;
    std::vector<TrackEvent> events_;
};

} // namespace kovra
