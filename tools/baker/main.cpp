// kovra-baker: bakes art/ into the assets folder, and draws what it baked for review.
#include "baker/core/Bakery.h"
#include "baker/core/Files.h"
#include "baker/core/Parallel.h"
#include "baker/review/Review.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace kovra::baker;

#ifdef __SANITIZE_ADDRESS__
// Text in a drawing reaches the font matcher through the SVG and layout libraries, which keep what it hands
// them in caches that are never freed and lose their last pointers on the way. None of it is the baker's own.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif

namespace {

// Takes its options by value because it rewrites them. The result is the exit code: 1 if any
// source failed, while warnings alone still give 0.
int runBake(BakeOptions options) {
    // Paths may be typed as seen from outside the art folder, and the prefix is cut before bake()
    // gets them: art/ui/icons becomes ui/icons, and ui/icons stays as it is.
    for (std::string& start : options.only)
        if (start.starts_with("art/")) start.erase(0, start.find('/') + 1);
    const BakeReport report = bake(options, std::cout);
    for (const auto& warning : report.warnings) std::cerr << "warning: " << warning << '\n';
    for (const auto& error : report.errors) std::cerr << "error: " << error << '\n';
    std::cout << report.baked << " baked, " << report.unchanged << " unchanged, " << report.errors.size()
              << " failed\n";
    return report.errors.empty() ? 0 : 1;
}

// CLI11 keeps references to review and file and writes to them while parsing, so both must outlive
// the parse. The commands share the same two objects.
void addReviewOptions(CLI::App& command, ReviewOptions& review, std::string& file) {
    command.add_option("subject", review.subjects, "What to look at, within the assets")->required();
    command.add_option("-o,--output", file, "The picture to write")->required();
    command.add_option("--cell", review.cell, "The size of one picture or frame, in pixels");
    // A sheet shows plain pictures, so the options about poses, skins and nodes are not offered to
    // it.
    if (command.get_name() == "sheet") return;
    command.add_option("--animation", review.animations, "Names; * stands for any text")->delimiter(',');
    command.add_option("--time", review.time, "Seconds into the animation");
    command.add_option("--frames", review.frames, "Frames in a row");
    command.add_option("--skin", review.skin, "By default the first");
    command.add_option("--slot", review.slotPictures, "slot=picture");
    command.add_flag("--all", review.showsHidden, "Show hidden and off-screen nodes too");
    command.add_flag("--boxes", review.showsBoxes, "Outline and name the nodes, slots and bones");
}

} // namespace

int main(int argc, char** argv) {
    BakeOptions options{KOVRA_ART_DIR, KOVRA_ASSETS_DIR};
    CLI::App app("Bakes Kovra's art into the assets that the game reads.");
    app.add_option("--art", options.art, "The folder of sources");
    app.add_option("--assets", options.assets, "The folder of baked assets");
    app.add_option("--only", options.only, "Bake only these folders or files of art/");
    app.add_flag("--force", options.force, "Bake even what has not changed");
    // The callback runs during parsing, so the thread count is set before any work starts.
    app.add_option_function<int>("-j,--jobs", setThreadCount, "How many threads to use");

    ReviewOptions review;
    std::string file;
    const std::pair<CLI::App*, Bitmap (*)(const ReviewOptions&)> reviews[] = {
        {app.add_subcommand("sheet", "Draw a contact sheet of baked pictures"), contactSheet},
        {app.add_subcommand("view", "Draw one moment of a baked layout or skeleton"), view},
        {app.add_subcommand("strip", "Draw a row of frames for each of its animations"), strip}};
    // fallthrough() lets options of the app itself, such as --assets, stand after the command's
    // name.
    for (const auto& [command, draw] : reviews) addReviewOptions(*command->fallthrough(), review, file);
    CLI11_PARSE(app, argc, argv);

    try {
        // Copied only after parsing, since --assets may have replaced the default.
        review.assets = options.assets;
        for (const auto& [command, draw] : reviews) {
            // The command given selects its drawing function from the table; with none given, the
            // loop runs out and the art is baked.
            if (!command->parsed()) continue;
            writeFile(file, draw(review).encodedFor(file));
            return 0;
        }
        return runBake(options);
    } catch (const std::exception& error) {
        // Exceptions from drawing or baking end here as one message and exit code 1.
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
