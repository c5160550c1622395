// The game's entry point. The host opens a window, installs itself behind the bridge and launches; after
// that it only runs frames and tells when the game goes out of sight and comes back.
#pragma once

#include <cstdint>

namespace kovra {

// Runs the jobs of a new session two seconds after it began: the more-games data and the rating check.
class GameApplicationTimer {
public:
    ~GameApplicationTimer();

    void sessionStart();
    void sessionResume();
};

class GameApplication {
public:
    static constexpr char windowTitle[] = "Kovra Game";
    // Among the assets; the frame bench writes it.
    static constexpr char drawKindsFile[] = "drawkinds.json";

    bool launch();
    void enterBackground();
    // After half a minute or more away a new session begins.
    void enterForeground();

private:
    GameApplicationTimer timer_;
    std::int64_t backgroundTime_ = 0;
};

} // namespace kovra
