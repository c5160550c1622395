#include "engine/files/Files.h"
#include "engine/files/Numbers.h"
#include "engine/render/PictureSaver.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "framework/bridge/BridgeAction.h"
#include "framework/canvas/HXGraphics.h"
#include "framework/utils/HXUtils.h"

namespace kovra {
namespace {

constexpr char cacheKey[] = "_K_HX_SC";

// At most one of the two is set.
std::optional<Image> lastImage;
std::string lastFile;

const char* extensionFor(bool jpeg) {
    return jpeg ? ".jpg" : ".png";
}

Image imageToSave(bool unblendAlpha) {
    Image copy = *lastImage;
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

} // namespace

Texture* HXUtils::captureScreen(Node* node, const Rect& rect, bool framePixels) {
    const Rect area = rect.width == 0 ? Rect({}, windowSize()) : rect;
    const float magnification = framePixels ? director().pixelsPerPoint() : 1;
    // The whole window must not lose a column to rounding on its way to points and back.
    const Vec2 pixels = area.size().toVec() * magnification + 0.001f;
    RenderTexture* render =
        node ? RenderTexture::create(truncateToInt(pixels.x), truncateToInt(pixels.y)) : nullptr;
    if (!render) return nullptr;

    s_isCaptureScreenFrameSize = framePixels;
    s_isCaptureScreenOffset = -area.origin() * magnification;
    const Pose pose(*node, s_isCaptureScreenOffset, magnification);
    s_isCaptureScreen = true;
    render->begin();
    render->paint(node);
    render->end();
    s_isCaptureScreen = false;
    return captureScreenFromRender(render);
}

Texture* HXUtils::captureScreen(Node* node, bool framePixels) {
    return captureScreen(node, Rect(), framePixels);
}

Texture* HXUtils::captureScreenFromRender(RenderTexture* render) {
    releaseLastScreenShot();
    if (render) lastImage = render->image();
    return getLastScreenShotTexture();
}

Texture* HXUtils::captureScreenFromFile(std::string file) {
    releaseLastScreenShot();
    lastFile = std::move(file);
    return getLastScreenShotTexture();
}

Texture* HXUtils::getLastScreenShotTexture() {
    TextureCache& cache = TextureCache::instance();
    if (!lastImage) return lastFile.empty() ? nullptr : cache.load(lastFile);
    Texture* cached = cache.find(cacheKey);
    return cached ? cached : cache.add(*lastImage, cacheKey);
}

const Image* HXUtils::getLastScreenShotImage() {
    return lastImage ? &*lastImage : nullptr;
}

void HXUtils::releaseLastScreenShot() {
    lastImage.reset();
    TextureCache::instance().remove(cacheKey);
    if (!lastFile.empty()) TextureCache::instance().remove(std::exchange(lastFile, {}));
}

bool HXUtils::saveLastScreenShot(const std::string& path, bool toRGB, bool unblendAlpha) {
    if (lastImage) return imageToSave(unblendAlpha).save(path, toRGB);
    if (lastFile.empty()) return false;
    if (!toRGB || !endWith(lastFile, ".png")) return copyFile(Files::fullPath(lastFile), path);
    const std::optional<Image> image = Image::load(lastFile);
    return image && image->save(path, true);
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
    // A picture of the screen is encoded in the background; one that came from a file is only copied.
    if (lastImage) return PictureSaver::instance().save(imageToSave(unblendAlpha), path, jpeg, tell);
    tell(saveLastScreenShot(path, jpeg, unblendAlpha));
}

} // namespace kovra
