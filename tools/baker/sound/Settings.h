// One table of a sound source, backed by the presets that it is `like`. A value of the wrong kind, or a
// key that nothing reads, stops the bake with its file and line.
#pragma once

#include "baker/core/Job.h"
#include "baker/sound/Signal.h"

#include <toml++/toml.h>

namespace kovra::baker::sound {

class Settings {
public:
    // Both must outlive the settings. `like` names a table in the [layers] of the presets.
    Settings(const toml::node& table, const toml::table& presets);

    bool has(std::string_view key) const { return find(key) != nullptr; }
    double number(std::string_view key) const;
    double number(std::string_view key, double fallback) const { return has(key) ? number(key) : fallback; }
    double positive(std::string_view key) const;
    double positive(std::string_view key, double fallback) const {
        return has(key) ? positive(key) : fallback;
    }
    bool flag(std::string_view key) const;
    std::string text(std::string_view key) const;
    std::vector<std::string> words(std::string_view key) const;
    // A single number is a list of one. Without a fallback the key is required.
    std::vector<double> numbers(std::string_view key, std::vector<double> fallback = {}) const;
    Curve curve(std::string_view key, std::vector<double> fallback = {}) const;
    std::vector<Settings> list(std::string_view key) const;
    // The table of a section of the presets that the key's value names.
    Settings preset(std::string_view key, std::string_view section) const;

    // Call it when all is read.
    void rejectUnread() const;
    SourceError error(std::string_view key, const std::string& reason) const;

private:
    const toml::node* find(std::string_view key) const;
    const toml::node& require(std::string_view key) const;
    const toml::node& presetNamed(const toml::node& name, std::string_view section) const;

    std::vector<const toml::table*> tables_; // its own first
    const toml::table* presets_;
    mutable std::set<std::string, std::less<>> read_{"like"};
};

} // namespace kovra::baker::sound
