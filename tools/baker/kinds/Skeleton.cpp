/*
 * Bakes a drawing into a skeleton's JSON, a texture atlas and its pages. The builder first reads
 * bones, then slots and their attachments, into a rig at rest; then it cuts the pictures, places
 * them relative to their bones and packs them. Places are held in the skeleton's space with y up
 * and become relative to a bone only when written. The animations come last, because they are
 * checked against the finished rig and added to the same JSON.
 */
#include "baker/kinds/Skeleton.h"

#include "baker/core/Files.h"
#include "baker/core/Parallel.h"
#include "baker/core/Text.h"
#include "baker/drawing/Outline.h"
#include "baker/drawing/Picture.h"
#include "baker/kinds/Atlas.h"
#include "baker/kinds/Kinds.h"

namespace kovra::baker {

namespace {

// The bone that holds whatever has no other bone around it; it exists in each rig, even when the
// drawing marks no bones.
constexpr const char* kRoot = "root";
constexpr const char* kDefaultSkin = "default";
constexpr int kPolygonPointsPerBend = 4;
// A transparent region needs no more pixels than this, however large its box.
constexpr glm::ivec2 kEmptyRegion{4, 4};
// Mirrored drawings are not drawn into quite the same pixels; this much a channel may differ.
constexpr int kMirrorTolerance = 3;

// Whether one picture is the other turned over from left to right.
bool mirrors(const Bitmap& a, const Bitmap& b) {
    // Pixels are compared by position, so pictures of different sizes cannot match, and the
    // indices below rely on equal sizes.
    if (a.size() != b.size()) return false;
    const auto pa = a.pixels(), pb = b.pixels();
    const int width = a.size().x;
    for (int y = 0; y < a.size().y; ++y)
        for (int x = 0; x < width; ++x) {
            // Column x is held against width - 1 - x: in a picture 4 wide, column 0 against column
            // 3.
            const uint32_t p = pa[size_t(y) * width + x], q = pb[size_t(y) * width + (width - 1 - x)];
            for (int shift = 0; shift < 32; shift += 8)
                if (std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff)) > kMirrorTolerance)
                    return false;
        }
    return true;
}

// A null element, as above the drawing's root, gives the root bone.
std::string boneAround(const Element* element) {
    return element ? element->inherited("data-bone", kRoot) : kRoot;
}

// The constructor fills the rig and the attachments, and bake turns them into data. Bake once for
// each builder: regions gather in its members and would be carried into a second atlas.
class SkeletonBuilder {
public:
    explicit SkeletonBuilder(const Drawing& drawing) : drawing_(drawing) {
        // The root is written without a place, so its position shows only in what stands on it:
        // with an origin of x 100, a bone at x 30 gets x 130 under the root.
        rig_.bones.push_back({kRoot, "", -drawing.root().pair("data-origin")});
        // Gathers the bones by name before adding any, so a bone may name a parent that comes
        // later in the drawing.
        for (const Element* element : drawing.root().findAll("data-bone"))
            if (!boneElements_.emplace(element->require("data-bone"), element).second)
                element->fail("there is already a bone " + element->get("data-bone"));
        for (const Element* element : drawing.root().findAll("data-bone"))
            addBone(element->get("data-bone"), *element);
        // Slots come after the bones, because addSlot looks its bone up in the finished list.
        for (const Element* element : drawing.root().findAll("data-slot")) addSlot(*element);
        for (const Element* element : drawing.root().findAll("data-attachment"))
            if (!element->nearest("data-slot")) element->fail("an attachment must stand in a slot");
    }

    const Rig& rig() const { return rig_; }

    Data bake(const std::string& path, Output& output) {
        Data skeleton = Data::object({{"bones", bonesData()}, {"slots", slotsData()}});
        // Made at once, so the default skin is there even when no attachment belongs to it.
        skeleton["skins"][kDefaultSkin] = Data::object();
        std::vector<const Element*> drawn;
        // Polygons are not drawn. Their absence from the pictures is what sends them to
        // polygonData below.
        for (const Attachment& attachment : attachments_)
            if (!attachment.element->has("data-polygon")) drawn.push_back(attachment.element);
        const auto pictures = cutPictures(drawing_, drawn);

        for (const Attachment& attachment : attachments_) {
            const auto picture = pictures.find(attachment.element);
            const Data data =
                picture == pictures.end() ? polygonData(attachment) : regionData(attachment, picture->second);
            // One attachment may belong to several skins, which then share the same data and the
            // same region.
            for (const std::string& skin : split(attachment.element->inherited("data-skin", kDefaultSkin))) {
                // Looking an entry up creates it as null, so anything else means that this skin
                // already has that name in the slot.
                Data& entry = skeleton["skins"][skin][attachment.slot][attachment.name];
                if (!entry.isNull())
                    attachment.element->fail(fmt::format("the slot {} already has \"{}\" in the skin {}",
                                                         attachment.slot, attachment.name, skin));
                entry = data;
            }
        }
        // Must follow the loop, since regionData is what fills the regions to be packed.
        writeAtlas(path, output);
        return skeleton;
    }

private:
    struct Attachment {
        std::string slot, name;
        // Points into the drawing, which must outlive the builder.
        const Element* element;
    };

    // Adds the parent first by calling itself, which keeps parents before their children in the
    // list. The user is the element to blame when the name is unknown.
    void addBone(const std::string& name, const Element& user) {
        // Tested before the check for begun bones, so a finished bone that is asked for again is
        // no error.
        if (rig_.bone(name)) return;
        if (!boneElements_.contains(name)) user.fail("there is no bone " + name);
        const Element& element = *boneElements_.at(name);
        // Begun but not yet in the rig means the search came back to it: with a under b and b
        // under a, adding a asks for b, which asks for a again.
        if (!begunBones_.insert(name).second) element.fail("this bone is its own ancestor");
        // Starts at the element's parent, since starting at the element itself would find its own
        // name.
        const std::string parentName = element.get("data-parent", boneAround(element.parent));
        addBone(parentName, element);

        const Rig::Bone parent = *rig_.bone(parentName);
        const Point pivot = element.pair("data-pivot", {element.number("cx"), element.number("cy")});
        const double scale = element.number("data-scale", 1);
        // toLocal divides by the scale.
        if (scale <= 0) element.fail("a bone's data-scale must be above 0");
        // Rotation and scale are held as totals from the root. The drawing turns clockwise and the
        // rig anticlockwise, hence the minus: under a parent at 30, a data-rotation of 10 gives
        // 20. Scales multiply, so 2 and 0.5 give 1.
        rig_.bones.push_back({name, parentName, flipped(apply(element.toDrawing(), pivot)),
                              parent.rotation - element.number("data-rotation"), parent.scale * scale});
    }

    // The attachments and skins that stand in a slot.
    static void collectVariants(const Element& element, std::vector<const Element*>& variants) {
        for (const Element& child : element.children) {
            // A nested slot gets its own call of addSlot, so its contents must not be counted here
            // too.
            if (child.has("data-slot") || child.has("data-picture")) continue;
            const size_t before = variants.size();
            collectVariants(child, variants);
            // Only the innermost marks count: a skin group with two attachments in it gives those
            // two and not the group.
            if (variants.size() == before && (child.has("data-attachment") || child.has("data-skin")))
                variants.push_back(&child);
        }
    }

    // Several elements may name the same slot, for example one in each skin. The first sets its
    // bone, opacity and place in the order; later ones add attachments and may still change the
    // colour and what is shown.
    void addSlot(const Element& element) {
        const std::string name = element.require("data-slot");
        const std::string bone = element.get("data-on", boneAround(&element));
        if (!rig_.bone(bone)) element.fail("there is no bone " + bone);
        auto slot = std::ranges::find(rig_.slots, name, &Rig::Slot::name);
        const bool isNew = slot == rig_.slots.end();
        // Inserting at the end keeps the drawing order, and the returned iterator replaces the old
        // one, which inserting makes invalid.
        if (isNew)
            slot = rig_.slots.insert(slot, {name, bone, "", {1, 1, 1, element.number("data-opacity", 1)}});
        // Replaces red, green and blue and keeps the opacity.
        if (element.has("data-colour"))
            slot->colour = {glm::dvec3(element.colourAndNumber("data-colour", 0).first), slot->colour.a};

        std::vector<const Element*> variants;
        collectVariants(element, variants);
        // A slot with nothing marked inside is its own attachment, under the slot's name.
        if (variants.empty()) variants.push_back(&element);
        for (const Element* variant : variants) {
            // A variant marked only with a skin takes its name from the nearest attachment above
            // it, or from the slot. Two skin groups directly in a slot "hat" thus both become
            // "hat", one in each skin.
            const Element* named = variant;
            while (named != &element && !named->has("data-attachment")) named = named->parent;
            attachments_.push_back({name, named->get("data-attachment", name), variant});
            slot->attachments.insert(attachments_.back().name);
            // Unless data-shows says otherwise, the first attachment of the first element is shown
            // at rest.
            if (isNew && slot->shown.empty()) slot->shown = attachments_.back().name;
        }
        if (element.has("data-shows"))
            slot->shown = element.get("data-shows") == "none" ? "" : element.get("data-shows");
    }

    Data bonesData() const {
        Data bones;
        for (const Rig::Bone& bone : rig_.bones) {
            Data data = Data::object({{"name", bone.name}});
            // The root's parent is the empty name, which finds no bone, so the root is written
            // with its name alone.
            if (const Rig::Bone* parent = rig_.bone(bone.parent)) {
                data["parent"] = bone.parent;
                data.merge(placeData(*parent, bone.position, bone.rotation, bone.scale));
            }
            bones.add(data);
        }
        return bones;
    }

    Data slotsData() const {
        // Started as an array, so a rig without slots writes an empty list and not a null.
        Data slots = Data::array();
        for (const Rig::Slot& slot : rig_.slots) {
            Data data = Data::object({{"name", slot.name}, {"bone", slot.bone}});
            if (!slot.shown.empty()) data["attachment"] = slot.shown;
            if (slot.colour != Colour(1)) data["color"] = colourDigits(slot.colour);
            slots.add(data);
        }
        return slots;
    }

    // Turns a place in the skeleton's space into one relative to a bone. Rotation and scale are
    // left out when they equal the bone's; otherwise a rotation of 20 on a bone at 30 is written
    // as -10.
    static Data placeData(const Rig::Bone& on, Point position, double rotation, double scale) {
        const Point local = apply(on.toLocal(), position);
        Data data = Data::object({{"x", local.x}, {"y", local.y}});
        if (rotation != on.rotation) data["rotation"] = rotation - on.rotation;
        if (scale != on.scale)
            data.merge(Data::object({{"scaleX", scale / on.scale}, {"scaleY", scale / on.scale}}));
        return data;
    }

    // Both lookups succeed because addSlot checked the bone and stored the slot before the
    // attachment could be used.
    const Rig::Bone& boneOf(const Attachment& attachment) const {
        return *rig_.bone(rig_.slot(attachment.slot)->bone);
    }

    Data polygonData(const Attachment& attachment) const {
        Data data = Data::object({{"type", "boundingbox"}});
        for (const Point& corner : polygonOf(*attachment.element, kPolygonPointsPerBend)) {
            const Point local = apply(boneOf(attachment).toLocal(), flipped(corner));
            // The corners are written as one flat list: x, y, x, y.
            data["vertices"].add(local.x);
            data["vertices"].add(local.y);
        }
        return data;
    }

    // Gives the attachment its place and the name of its region, adding the bitmap to the regions
    // unless a mirrored one is already there.
    Data regionData(const Attachment& attachment, const Picture& picture) {
        // An empty picture has no centre of its own, so it is put on its bone. The box is in the
        // drawing's space, hence the flip, which is undone below.
        const Box box =
            picture.box.isEmpty() ? Box::around(flipped(boneOf(attachment).position), Point(2)) : picture.box;
        const Bitmap bitmap = picture.bitmap.ink().isEmpty() ? Bitmap(kEmptyRegion) : picture.bitmap;
        const auto mirror =
            drawing_.root().has("data-share-mirrors")
                ? std::ranges::find_if(regions_, [&](const Bitmap& other) { return mirrors(other, bitmap); })
                : regions_.end();
        const bool mirrored = mirror != regions_.end();
        if (!mirrored) {
            // The number keeps names apart when attachments in different slots or skins are called
            // alike: the first "arm" may be "arm-0" and the next "arm-1".
            regionNames_.push_back(fmt::format("{}-{}", attachment.name, regionNames_.size()));
            regions_.push_back(bitmap);
        }
        const std::string& region = regionNames_[mirrored ? mirror - regions_.begin() : regions_.size() - 1];
        // The game reads a region's size in pixels, so a zoomed picture is large and scaled down.
        const double zoom =
            picture.box.isEmpty() ? 1 : std::stod(attachment.element->inherited("data-zoom", "1"));
        const Point size = box.size() * zoom;
        // Pictures are upright in the drawing, so the rotation given is 0 and placeData cancels
        // the bone's. With a zoom of 2, a box 50 wide gives a width of 100 and, on a bone of scale
        // 1, a scale of 0.5.
        Data data = placeData(boneOf(attachment), flipped(box.centre()), 0, 1 / zoom);
        // placeData leaves out a scale equal to the bone's, and the 1 stands for that case.
        if (mirrored) data["scaleX"] = -data.at("scaleX").number(1);
        data.merge(Data::object({{"path", region}, {"width", size.x}, {"height", size.y}}));
        return data;
    }

    void writeAtlas(const std::string& path, Output& output) const {
        const Atlas atlas = packAtlas(regions_);
        const auto pagePath = [&](size_t page) {
            // The first page carries the plain name and the next ones count from 2: "hero.png",
            // "hero-2.png".
            return page == 0 ? path + ".png" : fmt::format("{}-{}.png", path, page + 1);
        };
        std::string text;
        for (size_t page = 0; page < atlas.pages.size(); ++page) {
            text +=
                fmt::format("\n{}\nsize: {},{}\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\n",
                            baseName(pagePath(page)), atlas.pages[page].size().x, atlas.pages[page].size().y);
            // A region is listed under the header of the page that holds it, so each page searches
            // all the regions.
            for (size_t i = 0; i < regions_.size(); ++i)
                if (atlas.spots[i].page == page)
                    text += fmt::format(
                        "{0}\n  rotate: false\n  xy: {1}, {2}\n  size: {3}, {4}\n  orig: {3}, {4}\n"
                        "  offset: 0, 0\n  index: -1\n",
                        regionNames_[i], atlas.spots[i].corner.x, atlas.spots[i].corner.y,
                        regions_[i].size().x, regions_[i].size().y);
        }
        output.write(path + ".atlas", text);
        parallelFor(atlas.pages.size(), [&](size_t page) {
            writePicture(drawing_.root(), pagePath(page), atlas.pages[page], output);
        });
    }

    const Drawing& drawing_;
    Rig rig_;
    std::map<std::string, const Element*> boneElements_;
    std::set<std::string> begunBones_;
    std::vector<Attachment> attachments_;
    // Runs in step with regions_: the same index gives a region's name, its bitmap and its spot in
    // the atlas.
    std::vector<std::string> regionNames_;
    std::vector<Bitmap> regions_;
};

} // namespace

// Read from right to left: move, turn back, then scale. For a bone at (10,0), turned 90 and scaled
// by 2, the point (10,4) becomes (0,4), then (4,0), then (2,0). The namespace is spelled out
// because the member rotation hides the function.
Matrix Rig::Bone::toLocal() const {
    return scaling(Point(1 / scale)) * baker::rotation(-rotation) * translation(-position);
}

// The pointer leads into the vector, so it holds only until a bone is added. An unknown name gives
// null.
const Rig::Bone* Rig::bone(const std::string& name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? nullptr : &*found;
}

const Rig::Slot* Rig::slot(const std::string& name) const {
    const auto found = std::ranges::find(slots, name, &Slot::name);
    return found == slots.end() ? nullptr : &*found;
}

void bakeSkeleton(const Drawing& drawing, const Animations& animations, Output& output) {
    // Without its extension the path serves the JSON, the atlas and the pages alike.
    const std::string path =
        withoutExtension(drawing.root().assetPath(drawing.root().get("data-skeleton"), ".json"));
    SkeletonBuilder builder(drawing);
    Data skeleton = builder.bake(path, output);
    addAnimations(builder.rig(), animations, skeleton);
    output.write(path + ".json", skeleton.json());
}

} // namespace kovra::baker
