// One element of an SVG drawing. A "mark" is a data- attribute that makes the element something of its own: a
// picture, a node, a slot and so on. Readers of attributes report a wrong value at the element's line.
#pragma once

#include "baker/core/Job.h"
#include "baker/drawing/Geometry.h"

#include <list>

namespace kovra::baker {

struct Element {
    // Character data is a child without a tag.
    std::string tag;
    std::string text;
    std::map<std::string, std::string, std::less<>> attributes;
    Matrix transform{1};
    Place place;
    const Element* parent = nullptr;
    std::list<Element> children;

    Element() = default;
    Element(const Element&) = delete;
    Element& addChild();

    bool has(std::string_view name) const { return attributes.contains(name); }
    std::string get(std::string_view name, const std::string& fallback = "") const;
    std::string require(std::string_view name) const;
    double number(std::string_view name, double fallback = 0) const;
    std::vector<double> numbers(std::string_view name, size_t fewest, size_t most) const;
    // One number stands for both.
    Point pair(std::string_view name, Point fallback = {}) const;
    // A colour, perhaps followed by a number.
    std::pair<Colour, double> colourAndNumber(std::string_view name, double fallback) const;

    // This element or its nearest ancestor with the attribute.
    const Element* nearest(std::string_view name) const;
    std::string inherited(std::string_view name, const std::string& fallback = "") const;
    // Where an asset that this element names lies in the assets folder.
    std::string assetPath(const std::string& name, const std::string& extension = ".png") const;

    bool isMarked() const;
    bool isShape() const;
    // Gradients, clip paths and the like, which are drawn only through a reference.
    bool isResource() const;

    // From the element's own coordinates to those of the drawing.
    Matrix toDrawing() const;
    Point origin() const { return apply(toDrawing(), {}); }

    // This element and all below it that have the attribute, in file order.
    std::vector<const Element*> findAll(std::string_view name) const;

    [[noreturn]] void fail(const std::string& reason) const { throw SourceError(place, reason); }
};

// The marks that make an element a node of a layout.
const std::vector<std::string>& nodeMarks();
bool isKnownDataAttribute(const std::string& name);

// Fills the root from the text of an SVG file.
void parseSvg(const std::string& text, const std::string& file, Element& root);

} // namespace kovra::baker
