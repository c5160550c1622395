/*
 * Looks up typed values in a TOML table, falling back on the presets it builds on. The constructor
 * collects the chain of tables, and the readers go through `find`, which takes the first table
 * that has the key and notes the key as read. Those notes let rejectUnread report leftover keys,
 * so it has to run after all reading. Failures are thrown as SourceError with the place of the
 * value at fault.
 */
#include "baker/sound/Settings.h"

#include "baker/core/Description.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace kovra::baker::sound {

Settings::Settings(const toml::node& table, const toml::table& presets) : presets_(&presets) {
    // Follows "like" from table to preset until a table has none. A table met twice would make the
    // chain endless, so it is an error.
    for (const toml::node* node = &table; node;) {
        if (!node->is_table()) throw SourceError(placeOf(*node), "expected a table");
        if (std::ranges::count(tables_, node->as_table()))
            throw SourceError(placeOf(*node), "this preset is like itself");
        tables_.push_back(node->as_table());
        const toml::node* like = tables_.back()->get("like");
        node = like ? &presetNamed(*like, "layers") : nullptr;
    }
}

double Settings::number(std::string_view key) const {
    return numberOf(require(key));
}

double Settings::positive(std::string_view key) const {
    if (number(key) <= 0) throw error(key, fmt::format("\"{}\" must be above 0", key));
    return number(key);
}

bool Settings::flag(std::string_view key) const {
    // A missing flag is false, but a present one of another type is an error rather than false.
    if (has(key) && !require(key).is_boolean()) throw error(key, "expected true or false");
    return has(key) && require(key).value_or(false);
}

std::string Settings::text(std::string_view key) const {
    return textOf(require(key));
}

std::vector<std::string> Settings::words(std::string_view key) const {
    std::istringstream stream(text(key));
    std::vector<std::string> words{std::istream_iterator<std::string>(stream), {}};
    if (words.empty()) throw error(key, fmt::format("\"{}\" is empty", key));
    return words;
}

std::vector<double> Settings::numbers(std::string_view key, std::vector<double> fallback) const {
    if (!has(key) && !fallback.empty()) return fallback;
    const toml::array* array = require(key).as_array();
    // An empty array is handled like a single value, so the result is never an empty list and
    // callers may use front() and back().
    if (!array || array->empty()) return {number(key)};
    std::vector<double> values;
    for (const toml::node& element : *array) values.push_back(numberOf(element));
    return values;
}

Curve Settings::curve(std::string_view key, std::vector<double> fallback) const {
    return Curve::evenly(numbers(key, std::move(fallback)));
}

std::vector<Settings> Settings::list(std::string_view key) const {
    const toml::array* array = require(key).as_array();
    if (!array) throw error(key, "expected a list of tables");
    std::vector<Settings> elements;
    for (const toml::node& element : *array) elements.emplace_back(element, *presets_);
    return elements;
}

Settings Settings::preset(std::string_view key, std::string_view section) const {
    return {presetNamed(require(key), section), *presets_};
}

void Settings::rejectUnread() const {
    // Checks only the table itself. Keys that come from a preset may go unused.
    for (const auto& [key, value] : *tables_.front()) {
        if (!read_.contains(key.str())) throw error(key, fmt::format("\"{}\" means nothing here", key.str()));
    }
}

SourceError Settings::error(std::string_view key, const std::string& reason) const {
    const toml::node* node = find(key);
    // A missing key has no place of its own, so the error points to the table.
    return {placeOf(node ? *node : *tables_.front()), reason};
}

const toml::node* Settings::find(std::string_view key) const {
    // Noted even if the key is absent, so asking with has() is enough to make a key known.
    read_.emplace(key);
    for (const toml::table* table : tables_) {
        if (const toml::node* node = table->get(key)) return node;
    }
    return nullptr;
}

const toml::node& Settings::require(std::string_view key) const {
    if (const toml::node* node = find(key)) return *node;
    throw error(key, fmt::format("\"{}\" is missing", key));
}

const toml::node& Settings::presetNamed(const toml::node& name, std::string_view section) const {
    const auto text = textOf(name);
    // A missing section gives an empty view here, so it ends in the same error as a missing name.
    if (const toml::node* preset = (*presets_)[section][text].node()) return *preset;
    throw SourceError(placeOf(name), fmt::format("the presets have no \"{}\" among their {}", text, section));
}

} // namespace kovra::baker::sound
