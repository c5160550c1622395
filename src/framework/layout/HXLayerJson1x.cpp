// Reads the widgets of a 1.x file, and scans them for the preloader.
#include "framework/layout/HXLayerJson1x.h"

#include "engine/files/Numbers.h"
#include "engine/text/Label.h"
#include "framework/layout/HXLayerJsonPreload.h"
#include "framework/nodes/HXButton.h"
#include "framework/scroll/HXScrollLayer.h"
#include "framework/skeleton/HXSkeletonAnimation.h"
#include "framework/utils/HXUtils.h"

namespace kovra {
namespace {

constexpr float defaultFontSize = 20;
// The direction value of a vertical list; any other, or none, makes the list horizontal.
constexpr int verticalDirection = 1;

struct Sheet {
    std::string list;
    std::string image;
};

// Pairs the two lists by position. If either is missing or their lengths differ there are no
// sheets at all, and pictures are then read as separate files. Loading and preloading both call
// this, so that they agree on which way applies.
std::vector<Sheet> sheetsOf(const Json& root, const std::string& layoutFile) {
    const Json lists = root["textures"];
    const Json images = root["texturesPng"];
    if (!lists.isArray() || !images.isArray() || lists.size() != images.size()) return {};
    const std::string folder = HXUtils::getFilePath(layoutFile);
    std::vector<Sheet> sheets;
    for (size_t i = 0; i < lists.size(); ++i)
        sheets.push_back({folder + lists.at(i).asString(), folder + images.at(i).asString()});
    return sheets;
}

// Absent unless it names both files.
Json skeletonSettingsOf(const Json& options) {
    // The settings are JSON text inside a string, so they need a parse of their own.
    const Json settings = Json::parse(options["customProperty"].asString());
    return settings["JsonFile"].isString() && settings["AtlasFile"].isString() ? settings : Json();
}

Size sizeOf(const Json& options) {
    return {options["width"].asFloat(), options["height"].asFloat()};
}

// An absent flag means that the node keeps the size it has.
bool hasOwnSize(const Json& options) {
    return !options["ignoreSize"].asBool(true);
}

// The key is a prefix: color reads colorR, colorG and colorB. Absent channels are 255, so no
// colour means white.
Rgb colorOf(const Json& options, const std::string& key) {
    const auto channel = [&](char letter) { return HXLayerJson::parseJsonChannel(options[key + letter]); };
    return {channel('R'), channel('G'), channel('B')};
}

template <class Align>
Align alignmentOf(const Json& number) {
    // Clamped before the cast: 7 becomes 2, -1 becomes 0, and an absent number takes the centre.
    return static_cast<Align>(std::clamp(number.asInt(static_cast<int>(Align::Center)), 0, 2));
}

// To be called after the picture or font is set, so that a size from the options has the last
// word.
void readLook(const Json& options, Node& node) {
    if (hasOwnSize(options)) node.setContentSize(sizeOf(options));
    node.setOpacity(HXLayerJson::parseJsonChannel(options["opacity"]));
    node.setColor(colorOf(options, "color"));
}

void readPictureLook(const Json& options, Sprite& sprite) {
    sprite.setFlippedX(options["flipX"].asBool());
    sprite.setFlippedY(options["flipY"].asBool());
    readLook(options, sprite);
}

// Unlike readLook, this takes the size whatever ignoreSize says.
void readPanel(const Json& options, HXLayer& panel) {
    panel.setContentSize(sizeOf(options));
    if (options["clipAble"].asBool()) panel.setClipArea(Rect(Vec2(0, 0), sizeOf(options)), false);
}

void readLabel(const Json& options, Label& label) {
    const Json width = options["areaWidth"];
    const Json height = options["areaHeight"];
    // Both sides must be given: an area of 200 by 0 sets no dimensions.
    if (width.asFloat() != 0 && height.asFloat() != 0) label.setDimensions({width.asInt(), height.asInt()});
    label.setTextColor(colorOf(options, "color"));
    label.setOpacity(HXLayerJson::parseJsonChannel(options["opacity"]));
    label.setFontSize(std::trunc(options["fontSize"].asFloat(defaultFontSize)));
    if (const auto font = options["fontName"].text()) label.setFontFile(*font);
    label.setAlignment(alignmentOf<HAlign>(options["hAlignment"]),
                       alignmentOf<VAlign>(options["vAlignment"]));
    if (const auto text = options["text"].text()) label.setText(*text);
}

void readBitmapLabel(const Json& options, Label& label) {
    label.setBitmapFont(HXLayerJson1x::getJsonOptionsPath(options, "fileNameData"));
    label.setText(options["text"].asString());
    readLook(options, label);
}

// Absent values give an unrotated, visible node at full scale with its anchor in the middle. The z
// must be set by now, as readJsonNode takes it from the child when adding it.
void readPlacement(const Json& options, Node& node) {
    node.setZ(options["ZOrder"].asInt());
    node.setPosition(options["x"].asFloat(), options["y"].asFloat());
    node.setScale(options["scaleX"].asFloat(1), options["scaleY"].asFloat(1));
    node.setAnchor({options["anchorPointX"].asFloat(0.5f), options["anchorPointY"].asFloat(0.5f)});
    node.setRotation(options["rotation"].asFloat());
    node.setTag(options["tag"].asInt());
    node.setVisible(options["visible"].asBool(true));
}

} // namespace

HXLayerJson1x* HXLayerJson1x::create(const std::string& file) {
    auto* layout = make<HXLayerJson1x>();
    return layout->initFromJsonFile(file) ? layout : nullptr;
}

// The order matters: the old content goes first, the sheets are in the frame cache before any
// widget asks for a frame, and the animations are read once the nodes are registered.
bool HXLayerJson1x::initFromJson(const Json& root, const std::string& file) {
    if (!HXLayer::init() || !HXLayerJson::initFromJson(root, file)) return false;
    const std::vector<Sheet> sheets = sheetsOf(root, file);
    // One choice for the whole layout: with any sheet, readPicture looks up its paths as frame
    // names.
    useSpriteFrames_ = !sheets.empty();
    for (const Sheet& sheet : sheets) SpriteFrameCache::instance().addSheet(sheet.list, sheet.image);
    if (const Json tree = root["widgetTree"]) readJsonNode(tree, this);
    readAllJsonAnimation(root["animation"]);
    return true;
}

// Takes either a widget or its options, since both carry a classname.
JsonNodeType HXLayerJson1x::getJsonNodeType(const Json& object) {
    static constexpr JsonNodeTypeName names[] = {
        {"Panel", JsonNodeTypeLayer},           {"ImageView", JsonNodeTypeSprite},
        {"Button", JsonNodeTypeButton},         {"Label", JsonNodeTypeLabel},
        {"KRSpineView", JsonNodeTypeSkeleton},  {"LabelBMFont", JsonNodeTypeBMFontLabel},
        {"ScrollView", JsonNodeTypeScrollView}, {"ListView", JsonNodeTypeListView},
        {"PageView", JsonNodeTypePageView},
    };
    return findJsonNodeType(names, object["classname"].asString());
}

std::string HXLayerJson1x::getJsonOptionsPath(const Json& options, const char* key) {
    return options[key]["path"].asString();
}

Node* HXLayerJson1x::createJsonNodeByType(const std::string& name, JsonNodeType type, const std::string& file,
                                          const std::string& secondFile, bool horizontal) {
    return withCascades(HXLayerJson::createJsonNodeByType(name, type, file, secondFile, horizontal));
}

// Skeletons and lists are left to readTypeOptions, since their files or direction are in the
// options. A widget of unknown class is skipped with its whole subtree. The hook runs last, when
// the children are in place.
Node* HXLayerJson1x::createAndReadJsonNode(const Json& widget) {
    const JsonNodeType type = getJsonNodeType(widget);
    if (type == JsonNodeTypeUnknown) return nullptr;
    const std::string name = widget["options"]["name"].asString();
    const bool madeByItsOptions = type == JsonNodeTypeSkeleton || isListType(type);
    Node* node =
        readJsonNode(widget, madeByItsOptions ? nullptr : createJsonNodeByType(name, type, "", "", false));
    if (node) readJsonNodeCompleted(name, node);
    return node;
}

// Reads the options first, then the children, which recurse through createAndReadJsonNode. The
// node passed in is null for a skeleton or list, and another may come back, so the result must be
// used. Where the options yield no node, the children are dropped too.
Node* HXLayerJson1x::readJsonNode(const Json& widget, Node* node) {
    const Json options = widget["options"];
    JsonNodeType type = getJsonNodeType(options);
    // The root is this layer, whatever the file calls it: only a panel's options fit.
    if (node == this && type != JsonNodeTypeLayer) type = JsonNodeTypeUnknown;
    node = readJsonNodeOptions(options, node, type);
    if (!node) return nullptr;

    for (const Json childWidget : widget["children"]) {
        Node* child = createAndReadJsonNode(childWidget);
        if (!child) continue;
        node->addChild(child, child->z());
        // Child positions in the file count from the parent's anchor point: with that at (100,
        // 50), a child at (10, -5) goes to (110, 45). The position is saved again below, because
        // the options were saved before this shift.
        child->setPosition(child->position() + node->anchorInPoints());
        if (HXBase* base = convertToHXBase(child)) base->saveCurrentPosition();
        // The child has all its own children by now, and a list view has already been aligned.
        turnChildrenIntoItems(child);
    }
    if (type == JsonNodeTypeListView) alignListToTop(node);
    return node;
}

// Gives null for a skeleton without usable settings. The node registers before its children are
// read, so parents come before their descendants in the registry. The root layer is placed, but
// neither named nor registered.
Node* HXLayerJson1x::readJsonNodeOptions(const Json& options, Node* node, JsonNodeType type) {
    node = readTypeOptions(options, node, type);
    if (!node) return nullptr;
    readPlacement(options, *node);
    auto* skeleton = dynamic_cast<HXSkeletonAnimation*>(node);
    if (skeleton && hasOwnSize(options)) skeleton->setTouchAbleSize(sizeOf(options));
    // Saved only after placement, so that the saved state includes the position, scale and
    // rotation from the file.
    if (HXBase* base = convertToHXBase(node)) base->saveCurrentProperties();
    if (node != this) {
        node->setName(options["name"].asString());
        addSubNode(node->name(), node);
    }
    return node;
}

// The node was made from the widget's class name, which the options need not share.
Node* HXLayerJson1x::readTypeOptions(const Json& options, Node* node, JsonNodeType type) {
    if (type == JsonNodeTypeSkeleton) return readSkeleton(options);
    if (isListType(type)) return readList(options, type);

    // Both the cast and the type must fit. A button is also an HXSprite, so the cast alone would
    // not tell them apart; where the two disagree, the node stays as it was made.
    auto* panel = dynamic_cast<HXLayer*>(node);
    auto* sprite = dynamic_cast<HXSprite*>(node);
    auto* button = dynamic_cast<HXButton*>(node);
    auto* label = dynamic_cast<Label*>(node);
    if (panel && type == JsonNodeTypeLayer) readPanel(options, *panel);
    if (button && type == JsonNodeTypeButton) readButton(options, *button);
    if (label && type == JsonNodeTypeLabel) readLabel(options, *label);
    if (label && type == JsonNodeTypeBMFontLabel) readBitmapLabel(options, *label);
    if (sprite && type == JsonNodeTypeSprite) {
        readPicture(getJsonOptionsPath(options, "fileNameData"), *sprite);
        readPictureLook(options, *sprite);
    }
    return node;
}

// An empty path leaves the sprite as it is.
void HXLayerJson1x::readPicture(const std::string& path, HXSprite& sprite) const {
    if (path.empty()) return;
    if (useSpriteFrames_)
        sprite.initWithSpriteFrameName(path);
    else
        sprite.initWithFile(path, true);
}

void HXLayerJson1x::readButton(const Json& options, HXButton& button) const {
    if (const std::string normal = getJsonOptionsPath(options, "normalData"); !normal.empty()) {
        button.setNormalFileName(normal);
        readPicture(normal, button);
    }
    if (const std::string pressed = getJsonOptionsPath(options, "pressedData"); !pressed.empty()) {
        button.setSelectedFileName(pressed);
        // A pressed picture takes the place of the movement on press.
        button.noClickMoveEffect();
    }
    if (const std::string disabled = getJsonOptionsPath(options, "disabledData"); !disabled.empty())
        button.setDisabledFileName(disabled);
    const auto text = options["text"].text();
    const auto font = options["fontName"].text();
    // A title needs both a text and a font; one alone is ignored.
    if (text && font)
        button.setTitle(*text, *font, options["fontSize"].asFloat(defaultFontSize),
                        colorOf(options, "textColor"));
    readPictureLook(options, button);
}

// Without both file names there is no node. An override of createJsonNodeByType may give something
// that is no skeleton; that is returned without skin or animation.
Node* HXLayerJson1x::readSkeleton(const Json& options) {
    const Json settings = skeletonSettingsOf(options);
    if (!settings) return nullptr;
    Node* node =
        createJsonNodeByType(options["name"].asString(), JsonNodeTypeSkeleton,
                             settings["JsonFile"].asString(), settings["AtlasFile"].asString(), false);
    auto* skeleton = dynamic_cast<HXSkeletonAnimation*>(node);
    if (!skeleton) return node;
    if (const auto skin = settings["Skin"].text()) skeleton->setSkin(*skin);
    if (const auto animation = settings["Animation"].text())
        skeleton->playAnimation(*animation, settings["AniLoop"].asBool(), 0);
    return node;
}

Node* HXLayerJson1x::readList(const Json& options, JsonNodeType type) {
    const bool horizontal = options["direction"].asInt() != verticalDirection;
    Node* node = createJsonNodeByType(options["name"].asString(), type, "", "", horizontal);
    auto* list = dynamic_cast<HXScrollLayer*>(node);
    if (!list) return node;
    // Set before the children are read, as alignListToTop measures the first item against this
    // height.
    list->setContentSize(sizeOf(options));
    if (options["editorClipAble"].asBool()) list->setClipArea(Rect(), false);
    // A page view is made like the other lists and told apart by this flag.
    list->pageMode = type == JsonNodeTypePageView;
    return node;
}

// Must make the same choice as initFromJson: with sheets, their images are added and the walk adds
// no separate pictures.
void HXLayerJson1x::parseJsonPreloadRoot(PreloadJsonResourceInfo* info, const Json& root) {
    const std::vector<Sheet> sheets = sheetsOf(root, info->request ? info->request->file : "");
    for (const Sheet& sheet : sheets) info->addImage(sheet.image);
    parseJsonPreloadNode(root["widgetTree"], info, !sheets.empty());
}

// Walks the tree without making nodes. Types with no case add nothing themselves, but their
// children are still visited. Skeletons are added even when there are sheets.
void HXLayerJson1x::parseJsonPreloadNode(const Json& widget, PreloadJsonResourceInfo* info, bool sheetsOnly) {
    const Json options = widget["options"];
    const auto addPicture = [&](const std::string& path) {
        if (!sheetsOnly) info->addImage(path);
    };
    switch (getJsonNodeType(widget)) {
    case JsonNodeTypeSprite: addPicture(getJsonOptionsPath(options, "fileNameData")); break;
    case JsonNodeTypeBMFontLabel:
        // A bitmap font's picture is expected beside it under the same name: title.fnt gives
        // title.png.
        addPicture(HXUtils::replace(getJsonOptionsPath(options, "fileNameData"), ".fnt", ".png"));
        break;
    case JsonNodeTypeButton:
        for (const char* key : {"normalData", "pressedData", "disabledData"})
            addPicture(getJsonOptionsPath(options, key));
        break;
    case JsonNodeTypeSkeleton:
        if (const Json settings = skeletonSettingsOf(options))
            HXLayerJsonPreload::addSkeleton(settings["JsonFile"].asString(), settings["AtlasFile"].asString(),
                                            info);
        break;
    default: break;
    }
    for (const Json child : widget["children"]) parseJsonPreloadNode(child, info, sheetsOnly);
}

} // namespace kovra
