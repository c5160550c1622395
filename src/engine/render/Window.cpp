#include "engine/render/Window.h"

#include "engine/base/Log.h"
#include "engine/render/Image.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <malloc.h>
#include <utility>

namespace kovra {
namespace {

constexpr std::pair<SDL_GLattr, int> contextAttributes[] = {
    {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
    {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
    {SDL_GL_CONTEXT_MINOR_VERSION, 0},
    {SDL_GL_RED_SIZE, 8},
    {SDL_GL_GREEN_SIZE, 8},
    {SDL_GL_BLUE_SIZE, 8},
    {SDL_GL_ALPHA_SIZE, 8},
    {SDL_GL_DEPTH_SIZE, 24},
    {SDL_GL_STENCIL_SIZE, 8},
};

// Without a display SDL falls back to a driver that shows nothing.
bool driverShowsNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy";
}

Uint32 windowFlags(const Window::Options& options) {
    if (options.offscreen) return SDL_WINDOW_OPENGL;
    return SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
           (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// Left to itself the allocator learns to keep picture-sized blocks, and holds some 90 MB of freed pixels.
// Every block above the software rasteriser's 64 KB working blocks, which it takes and frees several times a
// frame, is mapped on its own and given back whole when freed: decoded pixels, files read, sounds and the
// smaller textures. Kept in the heap, they leave holes among the blocks that stay, and the heap's footprint
// grows with each voyage through the homes.
void returnPicturesToTheSystem() {
#ifdef M_MMAP_THRESHOLD
    mallopt(M_MMAP_THRESHOLD, 68 * 1024);
    // The software rasteriser frees its working memory after every frame; giving that back would triple a
    // frame's cost.
    mallopt(M_TRIM_THRESHOLD, 16 * 1024 * 1024);
#endif
}

} // namespace

#ifdef __SANITIZE_ADDRESS__
// The software rasteriser's shader compiler keeps thread-local state in a block that the C library allocates
// when the first shader is compiled. When that block happens to start 16 bytes into a page, the address
// sanitizer takes the allocator's header in front of it for the C library's own, keeps a bogus range for it,
// and its leak check crashes on that range as the program ends. Not tracking such blocks loses nothing: they
// are allocations of the dynamic linker and are scanned like any other, and the program's own thread-locals
// are static.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

// Never destroyed: textures in other statics ask at exit whether it is still open.
Window& Window::instance() {
    static auto* window = new Window;
    return *window;
}

bool Window::open(const Options& options) {
    returnPicturesToTheSystem();
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (options.offscreen) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            // Nobody reads the events of an offscreen window, so a signal must not become one.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("there is no display");
    }
    if (!options.offscreen && driverShowsNothing() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        SDL_SetError("neither X11 nor Wayland answers");
        return fail("there is no display");
    }

    for (const auto& [attribute, value] : contextAttributes) SDL_GL_SetAttribute(attribute, value);
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, windowFlags(options));
    if (!window) return fail("cannot open a window with OpenGL ES 2");
    if (!context_) context_ = SDL_GL_CreateContext(window);
    if (!context_ || SDL_GL_MakeCurrent(window, context_) != 0) {
        fail("OpenGL ES 2 is not available");
        SDL_DestroyWindow(window);
        return false;
    }
    if (window_) SDL_DestroyWindow(window_);
    window_ = window;
    SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
    frameSize_ = {surface().width, surface().height};
    return true;
}

bool Window::fail(const std::string& what) {
    error_ = fmt::format("{} ({})", what, SDL_GetError());
    return false;
}

void Window::requireContext() {
    if (!isOpen() && !open({.offscreen = true})) logError("{}", error_);
}

void Window::close() {
    if (!isOpen()) return;
    SDL_GL_DeleteContext(std::exchange(context_, nullptr));
    SDL_DestroyWindow(std::exchange(window_, nullptr));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::setTitle(const std::string& title) {
    if (isOpen()) SDL_SetWindowTitle(window_, title.c_str());
}

void Window::setIcon(const std::string& pictureFile) {
    auto image = Image::load(pictureFile, Image::Alpha::Straight);
    if (!image || !isOpen()) return;
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(image->pixels().data(), image->width(), image->height(), 32,
                                           4 * image->width(), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

PixelRect Window::surface() const {
    PixelRect all;
    if (isOpen()) SDL_GL_GetDrawableSize(window_, &all.width, &all.height);
    return all;
}

PixelRect Window::viewport() const {
    if (!isOpen()) return {};
    const PixelRect all = surface();
    const float scale = std::min(all.width / frameSize_.width, all.height / frameSize_.height);
    const int width = std::max<int>(std::lround(frameSize_.width * scale), 1);
    const int height = std::max<int>(std::lround(frameSize_.height * scale), 1);
    return {(all.width - width) / 2, (all.height - height) / 2, width, height};
}

Vec2 Window::toWorld(Vec2 fraction, Size worldSize) const {
    const PixelRect all = surface();
    const PixelRect view = viewport();
    const Vec2 pixel(fraction.x * all.width - view.x, (1 - fraction.y) * all.height - view.y);
    return pixel / Vec2(view.width, view.height) * worldSize.toVec();
}

void Window::present() {
    if (isOpen()) SDL_GL_SwapWindow(window_);
}

} // namespace kovra
