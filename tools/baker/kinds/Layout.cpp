/*
 * Turns a drawing's marked elements into a tree of layout nodes and writes that tree as JSON,
 * along with the pictures it shows. LayoutBuilder first cuts the pictures, then walks the elements
 * from the root down, handing each node's children a frame that says how drawing coordinates
 * become theirs. The walk only notes which pictures to write; they are written together once it is
 * over. The finished tree then passes through the timelines before it is joined into one object.
 */
#include "baker/kinds/Layout.h"

#include "baker/core/Files.h"
#include "baker/core/Parallel.h"
#include "baker/drawing/Picture.h"
#include "baker/kinds/Kinds.h"

namespace kovra::baker {

namespace {

enum class Family { Picture, Layer, Placed, Label };

struct NodeKind {
    const char* mark;
    const char* type;
    Family family;
    // The key that names its file, and that file's usual extension.
    const char* fileKey = "FileData";
    const char* extension = ".png";
};

// The first row whose mark the element has decides its kind, so the order matters: an element with
// both data-sprite and data-particles becomes a sprite.
constexpr NodeKind kKinds[] = {
    {"data-sprite", "SpriteObjectData", Family::Picture},
    {"data-button", "ButtonObjectData", Family::Picture, "NormalFileData"},
    {"data-image", "ImageViewObjectData", Family::Picture},
    {"data-layer", "PanelObjectData", Family::Layer},
    {"data-list", "ListViewObjectData", Family::Layer},
    {"data-scroll", "ScrollViewObjectData", Family::Layer},
    {"data-pages", "PageViewObjectData", Family::Layer},
    {"data-skeleton", "KRSpineObjectData", Family::Placed, "JsonFile", ".json"},
    {"data-particles", "ParticleObjectData", Family::Placed, "FileData", ".plist"},
    {"data-nested", "ProjectNodeObjectData", Family::Placed, "FileData", ".json"},
    {"data-label", "TextObjectData", Family::Label, "LabelBMFontFile_CNB", ".fnt"}};

const NodeKind* kindOf(const Element& element) {
    const auto found =
        std::ranges::find_if(kKinds, [&](const NodeKind& kind) { return element.has(kind.mark); });
    // The root is never a node, even when it carries one of these marks; build describes it
    // separately.
    return found == std::end(kKinds) || !element.parent ? nullptr : found;
}

// Shares outside 0 to 1 are clamped first, and halves round up: 0.5 gives 127.5 and so 128.
int byteOf(double share) {
    return int(std::round(std::clamp(share, 0.0, 1.0) * 255));
}

// A node's own coordinates: where their (0, 0) is in the drawing, and their points to a unit of it.
struct Frame {
    // With origin x 10 and zoom 2, the drawing's x 15 is x 10 in the node, (15 - 10) * 2.
    Point origin;
    double zoom = 1;
};

class LayoutBuilder {
public:
    LayoutBuilder(const Drawing& drawing, Output& output) : drawing_(drawing), output_(output) {}

    LayoutNode build() {
        const Element& root = drawing_.root();
        std::vector<const Element*> drawn;
        for (const NodeKind& kind : kKinds)
            if (kind.family == Family::Picture)
                std::ranges::copy(root.findAll(kind.mark), std::back_inserter(drawn));
        // This must come before the walk, since boxOf and describeKind look up each picture node
        // with at(), which throws for an element that was not cut.
        pictures_ = cutPictures(drawing_, drawn);

        const Box view = drawing_.viewBox();
        LayoutNode node{withoutExtension(baseName(root.get("data-layout"))), &root};
        node.data = Data::object(
            {{"ctype", "LayerObjectData"}, {"Name", node.name}, {"Size", pairData(view.size())}});
        if (root.has("data-anchor")) node.data["AnchorPoint"] = pairData(root.pair("data-anchor"), "Scale");
        describeLayer(root, node.data);
        describeGeneral(root, node.data);
        addChildren(root, node, {view.bottomLeft()}, true);

        // By now the walk is over and neither pictures_ nor written_ changes any more, so the
        // parallel writes only read them.
        parallelFor(written_.size(), [this](size_t i) {
            writePicture(*written_[i].first, written_[i].second, pictures_.at(written_[i].first).bitmap,
                         output_);
        });
        return node;
    }

private:
    // An unmarked element makes no node: its children join the same parent in the same frame, so
    // groups can be used freely. An element with a mark that is not a node's is passed over
    // together with all it holds.
    void addChildren(const Element& element, LayoutNode& parent, const Frame& frame, bool mustNotDraw) {
        for (const Element& child : element.children) {
            if (const NodeKind* kind = kindOf(child)) {
                addNode(child, *kind, parent.children.emplace_back(), frame);
            } else if (!child.isMarked()) {
                const bool onlyLendsBox = child.tag == "rect" && child.has("id");
                // Directly under a layer or the root, a loose shape or text would end up in no
                // picture, so it stops the bake. Inside a picture node mustNotDraw is false. A
                // rect with an id is let through.
                if (mustNotDraw && (child.isShape() || child.tag == "text") && !onlyLendsBox)
                    child.fail("this is drawn in no sprite; put it into one, or mark it data-guide");
                addChildren(child, parent, frame, mustNotDraw);
            }
        }
    }

    // Gathers the boxes of nodes at every depth, so a grandchild that sticks out of its own parent
    // still widens the result.
    Box contentsBox(const Element& element) const {
        Box box;
        for (const Element& child : element.children) {
            const NodeKind* kind = kindOf(child);
            if (kind) box.include(boxOf(child, *kind));
            box.include(contentsBox(child));
        }
        return box;
    }

    // Empty for a node that has no size here.
    Box boxOf(const Element& element, const NodeKind& kind) const {
        // A picture's box comes from its cutting. Labels and layers try data-box="auto", then a
        // stated data-box, then their own rect, in that order, because "auto" would also pass the
        // has() test.
        if (kind.family == Family::Picture) return pictures_.at(&element).box;
        if (kind.family == Family::Placed) return {};
        if (element.get("data-box") == "auto") return contentsBox(element);
        if (element.has("data-box")) return *statedBox(drawing_, element);
        return element.tag == "rect" ? rectBox(element) : Box{};
    }

    // Settles the pivot, the anchor and the children's frame first, because Position, Scale and
    // the children all depend on them. The parent's frame gives the position, the node's own frame
    // goes to its children.
    void addNode(const Element& element, const NodeKind& kind, LayoutNode& node, const Frame& outer) {
        node.name = element.get(kind.mark);
        node.element = &element;
        node.parentZoom = outer.zoom;
        Data& data = node.data = Data::object({{"ctype", kind.type}, {"Name", node.name}});

        const Box box = boxOf(element, kind);
        const bool isCentred = kind.family == Family::Picture || kind.family == Family::Label;
        Point anchor = element.pair("data-anchor", Point(isCentred ? 0.5 : 0));
        // A layer without a transform has no place of its own, so it takes its parent's origin;
        // without a box, data-pivot or data-shift its position is then 0, 0.
        const bool isPlaced = kind.family != Family::Layer || element.transform != Matrix(1);
        node.pivot = isPlaced ? element.origin() : outer.origin;
        // The attribute is in the element's own coordinates, while node.pivot is in the drawing's.
        if (element.has("data-pivot")) node.pivot = apply(element.toDrawing(), element.pair("data-pivot"));
        Frame frame{node.pivot};
        if (!box.isEmpty()) {
            if (element.has("data-pivot")) anchor = flipped(node.pivot - box.bottomLeft()) / box.size();
            // The anchor keeps two decimals in the JSON, so it is rounded here and the pivot is
            // moved to match; otherwise the node would shift. In a box 30 wide with the pivot 10
            // from the left, the anchor 0.3333 becomes 0.33 and the pivot moves to 9.9.
            anchor = glm::round(anchor * 100.0) / 100.0;
            node.pivot = box.bottomLeft() + flipped(anchor * box.size());
            frame = {box.bottomLeft(), zoomOf(element, kind)};
            data["Size"] = pairData(box.size() * frame.zoom);
        } else if (kind.family == Family::Layer) {
            // Only a layer gets a zero size when it has no box. Other kinds go without the key,
            // which describeLabel relies on.
            data["Size"] = pairData({});
        }

        // The distance from the parent's origin, in the parent's points: with origin x 10, zoom 2
        // and a pivot at x 60, the position is 100. A data-position replaces it outright.
        const Point drawnAt = flipped(node.pivot + element.pair("data-shift") - outer.origin) * outer.zoom;
        data["AnchorPoint"] = pairData(anchor, "Scale");
        data["Position"] = pairData(element.pair("data-position", drawnAt));
        // Dividing by the node's own zoom undoes the larger Size: a box 50 wide at zoom 2 has Size
        // 100 and Scale 0.5, so it still covers 50 units. Multiplying by the parent's zoom undoes
        // the parent's scale in the same way.
        data["Scale"] = pairData(element.pair("data-scale", Point(1)) * outer.zoom / frame.zoom, "Scale");
        describeKind(element, kind, node);
        describeGeneral(element, data);
        addChildren(element, node, frame, kind.family == Family::Layer);
        // Without a box the frame starts at the pivot instead of the bottom left corner, so the
        // children would be misplaced. Whether there are any is known only after the walk.
        if (box.isEmpty() && element.has("data-file") && kind.family == Family::Picture &&
            !node.children.empty())
            element.fail("a sprite from a data-file needs its data-box before it can have children");
    }

    double zoomOf(const Element& element, const NodeKind& kind) const {
        // Only a picture cut from this drawing can hold more pixels than units; one that comes
        // from a data-file counts as 1.
        if (kind.family != Family::Picture || element.has("data-file")) return 1;
        const Element* zoomed = element.nearest("data-zoom");
        return zoomed ? zoomed->number("data-zoom") : 1;
    }

    Data fileData(const Element& element, const char* attribute, const char* extension = ".png") {
        const std::string path = element.assetPath(element.require(attribute), extension);
        output_.need(path);
        return Data::object({{"Path", path}});
    }

    void describeKind(const Element& element, const NodeKind& kind, LayoutNode& node) {
        Data& data = node.data;
        // A data-file wins over anything drawn: the node then points at that file and no picture
        // is written for it. Placed kinds always need the attribute.
        if (element.has("data-file") || kind.family == Family::Placed) {
            data[kind.fileKey] = fileData(element, "data-file", kind.extension);
        } else if (kind.family == Family::Picture && !pictures_.at(&element).box.isEmpty()) {
            // The path comes from data-picture, or else from the node's name. A picture with an
            // empty box never gets here and has no file key.
            const std::string path = element.assetPath(element.get("data-picture", node.name));
            data[kind.fileKey] = Data::object({{"Path", path}});
            written_.emplace_back(&element, path);
        }
        if (kind.family == Family::Picture) describePicture(element, data);
        if (kind.family == Family::Layer) describeLayer(element, data);
        if (kind.family == Family::Label) describeLabel(element, data);
        if (element.has("data-skeleton")) {
            data["Skin"] = element.get("data-skin");
            data["Animation"] = element.get("data-animation");
            data["Loop"] = !element.has("data-once");
        }
    }

    void describePicture(const Element& element, Data& data) {
        if (element.has("data-pressed")) data["PressedFileData"] = fileData(element, "data-pressed");
        if (element.has("data-disabled")) data["DisabledFileData"] = fileData(element, "data-disabled");
        if (element.get("data-flip").find('x') != std::string::npos) data["FlipX"] = true;
        if (element.get("data-flip").find('y') != std::string::npos) data["FlipY"] = true;
        if (!element.has("data-nine")) return;
        const auto n = element.numbers("data-nine", 4, 4);
        data.merge(Data::object({{"Scale9Enable", true},
                                 {"Scale9OriginX", n[0]},
                                 {"Scale9OriginY", n[1]},
                                 {"Scale9Width", n[2]},
                                 {"Scale9Height", n[3]}}));
    }

    static void describeLayer(const Element& element, Data& data) {
        // The root also comes through here and never scrolls. Lists, scroll views and page views
        // clip unless data-clip is "off"; a plain layer gets the key only if it has data-clip.
        const bool scrolls = element.parent && !element.has("data-layer");
        if (scrolls || element.has("data-clip")) data["ClipAble"] = element.get("data-clip") != "off";
        if (scrolls)
            data[element.has("data-scroll") ? "ScrollDirectionType" : "DirectionType"] =
                element.has("data-vertical") ? "Vertical" : "Horizontal";
        if (!element.has("data-fill")) return;
        const auto [colour, opacity] = element.colourAndNumber("data-fill", 1);
        data.merge(Data::object({{"ComboBoxIndex", 1},
                                 {"SingleColor", colourData(colour)},
                                 {"BackColorAlpha", byteOf(opacity)}}));
    }

    static void describeLabel(const Element& element, Data& data) {
        if (element.has("data-file")) data["ctype"] = "TextBMFontObjectData";
        data["LabelText"] = element.get("data-text");
        data["FontSize"] = int(element.number("data-font-size", 28));
        // Size is present only if addNode found a box, so it must be set before this runs.
        data["IsCustomSize"] = !data.at("Size").isNull();
        data["VerticalAlignmentType"] = "VT_Center";
        const std::string align = element.get("data-align");
        // Left is written by leaving the key out. Any other word than "right", or none, means
        // centred.
        if (align != "left") data["HorizontalAlignmentType"] = align == "right" ? "HT_Right" : "HT_Center";
    }

    static void describeGeneral(const Element& element, Data& data) {
        if (element.has("data-rotation"))
            for (const char* key : {"Rotation", "RotationSkewX", "RotationSkewY"})
                data[key] = element.number("data-rotation");
        if (element.has("data-tag")) data["Tag"] = int(element.number("data-tag"));
        if (element.has("data-hidden")) data["VisibleForFrame"] = false;
        if (element.has("data-opacity")) data["Alpha"] = byteOf(element.number("data-opacity"));
        if (element.has("data-colour"))
            data["CColor"] = colourData(element.colourAndNumber("data-colour", 0).first);
        if (element.has("data-user")) data["UserData"] = element.get("data-user");
        if (element.has("data-touch")) data["CallBackName"] = element.get("data-touch");
        try {
            // This comes after the other attributes so that raw keys are merged over a node
            // already described.
            data.merge(Data::fromJson(element.get("data-raw", "{}")));
        } catch (const std::runtime_error&) {
            element.fail("data-raw is not JSON");
        }
    }

    const Drawing& drawing_;
    Output& output_;
    std::map<const Element*, Picture> pictures_;
    std::vector<std::pair<const Element*, std::string>> written_;
};

Data treeData(const LayoutNode& node) {
    Data data = node.data;
    for (const LayoutNode& child : node.children) data["Children"].add(treeData(child));
    return data;
}

} // namespace

Data pairData(Point pair, const std::string& prefix) {
    // The reader cuts towards zero, and as a float 0.29 is a little less than 0.29.
    const auto safe = [](double value) {
        // Multiples of a quarter are exact as floats and stay as they are. Others move 0.001 away
        // from zero: 0.29 becomes 0.291, which is cut back to 0.29, and -0.29 becomes -0.291.
        const double hundredths = std::round(value * 100);
        return hundredths / 100 + (std::fmod(hundredths, 25) == 0 ? 0 : std::copysign(0.001, value));
    };
    return Data::object({{prefix + "X", safe(pair.x)}, {prefix + "Y", safe(pair.y)}});
}

Data colourData(Colour colour) {
    return Data::object({{"R", byteOf(colour.r)}, {"G", byteOf(colour.g)}, {"B", byteOf(colour.b)}});
}

void bakeLayout(const Drawing& drawing, const Animations& animations, Output& output) {
    LayoutNode root = LayoutBuilder(drawing, output).build();
    Data file;
    Data& content = file["Content"]["Content"];
    // Timelines come before treeData, because they put action tags into the nodes' data and
    // treeData copies that data.
    addTimelines(root, animations, content, output);
    content["ObjectData"] = treeData(root);
    output.write(drawing.root().assetPath(drawing.root().get("data-layout"), ".json"), file.json());
}

} // namespace kovra::baker
