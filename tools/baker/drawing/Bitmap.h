// Pixels to draw into with cairo. Copies share them.
#pragma once

#include "baker/drawing/Geometry.h"

#include <cairo.h>

#include <memory>
#include <span>

namespace kovra::baker {

class Bitmap {
public:
    // Transparent.
    explicit Bitmap(glm::ivec2 size);
    Bitmap() : Bitmap(glm::ivec2(1)) {}
    static Bitmap load(const std::string& file);

    glm::ivec2 size() const;
    cairo_surface_t* surface() const { return surface_.get(); }
    // Premultiplied ARGB, row by row from the top.
    std::span<uint32_t> pixels() const;

    // The box round every pixel that shows; empty when none does.
    Box ink() const;
    Bitmap cropped(const Box& box) const;
    // PNG, or JPEG when the name ends in .jpg.
    std::string encodedFor(const std::string& name) const;

private:
    std::shared_ptr<cairo_surface_t> surface_;
};

// A cairo context on a bitmap.
class Canvas {
public:
    explicit Canvas(const Bitmap& bitmap) : context_(cairo_create(bitmap.surface()), cairo_destroy) {}

    operator cairo_t*() const { return context_.get(); }
    void setTransform(const Matrix& matrix);
    void setColour(Colour colour);
    void draw(const Bitmap& bitmap, Point corner = {}, double opacity = 1);
    void fill(const Box& box, Colour colour);

private:
    std::shared_ptr<cairo_t> context_;
};

} // namespace kovra::baker
