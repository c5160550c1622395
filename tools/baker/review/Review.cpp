/*
 * Draws the review pictures: a captioned grid of picture files, one posed moment, or a grid with a
 * row of frames for each animation. The grid of files loads its pictures directly, while the other
 * two build a Stage and get each pose as a flat list of pieces, back to front. extentOf measures
 * such a list in game units and drawPieces turns it into pixels. Each entry point throws when it
 * finds nothing to draw or a name matches nothing, and main reports that.
 */
#include "baker/review/Review.h"

#include "baker/core/Files.h"
#include "baker/core/Text.h"
#include "baker/review/Stage.h"

#include <fmt/core.h>

#include <algorithm>

namespace kovra::baker {

namespace {

constexpr Colour kPaper{0.72, 0.78, 0.84, 1}, kCell{0.80, 0.85, 0.90, 1}, kWriting{0.1, 0.1, 0.25, 1};
constexpr Colour kMarker{0.85, 0, 0.3, 1};
// A full caption holds two lines of text, with baselines 10 and 23 pixels below the cell; a strip
// uses half of it for one line.
constexpr int kSheetWidth = 1600, kCaption = 28, kMargin = 4;
const Box kUnitSquare{{0, 0}, {1, 1}};

Bitmap paper(Point size) {
    const Bitmap bitmap(glm::ceil(size));
    Canvas(bitmap).fill(Box::at({}, bitmap.size()), kPaper);
    return bitmap;
}

// The point is the left end of the baseline, and the size is in the canvas's current units, so
// callers reset the transform first. Showing text leaves a current point behind, which the new
// path clears before anything else is drawn.
void write(Canvas& canvas, Point at, const std::string& text, Colour colour = kWriting) {
    canvas.setColour(colour);
    cairo_set_font_size(canvas, 12);
    cairo_move_to(canvas, at.x, at.y);
    cairo_show_text(canvas, text.c_str());
    cairo_new_path(canvas);
}

// Relies on Stage adding a layout's root before its children, so that piece 0 is the root.
// Otherwise the extent is the union of the pictures, and those without ink count only when boxes
// are shown.
Box extentOf(const std::vector<Piece>& pieces, const Stage& stage, const ReviewOptions& options) {
    // A layout is seen through its root, unless that has no size or everything is asked for.
    if (const Box root = stage.isLayout() ? kUnitSquare.transformed(pieces.at(0).matrix) : Box{};
        root.size().x > 1 && !options.showsHidden)
        return root;
    Box box;
    for (const Piece& piece : pieces)
        if (piece.bitmap && (options.showsBoxes || !piece.bitmap->ink().isEmpty()))
            box.include(kUnitSquare.transformed(piece.matrix));
    // With nothing to measure, the unit square keeps the callers from dividing by a zero size.
    return box.isEmpty() ? kUnitSquare : box.grown(Point(10));
}

Bitmap drawPieces(const std::vector<Piece>& pieces, const Box& extent, double zoom, bool showsBoxes) {
    const Bitmap bitmap(glm::ceil(extent.size() * zoom));
    Canvas canvas(bitmap);
    canvas.fill(Box::at({}, bitmap.size()), kCell);
    // Game coordinates have y up and pixels have y down, hence the negative scale. The corner
    // subtracted here lands on pixel (0, 0).
    const Matrix toPixels = scaling({zoom, -zoom}) * translation(-extent.bottomLeft());
    for (const Piece& piece : pieces) {
        // Cairo refuses a matrix that can't be inverted and then ignores further drawing on that
        // context, so a piece scaled to almost nothing is skipped.
        if (!piece.bitmap || std::abs(glm::determinant(piece.matrix)) < 1e-3) continue;
        // Maps picture pixels onto the unit square with the top row at y = 1: in a 200 x 100
        // picture, pixel (0, 0) goes to (0, 1) and (200, 100) to (1, 0).
        canvas.setTransform(toPixels * piece.matrix * translation({0, 1}) *
                            scaling(flipped(1.0 / Point(piece.bitmap->size()))));
        canvas.draw(*piece.bitmap, {}, piece.opacity);
    }
    // Outlines come after all the pictures so that none is covered, and in plain pixels so that
    // lines and names keep their size at any zoom.
    canvas.setTransform(Matrix(1));
    for (const Piece& piece : pieces) {
        if (!showsBoxes || piece.name.empty()) continue;
        const Box box = kUnitSquare.transformed(toPixels * piece.matrix).grown(Point(1));
        canvas.setColour(kMarker);
        cairo_set_line_width(canvas, 1);
        cairo_rectangle(canvas, box.low.x, box.low.y, box.size().x, box.size().y);
        cairo_stroke(canvas);
        write(canvas, box.low + Point(3, 12), piece.name, kMarker);
    }
    return bitmap;
}

// Without patterns, all animations are chosen. Otherwise they follow the order of the patterns,
// and one that matches two patterns appears twice.
std::vector<std::pair<std::string, double>> chosenAnimations(const Stage& stage,
                                                             const ReviewOptions& options) {
    if (options.animations.empty()) return stage.animations();
    std::vector<std::pair<std::string, double>> chosen;
    for (const std::string& pattern : options.animations) {
        const size_t before = chosen.size();
        for (const auto& animation : stage.animations())
            if (matches(pattern, animation.first)) chosen.push_back(animation);
        if (chosen.size() == before) throw std::runtime_error("there is no animation " + pattern);
    }
    return chosen;
}

} // namespace

Bitmap contactSheet(const ReviewOptions& options) {
    std::vector<std::string> files;
    for (const std::string& file : listFiles(options.assets))
        if ((file.ends_with(".png") || file.ends_with(".jpg")) &&
            std::ranges::any_of(options.subjects,
                                [&](const auto& start) { return matches(start + "*", file); }))
            files.push_back(file);
    if (files.empty()) throw std::runtime_error("there are no baked pictures there");

    // More files give smaller cells: 25 files give 1300 / 5 = 260 pixels, 4 files are held to 320
    // and 400 files to 130.
    const int cell =
        options.cell > 0 ? options.cell : std::clamp(int(1300 / std::sqrt(files.size())), 130, 320);
    // A cell wider than the sheet would give no columns, and the row count below divides by them.
    const size_t columns = std::min<size_t>(files.size(), std::max(1, kSheetWidth / cell));
    const Point pitch(cell, cell + kCaption);
    const Bitmap sheet = paper(pitch * Point(columns, (files.size() + columns - 1) / columns));
    Canvas canvas(sheet);
    for (size_t i = 0; i < files.size(); ++i) {
        const Bitmap picture = Bitmap::load(options.assets + "/" + files[i]);
        const Point corner = pitch * Point(i % columns, i / columns), size = picture.size();
        // Pictures are shrunk to fit inside the margins but never enlarged. Rounding the corner
        // below keeps unscaled ones on whole pixels, and so sharp.
        const double zoom = std::min(1.0, (cell - 2 * kMargin) / std::max(size.x, size.y));
        canvas.setTransform(translation(glm::round(corner + (Point(cell) - size * zoom) / 2.0)) *
                            scaling(Point(zoom)));
        canvas.fill(Box::at({}, size), kCell);
        canvas.draw(picture);
        canvas.setTransform(Matrix(1));
        write(canvas, corner + Point(kMargin, cell + 10), baseName(files[i]));
        write(canvas, corner + Point(kMargin, cell + 23), fmt::format("{} x {}", size.x, size.y));
    }
    return sheet;
}

Bitmap view(const ReviewOptions& options) {
    Stage stage(options);
    // Only the first animation chosen is shown; with none asked for, the subject is posed without
    // one.
    const auto pieces =
        stage.pose(options.animations.empty() ? "" : chosenAnimations(stage, options)[0].first, options.time);
    const Box extent = extentOf(pieces, stage, options);
    const double side = std::max(extent.size().x, extent.size().y);
    // The longer side is at most doubled to approach 900 pixels, and never exceeds 1800: 100 units
    // give 200 pixels, 600 give 900, 1200 stay 1200 and 4000 give 1800.
    const double pixels =
        options.cell > 0 ? options.cell : std::clamp(side, std::min(2 * side, 900.0), 1800.0);
    return drawPieces(pieces, extent, pixels / side, options.showsBoxes);
}

Bitmap strip(const ReviewOptions& options) {
    Stage stage(options);
    const auto animations = chosenAnimations(stage, options);
    // At least two, because the times are spaced by frames - 1: five frames of a 2 second
    // animation fall at 0, 0.5, 1, 1.5 and 2, with both ends shown.
    const int frames = std::max(2, options.frames);
    std::vector<std::vector<Piece>> poses;
    Box extent;
    for (const auto& [name, length] : animations) {
        for (int i = 0; i < frames; ++i) {
            poses.push_back(stage.pose(name, length * i / (frames - 1)));
            // All poses are measured before any is drawn, so that the frames share one extent and
            // zoom and movement between them stays visible.
            extent.include(extentOf(poses.back(), stage, options));
        }
    }
    if (poses.empty()) throw std::runtime_error("there are no animations");

    const double zoom = (options.cell > 0 ? options.cell : kSheetWidth / frames) / extent.size().x;
    const Point pitch = glm::ceil(extent.size() * zoom) + Point(2, kCaption / 2 + kMargin);
    const Bitmap sheet = paper(pitch * Point(frames, animations.size()));
    Canvas canvas(sheet);
    for (size_t i = 0; i < poses.size(); ++i) {
        // Poses were stored row by row: with 8 frames, pose 10 is frame 2 of animation 1.
        const auto& [name, length] = animations[i / frames];
        const Point corner = pitch * Point(i % frames, i / frames);
        canvas.draw(drawPieces(poses[i], extent, zoom, options.showsBoxes),
                    corner + Point(0, kCaption / 2 + kMargin));
        write(canvas, corner + Point(kMargin, kCaption / 2),
              fmt::format("{} {:.2f}", name, length * double(i % frames) / (frames - 1)));
    }
    return sheet;
}

} // namespace kovra::baker
