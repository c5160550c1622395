/*
 * Turns an SVG file and the things it refers to into one drawing with every name resolved. The
 * constructor runs a Resolver, which copies the file's tree into root_, puts the named part in
 * place of a use, unfolds classes and styles into attributes, and swaps names where elements ask
 * for it. Gradients, clip paths and the like are copied to resources_ under numbered names, and
 * elements from outside that data-box refers to go to outsiders_. Afterwards resource() finds a
 * copy by its number, and fingerprint() writes all three trees as text.
 */
#include "baker/drawing/Drawing.h"

#include "baker/core/Text.h"
#include "baker/drawing/Library.h"

#include <algorithm>
#include <utility>

namespace kovra::baker {

namespace {

using Names = std::set<std::string, std::less<>>;

// Skipped when children are copied. A symbol is still drawn through a use, for which copyOwn makes
// it a group.
const Names kUndrawn = {"title", "desc", "metadata", "style", "symbol"};
const Names kPaints = {"fill", "stroke", "stop-color", "flood-color", "color"};
// Here only the first word is a colour; whatever follows it is kept as it is.
const Names kColourSettings = {"data-colour", "data-fill", "data-silhouette", "data-outline"};
// Added by insert after the file's own attributes, so a value set on the file's root wins.
const Declarations kRootDefaults = {{"stroke-linejoin", "round"},
                                    {"stroke-linecap", "round"},
                                    {"stroke-width", "3"},
                                    {"font-family", "Quicksand"}};
constexpr std::string_view kResourcePrefix = "#r";

// A name, with the file in which to look it up.
struct Name {
    std::string text;
    // A swap's replacement is looked up in the file that asks for the swap, not in the file where
    // the old name stood.
    std::string file;
};

// What the elements round an element ask of it.
struct Context {
    // The innermost first.
    std::vector<std::pair<std::string, Name>> swaps;
    // The ids named by data-hide on the way down; elements that bear them are left out.
    Names hidden;
    // When false, ids and data- attributes are not copied. A part or resource may be copied many
    // times, and its ids would then repeat.
    bool keepsMarks = true;
};

bool isPaletteColour(const Element& element) {
    return element.has("data-line");
}

// The plain name is halfway between the first and the last stop, and "-pale" goes 55% of the way
// from the first stop to white. For a channel of 0.2 and 0.6 they give 0.4 and 0.2 * 0.45 + 0.55 =
// 0.64. Stops in between play no part.
Colour shadeOf(const Element& gradient, const std::string& shade) {
    std::vector<Colour> stops;
    for (const Element& stop : gradient.children)
        if (stop.tag == "stop") stops.push_back(stop.colourAndNumber("stop-color", 0).first);
    if (stops.empty()) gradient.fail("a colour of the palette needs stops");
    if (shade.empty()) return glm::mix(stops.front(), stops.back(), 0.5);
    if (shade == "-pale") return glm::mix(stops.front(), Colour(1), 0.55);
    if (shade == "-light") return stops.front();
    if (shade == "-dark") return stops.back();
    return gradient.colourAndNumber("data-line", 0).first;
}

// "rose-line" is "rose" and "-line".
std::pair<std::string, std::string> splitShade(const std::string& name) {
    // Takes off one shade at most: "sky-light-line" is "sky-light" and "-line".
    for (const std::string shade : {"-pale", "-light", "-dark", "-line"})
        if (name.ends_with(shade)) return {name.substr(0, name.size() - shade.size()), shade};
    return {name, ""};
}

// A clip path may hold only shapes, so groups in it are dissolved.
void collectShapes(Element& group, const Matrix& transform, const Element& clipPath,
                   std::list<Element>& shapes) {
    // Each shape takes on the transforms of the groups it loses: a shape shifted by 5 in a group
    // shifted by 10 ends up shifted by 10 and then 5. Parts brought in by a use are groups by now,
    // so they dissolve as well. The clip path's own transform stays on it, since the caller starts
    // from the identity.
    while (!group.children.empty()) {
        Element& child = group.children.front();
        child.transform = transform * child.transform;
        if (child.tag == "g") {
            collectShapes(child, child.transform, clipPath, shapes);
            group.children.pop_front();
        } else {
            child.parent = &clipPath;
            // Splicing moves the list node itself, so the shape is not copied and keeps its
            // address, and the loop goes on with the next child.
            shapes.splice(shapes.end(), group.children, group.children.begin());
        }
    }
}

// The place is left out, so moving an element to another line of its file does not change the
// text. The closing bracket tells a child from a sibling.
void describe(const Element& element, std::string& out) {
    out += '<' + element.tag + element.text;
    if (element.transform != Matrix(1)) out += transformText(element.transform);
    for (const auto& [name, value] : element.attributes)
        out.append(" ").append(name).append("=").append(value);
    for (const Element& child : element.children) describe(child, out);
    out += '>';
}

} // namespace

// Copies elements out of the library and leaves the originals as they are. Context travels down
// with the recursion and carries what outer elements ask for, while open_ and resourceNames_ are
// shared by the whole run.
class Drawing::Resolver {
public:
    Resolver(const Sources& sources, Drawing& drawing) : library_(sources), drawing_(drawing) {}

    void resolve(const std::string& file) {
        copy(library_.file(file).root, drawing_.root_, {});
        drawing_.root_.attributes.insert(kRootDefaults.begin(), kRootDefaults.end());
        // Comes last, because it searches the finished root for the ids that data-box names.
        findBoxSources(drawing_.root_);
    }

private:
    void copy(const Element& from, Element& to, const Context& outer) {
        const bool changesContext = from.has("data-swap") || from.has("data-hide");
        const Context changed = changesContext ? contextInside(from, outer) : Context{};
        const Context& context = changesContext ? changed : outer;
        copyOwn(from, to, context);
        // Pushed before any descent, so that findPart can refuse an element that is still being
        // copied; without this, a part that uses itself would never end.
        open_.push_back(&from);
        if (from.tag == "use") copyUsed(from, to, context);
        copyChildren(from, to, context);
        open_.pop_back();
    }

    void copyChildren(const Element& from, Element& to, const Context& context) {
        for (const Element& child : from.children) {
            // Resources are copied when something refers to them, not where they stand.
            if (child.isResource() || kUndrawn.contains(child.tag) || child.has("data-guide")) continue;
            if (!context.hidden.empty() && context.hidden.contains(child.get("id"))) continue;
            // Elements without a tag count only inside text and tspan.
            if (child.tag.empty() && from.tag != "text" && from.tag != "tspan") continue;
            if (child.tag != "defs") {
                copy(child, to.addChild(), context);
                continue;
            }
            // A sprite's picture is made wherever the sprite is used.
            for (const Element* picture : child.findAll("data-picture"))
                if (!picture->has("data-sprite")) picture->fail("a picture cannot stand inside <defs>");
        }
    }

    void copyOwn(const Element& from, Element& to, const Context& context) {
        // A symbol arrives here as a used part, and either one may arrive as an ancestor copied
        // for a box source. Neither would be drawn under its own tag.
        to.tag = from.tag == "symbol" || from.tag == "defs" ? "g" : from.tag;
        to.text = from.text;
        to.place = from.place;
        to.transform = from.transform;
        // Later calls overwrite earlier ones: first the classes in the order of their words, then
        // the element's own attributes, then its style. Class and style themselves are not copied,
        // since their contents have been unfolded. The file goes along because a class may name
        // colours that belong to its own file.
        const auto declare = [&](const auto& declarations, const std::string& file) {
            for (const auto& [name, value] : declarations) {
                const bool isOurs = name.starts_with("data-") || name == "id";
                if (name == "class" || name == "style" || (isOurs && !context.keepsMarks)) continue;
                to.attributes[name] = resolvedValue(name, {value, file}, from, context);
            }
        };
        for (const std::string& word : split(from.get("class"))) {
            // Under the swap rose:sky, the class "rose" acts as "sky". A class of that name is
            // tried before a colour of the palette.
            const Name name = swapped({word, from.place.file}, context);
            if (const auto [declarations, file] = library_.findClass(name.text, name.file); declarations) {
                declare(*declarations, file);
            } else if (const Element* colour = library_.find(name.text, name.file, isPaletteColour)) {
                // A colour used as a class fills with its gradient and draws lines in its "-line"
                // shade.
                to.attributes["fill"] = "url(" + resourceFor(*colour, context) + ")";
                to.attributes["stroke"] = hexOf(shadeOf(*colour, "-line"));
            } else {
                from.fail(fmt::format("\"{}\" is neither a colour of the palette nor a class", name.text));
            }
        }
        declare(from.attributes, from.place.file);
        declare(parseDeclarations(from.get("style")), from.place.file);
    }

    // The use becomes a group around a copy of the part. Its x and y are applied inside its own
    // transform, as SVG demands.
    void copyUsed(const Element& use, Element& to, const Context& context) {
        const Element& part = findPart(use, context);
        to.tag = "g";
        to.transform *= translation({use.number("x"), use.number("y")});
        for (const char* name : {"href", "x", "y", "width", "height"}) to.attributes.erase(name);
        Context inside = context;
        // Marks survive only if every use on the way down has data-marks.
        inside.keepsMarks = context.keepsMarks && use.has("data-marks");
        Element& used = to.addChild();
        copy(part, used, inside);
        // Lets a part that is hidden where it is defined show up where it is used.
        used.attributes.erase("display");
        // A paint set on the use would lose to one on the part, so the part's is removed and it
        // inherits the new one. Elements deeper inside keep their own paints.
        for (const char* paint : {"fill", "stroke"})
            if (to.has(paint)) used.attributes.erase(paint);
    }

    const Element& findPart(const Element& use, const Context& context) {
        // A group may bear the name of the common part that it uses.
        const auto isPart = [this](const Element& e) {
            return !e.isResource() && !std::ranges::count(open_, &e);
        };
        // The first character, the "#" of the reference, is dropped.
        const Name plain{use.require("href").substr(1), use.place.file};
        // The swapped name is tried first. If it names no part, as when a swap is meant for a
        // colour, the plain name still counts.
        for (const Name& name : {swapped(plain, context), plain})
            if (const Element* part = library_.find(name.text, name.file, isPart)) return *part;
        use.fail(fmt::format("there is no part \"{}\" to use here", use.get("href")));
    }

    Context contextInside(const Element& element, Context context) {
        for (const std::string& id : split(element.get("data-hide"))) context.hidden.insert(id);
        std::vector<std::pair<std::string, Name>> swaps;
        for (const std::string& swap : split(element.get("data-swap"))) {
            const auto halves = split(swap, ":");
            if (halves.size() != 2) element.fail("data-swap takes pairs such as rose:sky, not " + swap);
            swaps.push_back({halves[0], {halves[1], element.place.file}});
        }
        // An empty entry ends each element's swaps, of which only one may apply.
        swaps.emplace_back();
        // Put in front, so that inner swaps run first and an outer element can swap what they
        // produced.
        context.swaps.insert(context.swaps.begin(), swaps.begin(), swaps.end());
        return context;
    }

    // Applies at most one swap for each element, from the inside out. With "rose:sky sky:mint" on
    // one element, rose becomes sky and stops there; with sky:mint on an outer element, it goes on
    // to mint.
    static Name swapped(Name name, const Context& context) {
        bool done = false;
        for (const auto& [old, replacement] : context.swaps) {
            if (old.empty()) done = false;
            if (done || old.empty()) continue;
            const auto [base, shade] = splitShade(name.text);
            if (old != name.text && old != base) continue;
            // A swap of the base name carries the shade over: under rose:sky, "rose-dark" becomes
            // "sky-dark". The shade is dropped when the swap names it in full, as in
            // rose-dark:sky, or when the replacement is a "#" colour, which has no shades.
            const bool keepsShade = old != name.text && !replacement.text.starts_with('#');
            name = {replacement.text + (keepsShade ? shade : ""), replacement.file};
            done = true;
        }
        return name;
    }

    static std::string hexOf(Colour colour) { return "#" + colourDigits(colour).substr(0, 6); }

    std::string resolvedValue(const std::string& attribute, const Name& value, const Element& at,
                              const Context& context) {
        const std::string& text = value.text;
        // Turns "url(#glow)" into something like "url(#r3)", copying the resource if need be.
        if (text.starts_with("url(#"))
            return "url(" + reference({text.substr(5, text.find(')') - 5), value.file}, at, context) + ")";
        // One gradient may build on another through href. On other elements, href is left as it
        // is.
        if (attribute == "href" && at.isResource())
            return reference({text.substr(1), value.file}, at, context);
        if (kPaints.contains(attribute)) return flatColour(value, at, context);
        if (!kColourSettings.contains(attribute)) return text;
        // In "rose 2" only "rose" is resolved, and " 2" is put back behind it.
        const size_t end = std::min(text.find(' '), text.size());
        return flatColour({text.substr(0, end), value.file}, at, context) + text.substr(end);
    }

    std::string flatColour(const Name& value, const Element& at, const Context& context) {
        const Name name = swapped(value, context);
        // These need no palette: none, the rgb forms and whatever parseColour understands.
        if (name.text == "none" || name.text.starts_with("rgb") || parseColour(name.text)) return name.text;
        const auto [base, shade] = splitShade(name.text);
        if (const Element* colour = library_.find(base, name.file, isPaletteColour))
            return hexOf(shadeOf(*colour, shade));
        // A word of letters alone passes as a colour name known to SVG. A misspelt shade such as
        // "rose-drak" is caught by its hyphen.
        if (!std::ranges::all_of(name.text, [](unsigned char c) { return std::isalpha(c); }))
            at.fail(fmt::format("\"{}\" is no colour", name.text));
        return name.text;
    }

    std::string reference(const Name& plain, const Element& at, const Context& context) {
        // A resource never finds itself, so it can refer to another one of the same name.
        const auto isResource = [&](const Element& e) { return e.isResource() && &e != &at; };
        for (const Name& name : {swapped(plain, context), plain})
            if (const Element* found = library_.find(name.text, name.file, isResource))
                return resourceFor(*found, context);
        at.fail(fmt::format("there is no gradient, pattern, clip path, mask or filter \"#{}\"", plain.text));
    }

    // Swaps reach into resources, so each set of swaps has copies of its own.
    std::string resourceFor(const Element& original, Context context) {
        std::string variant;
        for (const auto& [old, name] : context.swaps)
            variant += old + ':' + name.text + ':' + name.file + ' ';
        // The key joins the original with the swaps in force, so uses under equal swaps share one
        // copy. The name is set before the copying starts; a reference back to this resource then
        // finds the name and does not copy it again. The entry stays valid while nested resources
        // are added, as a std::map does not move its elements.
        const auto [entry, isNew] = resourceNames_.try_emplace({&original, variant});
        if (!isNew) return entry->second;
        // The number is the index at which the resource is pushed below, which is how resource()
        // finds it again.
        entry->second = fmt::format("{}{}", kResourcePrefix, drawing_.resourcesByNumber_.size());
        Element& resource = drawing_.resources_.addChild();
        drawing_.resourcesByNumber_.push_back(&resource);

        // A group may well be clipped by a shape that it holds.
        const auto open = std::exchange(open_, {});
        context.keepsMarks = false;
        // Hidden ids are not part of the key, so they must not affect a copy that other elements
        // may share.
        context.hidden.clear();
        copy(original, resource, context);
        open_ = open;
        // The original id was dropped with the other marks; this is the new name without its "#".
        resource.attributes["id"] = entry->second.substr(1);
        if (resource.tag == "clipPath") {
            std::list<Element> shapes;
            collectShapes(resource, Matrix(1), resource, shapes);
            resource.children.swap(shapes);
        }
        return entry->second;
    }

    void findBoxSources(const Element& top) {
        const auto named = drawing_.root_.findAll("id");
        for (const Element* element : top.findAll("data-box")) {
            const std::string reference = element->get("data-box");
            // Only references to an element matter here, and each is settled once.
            if (!reference.starts_with('#') || drawing_.boxSources_.contains(reference)) continue;
            const std::string id = reference.substr(1);
            const auto own = std::ranges::find(named, id, [](const Element* e) { return e->get("id"); });
            if (own != named.end()) {
                drawing_.boxSources_[reference] = *own;
                continue;
            }
            // The id is not in the drawing, so it is looked up from the element's file and copied
            // among the outsiders. It stands under copies of its ancestors, because their
            // transforms and inherited attributes can change its box.
            const Element* original =
                library_.find(id, element->place.file, [](const Element& e) { return !e.isResource(); });
            if (!original || !original->parent) element->fail("there is no element " + reference);
            Element& outsider = copyAncestors(*original->parent).addChild();
            copy(*original, outsider, {});
            // Recorded before the recursion, so two outsiders that refer to each other do not
            // loop.
            drawing_.boxSources_[reference] = &outsider;
            findBoxSources(outsider);
        }
    }

    // Rebuilds the chain from the top of the file down, without siblings. The topmost copy gets
    // the same defaults as the drawing's root, so inherited values such as the stroke width agree.
    Element& copyAncestors(const Element& element) {
        Element& result = (element.parent ? copyAncestors(*element.parent) : drawing_.outsiders_).addChild();
        copyOwn(element, result, {});
        if (!element.parent) result.attributes.insert(kRootDefaults.begin(), kRootDefaults.end());
        return result;
    }

    Library library_;
    Drawing& drawing_;
    // The originals now being copied, outermost first.
    std::vector<const Element*> open_;
    // From an original and its swaps to the name of the copy, such as "#r0".
    std::map<std::pair<const Element*, std::string>, std::string> resourceNames_;
};

Drawing::Drawing(const Sources& sources, const std::string& file) {
    // The resolver and its library last only for this call; what they made stays in the drawing.
    Resolver(sources, *this).resolve(file);
}

Box Drawing::viewBox() const {
    const auto n = root_.numbers("viewBox", 4, 4);
    return Box::at({n[0], n[1]}, {n[2], n[3]});
}

// Takes both "url(#r3)" and "#r3", as stoul stops at the bracket. Other values, such as "none" or
// "#ffffff", give null.
const Element* Drawing::resource(const std::string& reference) const {
    const size_t start = reference.starts_with("url(") ? 4 : 0;
    if (reference.compare(start, kResourcePrefix.size(), kResourcePrefix) != 0) return nullptr;
    return resourcesByNumber_.at(std::stoul(reference.substr(start + kResourcePrefix.size())));
}

// Resources and outsiders are included, since a change in a gradient or a borrowed box need not
// show in the root.
std::string Drawing::fingerprint() const {
    std::string text;
    for (const Element* part : {&root_, &resources_, &outsiders_}) describe(*part, text);
    return text;
}

} // namespace kovra::baker
