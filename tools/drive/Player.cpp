/*
 * Runs the game in an offscreen window, on a clock that this player moves by a sixtieth of a
 * second for each frame. Touches go to the input and are followed by a tick, so the game reacts
 * before the next one comes; tap, drag, carry and the other gestures are built from down(),
 * slide() and up(). launch() and shutDown() are a pair that restart() runs again inside one
 * process, which is why global state has to be forgotten between them.
 */
#include "drive/Player.h"

#include "core/app/Common.h"
#include "core/state/FirstTime.h"
#include "core/state/GameManager.h"
#include "core/state/StarCommands.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/MixerAudio.h"
#include "engine/audio/SilentAudio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/files/FileWriter.h"
#include "engine/files/Files.h"
#include "engine/files/PlayWrites.h"
#include "engine/files/UserDefaults.h"
#include "engine/input/Input.h"
#include "engine/render/DrawKinds.h"
#include "engine/render/PlayDecodes.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "framework/layout/HXLayerJsonPreload.h"
#include "framework/skeleton/HXSkeletonDataCache.h"
#include "framework/touch/HXBase.h"
#include "framework/utils/HXUtils.h"
#include "support/RecordingHost.h"

#include <chrono>
#include <filesystem>
#include <set>

namespace kovra {

namespace {

constexpr int ticksPerSecond = 60;
// About what the decoder finishes in a frame's time.
constexpr size_t pixelsDecodedInAFrame = 1'000'000;

// Times the sounds as the silent back end does, and has the device play them as well.
class HeardSilence : public SilentAudio {
public:
    explicit HeardSilence(std::unique_ptr<AudioBackend> device) : device_(std::move(device)) {}

    void preload(const std::string& path) override { device_->preload(path); }
    void uncache(const std::string& path) override { device_->uncache(path); }
    bool start(int id, const std::string& path, const PlayOptions& options) override {
        // The silent side alone decides whether a sound starts, so the game goes the same way when
        // the device fails to play it.
        if (!SilentAudio::start(id, path, options)) return false;
        if (device_->start(id, path, options)) heard_.insert(id);
        return true;
    }
    void stop(int id) override {
        SilentAudio::stop(id);
        // Only ids that the device took are in the set, and erasing here keeps a second stop from
        // reaching it.
        if (heard_.erase(id) > 0) device_->stop(id);
    }
    void setPaused(int id, bool paused) override {
        SilentAudio::setPaused(id, paused);
        if (heard_.contains(id)) device_->setPaused(id, paused);
    }
    void setVolume(int id, float volume) override {
        SilentAudio::setVolume(id, volume);
        if (heard_.contains(id)) device_->setVolume(id, volume);
    }

private:
    std::unique_ptr<AudioBackend> device_;
    std::set<int> heard_;
};

SilentAudio& installAudio(bool soundDevice) {
    if (auto device = soundDevice ? openMixerAudio() : nullptr) {
        auto heard = std::make_unique<HeardSilence>(std::move(device));
        // Taken before the move, since the pointer is empty afterwards. The engine then owns the
        // back end.
        SilentAudio& silent = *heard;
        AudioEngine::instance().setBackend(std::move(heard));
        return silent;
    }
    return SilentAudio::install();
}

// Rounds to the nearest tick: 0.05 seconds are 3.
int ticksIn(float seconds) {
    return static_cast<int>(std::lround(seconds * ticksPerSecond));
}

std::chrono::nanoseconds waitedForTheBackground() {
    return TextureCache::instance().waitedForDecodes() + FileWriter::instance().waited();
}

Vec2 insideWindow(Vec2 point) {
    return glm::clamp(point, Vec2(), windowSize().toVec());
}

} // namespace

void forgetTheRun() {
    // Comes first, so that nothing left over from the old run is settled on top of the fresh state
    // below.
    settleQueuedResults();
    *GameManager::sharedGameManager() = GameManager();
    GameManager::removeUnusedDataAndTexture();
    // Destroyed and built again in the same place, which gives it its first state without an
    // assignment.
    std::destroy_at(&Common::sound);
    std::construct_at(&Common::sound);
    Common::s_playedGames = 0;
    TO_SCALE_WIDTH = TO_SCALE_HEIGHT = 1;
    forgetFirstTimes();
    HXUtils::resetSound();
    HXUtils::forgetClicks();
}

Spot::Spot(Node* thing) : node(thing) {
    // A search that found nothing stops here with a message, before a gesture begins.
    if (!thing) throw Stuck("there is no such node");
}

Player::Player(Options options) : options_(std::move(options)) {
    if (options_.assetsDir.empty()) options_.assetsDir = KOVRA_ASSETS_DIR;
    if (!Window::instance().open({.width = options_.width, .height = options_.height, .offscreen = true}))
        throw Stuck(Window::instance().error());
    // Noted before the name is filled in below, when the two cases could no longer be told apart.
    // Only a directory made here is deleted at the end.
    ownsDataDir_ = options_.dataDir.empty();
    if (ownsDataDir_) {
        options_.dataDir = std::filesystem::temp_directory_path() / "kovra-XXXXXX";
        // Makes the directory and writes its real name over the six X's in place.
        if (!mkdtemp(options_.dataDir.data())) throw Stuck("cannot make " + options_.dataDir);
    }
    // Clock and seeds are set before launch(), so that the first frame runs with them. restart()
    // doesn't come through here, and the clock goes on from where it was.
    Clock::use(&clock_);
    fixRandomSeeds(options_.seed);
    forgetMissing();
    PlayDecodes::forget();
    PlayWrites::forget();
    launch();
}

Player::~Player() {
    // The game ends while its clock and its directory still exist; only then is the clock detached
    // and the directory removed.
    shutDown();
    Clock::use(nullptr);
    // With an error code the removal reports a failure instead of throwing, which a destructor
    // must not do.
    std::error_code ignored;
    if (ownsDataDir_) std::filesystem::remove_all(options_.dataDir, ignored);
}

void Player::restart() {
    shutDown();
    launch();
}

void Player::launch() {
    Files::setRoot(options_.assetsDir);
    Files::setWritablePath(options_.dataDir);
    // Needs the writable path that the line above sets.
    UserDefaults::instance().open(Files::writablePath());
    TextureCache::instance().setDeterministic(true);
    FileWriter::instance().setDeterministic(true);
    TextureCache::instance().setPixelsPerDelivery(options_.pacedLoads ? pixelsDecodedInAFrame : 0);
    audio_ = &installAudio(options_.soundDevice);
    host_ =
        std::make_unique<RecordingHost>(Files::writablePath() + "Pictures", Files::writablePath() + "tmp");
    application_ = std::make_unique<GameApplication>();
    application_->launch();
    if (!options_.prepareDraws) DrawKinds::instance().clear();
    // The first frame has run by the time launch() returns.
    tick();
}

// Forgets all that a process would forget by ending.
void Player::shutDown() {
    // The touches end first, while the application and its scene are still there.
    input().cancelTouches();
    fingers_.clear();
    HXLayerJsonPreload::shutdown();
    application_.reset();
    director().reset();
    forgetTheRun();
    // All of it, as a process that ends has it written before the next one reads.
    FileWriter::instance().finish();
    host_.reset();
}

void Player::runFrame(bool toScreen) {
    // Waits for the layers that load in the background, so what a frame finds loaded doesn't
    // depend on the speed of the machine.
    HXLayerJsonPreload::waitUntilIdle();
    host_->deliverReplies();
    Renderer::instance().setScreenEnabled(toScreen);
    director().runFrame(&Renderer::instance());
}

void Player::tick(int count) {
    for (int i = 0; i < count; ++i) {
        clock_.advance(1.0 / ticksPerSecond);
        // The same wait as in runFrame(), done before the measuring starts so that it isn't
        // charged to the frame.
        HXLayerJsonPreload::waitUntilIdle();
        const auto waited = waitedForTheBackground();
        const auto start = std::chrono::steady_clock::now();
        runFrame(false);
        // Adds the time that events took since the last tick, emptying it so that it counts once,
        // and takes off what the frame spent waiting for decoding and writing. A frame of 5
        // milliseconds with 3 of waiting, after an event of 2, counts as 4.
        const auto took = std::chrono::steady_clock::now() - start + std::exchange(handling_, {}) -
                          (waitedForTheBackground() - waited);
        if (onTick) onTick(std::chrono::duration<double>(took).count());
    }
}

void Player::handle(const std::function<void()>& event) {
    const auto start = std::chrono::steady_clock::now();
    event();
    handling_ += std::chrono::steady_clock::now() - start;
}

void Player::wait(float seconds) {
    tick(ticksIn(seconds));
}

bool Player::waitUntil(const std::function<bool()>& condition, float seconds) {
    // Checks before the first tick and again after the last, so a condition that already holds
    // costs no time, and one second allows 60 ticks and 61 checks.
    for (int left = ticksIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        tick();
    }
    return true;
}

void Player::await(const std::string& what, const std::function<bool()>& condition, float seconds) {
    if (!waitUntil(condition, seconds))
        throw Stuck(fmt::format("in scene {} the player waited in vain for {}",
                                static_cast<int>(gameNumber()), what));
}

// Unlike tick(), this draws to the screen, and it reports nothing to onTick.
void Player::frames(int count) {
    for (int i = 0; i < count; ++i) {
        clock_.advance(1.0 / ticksPerSecond);
        runFrame(true);
        Renderer::instance().finish();
    }
}

bool Player::shot(const std::string& file) {
    Renderer& renderer = Renderer::instance();
    renderer.setScreenEnabled(true);
    // Draws the scene again without moving the clock, so taking a picture doesn't advance the
    // game.
    director().drawFrame(renderer);
    // Has to live until the return, where the file is written.
    const PlayWrites::Allowed toolsOwnFile;
    return renderer.readFrame().save(std::filesystem::absolute(file), true);
}

Vec2 Player::readyPointOf(const Spot& spot) {
    // A bare point is used as it is, without waiting.
    if (!spot.node && spot.name.empty()) return spot.point;
    Ref<Node> thing;
    await(fmt::format("\"{}\" to be within reach", spot.node ? nameOf(spot.node) : spot.name), [&] {
        // A name is looked up again on every tick, since the node may appear late or be replaced
        // while waiting.
        thing = spot.node ? spot.node.get() : find(spot.name);
        const HXBase* base = HXBase::convertToHXBase(thing);
        return thing && thing->isVisibleInTree() && (!base || base->isEnabled()) && !isChangingScene() &&
               boxOf(thing).intersects({Vec2(), windowSize()});
    });
    // What only floats or pulses counts as resting.
    constexpr float restingStep = 0.7f;
    constexpr int restingTicks = 4;
    Vec2 last = boxOf(thing).center();
    // Asks for four ticks in a row that each move the centre by less than 0.7; a larger step
    // starts the count again. After two seconds it goes on even if the thing still moves.
    for (int still = 0, left = ticksIn(2); still < restingTicks && left > 0; --left) {
        tick();
        const Vec2 now = boxOf(thing).center();
        still = distance(std::exchange(last, now), now) < restingStep ? still + 1 : 0;
    }
    // Worked out only now, as the thing may have moved during the wait.
    return pointOf(thing.get());
}

void Player::down(const Spot& spot, int finger) {
    const Vec2 point = readyPointOf(spot);
    // A touch outside the window is an error here, while move() brings the finger back to the
    // edge.
    if (insideWindow(point) != point)
        throw Stuck(fmt::format("({}, {}) lies outside the window", point.x, point.y));
    // The place is kept for finger(), from which slides start.
    handle([&] { input().fingerDown(finger, fingers_[finger] = point); });
    tick();
}

void Player::move(const Spot& spot, int finger) {
    // Takes the point without waiting for the thing to rest, so a drag under way isn't held up.
    input().fingerMoved(finger, fingers_[finger] = insideWindow(pointOf(spot)));
    tick();
}

void Player::up(int finger) {
    handle([&] { input().fingerUp(finger); });
    tick();
}

Vec2 Player::finger(int finger) const {
    const auto found = fingers_.find(finger);
    // A finger that has never been down is at the origin. up() keeps the entry, so a lifted finger
    // still has its last place, which lets the monkey tap there again.
    return found == fingers_.end() ? Vec2() : found->second;
}

void Player::slide(const Spot& to, float seconds, int which) {
    const Vec2 start = finger(which);
    const Vec2 end = pointOf(to);
    // At least one step, so that a slide of no time still arrives. Half a second makes 30 moves of
    // one tick each. The end was fixed above, so a target that moves meanwhile isn't followed.
    const int steps = std::max(ticksIn(seconds), 1);
    for (int i = 1; i <= steps; ++i) move(glm::mix(start, end, static_cast<float>(i) / steps), which);
}

void Player::wiggle(float seconds, Vec2 reach) {
    const Vec2 centre = finger();
    // One swing takes about 21 ticks, a third of a second.
    for (int i = 1; i <= ticksIn(seconds); ++i) move(centre + reach * std::sin(i * 0.3f));
}

void Player::scrub(const Rect& area, float rowGap) {
    constexpr float pointsPerSecond = 900;
    bool rightwards = true;
    // Goes from maxY down to y, turning round at each row. Only slides are made, so the finger has
    // to be down already, and rowGap must be above 0 for the loop to end. A row 450 wide takes
    // half a second.
    for (float y = area.maxY(); y >= area.y; y -= rowGap, rightwards = !rightwards) {
        slide({rightwards ? area.x : area.maxX(), y}, 0.05f);
        slide({rightwards ? area.maxX() : area.x, y}, area.width / pointsPerSecond);
    }
}

void Player::tap(const Spot& spot) {
    down(spot);
    up();
}

void Player::drag(const Spot& from, const Spot& to, float seconds) {
    down(from);
    slide(to, seconds);
    up();
}

void Player::carry(const Spot& thing, const Spot& to) {
    // Holds on to the node, since the game runs on during the gesture and could let go of it.
    const Ref<Node> carried = thing.node ? thing.node.get() : node(thing.name);
    const Node* target = resolve(to);
    const Vec2 goal = target ? target->worldPosition() : to.point;
    down(carried.get());
    // Moves the finger by the way that the node still has to go, not to the goal itself: grabbed
    // 10 to the right of its position, the node arrives when the finger is 10 to the right of the
    // goal. Measured after the touch, so a jump on being picked up is included.
    slide(finger() + goal - carried->worldPosition());
    up();
}

void Player::swipe(const Spot& from, Vec2 offset, float seconds) {
    down(from);
    // Counts from where the finger really went down, which for a node is known only after the
    // wait.
    slide(finger() + offset, seconds);
    up();
}

void Player::pressBack() {
    handle([] { input().keyReleased(Key::Back); });
    tick();
}

void Player::stage(const std::string& name) {
    if (onStage) onStage(name);
}

} // namespace kovra
