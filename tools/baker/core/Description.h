// Reading the TOML files of the art folder, with mistakes placed at their lines.
#pragma once

#include "baker/core/Job.h"

#include <toml++/toml.h>

namespace kovra::baker {

toml::table parseDescription(const std::string& text, const std::string& file);
Place placeOf(const toml::node& node);

// A table's entries in the order of the file.
std::vector<std::pair<std::string, const toml::node*>> entriesOf(const toml::node& table);
double numberOf(const toml::node& node);
// A string, or a number or a boolean spelt out.
std::string textOf(const toml::node& node);
// A list of strings, or a single one.
std::vector<std::string> textsOf(const toml::node& node);

} // namespace kovra::baker
