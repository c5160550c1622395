/*
 * Plans one job for each drawing source and holds the steps that job runs. The root's marks choose
 * whether a layout or a skeleton is baked first; then the steps in kSteps run on any drawing, and
 * each finds its own marks. Everything works on one Drawing that is read once and never changed.
 */
#include "baker/core/Files.h"
#include "baker/core/Parallel.h"
#include "baker/drawing/Picture.h"
#include "baker/kinds/Kinds.h"

namespace kovra::baker {

namespace {

// Raise one when the code makes something else of the same source; pictures are part of all three.
constexpr int kPictureVersion = 1;
constexpr int kLayoutVersion = 1;
constexpr int kSkeletonVersion = 3;

constexpr void (*kSteps[])(const Drawing&, Output&) = {bakePictures, bakeFonts, bakeRoutes, bakePhysics};

bool isNode(const Element& element) {
    return std::ranges::any_of(nodeMarks(), [&](const auto& mark) { return element.has(mark); });
}

} // namespace

std::vector<Job> planDrawing(const Sources& sources, const std::string& source) {
    const auto drawing = std::make_shared<const Drawing>(sources, source);
    const bool isLayout = drawing->root().has("data-layout"),
               isSkeleton = drawing->root().has("data-skeleton");
    const Animations animations =
        isLayout || isSkeleton ? readAnimations(sources, withoutExtension(source) + ".toml") : Animations{};
    const int version = isLayout ? kLayoutVersion : isSkeleton ? kSkeletonVersion : 0;
    // The text starts "1 1" for a layout, "1 3" for a skeleton alone and "1 0" for neither, so
    // raising a version changes it. The work captures by copy, and its shared pointer keeps the
    // drawing alive after this function returns.
    return {{"", fmt::format("{} {} {}{}", kPictureVersion, version, drawing->fingerprint(), animations.text),
             [=](Output& output) {
                 if (isLayout) bakeLayout(*drawing, animations, output);
                 if (isSkeleton) bakeSkeleton(*drawing, animations, output);
                 for (const auto step : kSteps) step(*drawing, output);
             }}};
}

void bakePictures(const Drawing& drawing, Output& output) {
    auto elements = drawing.root().findAll("data-picture");
    // Nodes of a layout are left to the layout builder, which uses data-picture as the path of the
    // pictures it cuts; here they would be written a second time.
    if (drawing.root().has("data-layout"))
        std::erase_if(elements, [](const Element* e) { return isNode(*e); });
    parallelFor(elements.size(), [&](size_t i) {
        const Element& element = *elements[i];
        const Picture picture = cutPicture(drawing, element);
        if (picture.box.isEmpty()) element.fail("this picture shows nothing and has no data-box");
        writePicture(element, element.assetPath(element.get("data-picture")), picture.bitmap, output);
    });
}

void writePicture(const Element& element, const std::string& path, const Bitmap& bitmap, Output& output) {
    try {
        output.write(path, bitmap.encodedFor(path));
    } catch (const std::runtime_error& error) {
        element.fail(error.what());
    }
}

} // namespace kovra::baker
