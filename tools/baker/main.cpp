// kovra-baker: bakes art/ into the assets folder, and draws what it baked for review.
#include "baker/core/Bakery.h"
#include "baker/core/Parallel.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace kovra::baker;

namespace {

int runBake(BakeOptions options) {
    for (std::string& start : options.only)
        if (start.starts_with("art/")) start.erase(0, start.find('/') + 1);
    const BakeReport report = bake(options, std::cout);
    for (const auto& warning : report.warnings) std::cerr << "warning: " << warning << '\n';
    for (const auto& error : report.errors) std::cerr << "error: " << error << '\n';
    std::cout << report.baked << " baked, " << report.unchanged << " unchanged, " << report.errors.size()
              << " failed\n";
    return report.errors.empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    BakeOptions options{KOVRA_ART_DIR, KOVRA_ASSETS_DIR};
    CLI::App app("Bakes Kovra's art into the assets that the game reads.");
    app.add_option("--art", options.art, "The folder of sources");
    app.add_option("--assets", options.assets, "The folder of baked assets");
    app.add_option("--only", options.only, "Bake only these folders or files of art/");
    app.add_flag("--force", options.force, "Bake even what has not changed");
    app.add_option_function<int>("-j,--jobs", setThreadCount, "How many threads to use");
    CLI11_PARSE(app, argc, argv);

    try {
        return runBake(options);
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
