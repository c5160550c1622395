// Which kind of source each file of the art folder is.
#include "baker/core/Job.h"
#include "baker/kinds/Kinds.h"
#include "baker/sound/Sounds.h"

namespace kovra::baker {

namespace {

constexpr std::string_view kCopiedFolder = "/files/";

std::vector<Job> planCopy(const Sources& sources, const std::string& source) {
    // For ui/files/a.png the folder is found at 3 in the text with the added slash, 3 + 7 - 1 is
    // 9, and the path is a.png. The added slash lets a source that begins with files/ match too.
    const std::string path = source.substr(("/" + source).find(kCopiedFolder) + kCopiedFolder.size() - 1);
    const std::string bytes = sources.read(source);
    return {{"", bytes, [=](Output& output) { output.write(path, bytes); }}};
}

const std::vector<std::pair<std::string_view, Planner>> kPlannersByEnding = {
    {".sound.toml", planSounds},
    {".svg", planDrawing},
    {".particles.toml", planParticles},
};

} // namespace

Planner plannerFor(const std::string& source) {
    // Tested before the endings, so a drawing below such a folder is copied as it stands.
    if (("/" + source).find(kCopiedFolder) != std::string::npos) return planCopy;
    for (const auto& [ending, planner] : kPlannersByEnding)
        if (source.ends_with(ending)) return planner;
    return nullptr;
}

} // namespace kovra::baker
