/*
 * Converts between PNG or JPEG bytes and rows of RGBA pixels, using SDL surfaces in memory.
 * Loading passes the file's bytes through `decode` and `toImage`, which settles the pixel format
 * and the alpha; saving wraps the pixels in a surface and passes it to `encode`. The content
 * decides the format when reading, the file name when writing. Failures come back as empty results
 * or false.
 */
#include "engine/render/Image.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/render/Material.h"
#include "engine/render/Surface.h"

#include <SDL_image.h>
#include <algorithm>
#include <cstring>
#include <mutex>

namespace kovra {
namespace {

constexpr int jpegQuality = 90;

// The library starts its codecs on first use, which is not safe on two threads at once.
void startCodecs() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

Surface decode(const std::string& bytes) {
    startCodecs();
    // The stream reads from `bytes` without copying them, and closes on every return. The format
    // tests put its position back, so the loaders start at the first byte.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!stream) return nullptr;
    if (IMG_isPNG(stream.get())) return Surface(IMG_LoadPNG_RW(stream.get()));
    if (IMG_isJPG(stream.get())) return Surface(IMG_LoadJPG_RW(stream.get()));
    return nullptr;
}

std::optional<std::string> encode(SDL_Surface* surface, bool jpeg) {
    startCodecs();
    std::string bytes;
    // Lives on the stack, so the save calls get 0 for their free flag and leave it alone.
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of items, not bytes: 256 items of 4 bytes append 1024 and return
        // 256.
        return count;
    };
    stream.size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<std::string*>(self->hidden.unknown.data1)->size();
    };
    // Reports the end and moves nothing, so each write appends. A codec that goes back to patch
    // its header could not use this stream.
    stream.seek = [](SDL_RWops* self, Sint64, int) { return self->size(self); };
    const int result =
        jpeg ? IMG_SaveJPG_RW(surface, &stream, 0, jpegQuality) : IMG_SavePNG_RW(surface, &stream, 0);
    if (result != 0) return std::nullopt;
    return bytes;
}

bool namesJpeg(const std::string& path) {
    // A path without a dot gives `npos`, which is cut to the length and leaves an empty extension,
    // so it is saved as PNG.
    const std::string extension = path.substr(std::min(path.rfind('.'), path.size()));
    return SDL_strcasecmp(extension.c_str(), ".jpg") == 0 || SDL_strcasecmp(extension.c_str(), ".jpeg") == 0;
}

} // namespace

std::optional<Image> toImage(Surface surface, Image::Alpha alpha) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    // Also catches a failed conversion, which leaves the surface null.
    if (!surface || surface->w < 1 || surface->h < 1) return std::nullopt;

    Image image(surface->w, surface->h, {}, alpha);
    // Rows are copied one at a time because `pitch` may include padding after the pixels.
    const auto* row = static_cast<const char*>(surface->pixels);
    for (int y = 0; y < image.height(); ++y, row += surface->pitch)
        std::memcpy(&image.at(0, y), row, image.width() * sizeof(Rgba));
    if (image.isPremultiplied())
        for (Rgba& pixel : image.pixels())
            if (pixel.a != 255) pixel = premultiply(pixel.rgb(), pixel.a);
    return image;
}

// Negative sides become 0. The product is taken in `size_t`, as 50,000 by 50,000 would overflow an
// int.
Image::Image(int width, int height, Rgba fill, Alpha alpha)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), alpha_(alpha),
      pixels_(static_cast<size_t>(width_) * height_, fill) {}

std::optional<Image> Image::load(const std::string& file, Alpha alpha) {
    const std::optional<std::string> bytes = Files::read(file);
    if (!bytes) return std::nullopt;
    std::optional<Image> image = toImage(decode(*bytes), alpha);
    if (!image) reportMissing("picture", file, "not a whole PNG or JPEG");
    return image;
}

bool Image::save(const std::string& path, bool withoutAlpha) const {
    const auto bytes = encoded(path, withoutAlpha);
    return bytes && Files::write(path, *bytes);
}

std::optional<std::string> Image::encoded(const std::string& path, bool withoutAlpha) const {
    const bool jpeg = namesJpeg(path);
    // The surface borrows the pixels, so it must not outlive this image; the cast is sound because
    // encoding only reads them.
    Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels_.data()), width_, height_, 32,
                                                       width_ * sizeof(Rgba), SDL_PIXELFORMAT_RGBA32));
    if (surface && (jpeg || withoutAlpha))
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
    auto bytes = surface && !pixels_.empty() ? encode(surface.get(), jpeg) : std::nullopt;
    if (!bytes) logError("cannot encode the picture {}", path);
    return bytes;
}

void Image::flipRows() {
    // An image of width 0 can still have rows, and the loop would then address pixels that do not
    // exist. With 5 rows, 0 and 4 swap, then 1 and 3, and row 2 stays.
    if (pixels_.empty()) return;
    for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&at(0, top), &at(0, top) + width_, &at(0, bottom));
}

} // namespace kovra
