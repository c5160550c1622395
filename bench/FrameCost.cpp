// Plays the title and every walk (or those named) and prints what a frame costs in its busiest stage, in
// milliseconds and in floors: the time that one blended full-screen picture on whole pixels takes, drawn
// between the walk's own frames so that both meet the same load; and the longest frame of the walk. Every
// tick is drawn, as in the game, and a frame runs from the start of its tick's update, the touches before it
// included, to the end of its draw. Fails over the budget. Frames during a change of scene are not counted.
// With --busy-disk another thread writes large files beside the saves all the while, as another program on
// a child's tablet may.
#include "core/dialogs/ClothDialog.h"
#include "core/dialogs/TipDialog.h"
#include "core/menus/MakeUpItem.h"
#include "core/state/GameManager.h"
#include "core/state/StarCommands.h"
#include "drive/Walk.h"
#include "engine/files/FileWriter.h"
#include "engine/files/Files.h"
#include "engine/render/DrawKinds.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "play/walks/RoomWalk.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <numeric>
#include <optional>
#include <thread>
#include <unistd.h>
#include <utility>

namespace kovra {
namespace {

// Each is a limit that a walk must stay under.
constexpr double mostFloors = 3.5;
constexpr double mostAtTheNinetyNinth = 8;
constexpr double mostOwnWork = 1;
// The longest frame, in the run's own floors, so that the verdict does not depend on the host: 16.5 ms where
// a floor takes 1.1 ms.
constexpr double mostFloorsInAFrame = 15;
// A 60 Hz screen's refresh: each frame that reaches it is told of.
constexpr double longestFrame = 1000.0 / 60;
// What the busy disk's writer writes, one file after another without a pause.
constexpr size_t busyFileBytes = 64 << 20;
constexpr size_t busyChunkBytes = 1 << 20;
// Drawing the floor after every frame would only make the bench slower.
constexpr int floorEvery = 3;

struct Samples : std::vector<double> {
    double mean() const { return std::accumulate(begin(), end(), 0.0) / std::max<size_t>(size(), 1); }

    double percentile(int percent) {
        std::sort(begin(), end());
        return empty() ? 0 : at((size() - 1) * percent / 100);
    }
};

struct Cost {
    // The update and the building of the draw list, and all of the frame.
    Samples own, whole;
};

template <class Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void drawAndRecord(double update, Cost& cost) {
    Renderer& renderer = Renderer::instance();
    renderer.setScreenEnabled(true);
    const double own = update + millisecondsOf([&] {
                           renderer.beginFrame(windowSize());
                           director().visitScenes(renderer);
                       });
    cost.own.push_back(own);
    cost.whole.push_back(own + millisecondsOf([&] {
                             renderer.endFrame();
                             renderer.finish();
                         }));
}

// One blended full-screen picture. On whole pixels it is drawn unfiltered, which is faster; a shift takes
// that shortcut away, and that time is shown beside it.
class Floor {
public:
    Floor() : picture_(Texture::create(Image(1363, 768, {100, 50, 20, 128}))) {}

    void sample() {
        plain_.push_back(timeOf({0, 0}));
        filtered_.push_back(timeOf({0.25f, 0.25f}));
    }
    double plain() { return plain_.percentile(50); }
    double filtered() { return filtered_.percentile(50); }

private:
    double timeOf(Vec2 shift) {
        Renderer& renderer = Renderer::instance();
        const Rect whole({}, picture_->size());
        return millisecondsOf([&] {
            renderer.beginFrame(windowSize());
            renderer.drawPicture({picture_.get()}, {whole, whole}, Rgba(255, 255, 255, 255),
                                 translation(shift));
            renderer.endFrame();
            renderer.finish();
        });
    }

    Ref<Texture> picture_;
    Samples plain_, filtered_;
};

// Writes a large file in the folder, syncs it and removes it, again and again until it is stopped.
class BusyDisk {
public:
    explicit BusyDisk(std::string folder)
        : folder_(std::move(folder)), thread_([this](std::stop_token stop) { work(stop); }) {}

private:
    void work(std::stop_token stop) const {
        std::string chunk(busyChunkBytes, '\0');
        for (size_t i = 0; i < chunk.size(); ++i) chunk[i] = static_cast<char>(i * 2654435761u >> 13);
        const std::string path = folder_ + "busy.bin";
        while (!stop.stop_requested()) {
            const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (file < 0) return;
            for (size_t written = 0; written < busyFileBytes && !stop.stop_requested();
                 written += chunk.size())
                if (::write(file, chunk.data(), chunk.size()) < 0) break;
            ::fsync(file);
            ::close(file);
            ::unlink(path.c_str());
        }
    }

    std::string folder_;
    std::jthread thread_;
};

// Where the saves of each walk and the busy disk's files go: one folder, made for the run and removed after
// it.
struct SavesFolder {
    SavesFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "kovra-bench-XXXXXX";
        if (mkdtemp(pattern.data())) path = pattern + "/";
    }
    ~SavesFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    std::string path;
};

std::string savesFolder;

void playTitle(Player& player) {
    player.await("the play button", [&] { return player.find("play") != nullptr; });
    player.stage("title");
}

// Beside the walks: each home's gift on the map, after the stars of its last game.
void takeTheGifts(Player& player) {
    player.stage("map");
    for (int home = GardenHome; home <= ForestHome; ++home) {
        GameManager::setCurrentHome(home);
        GameManager::sharedGameManager()->pushGameCommandIntoGame(make<GameStarCommand>(1), true);
        player.open(GameNumber::WorldMap);
        player.stage("stars");
        player.settleOnMap();
        player.stage("gift");
    }
}

// And the tip behind a dress that is still another home's gift.
void askForAGiftDress(Player& player) {
    waitForTheRoom(player);
    openDressUpPanel(player);
    chooseKind(player, MakeItemType::Dress);
    MakeUpItem* gift = reachOutfitItem(player, ClothDialog::dressesBeforeGifts + GardenHome + 1);
    player.stage("panel");
    player.tap(gift->getItemIconSprite());
    player.await("the tip", [&] { return player.top<TipDialog>() != nullptr; });
    player.stage("tip");
    player.tap("no");
    player.await("the tip to close", [&] { return !player.top<TipDialog>(); });
    player.stage("closed");
}

// Without a first scene the steps begin at the launch, and the frames count once the splash has gone.
bool measure(const std::string& title, std::optional<GameNumber> start, Walk::Steps steps) {
    // A recording must not meet its own kinds of draw ahead.
    const std::string data = savesFolder + title;
    std::filesystem::remove_all(data);
    Player player(
        {.dataDir = data, .pacedLoads = true, .prepareDraws = !DrawKinds::instance().isRecording()});
    Floor floor;
    std::map<std::string, Cost> costs;
    // The title has no cover to come in under: its first frame is one of its own.
    std::string stage = start ? "opening" : "title";
    // At its first stage each walk takes a photo too, where the scene offers the camera.
    bool photographed = false;
    player.onStage = [&](const std::string& reached) {
        if (!std::exchange(photographed, true)) {
            stage = "photo";
            player.tryCamera();
        }
        stage = reached;
        player.wait(2);
    };
    // The way to the first scene and every change of scene are drawn, as the game draws them, so that a
    // scene's first frames are paid for under the cover as they are in the game; but they are not counted.
    Cost unseen;
    bool arrived = false;
    const Scene* splash = start ? nullptr : director().runningScene();
    player.onTick = [&, ticks = 0](double seconds) mutable {
        if (splash && director().runningScene() != splash) arrived = true;
        if (!arrived || player.isChangingScene()) {
            drawAndRecord(seconds * 1000, unseen);
            return;
        }
        Cost& cost = costs[stage];
        drawAndRecord(seconds * 1000, cost);
        // Where a frame is too long, to find what it was.
        if (cost.whole.back() >= longestFrame)
            fmt::print(stderr, "{}: a frame of {:.1f} ms at the stage {}, tick {}, of which {:.1f} ms own\n",
                       title, cost.whole.back(), stage, ticks, cost.own.back());
        if (++ticks % floorEvery == 0) floor.sample();
    };
    if (start) {
        player.open(*start);
        arrived = true;
    }
    steps(player);

    Samples all;
    double own = 0;
    for (const auto& [name, cost] : costs) {
        all.insert(all.end(), cost.whole.begin(), cost.whole.end());
        own = std::max(own, cost.own.mean());
    }
    const auto& [busiest, cost] =
        *std::ranges::max_element(costs, {}, [](const auto& entry) { return entry.second.whole.mean(); });
    const double mean = cost.whole.mean();
    const double floors = mean / floor.plain();
    const double longest = all.percentile(100);
    const bool fits = floors < mostFloors && all.percentile(99) < mostAtTheNinetyNinth && own < mostOwnWork &&
                      longest < mostFloorsInAFrame * floor.plain();
    fmt::print("{:<16}{:<16}{:>7.2f}{:>7.2f}{:>7.2f}{:>9.2f}{:>7.2f}{:>7.2f}{:>9.2f}{}\n", title, busiest,
               mean, floors, floor.plain(), floor.filtered(), all.percentile(99), own, longest,
               fits ? "" : "  over budget");
    std::fflush(stdout);
    return fits;
}

} // namespace
} // namespace kovra

int main(int argc, char** argv) {
    using namespace kovra;
    std::vector<std::string> wanted(argv + 1, argv + argc);
    // As at a child's first launch, whatever an earlier run left in the driver's cache.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", false);
    const SavesFolder saves;
    if (saves.path.empty()) {
        fmt::print(stderr, "cannot make a folder for the saves\n");
        return EXIT_FAILURE;
    }
    savesFolder = saves.path;
    std::optional<BusyDisk> busyDisk;
    if (const auto busy = std::ranges::find(wanted, "--busy-disk"); busy != wanted.end()) {
        wanted.erase(busy);
        busyDisk.emplace(savesFolder);
    }
    std::string recordTo;
    if (const auto record = std::ranges::find(wanted, "--record"); record != wanted.end()) {
        if (record + 1 == wanted.end()) {
            fmt::print(stderr, "--record needs the file to write the kinds of draw to\n");
            return EXIT_FAILURE;
        }
        recordTo = *(record + 1);
        wanted.erase(record, record + 2);
        DrawKinds::instance().setRecording(true);
    }
    // The shipped list is recorded from every walk; from some of them only when that is asked for.
    if (const auto partial = std::ranges::find(wanted, "--partial"); partial != wanted.end()) {
        wanted.erase(partial);
    } else if (!recordTo.empty() && !wanted.empty()) {
        fmt::print(stderr, "--record {} would hold only the kinds of draw of {}; add --partial to mean it\n",
                   recordTo, fmt::join(wanted, " "));
        return EXIT_FAILURE;
    }
    fmt::print("{:<16}{:<16}{:>7}{:>7}{:>7}{:>9}{:>7}{:>7}{:>9}\n", "walk", "busiest stage", "mean", "floors",
               "floor", "shifted", "99th", "own", "longest");
    bool fits = true;
    const auto isWanted = [&](const std::string& name) {
        return wanted.empty() || std::ranges::count(wanted, name) > 0;
    };
    if (isWanted("title")) fits &= measure("title", std::nullopt, playTitle);
    for (const Walk* walk : Walk::all()) {
        if (isWanted(walk->name)) fits &= measure(walk->name, walk->start, walk->steps);
    }
    if (isWanted("gifts")) fits &= measure("gifts", GameNumber::WorldMap, takeTheGifts);
    if (isWanted("tip")) fits &= measure("tip", GameNumber::Room, askForAGiftDress);
    if (!recordTo.empty()) {
        const DrawKindList& record = DrawKinds::instance().record();
        // Beside the old list, which stays whole if the write fails.
        if (!Files::write(recordTo, record.toJson())) {
            fmt::print(stderr, "the kinds of draw could not be written to {}\n", recordTo);
            return EXIT_FAILURE;
        }
        fmt::print("{} kinds of draw of {} programs, written to {}\n", record.kinds.size(),
                   record.programs.size(), recordTo);
        return EXIT_SUCCESS;
    }
    return fits ? EXIT_SUCCESS : EXIT_FAILURE;
}
