/*
 * Reads SVG files on first use, indexes their ids and style classes, and looks names up across the
 * files that one drawing can see. A lookup asks scope for an ordered list of files, scope has each
 * of them read through file, and the first match in that order wins. Files and lists are kept, so
 * the element pointers handed out stay good as long as the library lives.
 */
#include "baker/drawing/Library.h"

#include "baker/core/Files.h"
#include "baker/core/Text.h"
#include "baker/drawing/Jigsaw.h"

#include <algorithm>

namespace kovra::baker {

namespace {

constexpr const char* kPartsName = "parts.svg";
constexpr const char* kCommonFiles[] = {"common/parts.svg", "common/palette.svg"};

void readClasses(const Element& style, SvgFile& file) {
    std::string text;
    for (const Element& child : style.children) text += child.text;
    // An unclosed comment runs to the end of the text, since erase stops there however large its
    // count.
    for (size_t open; (open = text.find("/*")) != text.npos;)
        text.erase(open, std::min(text.find("*/", open), text.size()) + 2 - open);
    for (const std::string& rule : split(text, "}")) {
        const size_t open = rule.find('{');
        for (const std::string& selector : split(rule.substr(0, open), ",")) {
            if (open == rule.npos || selector[0] != '.' ||
                selector.find_first_of(" .#>:", 1) != selector.npos)
                style.fail("only plain .class selectors are understood, not " + selector);
            // A class met again gets the new declarations after its earlier ones; ".a, .b" gives
            // both classes a copy.
            std::ranges::copy(parseDeclarations(rule.substr(open + 1)),
                              std::back_inserter(file.classes[selector.substr(1)]));
        }
    }
}

void index(const Element& element, SvgFile& file) {
    if (element.has("id")) file.ids.emplace(element.get("id"), &element);
    if (element.tag == "style") readClasses(element, file);
    for (const Element& child : element.children) index(child, file);
}

} // namespace

// Drops a property whose name starts with a dash, and any part that does not split into a name and
// one value, without an error.
Declarations parseDeclarations(const std::string& text) {
    Declarations declarations;
    for (const std::string& declaration : split(text, ";"))
        if (const auto halves = split(declaration, ":"); halves.size() == 2 && halves[0][0] != '-')
            declarations.emplace_back(halves[0], halves[1]);
    return declarations;
}

const SvgFile& Library::file(const std::string& name) {
    auto& file = files_[name];
    if (!file) {
        file = std::make_unique<SvgFile>();
        parseSvg(sources_.read(name), name, file->root);
        // Cutting changes the tree, so it must come before index stores pointers into it.
        cutJigsaws(file->root);
        index(file->root, *file);
    }
    return *file;
}

void Library::addWithIncludes(const std::string& name, std::vector<const SvgFile*>& files) {
    const SvgFile& added = file(name);
    // Besides keeping a file at its first place in the order, this ends includes that lead back to
    // themselves.
    if (std::ranges::count(files, &added) > 0) return;
    files.push_back(&added);
    for (const std::string& included : split(added.root.get("data-include"))) {
        if (!sources_.has(included)) added.root.fail("there is no art/" + included + " to include");
        addWithIncludes(included, files);
    }
}

const std::vector<const SvgFile*>& Library::scope(const std::string& name) {
    auto& files = scopes_[name];
    if (!files.empty()) return files;
    addWithIncludes(name, files);
    // For "a/b/x.svg" this tries a/b/parts.svg and then a/parts.svg, so the nearest folder has
    // precedence.
    for (std::string folder = folderOf(name); !folder.empty();
         folder = folderOf(folder.erase(folder.size() - 1)))
        if (sources_.has(folder + kPartsName)) addWithIncludes(folder + kPartsName, files);
    for (const char* common : kCommonFiles)
        if (sources_.has(common)) addWithIncludes(common, files);
    return files;
}

const Element* Library::find(const std::string& id, const std::string& from,
                             const std::function<bool(const Element&)>& accepts) {
    for (const SvgFile* file : scope(from))
        for (auto [entry, end] = file->ids.equal_range(id); entry != end; ++entry)
            if (accepts(*entry->second)) return entry->second;
    return nullptr;
}

// The first file with the class wins whole: declarations from later files are not merged in.
// Without a match the pointer is null.
std::pair<const Declarations*, std::string> Library::findClass(const std::string& name,
                                                               const std::string& from) {
    for (const SvgFile* file : scope(from))
        if (const auto found = file->classes.find(name); found != file->classes.end())
            return {&found->second, file->root.place.file};
    return {};
}

} // namespace kovra::baker
