/*
 * Reads the options over defaults set beforehand, opens the window, and connects files, settings,
 * sound and host before the game launches. The frame loop then has control until the game ends,
 * after which everything is taken down with the saving done before the window closes.
 */
#include "core/app/GameApplication.h"
#include "core/state/StarCommands.h"
#include "desktop/DesktopHost.h"
#include "desktop/Folders.h"
#include "desktop/FrameLoop.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/MixerAudio.h"
#include "engine/base/Log.h"
#include "engine/files/FileWriter.h"
#include "engine/files/Files.h"
#include "engine/files/UserDefaults.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "framework/layout/HXLayerJsonPreload.h"

#include <CLI/CLI.hpp>
#include <SDL.h>

namespace kovra {
namespace {

constexpr char iconFile[] = "appIcon.png";

// The icon stands for the whole folder: where it is found, the other assets are taken to be too.
bool holdsAssets(const std::string& folder) {
    return Files::exists(Files::absoluteFolder(folder) + iconFile);
}

// Beside the program in a build, and under its prefix once it is installed.
std::string defaultAssets() {
    // SDL hands over a string that must be freed with SDL_free, or null where it can't tell the
    // folder.
    const std::unique_ptr<char, void (*)(void*)> base(SDL_GetBasePath(), SDL_free);
    const std::string folder = base ? base.get() : "./";
    return folder +
           (holdsAssets(folder + KOVRA_INSTALLED_ASSETS) ? KOVRA_INSTALLED_ASSETS : KOVRA_BUILT_ASSETS);
}

int play(const Window::Options& window, const std::string& assets, const std::string& dataFolder) {
    // Checked before the window opens, so that a wrong folder gives a message and no window.
    if (!holdsAssets(assets)) {
        logError("there are no assets in {}; ./play bakes them, and --assets names another folder", assets);
        return EXIT_FAILURE;
    }
    if (!Window::instance().open(window)) {
        logError("{}", Window::instance().error());
        return EXIT_FAILURE;
    }
    // The order matters: the icon is named without a folder and needs the root, and the settings
    // open in the writable folder.
    Files::setRoot(assets);
    Files::setWritablePath(dataFolder);
    UserDefaults::instance().open(Files::writablePath());
    Window::instance().setIcon(iconFile);
    AudioEngine::instance().setBackend(openMixerAudio());

    DesktopHost host(userPicturesFolder(), userCacheFolder());
    Host::install(&host);
    GameApplication application;
    application.launch();
    host.showSplash();
    FrameLoop(application, host).run();

    HXLayerJsonPreload::shutdown();
    director().reset();
    // Settings are flushed only after the scenes and the queued results are done with, so that
    // their last changes are kept. The writer is waited for after that, since the flush may give
    // it work.
    settleQueuedResults();
    UserDefaults::instance().flush();
    FileWriter::instance().finish(FileWriter::patience);
    // Sound and window rest on SDL, so they go before it does.
    AudioEngine::instance().setBackend(nullptr);
    Window::instance().close();
    SDL_Quit();
    return EXIT_SUCCESS;
}

} // namespace
} // namespace kovra

int main(int argc, char** argv) {
    using namespace kovra;
    Window::Options window{.title = GameApplication::windowTitle};
    std::vector<int> size{window.width, window.height};
    std::string assets = defaultAssets();
    std::string dataFolder = userDataFolder();

    CLI::App options("Kovra: a princess sails between six homes and plays in each.\n"
                     "The mouse is a finger, the wheel zooms and Escape goes back.");
    options.set_version_flag("--version", "Kovra " KOVRA_VERSION);
    options.add_flag("--fullscreen", window.fullscreen, "Fill the screen");
    // One vector takes both numbers: 1280x720 is split at the x into 1280 and 720. Without the
    // option it keeps the window's defaults, so both elements are there either way.
    options.add_option("--size", size, "The window's size in pixels (1363x768)")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(200, 8192))
        ->option_text("WxH");
    options.add_option("--assets", assets, "The folder of pictures and sounds")->option_text("DIR");
    options.add_option("--data-dir", dataFolder, "Where progress and photos are kept (" + dataFolder + ")")
        ->option_text("DIR");
    // Returns from `main` by itself after `--help`, `--version` or a bad option.
    CLI11_PARSE(options, argc, argv);

    window.width = size[0];
    window.height = size[1];
    return play(window, assets, dataFolder);
}
