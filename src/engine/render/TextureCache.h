// Shares one texture among all users of a picture file, and decodes files in the background on
// request. Everything here is called on the drawing thread, and so are the callbacks.
#pragma once

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace kovra {

class TextureCache {
public:
    static TextureCache& instance();

    // The file's texture, loaded now unless it is cached. Null, with a log line, when it cannot be.
    Texture* load(const std::string& file);
    // Exactly one of the callbacks (either may be empty) runs in a later `deliverLoaded`, also for a
    // cached file. Requests are answered in their order.
    void loadAsync(const std::string& file, std::function<void(Texture*)> onLoaded,
                   std::function<void()> onFailed = {});
    // Answers the requests whose files have been decoded. The director calls it once a frame. On a real clock
    // a delivery stops before a picture that would take its uploads past a million pixels, unless that is its
    // first, and leaves the pictures that the decoder finished together to the next frames.
    void deliverLoaded();
    // Makes `deliverLoaded` wait for every earlier request, so that a run on a virtual clock repeats.
    void setDeterministic(bool deterministic) { deterministic_ = deterministic; }
    // How long those waits have taken in all, which a game on a real clock spends on other frames.
    std::chrono::nanoseconds waitedForDecodes() const { return waited_; }
    // Has each deterministic delivery stop in the same way at that many pixels (0 for no end), so that the
    // pictures that a wait has gathered come in over the frames as the decoder would have finished them.
    void setPixelsPerDelivery(size_t pixels) { pixelsPerDelivery_ = pixels; }
    bool isLoading() const;
    // Drops the open requests unanswered and ends the background thread.
    void cancelLoads();

    // Caches a texture of the image under a key of the caller's choice, in place of an earlier one.
    Texture* add(const Image& image, const std::string& key);
    Texture* add(Texture* texture, const std::string& key);
    // By key or by file; null when it is not cached.
    Texture* find(const std::string& keyOrFile) const;

    void remove(const std::string& keyOrFile);
    void remove(const Texture* texture);
    // Frees the textures that only the cache holds.
    void removeUnused();
    void clear();
    size_t size() const { return textures_.size(); }

    // While one of these lives with `false`, files that `load` reads keep their straight alpha.
    class PremultiplyScope {
    public:
        explicit PremultiplyScope(bool premultiply);
        ~PremultiplyScope();
        PremultiplyScope(const PremultiplyScope&) = delete;

    private:
        Image::Alpha previous_;
    };

private:
    TextureCache();
    ~TextureCache();
    Texture* keep(Texture* texture, const std::string& key, const std::string& name);

    std::unordered_map<std::string, Ref<Texture>> textures_;
    struct Requests;
    std::unique_ptr<Requests> requests_;
    Image::Alpha alpha_ = Image::Alpha::Premultiplied;
    bool deterministic_ = false;
    std::chrono::nanoseconds waited_{};
    size_t pixelsPerDelivery_ = 0;
};

} // namespace kovra
