/*
 * Turns a property list into ParticleSettings. The load checks the two required entries first and
 * gives up without them; then the tables pair each key with the field it fills. The read overloads
 * build on one another: a colour reads four spreads, and a spread reads two numbers. The rate
 * comes last, since it may be derived from values read before.
 */
#include "engine/scene/ParticleSettings.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"

namespace kovra {
namespace {

using Settings = ParticleSettings;

// Caps what a file can ask for: 50,000 becomes 10,000.
constexpr int mostParticles = 10'000;

constexpr std::pair<const char*, float Settings::*> numberKeys[] = {
    {"duration", &Settings::duration},
    {"rate", &Settings::rate},
    {"fadeIn", &Settings::fadeIn},
};

constexpr std::pair<const char*, Settings::Spread Settings::*> spreadKeys[] = {
    {"life", &Settings::life},
    {"positionX", &Settings::positionX},
    {"positionY", &Settings::positionY},
    {"angle", &Settings::angle},
    {"speed", &Settings::speed},
    {"radialAcceleration", &Settings::radialAcceleration},
    {"tangentialAcceleration", &Settings::tangentialAcceleration},
    {"startSize", &Settings::startSize},
    {"endSize", &Settings::endSize},
    {"startSpin", &Settings::startSpin},
    {"endSpin", &Settings::endSpin},
};

void read(const Value& list, const std::string& key, float& number) {
    // An absent, infinite or NaN number leaves the field's default in place.
    if (list.has(key) && std::isfinite(list[key].asFloat())) number = list[key].asFloat();
}

void read(const Value& list, const std::string& key, Settings::Spread& spread) {
    read(list, key, spread.value);
    read(list, key + "Variance", spread.variance);
}

void read(const Value& list, const std::string& key, Settings::ColorSpread& color) {
    constexpr const char* channels[] = {"Red", "Green", "Blue", "Alpha"};
    for (size_t i = 0; i < color.size(); ++i) read(list, key + channels[i], color[i]);
}

} // namespace

float ParticleSettings::Spread::draw() const {
    // A value of 10 with a variance of 3 gives 7 to 13; without variance no random number is used
    // up.
    return variance == 0 ? value : value + variance * randomFloat(-1, 1);
}

std::optional<ParticleSettings> ParticleSettings::load(const std::string& file) {
    const Value list = loadPropertyList(file);
    if (list.isNull()) return std::nullopt;

    Settings settings;
    settings.maxParticles = std::min(list["maxParticles"].asInt(), mostParticles);
    settings.texture = list["texture"].asString();
    if (settings.maxParticles < 1 || settings.texture.empty()) {
        reportMissing("particles", file, "needs \"maxParticles\" and \"texture\"");
        return std::nullopt;
    }
    if (const std::string beside = Files::folderOf(file) + settings.texture; Files::exists(beside))
        settings.texture = beside;
    // One of the two keys alone changes nothing.
    if (list.has("blendSource") && list.has("blendDestination"))
        settings.blend =
            BlendFunc::fromNumbers(list["blendSource"].asInt(), list["blendDestination"].asInt());
    for (const auto& [key, field] : numberKeys) read(list, key, settings.*field);
    for (const auto& [key, field] : spreadKeys) read(list, key, settings.*field);
    read(list, "gravityX", settings.gravity.x);
    read(list, "gravityY", settings.gravity.y);
    read(list, "startColor", settings.startColor);
    read(list, "endColor", settings.endColor);
    // Emits as many as can be alive within one mean life: 300 particles living 2 seconds give 150
    // a second. The floor of 0.01 prevents a division by zero, so 100 particles with a life of 0
    // give 10,000 a second.
    if (settings.rate <= 0) settings.rate = settings.maxParticles / std::max(settings.life.value, 0.01f);
    return settings;
}

} // namespace kovra
