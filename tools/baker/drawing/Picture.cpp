/*
 * Works out which part of a drawing a picture covers and at what scale, and draws it. cutPicture
 * builds a Cutter, which gathers the settings that apply to the element and then chooses the box:
 * one to fit, a stated one, one of a given size, or the ink itself. Finding the ink means drawing
 * the element and measuring the pixels, so some pictures are drawn twice. A box may be borrowed
 * from another element, which can lead back into cutPicture for that one.
 */
#include "baker/drawing/Picture.h"

#include "baker/core/Parallel.h"
#include "baker/drawing/Render.h"

#include <numbers>

namespace kovra::baker {

namespace {

constexpr double kLongestSide = 8192;
// Ink that is to be fitted into a size is measured at least this many pixels across.
constexpr double kMeasuringSide = 400;
constexpr int kLongestBoxChain = 20;

// The element whose attribute applies: plain groups hand picture settings down, marked elements keep theirs.
// The attachments of a slot share the slot's, and the root's zoom holds for everything.
const Element* holderOf(const Element& element, std::string_view name) {
    if (name == "data-zoom") return element.nearest(name);
    const Element* slot = element.has("data-picture") ? nullptr : element.nearest("data-slot");
    for (const Element* e = &element; e; e = e->parent) {
        // The climb ends at the first marked ancestor outside the element's own slot, so a picture
        // inside another takes no settings from it.
        const bool hands = e == &element || !e->isMarked() || (slot && e->nearest("data-slot") == slot);
        if (hands && e->has(name)) return e;
        if (!hands) break;
    }
    return nullptr;
}

double numberSetting(const Element& element, std::string_view name, double fallback) {
    const Element* holder = holderOf(element, name);
    return holder ? holder->number(name) : fallback;
}

// A rect without paint serves as a box. Its fill may be inherited, but only its own stroke counts,
// so a stroked group leaves it a box.
bool isBareRect(const Element& element) {
    return element.tag == "rect" && element.inherited("fill", "none") == "none" &&
           element.get("stroke", "none") == "none";
}

// Paints the colour through the shape's alpha, so the shape's own colours vanish and the opacities
// multiply: 0.5 under 0.4 gives 0.2.
Bitmap silhouette(const Bitmap& shape, Colour colour) {
    const Bitmap result(shape.size());
    Canvas canvas(result);
    canvas.setColour(colour);
    cairo_mask_surface(canvas, shape.surface(), 0, 0);
    return result;
}

Bitmap outlined(const Bitmap& picture, Colour colour, double width) {
    constexpr int kDirections = 24;
    const Bitmap spread(picture.size());
    Canvas canvas(spread);
    for (int i = 0; i < kDirections; ++i) {
        const double angle = 2 * std::numbers::pi * i / kDirections;
        // The inner ring fills the gap that thin strokes would leave between the picture and the
        // outer ring.
        for (const double distance : {width, width / 2})
            canvas.draw(picture, Point(std::cos(angle), std::sin(angle)) * distance);
    }
    const Bitmap result = silhouette(spread, colour);
    Canvas(result).draw(picture);
    return result;
}

class Cutter {
public:
    Cutter(const Drawing& drawing, const Element& element)
        : drawing_(drawing), element_(element), zoom_(numberSetting(element, "data-zoom", 1)),
          pad_(numberSetting(element, "data-pad", 0)) {
        if (zoom_ <= 0) element.fail("data-zoom must be above 0");
        if (const Element* holder = holderOf(element, "data-outline"))
            std::tie(outlineColour_, outlineWidth_) = holder->colourAndNumber("data-outline", 4);
    }

    Picture cut() const {
        const std::optional<Box> stated = statedBox(drawing_, element_);
        // A fit comes first and takes a stated box as the thing to be fitted. A stated box on its
        // own leaves data-size and data-pad unused.
        if (const Element* holder = holderOf(element_, "data-fit"))
            return fitted(holder->pair("data-fit"), stated);
        if (stated) return draw(*stated, zoom_);
        const Picture whole = inkAt(zoom_);
        const Element* sized = holderOf(element_, "data-size");
        // With nothing drawn there is no centre of ink, so the element's origin stands in.
        if (sized && whole.box.isEmpty())
            return draw(Box::around(element_.origin(), sized->pair("data-size")), zoom_);
        if (sized) return draw(Box::around(whole.box.centre(), sized->pair("data-size")), zoom_);
        return pad_ == 0 || whole.box.isEmpty() ? whole : draw(whole.box.grown(Point(pad_)), zoom_);
    }

private:
    Picture draw(const Box& box, double zoom) const {
        const Point pixels = glm::max(glm::round(box.size() * zoom), 1.0);
        if (std::max(pixels.x, pixels.y) > kLongestSide)
            element_.fail(
                fmt::format("this picture would be {} x {} pixels; give it a data-box", pixels.x, pixels.y));
        if (isBareRect(element_) || reachOf(drawing_, element_).isEmpty()) return {Bitmap(pixels), box};
        Bitmap bitmap = render(drawing_, element_, box, pixels);
        if (outlineWidth_ > 0) bitmap = outlined(bitmap, outlineColour_, outlineWidth_ * zoom);
        // Comes after the outline, so that the silhouette takes it in and recolours it too.
        if (const Element* holder = holderOf(element_, "data-silhouette")) {
            const auto [colour, opacity] = holder->colourAndNumber("data-silhouette", 1);
            bitmap = silhouette(bitmap, {glm::dvec3(colour), opacity});
        }
        return {bitmap, box};
    }

    // Pixels count from the element's own origin, so that copies of one thing come out alike.
    Picture inkAt(double zoom) const {
        // The outline lies outside the shape and would be cut off at the edge without this margin.
        const Box reach = reachOf(drawing_, element_).grown(Point(outlineWidth_ + 1 / zoom));
        if (reach.isEmpty()) return {};
        const Point origin = element_.origin();
        // Widened to whole pixels: at zoom 2 with the origin at 0, a reach from 3.3 to 7.1 becomes
        // 3 to 7.5, exactly 9 pixels, so draw has nothing to round.
        const Box grid{origin + glm::floor((reach.low - origin) * zoom) / zoom,
                       origin + glm::ceil((reach.high - origin) * zoom) / zoom};
        const Bitmap bitmap = draw(grid, zoom).bitmap;
        const Box ink = bitmap.ink();
        if (ink.isEmpty()) return {};
        return {bitmap.cropped(ink), {grid.low + ink.low / zoom, grid.low + ink.high / zoom}};
    }

    Picture fitted(Point size, const std::optional<Box>& stated) const {
        const Box reach = reachOf(drawing_, element_);
        // A stated box counts as the ink; otherwise the element is measured at a zoom that makes
        // the diagonal of its reach 400 pixels.
        const Box ink = stated            ? *stated
                        : reach.isEmpty() ? reach
                                          : inkAt(kMeasuringSide / glm::length(reach.size())).box;
        if (ink.isEmpty()) element_.fail("there is nothing here to fit");
        // For a size of 100 x 100, a pad of 10 and ink of 40 x 20 the scales are 2 and 4. The
        // smaller is taken, so 50 x 50 units around the ink fill the picture, while the returned
        // box is 100 x 100.
        const Point scales = (size - 2 * pad_) / ink.size();
        const double scale = std::min(scales.x, scales.y);
        return {draw(Box::around(ink.centre(), size / scale), scale * zoom_).bitmap,
                Box::around(ink.centre(), size)};
    }

    const Drawing& drawing_;
    const Element& element_;
    const double zoom_, pad_;
    Colour outlineColour_{};
    double outlineWidth_ = 0;
};

Box borrowedBox(const Drawing& drawing, const Element& borrower, const std::string& reference) {
    const Element* source = &drawing.boxSource(reference);
    // A ring of references would never end, so a chain beyond the limit is taken for one.
    for (int links = 0; source->get("data-box").starts_with('#'); ++links) {
        if (links == kLongestBoxChain) borrower.fail("these boxes refer to each other");
        source = &drawing.boxSource(source->get("data-box"));
    }
    // A rect without a data-box lends its geometry even when painted. Otherwise a stated box is
    // used, and failing that the source is cut to find its box.
    if (source->tag == "rect" && !source->has("data-box")) return rectBox(*source);
    if (const auto box = statedBox(drawing, *source)) return *box;
    const Box box = cutPicture(drawing, *source).box;
    if (box.isEmpty()) borrower.fail(reference + " draws nothing and has no box");
    return box;
}

} // namespace

Box rectBox(const Element& rect) {
    return Box::at({rect.number("x"), rect.number("y")}, {rect.number("width"), rect.number("height")})
        .transformed(rect.toDrawing());
}

std::optional<Box> statedBox(const Drawing& drawing, const Element& element) {
    const Element* holder = holderOf(element, "data-box");
    // A rect without paint is its own box, ahead of any box handed down by a group.
    if (holder != &element && isBareRect(element)) return rectBox(element);
    if (!holder || holder->get("data-box") == "auto") return std::nullopt;
    const std::string value = holder->get("data-box");
    if (value.starts_with('#')) {
        // A group may hand down the box of one of its own pictures.
        const bool isOwn = &drawing.boxSource(value) == &element && holder != &element;
        // Borrowing from itself would come back here without end; with no stated box the element
        // is measured by its ink instead.
        return isOwn ? std::nullopt : std::optional(borrowedBox(drawing, element, value));
    }
    const auto n = holder->numbers("data-box", 4, 4);
    // A slot's numbers are in the slot's coordinates, whichever attachment asks; those from a
    // plain group are read in the coordinates of the element that takes them.
    const Element& frame = holder->has("data-slot") ? *holder : element;
    return Box::at({n[0], n[1]}, {n[2], n[3]}).transformed(frame.toDrawing());
}

Picture cutPicture(const Drawing& drawing, const Element& element) {
    return Cutter(drawing, element).cut();
}

std::map<const Element*, Picture> cutPictures(const Drawing& drawing,
                                              const std::vector<const Element*>& elements) {
    std::map<const Element*, Picture> pictures;
    // Entries are made up front so that the map itself stays unchanged while the tasks fill them.
    // An element must not be listed twice, or two tasks would write one entry.
    for (const Element* element : elements) pictures[element];
    parallelFor(elements.size(),
                [&](size_t i) { pictures.at(elements[i]) = cutPicture(drawing, *elements[i]); });
    return pictures;
}

} // namespace kovra::baker
