// Draws 10,000 turning sprites with the engine and with SDL's own renderer on the same GL driver, in
// alternating rounds. It fails if ours is the slower, needs more than 4 draw calls, or shows another picture.
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <fmt/core.h>

namespace kovra {
namespace {

constexpr int spriteCount = 10'000;
constexpr int spriteSide = 32;
constexpr int rounds = 10;
constexpr int framesPerRound = 20;
constexpr int mostDrawCalls = 4;
constexpr double largestDifference = 2; // of 255, on average

// Whole degrees, and the same for both sides, so that their pictures of one frame can be compared:
// sprite 100 in frame 20 is turned by (700 + 60) % 360 = 40.
float angleOf(int sprite, int frame) {
    return static_cast<float>((sprite * 7 + frame * 3) % 360);
}

// Shaded to show its turn, and with ink up to the edges so that neither side can trim it.
Image ball() {
    Image image(spriteSide, spriteSide);
    for (int y = 0; y < spriteSide; ++y) {
        for (int x = 0; x < spriteSide; ++x) {
            // How far the pixel lies inside a circle of radius 16 becomes its alpha, which gives a
            // soft rim about a pixel wide. At (0, 15) it is 16 - 15.51 = 0.49, about half covered;
            // in a corner it is negative and clamped to nothing.
            const float depth = spriteSide / 2.0f - glm::length(Vec2(x, y) - (spriteSide - 1) / 2.0f);
            image.at(x, y) =
                premultiply({8 * x, 8 * y, 200}, static_cast<int>(255 * glm::clamp(depth, 0.0f, 1.0f)));
        }
    }
    return image;
}

// Builds one scene and from then on only turns its sprites, running whole frames through the
// director. It has to be made while the engine's context is current, so before SdlSide, whose
// renderer brings a context of its own.
class EngineSide {
public:
    explicit EngineSide(const std::vector<Vec2>& places) : context_(SDL_GL_GetCurrentContext()) {
        Scene* scene = Scene::create();
        Texture* texture = Texture::create(ball());
        for (const Vec2& place : places) {
            sprites_.push_back(Sprite::createWithTexture(texture));
            sprites_.back()->setPosition(place);
            scene->addChild(sprites_.back());
        }
        director().replaceScene(scene);
    }
    ~EngineSide() { director().reset(); }

    void draw(int frame) {
        // After a round of SDL's the context of its renderer is the current one, and the engine's
        // GL calls would go there.
        SDL_GL_MakeCurrent(Window::instance().handle(), context_);
        for (int i = 0; i < spriteCount; ++i) sprites_[i]->setRotation(angleOf(i, frame));
        director().runFrame(&Renderer::instance());
        // Waits until the drawing is done, so that the time covers it and not just the handing
        // over; glFinish does the same on the other side.
        Renderer::instance().finish();
    }

private:
    SDL_GLContext context_;
    std::vector<Sprite*> sprites_;
};

class SdlSide {
public:
    SdlSide(const std::vector<Vec2>& places, int width, int height)
        : places_(places), picture_(width, height) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        // SDL 2 turns batching off when a driver is named, as above, unless this hint asks for it;
        // SDL would then be timed at less than its best.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        // Read when a texture is made, so it must be set before that.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_Window* window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL);
        renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, spriteSide,
                                     spriteSide);
        SDL_UpdateTexture(texture_, nullptr, ball().pixels().data(), spriteSide * sizeof(Rgba));
        const SDL_BlendFactor one = SDL_BLENDFACTOR_ONE, rest = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
        // The ball's colours are already multiplied by alpha, so the source counts in full. SDL's
        // usual blending would multiply again: 200 at half alpha is stored as 100 and would add
        // only 50.
        SDL_SetTextureBlendMode(texture_, SDL_ComposeCustomBlendMode(one, rest, SDL_BLENDOPERATION_ADD, one,
                                                                     rest, SDL_BLENDOPERATION_ADD));
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    }

    // The texture is made last and needs the renderer, which needs the window, so this covers a
    // failure of any of the three.
    bool works() const { return texture_ != nullptr; }

    void draw(int frame) {
        SDL_RenderClear(renderer_);
        for (int i = 0; i < spriteCount; ++i) {
            // Places count up from the bottom and SDL counts down from the top. At a height of
            // 768, a place at y = 700 gives a box from 52 to 84, with its middle at 68.
            const SDL_FRect box{places_[i].x - spriteSide / 2,
                                picture_.height() - places_[i].y - spriteSide / 2, spriteSide, spriteSide};
            SDL_RenderCopyExF(renderer_, texture_, nullptr, &box, angleOf(i, frame), nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderFlush(renderer_);
        glFinish();
    }

    // Reads the frame drawn last, which is still there because nothing presents it. The next call
    // fills the same image again.
    const Image& picture() {
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, picture_.pixels().data(),
                             picture_.width() * sizeof(Rgba));
        return picture_;
    }

private:
    std::vector<Vec2> places_;
    Image picture_;
    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
};

template <class Side>
void timeRound(Side& side, std::vector<double>& milliseconds) {
    using Clock = std::chrono::steady_clock;
    // Not timed: this frame bears the change of context from the other side.
    side.draw(0);
    for (int frame = 1; frame <= framesPerRound; ++frame) {
        const Clock::time_point start = Clock::now();
        side.draw(frame);
        milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
}

// Sorts a copy. The values must not be empty; of an even number it takes the upper middle one, the
// 101st of 200.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// Both images must be of one size. Alpha is left out; a difference of 6 in one channel of every
// pixel gives 6 / 3 = 2, just within the limit.
double meanDifference(const Image& a, const Image& b) {
    double sum = 0;
    for (size_t i = 0; i < a.pixels().size(); ++i) {
        const Rgba p = a.pixels()[i], q = b.pixels()[i];
        sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }
    return sum / (3.0 * a.pixels().size());
}

bool run() {
    const Window::Options options{.offscreen = true};
    if (!Window::instance().open(options)) {
        fmt::print(stderr, "{}\n", Window::instance().error());
        return false;
    }
    fmt::print("{} turning sprites of {} x {} on {}\n", spriteCount, spriteSide, spriteSide,
               reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    // The same places in every run, so that runs can be compared.
    fixRandomSeeds(1);
    std::vector<Vec2> places(spriteCount);
    for (Vec2& place : places) place = {randomFloat(0, options.width), randomFloat(0, options.height)};

    EngineSide ours(places);
    SdlSide theirs(places, options.width, options.height);
    if (!theirs.works()) {
        fmt::print(stderr, "SDL's renderer: {}\n", SDL_GetError());
        return false;
    }
    std::vector<double> ourTimes, theirTimes;
    // Taking turns lets a slow spell of the machine fall on both sides.
    for (int round = 0; round < rounds; ++round) {
        timeRound(ours, ourTimes);
        timeRound(theirs, theirTimes);
    }
    const Image theirPicture = theirs.picture();
    // SDL's last frame was this one too, so the angles match. Drawing it again also makes the
    // engine's context current for reading the picture and the count of draw calls.
    ours.draw(framesPerRound);
    const double difference = meanDifference(Renderer::instance().readFrame(), theirPicture);
    const int drawCalls = Renderer::instance().statistics().drawCalls;

    fmt::print("engine  {:6.2f} ms a frame (median), {} draw calls\n", median(ourTimes), drawCalls);
    fmt::print("SDL     {:6.2f} ms a frame (median)\n", median(theirTimes));
    fmt::print("the two pictures differ by {:.2f} of 255 on average\n", difference);
    return median(ourTimes) <= median(theirTimes) && drawCalls <= mostDrawCalls &&
           difference <= largestDifference;
}

} // namespace
} // namespace kovra

int main() {
    return kovra::run() ? 0 : 1;
}
