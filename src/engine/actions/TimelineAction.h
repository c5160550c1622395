// Plays timelines that share one axis of frames, 60 to the second times its speed. Going to a frame shows it
// at once, but listeners are only ever called from a tick, after every value of that tick has been written.
// The action ends when it stands still on the last frame of its range.
#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Timeline.h"

#include <functional>
#include <map>

namespace kovra {

class TimelineAction : public Action {
public:
    static constexpr int framesPerSecond = 60;

    struct Range {
        int start = 0;
        int end = 0;
    };
    using EventListener = std::function<void(const std::string& event, Node* node)>;

    TimelineAction();

    int frameCount() const { return frameCount_; }
    void setFrameCount(int frames) { frameCount_ = frames; }
    float timeSpeed() const { return timeSpeed_; }
    void setTimeSpeed(float speed) { timeSpeed_ = speed; }

    std::vector<Timeline>& timelines() { return timelines_; }
    const std::vector<Timeline>& timelines() const { return timelines_; }
    // Of two ranges of one name the first stays.
    void addRange(const std::string& name, Range range) { ranges_.emplace(name, range); }
    const Range* findRange(const std::string& name) const;
    const std::map<std::string, Range>& ranges() const { return ranges_; }

    // False, and nothing plays, when there is no range of that name.
    bool play(const std::string& name, bool loop);
    void play(Range range, bool loop);
    void gotoFrameAndPlay(int frame, bool loop) { play(Range{frame, frameCount_}, loop); }
    void gotoFrameAndPause(int frame);
    void pause() { playing_ = false; }
    void resume() { playing_ = true; }
    bool isPlaying() const { return playing_; }
    int currentFrame() const;

    // Called at the end of the range, and of each round of a loop. It may start another play or remove the
    // node.
    void setLastFrameListener(std::function<void()> listener) { onLastFrame_ = std::move(listener); }
    void setEventListener(EventListener listener) { onEvent_ = std::move(listener); }
    // For event keys.
    void raiseEvent(const std::string& event, Node* node);

    void step(float dt) override;

private:
    struct Event {
        std::string name;
        Weak<Node> node;
    };

    void jumpTo(int frame, bool always);
    void advanceToPosition(double position);
    void tellEvents();

    std::vector<Timeline> timelines_;
    std::map<std::string, Range> ranges_;
    int frameCount_ = 0;
    float timeSpeed_ = 1;
    Range range_;
    double position_ = 0;
    bool playing_ = false;
    bool loop_ = false;
    // Counts the plays, so that a tick notices when a listener has begun another.
    unsigned plays_ = 0;
    std::vector<Event> dueEvents_;
    std::function<void()> onLastFrame_;
    EventListener onEvent_;
};

} // namespace kovra
