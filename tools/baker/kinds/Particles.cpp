/*
 * Turns a TOML description of particle systems into property lists, one for each system. Planning
 * does the work that can fail: it parses the source and the presets, follows what a system is
 * like, and turns the settings into finished data. The settings move through the code as a map of
 * pointers into the parsed tables, and they are taken out of it one by one, so what is left at the
 * end is unknown. The job that comes back holds the finished data and has only to write it and
 * name the textures.
 */
#include "baker/core/Data.h"
#include "baker/core/Description.h"
#include "baker/core/Files.h"
#include "baker/kinds/Kinds.h"

namespace kovra::baker {

namespace {

// Opens the fingerprint, so raising it changes the fingerprint of each source even when the data
// stays the same.
constexpr int kVersion = 1;
constexpr const char* kPresets = "common/presets.toml";
constexpr const char* kFolder = "particles/";
constexpr int kBlendOne = 1, kBlendOneMinusSourceAlpha = 771;
// Bounds the recursion in settingsOf: two systems that are like each other end in an error, not in
// an endless descent.
constexpr int kDeepestLikeness = 16;

// A setting, and the keys of its first and second number.
struct NumberSetting {
    // The second key stays null in rows that give one key, and describe refuses a pair of numbers
    // there.
    const char *name, *first, *second;
};
// With life = [2, 0.5] the data gets life 2 and lifeVariance 0.5; with life = 2 it gets life
// alone, and lifeVariance is not written.
constexpr NumberSetting kNumberSettings[] = {
    {"duration", "duration"},
    {"rate", "rate"},
    {"fade_in", "fadeIn"},
    {"life", "life", "lifeVariance"},
    {"angle", "angle", "angleVariance"},
    {"speed", "speed", "speedVariance"},
    {"size", "startSize", "startSizeVariance"},
    {"end_size", "endSize", "endSizeVariance"},
    {"spin", "startSpin", "startSpinVariance"},
    {"end_spin", "endSpin", "endSpinVariance"},
    {"radial", "radialAcceleration", "radialAccelerationVariance"},
    {"tangential", "tangentialAcceleration", "tangentialAccelerationVariance"},
    {"area", "positionXVariance", "positionYVariance"},
    {"offset", "positionX", "positionY"},
    {"gravity", "gravityX", "gravityY"}};

using Settings = std::map<std::string, const toml::node*>;

// A system's own settings over those of what it is like.
Settings settingsOf(const toml::node& system, const toml::table& file, const toml::table& presets,
                    int depth = 0) {
    // The map points into the parsed tables, so those must live until describe has read the
    // values.
    const auto entries = entriesOf(system);
    Settings settings(entries.begin(), entries.end());
    // Taken out of the map, so that it is neither merged into another system nor left over as an
    // unknown setting in describe.
    if (const auto like = settings.extract("like")) {
        const std::string name = textOf(*like.mapped());
        // A name in the same file goes before a preset, except the system's own: a system "smoke"
        // that is like "smoke" builds on the preset of that name. Once the search is in the
        // presets, it stays there.
        const bool isHere = file.contains(name) && file.get(name) != &system;
        const toml::node* base = isHere ? file.get(name) : presets.get(name);
        if (!base || depth > kDeepestLikeness)
            throw SourceError(placeOf(*like.mapped()), "there is no preset " + name);
        // merge leaves keys that are already there, so the nearer value wins: rate 20 here over a
        // base with rate 5 and life 2 gives rate 20 and life 2.
        settings.merge(settingsOf(*base, isHere ? file : presets, presets, depth + 1));
    }
    return settings;
}

std::string inFolder(const std::string& name, const std::string& extension) {
    // The name "spark" with ".png" gives "particles/spark.png", while a name that has a folder or
    // an extension keeps its own.
    return (folderOf(name).empty() ? kFolder : "") + name + (withoutExtension(name) == name ? extension : "");
}

void setColour(Data& data, const std::string& key, Colour colour, const std::string& suffix = "") {
    const char* channels[] = {"Red", "Green", "Blue", "Alpha"};
    for (int i = 0; i < 4; ++i) data[key + channels[i] + suffix] = colour[i];
}

// Takes the settings by value because it empties them as it reads.
Data describe(Settings settings, const Place& place) {
    const auto take = [&](const char* name) {
        const auto entry = settings.extract(name);
        return entry ? entry.mapped() : nullptr;
    };
    const auto takeColour = [&](const char* name, Colour fallback) {
        const toml::node* node = take(name);
        // Without a node the fallback fills the colour, so the error below is reached only with a
        // node to point at.
        const auto colour = node ? parseColour(textOf(*node)) : fallback;
        if (!colour) throw SourceError(placeOf(*node), "a colour is #rrggbb or #rrggbbaa");
        return *colour;
    };
    const toml::node *texture = take("texture"), *count = take("count"), *additive = take("additive");
    if (!texture || !count)
        throw SourceError(place, "a particle system needs a texture and a count, or a preset");

    Data data =
        Data::object({{"texture", inFolder(textOf(*texture), ".png")},
                      {"maxParticles", int(numberOf(*count))},
                      {"blendSource", kBlendOne},
                      {"blendDestination",
                       additive && additive->value_or(false) ? kBlendOne : kBlendOneMinusSourceAlpha}});
    for (const auto& [name, first, second] : kNumberSettings) {
        const toml::node* node = take(name);
        if (!node) continue;
        const toml::array* pair = node->as_array();
        if (pair && (pair->size() != 2 || !second))
            throw SourceError(placeOf(*node), "the wrong count of numbers");
        // A lone number is read from the node itself, a pair from its two elements, whose count
        // was checked just above.
        data[first] = numberOf(pair ? (*pair)[0] : *node);
        if (pair) data[second] = numberOf((*pair)[1]);
    }
    const Colour start = takeColour("colour", Colour(1));
    // Alpha gets a variance of 0, whatever alpha the setting gives.
    const Colour variance(glm::dvec3(takeColour("colour_variance", Colour(0))), 0);
    setColour(data, "startColor", start);
    // Without an end colour, particles keep their starting colour and fade to alpha 0.
    setColour(data, "endColor", takeColour("end_colour", {glm::dvec3(start), 0}));
    setColour(data, "startColor", variance, "Variance");
    setColour(data, "endColor", variance, "Variance");
    // This has to come after the last take, or a known setting would be reported as unknown.
    if (!settings.empty())
        throw SourceError(placeOf(*settings.begin()->second),
                          "there is no setting " + settings.begin()->first);
    return data;
}

} // namespace

std::vector<Job> planParticles(const Sources& sources, const std::string& source) {
    const toml::table file = parseDescription(sources.read(source), source);
    // The presets are optional: without them an empty text is parsed, and a system can then be
    // like only its neighbours.
    const toml::table presets =
        parseDescription(sources.has(kPresets) ? sources.read(kPresets) : "", kPresets);
    std::map<std::string, Data> systems;
    std::string fingerprint = std::to_string(kVersion);
    for (const auto& [name, system] : entriesOf(file)) {
        const Data data = describe(settingsOf(*system, file, presets), placeOf(*system));
        systems[inFolder(name, ".plist")] = data;
        // The finished data goes in, not the source text, so a changed preset alters the
        // fingerprint only where a system's result changes.
        fingerprint += name + data.json();
    }
    // The systems are captured by copy, since the job runs after this function's locals are gone.
    return {{"", fingerprint, [systems](Output& output) {
                 for (const auto& [path, data] : systems) {
                     output.write(path, data.propertyList());
                     output.need(data.at("texture").text());
                 }
             }}};
}

} // namespace kovra::baker
