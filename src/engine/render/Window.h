// The one window and its OpenGL ES 2 context. The picture keeps the aspect that the window had when
// it opened, and is letterboxed when the window is resized. An offscreen window needs no display.
#pragma once

#include "engine/math/Geometry.h"

#include <string>

struct SDL_Window;

namespace kovra {

// Pixels, y up.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

class Window {
public:
    struct Options {
        std::string title;
        int width = 1363;
        int height = 768;
        bool fullscreen = false;
        bool offscreen = false;
    };

    static Window& instance();

    // On failure `error` says why. Opening again replaces the window and keeps every texture.
    bool open(const Options& options);
    // Opens an offscreen window unless one is open. Whatever first needs the graphics card calls it.
    void requireContext();
    // For the end of the program: textures and shaders are of no use afterwards.
    void close();
    bool isOpen() const { return window_ != nullptr; }
    const std::string& error() const { return error_; }

    void setTitle(const std::string& title);
    void setIcon(const std::string& pictureFile);
    // The size in pixels that it had when it opened.
    Size frameSize() const { return frameSize_; }
    // All of its pixels now, and the part of them that shows the picture.
    PixelRect surface() const;
    PixelRect viewport() const;
    // A point given in fractions of the window from its top left, in a world of that size.
    Vec2 toWorld(Vec2 fraction, Size worldSize) const;

    // Shows the frame. Waits for the display's next refresh where the driver can.
    void present();
    SDL_Window* handle() const { return window_; }

private:
    Window() = default;
    bool fail(const std::string& what);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    Size frameSize_;
    std::string error_;
};

} // namespace kovra
