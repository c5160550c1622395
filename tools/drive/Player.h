// A child at the screen: runs the real application offscreen on a virtual clock, looks for things by name
// and touches them through the real dispatcher. The same seed and the same calls give the same game. What a
// child could not do, such as touching what never shows or lies outside the window, throws `Stuck`.
#pragma once

#include "core/app/GameApplication.h"
#include "core/app/GameNumber.h"
#include "core/app/SceneData.h"
#include "engine/base/Clock.h"
#include "engine/scene/Node.h"

#include <chrono>
#include <map>
#include <stdexcept>

namespace kovra {

class PBase;
class RecordingHost;
class ScrollItem;
class ScrollLayer;
class SilentAudio;

struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Forgets what the game holds in memory and a process would forget by ending: the queued results, whose
// stars go to the store first, the stars on their way, the sound records, the first times and the caches.
// Call it once the scenes have gone.
void forgetTheRun();

// A point of the world, a node, or the name of a node (see `Player::find`).
struct Spot {
    Spot(Vec2 at) : point(at) {}
    Spot(float x, float y) : point(x, y) {}
    Spot(Node* thing);
    Spot(std::string text) : name(std::move(text)) {}
    Spot(const char* text) : name(text) {}

    Vec2 point;
    Ref<Node> node;
    std::string name;
};

class Player {
public:
    struct Options {
        unsigned seed = 1;
        int width = 1363;
        int height = 768;
        // Without a data folder the player has a fresh one, which goes with it.
        std::string dataDir;
        std::string assetsDir;
        // Also sends every sound to the sound device, where there is one, while they still end on the
        // player's clock; so that what the device decodes is counted too.
        bool soundDevice = false;
        // Hands over no more of the pictures decoded in the background in one tick than the decoder finishes
        // in about a frame, where otherwise the waits that make a run repeat would gather them all into one.
        bool pacedLoads = false;
        // Lets the covers have the driver meet each kind of draw on the game's list ahead, as the game does;
        // what is not timed need not wait for it.
        bool prepareDraws = false;
    };

    static constexpr float patience = 30;

    // Launches the game, which begins with its splash. There is one player at a time.
    explicit Player(Options options);
    Player() : Player(Options()) {}
    ~Player();
    // Ends the game and launches it again on the same data folder.
    void restart();

    // Time (Player.cpp). Only `frames` and `shot` draw to the screen.
    void tick(int count = 1);
    void wait(float seconds);
    bool waitUntil(const std::function<bool()>& condition, float seconds = patience);
    // Throws `Stuck`, saying what it waited for, when the condition does not come true in time.
    void await(const std::string& what, const std::function<bool()>& condition, float seconds = patience);
    void frames(int count);
    bool shot(const std::string& file);

    // Touches (Player.cpp). Each event is followed by one tick. Before touching a node the player waits until
    // it shows, is enabled and has come to rest.
    void down(const Spot& spot, int finger = 0);
    void move(const Spot& spot, int finger = 0);
    void up(int finger = 0);
    // Moves the finger that is down, in a straight line.
    void slide(const Spot& to, float seconds = 0.35f, int finger = 0);
    // To and fro about where the finger is.
    void wiggle(float seconds, Vec2 reach = {30, 0});
    // Along rows that far apart, all over the area.
    void scrub(const Rect& area, float rowGap);
    void tap(const Spot& spot);
    // The finger ends on the target.
    void drag(const Spot& from, const Spot& to, float seconds = 0.35f);
    // The position of the thing ends on that of the target.
    void carry(const Spot& thing, const Spot& to);
    void swipe(const Spot& from, Vec2 offset, float seconds = 0.15f);
    void flickUp(const Spot& from) { swipe(from, {0, 220}); }
    void pressBack();
    Vec2 finger(int finger = 0) const;

    // Sight (PlayerSight.cpp). A name is a node's key in its layout, its own name, or the end of its
    // picture's path. `find` gives the topmost that shows, or null; `node` waits for one.
    Node* find(const std::string& name) const;
    Node* node(const std::string& name);
    // In drawing order, hidden ones only if asked.
    std::vector<Node*> nodes(bool hiddenToo = false) const;
    template <class T>
    std::vector<T*> all(bool hiddenToo = false) const {
        std::vector<T*> found;
        for (Node* candidate : nodes(hiddenToo)) {
            if (T* match = dynamic_cast<T*>(candidate)) found.push_back(match);
        }
        return found;
    }
    // The topmost of that class that shows, or null.
    template <class T>
    T* top() const {
        const std::vector<T*> found = all<T>();
        return found.empty() ? nullptr : found.back();
    }
    static std::string nameOf(const Node* node);
    static std::string pictureOf(const Node* node);
    // Where the node can be hit, in the world.
    static Rect boxOf(Node* node);
    static bool isTouchable(Node* node);
    // The middle of as much of it as is in the window; hidden nodes count.
    Vec2 pointOf(const Spot& spot);

    // Scenes (PlayerHabits.cpp).
    void open(GameNumber number, SceneData data = {});
    // Waits until that scene runs and the change to it has ended.
    bool reaches(GameNumber number, float seconds = patience);
    void arriveAt(GameNumber number, float seconds = patience);
    // Null, None and 0 outside the numbered scenes.
    PBase* scene() const;
    GameNumber gameNumber() const;
    int stars() const;
    bool isChangingScene() const;

    // The title and the map (PlayerVoyage.cpp). The first goes from the launch to the map. The others begin
    // on the map, where they first wait for the stars and take the gift, and end in the scene that opens.
    void startFromTitle();
    // Waits for the stars and takes the gift, if there is one.
    void settleOnMap();
    void sailTo(int home);
    void openAlbum();
    // Two fingers about the middle of the window, from one distance apart to the other.
    void pinch(float from, float to);

    // What all the games have (PlayerHabits.cpp).
    void skipDialogue();
    void tapNext();
    // Takes a snapshot and closes it again. False where the camera is not on offer.
    bool tryCamera();
    // By the home button and, for whatever lies over it, the close button or the back key; from the title,
    // where the back key would end the game, by the play button.
    void returnToMap();
    // Waits for a side menu that is shown and can be touched.
    ScrollLayer* menu();
    // Scrolls the menu until the cell, counted from 0, is in view.
    ScrollItem* reachItem(int index);
    void tapItem(int index);
    void dragItem(int index, const Spot& to);

    // Marks a moment of a walk at which the game waits for the child and no finger is down.
    void stage(const std::string& name);
    std::function<void(const std::string&)> onStage;
    // Gets the real seconds that each tick took, with the touches handled just before it, as a window's frame
    // handles them. The waits that make a run repeat are not in it: a load that the game does in the
    // background stays there.
    std::function<void(double)> onTick;

    const Options& options() const { return options_; }
    GameApplication& application() { return *application_; }
    RecordingHost& host() { return *host_; }
    SilentAudio& audio() { return *audio_; }
    // How often a sound id's files have been started.
    int timesHeard(const std::string& soundId) const;

private:
    void launch();
    void shutDown();
    void runFrame(bool toScreen);
    Node* resolve(const Spot& spot);
    Vec2 readyPointOf(const Spot& spot);
    // Hands an event to the game and keeps its time for the next tick.
    void handle(const std::function<void()>& event);

    Options options_;
    bool ownsDataDir_ = false;
    VirtualClock clock_;
    std::unique_ptr<RecordingHost> host_;
    std::unique_ptr<GameApplication> application_;
    SilentAudio* audio_ = nullptr;
    std::map<int, Vec2> fingers_;
    std::chrono::steady_clock::duration handling_{};
};

} // namespace kovra
