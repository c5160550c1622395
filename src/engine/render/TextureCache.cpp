#include "engine/render/TextureCache.h"

#include "engine/base/Memory.h"
#include "engine/base/Worker.h"
#include "engine/files/Files.h"
#include "engine/render/PlayDecodes.h"

#include <deque>
#include <future>

namespace kovra {
namespace {

// Some 3 ms of a frame in the software rasteriser, most of it the driver's own allocation of the texture.
constexpr size_t pixelsUploadedInAFrame = 1'000'000;

struct Decoded {
    Image image;
    Coverage coverage;
};
using Decoding = std::packaged_task<std::optional<Decoded>()>;

std::optional<Decoded> decode(const std::string& file, Image::Alpha alpha) {
    std::optional<Image> image = Image::load(file, alpha);
    if (!image) return std::nullopt;
    Coverage coverage = Coverage::of(*image);
    return Decoded{std::move(*image), std::move(coverage)};
}

// A name may lead to another file after the search paths change, so files are known by their full path.
std::string keyOf(const std::string& file) {
    const std::string path = Files::fullPath(file);
    return path.empty() ? file : path;
}

} // namespace

struct TextureCache::Requests {
    struct Request {
        std::string file;
        std::string key;
        Ref<Texture> cached; // held, so that a purge before the answer does no harm
        std::shared_future<std::optional<Decoded>> decoded;
        std::function<void(Texture*)> onLoaded;
        std::function<void()> onFailed;

        bool isReady() const {
            return cached || decoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        }
        // Once it is ready.
        size_t pixels() const {
            if (cached) return 0;
            const std::optional<Decoded>& image = decoded.get();
            return image ? image->image.pixels().size() : 0;
        }
    };

    std::deque<Request> open;
    Worker<Decoding> decoder;
    // Giving a large picture's pixels back to the system takes a millisecond or more, which the game's
    // thread is spared once they are uploaded.
    Worker<std::function<void()>> releaser;
};

TextureCache::TextureCache() = default;
TextureCache::~TextureCache() = default;

// Never destroyed: nodes in other statics may still ask it for something at exit.
TextureCache& TextureCache::instance() {
    static auto* cache = new TextureCache;
    return *cache;
}

Texture* TextureCache::load(const std::string& file) {
    const std::string key = textures_.contains(file) ? file : keyOf(file);
    if (const auto found = textures_.find(key); found != textures_.end()) return found->second;
    // Whether a decode in the background is still under way depends on the machine, so a wait counts too.
    PlayDecodes::note(file);
    // Background decodes premultiply.
    if (requests_ && alpha_ == Image::Alpha::Premultiplied) {
        const auto decoding = std::ranges::find_if(requests_->open, [&](const Requests::Request& request) {
            return request.key == key && request.decoded.valid();
        });
        if (decoding != requests_->open.end()) {
            const std::optional<Decoded>& decoded = decoding->decoded.get();
            return decoded ? keep(Texture::create(decoded->image, decoded->coverage), key, file) : nullptr;
        }
    }
    // A picture is held twice while it is decoded and again while it is uploaded. Pictures are mostly loaded
    // while a scene is built, and what the building has freed so far would otherwise add to that peak.
    returnFreeMemory();
    std::optional<Decoded> decoded = decode(file, alpha_);
    return decoded ? keep(Texture::create(decoded->image, std::move(decoded->coverage)), key, file) : nullptr;
}

void TextureCache::loadAsync(const std::string& file, std::function<void(Texture*)> onLoaded,
                             std::function<void()> onFailed) {
    if (!requests_) requests_ = std::make_unique<Requests>();
    Requests::Request request{file, keyOf(file), find(file), {}, std::move(onLoaded), std::move(onFailed)};
    const auto twin = std::ranges::find_if(
        requests_->open, [&](const auto& other) { return other.key == request.key && !other.cached; });
    if (twin != requests_->open.end()) {
        request.decoded = twin->decoded;
    } else if (!request.cached) {
        Decoding decoding([key = request.key] { return decode(key, Image::Alpha::Premultiplied); });
        request.decoded = decoding.get_future();
        requests_->decoder.add(std::move(decoding));
    }
    requests_->open.push_back(std::move(request));
}

void TextureCache::deliverLoaded() {
    size_t uploaded = 0;
    // What a callback asks for waits for the next delivery.
    for (size_t due = requests_ ? requests_->open.size() : 0; due > 0 && isLoading(); --due) {
        if (!requests_->open.front().isReady()) {
            if (!deterministic_) return;
            const auto start = std::chrono::steady_clock::now();
            requests_->open.front().decoded.wait();
            waited_ += std::chrono::steady_clock::now() - start;
        }
        const size_t mostPixels = deterministic_ ? pixelsPerDelivery_ : pixelsUploadedInAFrame;
        if (mostPixels > 0 && uploaded > 0 && uploaded + requests_->open.front().pixels() > mostPixels)
            return;
        Requests::Request request = std::move(requests_->open.front());
        requests_->open.pop_front();

        Ref<Texture> texture = find(request.key);
        if (!texture && request.cached) texture = keep(request.cached, request.key, request.file);
        if (!texture) {
            if (const std::optional<Decoded>& decoded = request.decoded.get()) {
                texture = keep(Texture::create(decoded->image, decoded->coverage), request.key, request.file);
                uploaded += decoded->image.pixels().size();
            }
        }
        // Dropped inside the task, since the worker holds its lock while it destroys a task.
        requests_->releaser.add([decoded = std::move(request.decoded)]() mutable { decoded = {}; });
        if (texture && request.onLoaded) request.onLoaded(texture);
        if (!texture && request.onFailed) request.onFailed();
    }
}

bool TextureCache::isLoading() const {
    return requests_ && !requests_->open.empty();
}

void TextureCache::cancelLoads() {
    requests_.reset();
}

Texture* TextureCache::add(const Image& image, const std::string& key) {
    return keep(Texture::create(image), key, key);
}

Texture* TextureCache::add(Texture* texture, const std::string& key) {
    return keep(texture, key, key);
}

Texture* TextureCache::keep(Texture* texture, const std::string& key, const std::string& name) {
    if (!texture) return nullptr;
    texture->setName(name);
    return textures_[key] = texture;
}

Texture* TextureCache::find(const std::string& keyOrFile) const {
    auto found = textures_.find(keyOrFile);
    if (found == textures_.end()) found = textures_.find(keyOf(keyOrFile));
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::remove(const std::string& keyOrFile) {
    remove(find(keyOrFile));
}

void TextureCache::remove(const Texture* texture) {
    std::erase_if(textures_, [texture](const auto& entry) { return entry.second == texture; });
}

void TextureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->useCount() == 1; });
}

void TextureCache::clear() {
    textures_.clear();
}

TextureCache::PremultiplyScope::PremultiplyScope(bool premultiply)
    : previous_(std::exchange(instance().alpha_,
                              premultiply ? Image::Alpha::Premultiplied : Image::Alpha::Straight)) {}

TextureCache::PremultiplyScope::~PremultiplyScope() {
    instance().alpha_ = previous_;
}

} // namespace kovra
