// Starts the real program (it lies beside this one) several times without a display, and prints how long
// after its launch the first frame is on show. Fails above half a second.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Negative when the program never got that far.
double secondsToFirstFrame(const std::string& program, const std::string& dataFolder) {
    int log[2];
    if (pipe(log) != 0) return -1;
    const auto start = std::chrono::steady_clock::now();
    const pid_t game = fork();
    if (game == 0) {
        dup2(log[1], STDERR_FILENO);
        execl(program.c_str(), "kovra", "--data-dir", dataFolder.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    close(log[1]);
    FILE* lines = fdopen(log[0], "r");
    bool shown = false;
    for (char line[512]; !shown && std::fgets(line, sizeof line, lines);)
        shown = std::strstr(line, "first frame");
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    std::fclose(lines);
    return shown ? taken.count() : -1;
}

} // namespace

int main() {
    namespace fs = std::filesystem;
    setenv("KOVRA_DEBUG", "1", true);
    // As at a child's first launch, whatever an earlier run left in the driver's cache.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", false);
    setenv("SDL_VIDEODRIVER", "offscreen", false);
    setenv("SDL_AUDIODRIVER", "dummy", false);
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    std::vector<double> runs(9);
    for (double& run : runs) run = secondsToFirstFrame(folder / "kovra", folder / "bench-data");
    fs::remove_all(folder / "bench-data");
    std::ranges::sort(runs);
    const double median = runs[runs.size() / 2];
    fmt::print("first frame after {:.2f} s (median; {:.2f} to {:.2f})\n", median, runs.front(), runs.back());
    return runs.front() > 0 && median <= 0.5 ? EXIT_SUCCESS : EXIT_FAILURE;
}
