/*
 * Builds one player from the command line and runs the commands from standard input until it ends;
 * a `Stuck` that gets this far, from the launch or from a command, is logged, leaves the remaining
 * lines unread and gives a failing exit code.
 */
#include "drive/Commands.h"
#include "drive/Player.h"
#include "engine/base/Log.h"

#include <CLI/CLI.hpp>
#include <iostream>

int main(int argc, char** argv) {
    using namespace kovra;
    Player::Options game;
    // Without `--size` the player's own defaults stay; "800x600" is split at the x into exactly
    // two numbers.
    std::vector<int> size{game.width, game.height};
    CLI::App options(
        "Plays Kovra without a window, on a virtual clock. One command a line on standard input:\n"
        "  wait SECONDS | frames N | open N | state | nodes | shot FILE | key back\n"
        "  tap X Y | down X Y [FINGER] | move X Y [FINGER] | up [FINGER]   (design points, y up)");
    options.add_option("--seed", game.seed, "Fixes every random choice")->option_text("N");
    options.add_option("--size", size, "The window's size in pixels")
        ->delimiter('x')
        ->expected(2)
        ->check(CLI::Range(200, 8192))
        ->option_text("WxH");
    options.add_option("--data-dir", game.dataDir, "Progress and photos; by default a fresh folder")
        ->option_text("DIR");
    options.add_option("--assets", game.assetsDir, "The folder of pictures and sounds")->option_text("DIR");
    CLI11_PARSE(options, argc, argv);
    game.width = size[0];
    game.height = size[1];

    try {
        Player player(game);
        for (std::string line; std::getline(std::cin, line);) {
            // Blank lines get no answer. `std::endl` flushes each answer, so a program at the
            // other end of a pipe can wait for it.
            if (line.find_first_not_of(" \t\r") != line.npos)
                std::cout << runCommand(player, line) << std::endl;
        }
    } catch (const Stuck& stuck) {
        logError("{}", stuck.what());
        return EXIT_FAILURE;
    }
}
