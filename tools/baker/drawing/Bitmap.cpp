/*
 * Moves pictures between gdk-pixbuf, which reads and encodes files, and cairo, which draws. cairo
 * keeps colours multiplied by alpha in 32-bit words, while gdk-pixbuf keeps them unmultiplied in
 * single bytes, so load multiplies and toPixbuf divides. A Bitmap is a handle to a shared surface,
 * which is why even a const one can be drawn on.
 */
#include "baker/drawing/Bitmap.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <stdexcept>

namespace kovra::baker {

namespace {

using Pixbuf = std::unique_ptr<GdkPixbuf, decltype(&g_object_unref)>;

// Fainter pixels than this do not count as ink.
constexpr uint32_t kLeastAlpha = 2;

// Divides the colours by alpha, with rounding: at alpha 128 a stored 64 becomes (64 * 255 + 64) /
// 128 = 128. The cap covers a stored colour greater than its alpha. Alpha 0 cannot be divided by
// and 255 would change nothing, so both are copied as they are.
Pixbuf toPixbuf(const Bitmap& bitmap, bool withAlpha) {
    const glm::ivec2 size = bitmap.size();
    Pixbuf pixbuf(gdk_pixbuf_new(GDK_COLORSPACE_RGB, withAlpha, 8, size.x, size.y), g_object_unref);
    const uint32_t* from = bitmap.pixels().data();
    for (int y = 0; y < size.y; ++y) {
        // Rows of a pixbuf may be padded, so each is found by the row stride. cairo's rows of
        // 32-bit pixels have no padding and are walked straight through.
        guchar* to = gdk_pixbuf_get_pixels(pixbuf.get()) + y * gdk_pixbuf_get_rowstride(pixbuf.get());
        for (int x = 0; x < size.x; ++x, ++from) {
            const uint32_t alpha = *from >> 24;
            // The shifts 16, 8 and 0 pick red, green and blue, the order of bytes in a pixbuf.
            for (int shift = 16; shift >= 0; shift -= 8) {
                const uint32_t value = *from >> shift & 255;
                *to++ =
                    alpha == 0 || alpha == 255 ? value : std::min(255u, (value * 255 + alpha / 2) / alpha);
            }
            if (withAlpha) *to++ = alpha;
        }
    }
    return pixbuf;
}

} // namespace

// A side below 1 is raised to 1, so size() can be larger than what was asked for.
Bitmap::Bitmap(glm::ivec2 size)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, size.x), std::max(1, size.y)),
               cairo_surface_destroy) {
    // cairo reports a failure through the surface's status, not by a null pointer.
    if (cairo_surface_status(surface()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("a picture is too large");
}

Bitmap Bitmap::load(const std::string& file) {
    const Pixbuf pixbuf(gdk_pixbuf_new_from_file(file.c_str(), nullptr), g_object_unref);
    if (!pixbuf) throw std::runtime_error("cannot read the picture " + file);
    const Bitmap bitmap(glm::ivec2{gdk_pixbuf_get_width(pixbuf.get()), gdk_pixbuf_get_height(pixbuf.get())});
    const int channels = gdk_pixbuf_get_n_channels(pixbuf.get());
    const glm::ivec2 size = bitmap.size();
    uint32_t* to = bitmap.pixels().data();
    for (int y = 0; y < size.y; ++y) {
        const guchar* from = gdk_pixbuf_get_pixels(pixbuf.get()) + y * gdk_pixbuf_get_rowstride(pixbuf.get());
        for (int x = 0; x < size.x; ++x, from += channels) {
            // Three channels mean an opaque picture. Products are rounded down: 200 at alpha 128
            // is stored as 100.
            const uint32_t alpha = channels == 4 ? from[3] : 255;
            *to++ = alpha << 24 | from[0] * alpha / 255 << 16 | from[1] * alpha / 255 << 8 |
                    from[2] * alpha / 255;
        }
    }
    // cairo has to be told of pixels changed without it, or it may go on using what it had cached.
    cairo_surface_mark_dirty(bitmap.surface());
    return bitmap;
}

glm::ivec2 Bitmap::size() const {
    return {cairo_image_surface_get_width(surface()), cairo_image_surface_get_height(surface())};
}

std::span<uint32_t> Bitmap::pixels() const {
    // Finishes pending drawing, so that the memory is up to date. Whoever writes through the span
    // must mark the surface dirty afterwards, as load does.
    cairo_surface_flush(surface());
    return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface())),
            size_t(size().x) * size().y};
}

Box Bitmap::ink() const {
    const auto shows = [](uint32_t pixel) { return pixel >> 24 >= kLeastAlpha; };
    const auto all = pixels();
    const glm::ivec2 extent = size();
    Box box;
    for (int y = 0; y < extent.y; ++y) {
        const auto row = all.subspan(size_t(y) * extent.x, extent.x);
        const auto first = std::find_if(row.begin(), row.end(), shows);
        if (first == row.end()) continue;
        // Searching from the right and measuring from rend gives one past the last pixel that
        // shows: ink in columns 3 to 5 spans 3 to 6, just as the row spans y to y + 1.
        const auto last = std::find_if(row.rbegin(), row.rend(), shows);
        box.include(Box{Point(first - row.begin(), y), Point(row.rend() - last, y + 1)});
    }
    return box;
}

// The result has pixels of its own. Where the box reaches beyond this bitmap, they stay
// transparent.
Bitmap Bitmap::cropped(const Box& box) const {
    const Bitmap result(glm::round(box.size()));
    Canvas(result).draw(*this, -box.low);
    return result;
}

std::string Bitmap::encodedFor(const std::string& name) const {
    const bool isJpeg = name.ends_with(".jpg");
    // JPEG has no alpha, and a PNG in which every pixel is opaque is written without it.
    const bool opaque =
        isJpeg || std::ranges::all_of(pixels(), [](uint32_t pixel) { return pixel >> 24 == 255; });
    gchar* bytes = nullptr;
    gsize count = 0;
    if (!gdk_pixbuf_save_to_buffer(toPixbuf(*this, !opaque).get(), &bytes, &count, isJpeg ? "jpeg" : "png",
                                   nullptr, isJpeg ? "quality" : "compression", isJpeg ? "95" : "2", nullptr))
        throw std::runtime_error("cannot encode " + name);
    std::string result(bytes, count);
    // The buffer was allocated by gdk-pixbuf and is ours to free once it has been copied.
    g_free(bytes);
    return result;
}

void Canvas::setTransform(const Matrix& m) {
    // cairo lists a matrix column by column, as glm stores it: the two axes, then the shift. This
    // replaces the current matrix and does not add to it.
    const cairo_matrix_t matrix{m[0].x, m[0].y, m[1].x, m[1].y, m[2].x, m[2].y};
    cairo_set_matrix(*this, &matrix);
}

void Canvas::setColour(Colour colour) {
    cairo_set_source_rgba(*this, colour.r, colour.g, colour.b, colour.a);
}

void Canvas::draw(const Bitmap& bitmap, Point corner, double opacity) {
    // The corner is measured under the current transform. The bitmap stays on as the context's
    // source, so set a colour before filling or stroking anything else.
    cairo_set_source_surface(*this, bitmap.surface(), corner.x, corner.y);
    cairo_paint_with_alpha(*this, opacity);
}

void Canvas::fill(const Box& box, Colour colour) {
    setColour(colour);
    cairo_rectangle(*this, box.low.x, box.low.y, box.size().x, box.size().y);
    cairo_fill(*this);
}

} // namespace kovra::baker
