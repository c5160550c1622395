/*
 * Reads back the shipped list of kinds of draw by launching a player, and reports each played kind
 * that it lacks. Both lists pass through the one shared DrawKinds, so a test must take its own
 * list out before the shipped one is read, which clears it.
 */
#include "play/ShippedDrawKinds.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

namespace kovra {

DrawKindList shippedDrawKinds() {
    DrawKinds& kinds = DrawKinds::instance();
    kinds.setRecording(false);
    kinds.clear();
    const Player player({.prepareDraws = true});
    return kinds.list();
}

void drawEveryTick(Player& player) {
    player.onTick = [](double) {
        Renderer& renderer = Renderer::instance();
        renderer.setScreenEnabled(true);
        renderer.beginFrame(windowSize());
        director().visitScenes(renderer);
        renderer.endFrame();
    };
}

void expectOnTheShippedList(DrawKindList played, const std::string& what) {
    const DrawKindList shipped = shippedDrawKinds();
    std::string lacking;
    for (DrawKind kind : played.kinds) {
        // A kind's program is an index into its own list, so the played list has to go along.
        if (shipped.has(kind, played)) continue;
        std::string lacksProgram;
        if (!kind.partClear) {
            // Numbered as on the shipped list, where the program is on it.
            const DrawKindList::Program& program = played.programs.at(kind.program);
            const auto known = std::ranges::find(shipped.programs, program);
            // Where the program is unknown this is the number one past the last, 12 on a list of
            // 12.
            kind.program = static_cast<int>(known - shipped.programs.begin());
            if (known == shipped.programs.end())
                lacksProgram = ", of a program that it lacks: " + beginningOf(program);
        }
        lacking += "\n  " + kind.text() + lacksProgram;
    }
    EXPECT_EQ(lacking, "") << what << " makes kinds of draw that " << shippedDrawKindsFile
                           << " lacks, which the driver would first meet in play. Record the list again: "
                           << recordDrawKinds;
}

std::string beginningOf(const DrawKindList::Program& program) {
    // The inputs are much alike.
    const std::string& source = program.fragmentSource;
    // Without a main the search gives npos, and substr from there would throw; the length gives an
    // empty text.
    std::istringstream words(source.substr(std::min(source.find("void main"), source.size())));
    std::string beginning;
    for (std::string word; beginning.size() < 120 && words >> word;) beginning += word + " ";
    return beginning + "...";
}

} // namespace kovra
