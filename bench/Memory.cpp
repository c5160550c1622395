// Plays the whole voyage three times in one process, drawing and sounding as it goes, and prints the peak
// memory of each.
// Fails at 280 MB, or when the third peaks more than 5 % above the first.
#include "drive/Player.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "play/walks/Voyage.h"

#include <SDL.h>
#include <fmt/core.h>
#include <fstream>

namespace {

// Since the last call.
double peakMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kilobytes = 0;
    status >> kilobytes;
    std::ofstream("/proc/self/clear_refs") << 5;
    return kilobytes / 1024;
}

} // namespace

int main() {
    using namespace kovra;
    constexpr int drawEvery = 20;
    // No speaker is needed: the device takes the sounds and decodes them as it would for one.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Player player({.soundDevice = true});
    player.onTick = [ticks = 0](double) mutable {
        if (++ticks % drawEvery != 0) return;
        Renderer::instance().setScreenEnabled(true);
        director().drawFrame(Renderer::instance());
        Renderer::instance().finish();
    };
    player.startFromTitle();
    double peaks[3];
    for (int voyage = 0; voyage < 3; ++voyage) {
        playWholeVoyage(player);
        peaks[voyage] = peakMegabytes();
        fmt::print("voyage {}: {:.0f} MB\n", voyage + 1, peaks[voyage]);
        std::fflush(stdout);
    }
    constexpr double mostMegabytes = 280;
    return std::max({peaks[0], peaks[1], peaks[2]}) < mostMegabytes && peaks[2] <= 1.05 * peaks[0]
               ? EXIT_SUCCESS
               : EXIT_FAILURE;
}
