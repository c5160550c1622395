/*
 * Estimates how far an element's ink can reach, and draws the element through librsvg. The
 * estimate walks the element and the children that belong to it, carrying a matrix into the
 * drawing's coordinates, and errs on the large side. For drawing, SvgWriter composes a small
 * document from the element's ancestors as bare groups, the element itself and the resources they
 * refer to, and render hands that to the library. Both paths leave out the same children, so the
 * box and the picture agree.
 */
#include "baker/drawing/Render.h"

#include "baker/core/Text.h"
#include "baker/drawing/Outline.h"

#include <librsvg/rsvg.h>

namespace kovra::baker {

namespace {

constexpr int kPointsPerBend = 8;
// How far a filter's region may lie outside its element, as a share of the element's size.
constexpr double kFilterReach = 0.6;

bool belongsToParent(const Element& child) {
    return !child.isMarked() && child.get("display") != "none";
}

Box textReach(const Element& text) {
    const Element* sized = text.nearest("font-size");
    const double size = sized ? sized->number("font-size") : 16;
    // The width is guessed from the number of letters, with each element nested deeper counted as
    // 20, and spread to both sides of x. "Play" at size 10 counts as 5 letters: 110 wide and 40
    // high.
    size_t letters = 1;
    for (const Element& child : text.children) letters += child.text.size() + child.children.size() * 20;
    return Box::around({text.number("x"), text.number("y")}, {2.2 * size * double(letters), 4 * size});
}

Box shapeReach(const Element& shape, const Matrix& matrix) {
    Box box;
    for (const Curve& curve : outlineOf(shape))
        for (const Point& point : pointsAlong(curve, kPointsPerBend)) box.include(apply(matrix, point));
    if (box.isEmpty()) return box;
    const Element* stroked = shape.nearest("stroke-width");
    // A stroke covers half its width on either side, but a pointed join sticks out further, so the
    // margin is twice the width unless joins are round. Width 4 at scale 2 gives 16.
    const double stroke = (stroked ? stroked->number("stroke-width") : 1) *
                          (shape.inherited("stroke-linejoin") == "round" ? 0.75 : 2);
    const double scale = std::max(glm::length(Point(matrix[0])), glm::length(Point(matrix[1])));
    // The curve bulges a little between the points taken along it.
    return box.grown(Point(stroke * scale + 0.02 * glm::length(box.size())));
}

Box reach(const Drawing& drawing, const Element& element, const Matrix& matrix) {
    Box box = element.isShape()       ? shapeReach(element, matrix)
              : element.tag == "text" ? textReach(element).transformed(matrix)
                                      : Box{};
    for (const Element& child : element.children)
        if (belongsToParent(child)) box.include(reach(drawing, child, matrix * child.transform));
    if (element.has("filter") && !box.isEmpty()) box = box.grown(box.size() * kFilterReach);
    // The clip comes after the filter, because it also cuts what the filter spreads out.
    const Element* clip = drawing.resource(element.get("clip-path"));
    // A clip with clipPathUnits may be measured in shares of the element, which is not worked out
    // here; leaving it aside can only make the box larger.
    return clip && !clip->has("clipPathUnits") ? box.within(reach(drawing, *clip, matrix * clip->transform))
                                               : box;
}

class SvgWriter {
public:
    explicit SvgWriter(const Drawing& drawing) : drawing_(drawing) {}

    // Needs a fresh writer for each document, since seen_ is not cleared.
    std::string document(const Element& element, const Box& box, glm::ivec2 pixels) {
        const Point corner = box.low, size = box.size();
        text_ = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" )"
                            R"(viewBox="{} {} {} {}" preserveAspectRatio="none">)",
                            pixels.x, pixels.y, numberText(corner.x, 6), numberText(corner.y, 6),
                            numberText(size.x, 6), numberText(size.y, 6));
        const int depth = openAncestors(element.parent);
        write(element, 1);
        for (int i = 0; i < depth; ++i) text_ += "</g>";
        text_ += "<defs>";
        // Writing a resource can put further ones on the list, so this runs until it is empty;
        // seen_ keeps each to one copy and ends circles.
        while (!wanted_.empty()) {
            const Element* resource = wanted_.back();
            wanted_.pop_back();
            write(*resource, 1);
        }
        return text_ + "</defs></svg>";
    }

private:
    int openAncestors(const Element* element) {
        if (!element) return 0;
        // The outermost ancestor is opened first, so transforms and inherited attributes nest as
        // in the drawing.
        const int depth = openAncestors(element->parent);
        text_ += "<g";
        writeAttributes(*element);
        writeNumber("opacity", element->number("opacity", 1));
        text_ += '>';
        return depth + 1;
    }

    void writeNumber(const char* name, double value) {
        if (value != 1) text_ += fmt::format(" {}=\"{}\"", name, value);
    }

    void writeAttributes(const Element& element) {
        if (element.transform != Matrix(1)) text_ += " transform=\"" + transformText(element.transform) + '"';
        for (const auto& [name, value] : element.attributes) {
            // Opacity is left to the callers, since write may fold it into another attribute.
            // Without display, a hidden element can still be drawn when it is asked for by itself.
            if (name.starts_with("data-") || name == "display" || name == "opacity") continue;
            if (name == "id" && !element.isResource()) continue;
            text_.append(" ").append(name).append("=\"").append(escapedXml(value)).append("\"");
            if (const Element* resource = drawing_.resource(value); resource && seen_.insert(resource).second)
                wanted_.push_back(resource);
        }
    }

    // The renderer gives each translucent element a surface as large as the picture. A shape with a single
    // paint looks the same, much sooner, when that paint is translucent instead.
    static const char* opacityAttribute(const Element& element) {
        // A fill-opacity or stroke-opacity already in force would clash with one written here.
        if (!element.isShape() || element.nearest("fill-opacity") || element.nearest("stroke-opacity"))
            return "opacity";
        const Element* top = &element;
        while (top->parent && !top->isResource()) top = top->parent;
        if (top->isResource()) return "opacity";
        if (element.inherited("stroke", "none") == "none") return "fill-opacity";
        // With both paints, the fill would show through a translucent stroke, so the element must
        // fade as a whole.
        return element.inherited("fill") == "none" ? "stroke-opacity" : "opacity";
    }

    void write(const Element& element, double outerOpacity) {
        if (element.tag.empty()) {
            text_ += escapedXml(element.text);
            return;
        }
        const double opacity = outerOpacity * element.number("opacity", 1);
        // A group with one child has no overlapping children, so its opacity can be multiplied
        // into the child's: 0.5 around 0.4 becomes 0.2 on the child.
        const bool handsOpacityDown = element.tag == "g" && element.children.size() == 1;
        text_ += '<' + element.tag;
        writeAttributes(element);
        if (!handsOpacityDown && opacity != 1) writeNumber(opacityAttribute(element), opacity);
        text_ += '>';
        for (const Element& child : element.children)
            if (belongsToParent(child)) write(child, handsOpacityDown ? opacity : 1);
        text_ += "</" + element.tag + '>';
    }

    const Drawing& drawing_;
    std::string text_;
    std::set<const Element*> seen_;
    std::vector<const Element*> wanted_;
};

} // namespace

Box reachOf(const Drawing& drawing, const Element& element) {
    return reach(drawing, element, element.toDrawing());
}

Bitmap render(const Drawing& drawing, const Element& element, const Box& box, glm::ivec2 pixels) {
    const std::string svg = SvgWriter(drawing).document(element, box, pixels);
    const Bitmap bitmap(pixels);
    const RsvgRectangle viewport{0, 0, double(pixels.x), double(pixels.y)};
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (handle) {
        // The temporary canvas ends with this statement, so drawing is finished before the bitmap
        // is returned.
        rsvg_handle_render_document(handle, Canvas(bitmap), &viewport, &error);
        g_object_unref(handle);
    }
    if (!error) return bitmap;
    // Copied because the error must be freed before fail, which does not return.
    const std::string reason = error->message;
    g_error_free(error);
    element.fail("cannot draw this: " + reason);
}

} // namespace kovra::baker
