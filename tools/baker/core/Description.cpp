/*
 * Wraps toml++ so that bad syntax or a wrong type ends in a SourceError naming file and line.
 * parseDescription hands the file name to the parser, the nodes carry it, and placeOf reads it
 * back for the other readers.
 */
#include "baker/core/Description.h"

#include "baker/core/Text.h"

#include <algorithm>

namespace kovra::baker {

toml::table parseDescription(const std::string& text, const std::string& file) {
    try {
        return toml::parse(text, std::string_view(file));
    } catch (const toml::parse_error& error) {
        throw SourceError({file, int(error.source().begin.line)}, std::string(error.description()));
    }
}

// A node that was not parsed under a file name gives an empty one.
Place placeOf(const toml::node& node) {
    return {node.source().path ? *node.source().path : "", int(node.source().begin.line)};
}

std::vector<std::pair<std::string, const toml::node*>> entriesOf(const toml::node& table) {
    if (!table.is_table()) throw SourceError(placeOf(table), "a table is expected here");
    std::vector<std::pair<std::string, const toml::node*>> entries;
    for (const auto& [key, node] : *table.as_table()) entries.emplace_back(key.str(), &node);
    // toml++ keeps a table sorted by key, so the order of the file is rebuilt from line numbers.
    // Entries on one line, as in an inline table, stay in key order. The pointers lead into the
    // table, which must outlive them.
    std::ranges::stable_sort(entries, {},
                             [](const auto& entry) { return entry.second->source().begin.line; });
    return entries;
}

double numberOf(const toml::node& node) {
    if (!node.is_number()) throw SourceError(placeOf(node), "a number is expected here");
    return *node.value<double>();
}

std::string textOf(const toml::node& node) {
    // Rounds to three decimals: 0.12345 becomes "0.123".
    if (node.is_number()) return numberText(numberOf(node));
    if (node.is_boolean()) return *node.value<bool>() ? "on" : "off";
    if (!node.is_string()) throw SourceError(placeOf(node), "a string is expected here");
    return *node.value<std::string>();
}

std::vector<std::string> textsOf(const toml::node& node) {
    if (!node.is_array()) return {textOf(node)};
    std::vector<std::string> texts;
    for (const auto& item : *node.as_array()) texts.push_back(textOf(item));
    return texts;
}

} // namespace kovra::baker
