#include "engine/files/Files.h"
#include "engine/files/Numbers.h"
#include "engine/render/PictureSaver.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "framework/bridge/BridgeAction.h"
#include "framework/canvas/HXGraphics.h"
#include "framework/utils/HXUtils.h"

namespace kovra {
namespace {

constexpr char cacheKey[] = "_K_HX_SC";

// At most one of the two is set. A picture of the screen is kept on the card with its rows top first, as
// a picture from a file would be, so that any sprite shows it upright; it is read back only when it is
// saved or asked for, since that takes longer than drawing it.
Ref<RenderTexture> lastRender;
std::string lastFile;
std::optional<Image> lastImage;

const char* extensionFor(bool jpeg) {
    return jpeg ? ".jpg" : ".png";
}

// Pictures of the window's size take milliseconds to come into being, most of it the memory's first
// touch, so a scene with a camera has the two that a capture of the whole window needs made ahead: the one
// that the scene is drawn into, which every capture uses again, and the one that keeps the picture.
struct Targets {
    const void* owner = nullptr;
    Ref<RenderTexture> scratch;
    Ref<RenderTexture> spare;
};
Targets prepared;

glm::ivec2 pixelsOf(const Rect& area, bool framePixels) {
    const float magnification = framePixels ? director().pixelsPerPoint() : 1;
    // The whole window must not lose a column to rounding on its way to points and back.
    const Vec2 pixels = area.size().toVec() * magnification + 0.001f;
    return {truncateToInt(pixels.x), truncateToInt(pixels.y)};
}

bool fits(const RenderTexture* target, glm::ivec2 pixels) {
    return target && target->texture()->width() == pixels.x && target->texture()->height() == pixels.y;
}

// Replaces the target unless it has that size.
void makeFit(Ref<RenderTexture>& target, glm::ivec2 pixels) {
    if (!fits(target.get(), pixels)) target = RenderTexture::create(pixels.x, pixels.y);
}

// Draws the render's pixels into the target, stood on their heads on the way.
void copyUpright(RenderTexture& render, RenderTexture& target) {
    Sprite* rows = Sprite::createWithTexture(render.texture());
    if (!rows) return;
    rows->setAnchor({0, 0});
    target.beginWithClear();
    target.paint(rows);
    target.end();
}

Ref<RenderTexture> uprightCopyOf(RenderTexture& render) {
    const Texture& texture = *render.texture();
    const glm::ivec2 pixels(texture.width(), texture.height());
    const bool spent = fits(prepared.spare.get(), pixels);
    Ref<RenderTexture> copy = spent ? std::exchange(prepared.spare, nullptr) : nullptr;
    makeFit(copy, pixels);
    if (copy) copyUpright(render, *copy);
    // The next photo of the scene gets a spare of its own, made in a quieter frame than this one.
    if (spent) {
        scheduler().once(&prepared, "spare", 1, [owner = prepared.owner, pixels] {
            if (owner == prepared.owner) makeFit(prepared.spare, pixels);
        });
    }
    return copy;
}

Image imageToSave(bool unblendAlpha) {
    Image copy = *HXUtils::getLastScreenShotImage();
    if (unblendAlpha) HXGraphics::unblendAlpha(copy);
    return copy;
}

// Holds a node's bottom left corner at a point, and puts the node back afterwards.
class Pose {
public:
    Pose(Node& node, Vec2 corner, float magnification)
        : node_(node), position_(node.position()), anchor_(node.anchor()),
          scale_(node.scaleX(), node.scaleY()) {
        node.setScale(scale_.x * magnification, scale_.y * magnification);
        node.setAnchor({0, 0});
        node.setPosition(corner);
    }
    ~Pose() {
        node_.setAnchor(anchor_);
        node_.setPosition(position_);
        node_.setScale(scale_.x, scale_.y);
    }

private:
    Node& node_;
    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_;
};

// Draws the area of the node's world into the target, at the device's resolution if asked.
void paintCapture(RenderTexture& target, Node& node, const Rect& area, bool framePixels) {
    const float magnification = framePixels ? director().pixelsPerPoint() : 1;
    HXUtils::s_isCaptureScreenFrameSize = framePixels;
    HXUtils::s_isCaptureScreenOffset = -area.origin() * magnification;
    const Pose pose(node, HXUtils::s_isCaptureScreenOffset, magnification);
    HXUtils::s_isCaptureScreen = true;
    target.beginWithClear();
    target.paint(&node);
    target.end();
    HXUtils::s_isCaptureScreen = false;
}

} // namespace

Texture* HXUtils::captureScreen(Node* node, const Rect& rect, bool framePixels) {
    const Rect area = rect.width == 0 ? Rect({}, windowSize()) : rect;
    if (!node) return nullptr;
    // The prepared one, unless the area is not the whole window.
    Ref<RenderTexture> render = prepared.scratch;
    makeFit(render, pixelsOf(area, framePixels));
    if (!render) return nullptr;
    paintCapture(*render, *node, area, framePixels);
    return captureScreenFromRender(render.get());
}

Texture* HXUtils::captureScreen(Node* node, bool framePixels) {
    return captureScreen(node, Rect(), framePixels);
}

void HXUtils::prepareCaptureScreen(Node* node, bool framePixels) {
    const Rect window({}, windowSize());
    const glm::ivec2 pixels = pixelsOf(window, framePixels);
    if (!node || std::exchange(prepared.owner, node) == node) return;
    // Each is cleared as it is made, which touches its memory.
    makeFit(prepared.scratch, pixels);
    makeFit(prepared.spare, pixels);
}

void HXUtils::releaseCaptureScreen(const Node* node) {
    if (node == prepared.owner) prepared = {};
}

Texture* HXUtils::captureScreenFromRender(RenderTexture* render) {
    releaseLastScreenShot();
    if (render) lastRender = uprightCopyOf(*render);
    return getLastScreenShotTexture();
}

Texture* HXUtils::captureScreenFromFile(std::string file) {
    releaseLastScreenShot();
    lastFile = std::move(file);
    return getLastScreenShotTexture();
}

Texture* HXUtils::getLastScreenShotTexture() {
    TextureCache& cache = TextureCache::instance();
    if (!lastRender) return lastFile.empty() ? nullptr : cache.load(lastFile);
    Texture* cached = cache.find(cacheKey);
    return cached ? cached : cache.add(lastRender->texture(), cacheKey);
}

const Image* HXUtils::getLastScreenShotImage() {
    if (lastRender && !lastImage) lastImage = lastRender->image(RenderTexture::Rows::BottomFirst);
    return lastImage ? &*lastImage : nullptr;
}

void HXUtils::releaseLastScreenShot() {
    lastRender = nullptr;
    lastImage.reset();
    TextureCache::instance().remove(cacheKey);
    if (!lastFile.empty()) TextureCache::instance().remove(std::exchange(lastFile, {}));
}

bool HXUtils::saveLastScreenShot(const std::string& path, bool toRGB, bool unblendAlpha,
                                 FileWriter::Done written) {
    if (lastRender) {
        PictureSaver::instance().save(imageToSave(unblendAlpha), path, toRGB, std::move(written));
        return true;
    }
    if (lastFile.empty()) return false;
    FileWriter::Maker bytes = [source = Files::fullPath(lastFile)] { return Files::readFromDisk(source); };
    if (toRGB && endWith(lastFile, ".png")) {
        bytes = [file = lastFile, path]() -> std::optional<std::string> {
            const std::optional<Image> image = Image::load(file);
            return image ? image->encoded(path, true) : std::nullopt;
        };
    }
    FileWriter::instance().write(path, std::move(bytes), std::move(written));
    return true;
}

std::string HXUtils::saveLastScreenShot(bool jpeg, bool unblendAlpha) {
    const std::string folder = getTemporaryFolderPath();
    const std::string path = folder + "screenshot" + extensionFor(jpeg);
    return !folder.empty() && saveLastScreenShot(path, jpeg, unblendAlpha) ? path : "";
}

void HXUtils::saveLastScreenShotToSystemAlbum(const std::string& albumName, bool jpeg, bool unblendAlpha) {
    std::string path = callaction_retstr(BridgeAction::AlbumFolder, albumName);
    if (path.empty()) return callaction_void(BridgeAction::AlbumSaveFinished);
    if (!endWith(path, "/")) path += '/';
    path += replaceAll(albumName, "/", "") + getSystemYMDHMS() + extensionFor(jpeg);
    const auto tell = [path](bool saved) {
        if (saved) callaction_void(BridgeAction::AlbumFileAdded, path);
        callaction_void(BridgeAction::AlbumSaveFinished);
    };
    if (!saveLastScreenShot(path, jpeg, unblendAlpha, tell)) tell(false);
}

} // namespace kovra
