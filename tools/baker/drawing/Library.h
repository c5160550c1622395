// The SVG files that one drawing can see, and what names mean in each. A name is looked for in the file
// itself, in what it includes, in each parts.svg above it and in the common palette.
#pragma once

#include "baker/drawing/Element.h"

#include <memory>

namespace kovra::baker {

using Declarations = std::vector<std::pair<std::string, std::string>>;

// Reads "fill: #fff; stroke: none".
Declarations parseDeclarations(const std::string& text);

struct SvgFile {
    Element root;
    std::multimap<std::string, const Element*> ids;
    // From its style elements.
    std::map<std::string, Declarations> classes;
};

class Library {
public:
    explicit Library(const Sources& sources) : sources_(sources) {}

    const SvgFile& file(const std::string& name);
    const Element* find(const std::string& id, const std::string& from,
                        const std::function<bool(const Element&)>& accepts);
    // The declarations of a style class, and the file that holds them.
    std::pair<const Declarations*, std::string> findClass(const std::string& name, const std::string& from);

private:
    const std::vector<const SvgFile*>& scope(const std::string& name);
    void addWithIncludes(const std::string& name, std::vector<const SvgFile*>& files);

    const Sources& sources_;
    std::map<std::string, std::unique_ptr<SvgFile>> files_;
    std::map<std::string, std::vector<const SvgFile*>> scopes_;
};

} // namespace kovra::baker
