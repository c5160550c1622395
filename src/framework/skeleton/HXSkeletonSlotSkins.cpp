/*
 * Changes what a skeleton slot shows at run time, in two ways. The setSlotTexture pair wraps a
 * whole picture in a one-region atlas, builds an attachment from it, keeps that in slotSkins_
 * under the slot and points the slot at it; clearSlotTexture and disposeSlotAttachment undo this.
 * The setSlotAttachmentTexture pair instead writes pixels into the atlas page an attachment
 * already draws from. A slot showing a skin points into slotSkins_, so it must let go before the
 * entry is erased.
 */
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "framework/skeleton/HXSkeletonAnimation.h"

#include <fmt/core.h>

namespace kovra {
namespace {

using Kind = SkeletonAttachment::Kind;

constexpr char regionName[] = "hxattachment";
constexpr char textureKey[] = "_slotTextureKey_";

// One region over the whole picture. A negative original height, and the offset that goes with it, turn it
// upside down.
std::string atlasText(const std::string& page, const std::string& format, Size size, bool flip) {
    // For a picture 64 high, flipping gives an orig height of -64 and an offset of -64, while size
    // keeps the true 64.
    const std::string offset = flip ? fmt::format("{:f}", -size.height) : "0";
    return fmt::format(
        "\n{0}\nformat: {1}\nfilter: Linear,Linear\nrepeat: none\n{2}\n  rotate: false\n  xy: 0, 0\n"
        "  size: {3:f}, {4:f}\n  orig: {3:f}, {5:f}\n  offset: 0, {6}\n  index: -1\n",
        page, format, regionName, size.width, size.height, flip ? -size.height : size.height, offset);
}

} // namespace

void HXSkeletonAnimation::setSlotTexture(const std::string& slot, const std::string& file,
                                         const std::string& format, bool flip) {
    SkeletonSlot* target = findSlot(slot);
    if (!target) return;
    // The attachment named in the slot's data comes first, so a second call does not normally
    // measure the skin put on by the first; what the slot shows now is the fallback.
    const SkeletonAttachment* box = skeleton().findAttachment(*target, target->data->attachment);
    if (!box) box = target->attachment;
    if (!box || box->kind != Kind::Region) return;

    const Texture* texture = SkeletonAtlas::pageTexture(file);
    const auto atlas =
        texture ? SkeletonAtlas::parse(atlasText(file, format, texture->size(), flip), "") : nullptr;
    const AtlasRegion* region = atlas && atlas->loadPages() ? atlas->findRegion(regionName) : nullptr;
    if (!region) return;
    // An earlier skin of this slot is overwritten here. The new one takes the placement and size
    // of the box, whatever the picture's own dimensions.
    slotSkins_[target] = SkeletonAttachment::ofRegion(*region, box->placement, box->size);
    target->show(&slotSkins_[target]);
}

void HXSkeletonAnimation::setSlotTexture(const std::string& slot, Texture* texture, bool flip) {
    if (!texture) return;
    // The other overload looks its page up by name, so the texture is registered under a fixed key
    // just for that call.
    SkeletonAtlas::addNamedTexture(textureKey, texture);
    setSlotTexture(slot, textureKey, "RGBA8888", flip);
    SkeletonAtlas::removeNamedTexture(textureKey);
}

void HXSkeletonAnimation::clearSlotTexture(const std::string& slot) {
    SkeletonSlot* target = findSlot(slot);
    if (!target) return;
    // Empties the slot even when it shows something other than its skin, unlike
    // disposeSlotAttachment.
    target->show(nullptr);
    slotSkins_.erase(target);
}

void HXSkeletonAnimation::disposeSlotAttachment(SkeletonSlot* slot) {
    const auto found = slotSkins_.find(slot);
    if (found == slotSkins_.end() || slot->attachment != &found->second) return;
    slot->show(nullptr);
    slotSkins_.erase(found);
}

bool HXSkeletonAnimation::setSlotAttachmentTexture(const std::string& slot, const std::string& attachment,
                                                   const Image* image) {
    const SkeletonSlot* target = findSlot(slot);
    if (!target) return false;
    const SkeletonAttachment* painted = skeleton().findAttachment(*target, attachment);
    if (!painted) painted = target->attachment;
    if (!painted) painted = skeleton().findAttachment(*target, target->data->attachment);
    if (!painted || painted->kind == Kind::BoundingBox) return false;

    // The pixels go into the page itself, so whatever else draws from this area of the texture
    // changes too.
    Texture& page = *painted->region.page->texture;
    const Rect area = painted->region.areaOnPage();
    // The area must lie wholly on the page: with a page 256 wide, an area from x 200 that is 100
    // wide overlaps by only 56, and the call fails.
    if (area.overlap({Vec2(), page.size()}) != area) return false;
    const glm::ivec2 origin(area.origin()), size(area.size().toVec());
    if (image && size != glm::ivec2(image->width(), image->height())) return false;
    page.replaceArea(origin.x, origin.y, image ? *image : Image(size.x, size.y));
    return true;
}

bool HXSkeletonAnimation::setSlotAttachmentTexture(const std::string& slot, const std::string& attachment,
                                                   const std::string& file) {
    const auto image = Image::load(file);
    // A failed load has to stop here, because a null image tells the other overload to overwrite
    // the area with a new, unfilled one.
    return image && setSlotAttachmentTexture(slot, attachment, &*image);
}

} // namespace kovra
