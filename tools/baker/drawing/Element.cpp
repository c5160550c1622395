/*
 * Turns the text of an SVG file into a tree of elements and answers questions about it. parseSvg
 * lets tinyxml2 read the text, then copyElement copies the result node by node, refusing unknown
 * data- attributes. The readers build on each other: number and pair go through numbers, which
 * goes through require, so a bad value ends in fail with the element's place. nearest, inherited,
 * assetPath and toDrawing climb the parent pointers, so these must be right before they are
 * called.
 */
#include "baker/drawing/Element.h"

#include "baker/core/Text.h"

#include <tinyxml2.h>

#include <algorithm>

namespace kovra::baker {

namespace {

using Names = std::set<std::string, std::less<>>;

Names namesOf(std::string_view words, const std::string& prefix = "") {
    Names names;
    for (const auto& word : split(words)) names.insert(prefix + word);
    return names;
}

const Names kShapes = namesOf("path rect circle ellipse line polyline polygon");
const Names kResources = namesOf("linearGradient radialGradient pattern clipPath mask filter marker");
const Names kOtherMarks = namesOf("picture slot attachment route physics glyph", "data-");
// Settings only adjust an element, whereas isMarked takes a data- attribute outside this list for
// a mark. A new attribute has to join one of the lists, or copyElement refuses it, and listing a
// setting among the marks would turn its bearers into marks.
const Names kSettings = namesOf(
    "jigsaw of area include layout folder line swap hide guide marks box size fit pad zoom silhouette "
    "outline file pressed "
    "disabled nine clip fill vertical skin animation once text font-size colour align anchor pivot scale "
    "rotation position shift tag hidden opacity flip user touch raw bone parent on shows polygon body wall "
    "friction density restitution font origin share-mirrors",
    "data-");

// Tag and place come first because fail reports the place. The parent pointer is left alone, so a
// caller may set it beforehand.
void copyElement(const tinyxml2::XMLElement& from, const std::string& file, Element& to) {
    to.tag = from.Name();
    to.place = {file, from.GetLineNum()};
    for (const auto* attribute = from.FirstAttribute(); attribute; attribute = attribute->Next()) {
        const std::string name = attribute->Name();
        if (name.starts_with("data-") && !isKnownDataAttribute(name)) to.fail(name + " means nothing");
        // The transform lives on only as a matrix and is not among the attributes, so
        // has("transform") is false afterwards.
        if (name == "transform") {
            const auto matrix = parseTransform(attribute->Value());
            if (!matrix) to.fail("cannot read this transform");
            to.transform = *matrix;
        } else if (name == "xlink:href") {
            // Both spellings end up as href, so later code looks for one name. If an element has
            // both, the one further on wins.
            to.attributes["href"] = attribute->Value();
        } else if (name.find(':') == name.npos && name != "xmlns") {
            to.attributes[name] = attribute->Value();
        }
    }
    for (const auto* node = from.FirstChild(); node; node = node->NextSibling()) {
        // A text child keeps the place that addChild copied from its parent, while an element
        // child gets its own line in the recursive call. XML comments are neither and drop out.
        if (node->ToText()) to.addChild().text = node->Value();
        // Editors keep their own notes in other namespaces.
        if (node->ToElement() && !std::strchr(node->Value(), ':'))
            copyElement(*node->ToElement(), file, to.addChild());
    }
}

} // namespace

const std::vector<std::string>& nodeMarks() {
    static const auto marks = split("data-sprite data-button data-image data-layer data-list data-scroll "
                                    "data-pages data-skeleton data-particles data-nested data-label");
    return marks;
}

bool isKnownDataAttribute(const std::string& name) {
    return kSettings.contains(name) || kOtherMarks.contains(name) ||
           std::ranges::count(nodeMarks(), name) > 0;
}

// Expects a fresh root, as copying adds to its attributes and children without clearing them. The
// strings are copied, so nothing points into the tinyxml2 document once it is gone.
void parseSvg(const std::string& text, const std::string& file, Element& root) {
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS || !document.RootElement())
        throw SourceError(
            {file, document.ErrorLineNum()},
            std::string("not well-formed XML (an attribute given twice or without a value? a tag "
                        "left open?): ") +
                document.ErrorStr());
    copyElement(*document.RootElement(), file, root);
    // tinyxml2 accepts several top-level elements, though XML allows one. Without this check the
    // rest of the drawing would be dropped silently.
    if (const auto* stray = document.RootElement()->NextSiblingElement())
        throw SourceError({file, stray->GetLineNum()}, "this stands after the end of the drawing");
}

// A std::list never moves its items, so the parent pointers of grandchildren stay valid while more
// siblings are added.
Element& Element::addChild() {
    Element& child = children.emplace_back();
    child.parent = this;
    child.place = place;
    return child;
}

// The fallback is for a missing attribute only; one that is present but empty gives the empty
// string.
std::string Element::get(std::string_view name, const std::string& fallback) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? fallback : found->second;
}

std::string Element::require(std::string_view name) const {
    if (get(name).empty()) fail(fmt::format("{} is missing", name));
    return get(name);
}

// An attribute that is present but empty is an error here, not a reason to use the fallback, since
// numbers calls require.
double Element::number(std::string_view name, double fallback) const {
    return has(name) ? numbers(name, 1, 1)[0] : fallback;
}

// Only a px at the very end is dropped, so "40px" reads as 40. Callers that take the first number
// must ask for at least one.
std::vector<double> Element::numbers(std::string_view name, size_t fewest, size_t most) const {
    std::string value = require(name);
    if (value.ends_with("px")) value.resize(value.size() - 2);
    const auto found = parseNumbers(value);
    if (!found || found->size() < fewest || found->size() > most)
        fail(fmt::format("{}=\"{}\" should be {} plain number(s)", name, value, fewest));
    return *found;
}

// With a single number front and back are the same item: "3" gives (3, 3) and "3 5" gives (3, 5).
Point Element::pair(std::string_view name, Point fallback) const {
    if (!has(name)) return fallback;
    const auto found = numbers(name, 1, 2);
    return {found.front(), found.back()};
}

// "#f00 3" gives red and 3, "#f00" gives red and the fallback. parseColour reads only the # forms,
// so palette names must have been replaced by now.
std::pair<Colour, double> Element::colourAndNumber(std::string_view name, double fallback) const {
    const auto words = split(require(name));
    const auto colour = words.empty() ? std::nullopt : parseColour(words[0]);
    const auto rest = parseNumbers(words.size() > 1 ? words[1] : "");
    if (!colour || !rest) fail(fmt::format("{} should be a colour (#rrggbb or of the palette)", name));
    return {*colour, rest->empty() ? fallback : rest->front()};
}

const Element* Element::nearest(std::string_view name) const {
    const Element* element = this;
    while (element && !element->has(name)) element = element->parent;
    return element;
}

std::string Element::inherited(std::string_view name, const std::string& fallback) const {
    const Element* holder = nearest(name);
    return holder ? holder->get(name) : fallback;
}

// Under data-folder="ui", "icon" becomes "ui/icon.png" and "./a/b" becomes "ui/a/b.png", but "a/b"
// counts as a full path and becomes "a/b.png".
std::string Element::assetPath(const std::string& name, const std::string& extension) const {
    if (name.empty()) fail("a name is missing");
    std::string path = name.starts_with("./") ? name.substr(2) : name;
    if (name.starts_with("./") || name.find('/') == name.npos) {
        // Asks for the attribute itself, not its value, because an empty data-folder is allowed
        // and adds nothing in front of the name.
        if (!nearest("data-folder")) fail(fmt::format("\"{}\" needs a data-folder or a full path", name));
        std::string folder = inherited("data-folder");
        if (!folder.empty() && !folder.ends_with('/')) folder += '/';
        path = folder + path;
    }
    // Only the part after the last slash is searched, so a dot in a folder name does not pass for
    // an extension. Without a slash, npos + 1 wraps to 0 and the whole name is searched.
    return path.find('.', path.rfind('/') + 1) == path.npos ? path + extension : path;
}

bool Element::isMarked() const {
    // data-skin is a setting elsewhere and becomes a mark only on or below an element with
    // data-slot.
    if (has("data-skin") && nearest("data-slot")) return true;
    // A circle that is only a bone shows where its pivot is.
    if (tag == "circle" && has("data-bone")) return true;
    // The root has no parent, so its data- attributes do not make it a mark here.
    return parent && std::ranges::any_of(attributes, [](const auto& attribute) {
               const std::string& name = attribute.first;
               return name.starts_with("data-") && !kSettings.contains(name);
           });
}

bool Element::isShape() const {
    return kShapes.contains(tag);
}

bool Element::isResource() const {
    return kResources.contains(tag);
}

// The element's own transform acts first and the root's last. With scale(2) inside translate(10
// 0), the point (1, 0) goes to (2, 0) and then to (12, 0).
Matrix Element::toDrawing() const {
    return parent ? parent->toDrawing() * transform : transform;
}

std::vector<const Element*> Element::findAll(std::string_view name) const {
    std::vector<const Element*> found;
    // The lambda is handed itself as an argument because it cannot name itself. Adding a parent
    // before its children gives file order.
    const auto search = [&](const auto& self, const Element& element) -> void {
        if (element.has(name)) found.push_back(&element);
        for (const Element& child : element.children) self(self, child);
    };
    search(search, *this);
    return found;
}

} // namespace kovra::baker
