// Applies the options of a 2.x node, type by type. Options only ever reach a node of their own class.
#include "engine/scene/ColorLayer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/text/Label.h"
#include "framework/layout/HXLayerJson2x.h"
#include "framework/nodes/HXButton.h"
#include "framework/scroll/HXScrollLayer.h"
#include "framework/skeleton/HXSkeletonAnimation.h"

namespace kovra {
namespace {

using Reader = HXLayerJson2x;

constexpr int defaultFontSize = 14;
// Skews closer than this are one rotation that the editor has rounded twice.
constexpr float skewTolerance = 0.25f;

// The values of ComboBoxIndex that bring a fill; with any other value the layer gets no background
// colour.
enum BackgroundKind { SingleColor = 1, Gradient = 2 };

Rect capInsetsOf(const Json& object) {
    return {object["Scale9OriginX"].asFloat(), object["Scale9OriginY"].asFloat(),
            object["Scale9Width"].asFloat(), object["Scale9Height"].asFloat()};
}

// Two skews that nearly agree are made equal, so the node turns without being sheared: 30.12 and
// 30.3 differ by 0.18 and become 30.12 for both. Skews of 0 and 45 stay as they are.
Vec2 rotationSkewOf(const Json& object) {
    const float x = Reader::Json_getFloatRound2(object["RotationSkewX"]);
    const float y = Reader::Json_getFloatRound2(object["RotationSkewY"]);
    return {x, std::abs(x - y) < skewTolerance ? x : y};
}

// The fill is as large as the layer and anchored at its middle, because readJsonNodeOptionsLayer
// places each background piece at the centre. Both ends of a gradient share the one
// BackColorAlpha.
Node* createBackgroundColor(const Json& object, Size size) {
    const auto colorAt = [&](const char* key) {
        return Rgba(Reader::parseJsonColor(object[key]), Reader::parseJsonChannel(object["BackColorAlpha"]));
    };
    Node* fill = nullptr;
    switch (object["ComboBoxIndex"].asInt()) {
    case SingleColor: fill = ColorLayer::create(colorAt("SingleColor")); break;
    case Gradient:
        fill = GradientLayer::create(colorAt("FirstColor"), colorAt("EndColor"),
                                     Reader::parseJsonScale(object["ColorVector"]));
        break;
    default: return nullptr;
    }
    fill->setContentSize(size);
    // Without this the anchor set below would not count when the fill is positioned.
    fill->setIgnoresAnchorForPosition(false);
    fill->setAnchor({0.5f, 0.5f});
    return fill;
}

// A plain picture keeps its own size and is merely centred; only a nine-part picture is stretched
// to the layer's size. Null, for no file or a failed load, means no background picture.
Node* createBackgroundPicture(const Json& object, Size size) {
    const std::string file = Reader::parseJsonFilePath(object["FileData"]);
    if (file.empty()) return nullptr;
    if (!object["Scale9Enable"].asBool()) return Sprite::create(file);
    Scale9Sprite* picture = Scale9Sprite::create();
    if (!picture->initWithFile(file)) return nullptr;
    picture->setScale9Enabled(true);
    picture->setContentSize(size);
    picture->setCapInsets(capInsetsOf(object));
    return picture;
}

void readButtonPictures(const Json& object, HXButton& button) {
    const std::string normal = Reader::parseJsonFilePath(object["NormalFileData"]);
    const std::string disabled = Reader::parseJsonFilePath(object["DisabledFileData"]);
    const std::string pressed = Reader::parseJsonFilePath(object["PressedFileData"]);
    if (!normal.empty()) {
        button.initWithFile(normal, true);
        button.setNormalFileName(normal);
    }
    if (!disabled.empty()) button.setDisabledFileName(disabled);
    if (pressed.empty()) return;
    button.setSelectedFileName(pressed);
    // A pressed picture of its own already shows the touch, so the move effect is switched off. It
    // stays on when the pressed picture is the same as the normal one or when there is no normal
    // picture.
    if (!normal.empty() && pressed != normal) button.noClickMoveEffect();
}

// Without a font file the text, size and colour are set one by one and the button's font is left
// alone; with one, all four go in a single call.
void readButtonTitle(const Json& object, HXButton& button) {
    const std::string text = object["ButtonText"].asString();
    const std::string font = Reader::parseJsonFilePath(object["FontResource"]);
    const auto size = static_cast<float>(object["FontSize"].asInt(defaultFontSize));
    const Rgb color = Reader::parseJsonColor(object["TextColor"]);
    if (font.empty()) {
        button.setTitle(text);
        button.setTitleFontSize(size);
        button.setTitleColor(color);
    } else {
        button.setTitle(text, font, size, color);
    }
}

} // namespace

// Runs for every known type, after the type's own reader. What is set here, such as position,
// scale, colour and opacity, therefore has the last word over that reader.
Node* HXLayerJson2x::readJsonNodeOptionsGeneral(const Json& object, Node* node, JsonNodeType type) {
    node->setTag(object["Tag"].asInt(noTag));
    const Vec2 anchor = parseJsonAnchorPoint(object["AnchorPoint"]);
    node->setAnchor(anchor);
    // A layer ignores its anchor when it is positioned unless told otherwise. With an anchor of
    // (0, 0) both ways give the same place, so only other anchors need the switch.
    if (type == JsonNodeTypeLayer && anchor != Vec2(0, 0)) node->setIgnoresAnchorForPosition(false);
    node->setPosition(parseJsonPosition(object["Position"]));
    const Vec2 scale = parseJsonScale(object["Scale"]);
    node->setScale(scale.x, scale.y);
    // "Rotation" is not read: the two skews overwrite it even when they are absent.
    node->setRotationSkew(rotationSkewOf(object));
    // For a text label CColor is the colour of the letters, which readJsonNodeOptionsLabel sets;
    // using it here too would tint the node as well. Bitmap font labels do take their colour from
    // this line.
    if (type != JsonNodeTypeLabel) node->setColor(parseJsonColor(object["CColor"]));
    node->setVisible(object["VisibleForFrame"].asBool(true));
    node->setOpacity(parseJsonChannel(object["Alpha"]));
    setAnimationActionTagOf(node, object["ActionTag"].asInt());

    HXBase* base = convertToHXBase(node);
    if (!base) return node;
    base->setUserString(object["UserData"].asString());
    // The presence of a callback name is what makes the node clickable; the name itself is not
    // used here. The touch area is the content size at this moment, so a later change of size does
    // not carry over to it. Nodes that are not an HXBase have already left above.
    if (object["CallBackName"].isString()) {
        base->setTouchSwallowsTouches(true);
        base->setClickAble(true);
        base->noClickMoveEffect();
        base->setCustomizeTouchRect(Rect(Vec2(0, 0), node->contentSize()), true);
    }
    return node;
}

// Also used for scroll layers and lists, and for the layout's own root. A node that is not an
// HXLayer passes through unchanged, and without a Size in the file the layer keeps the size it
// has.
Node* HXLayerJson2x::readJsonNodeOptionsLayer(const Json& object, Node* node) {
    auto* layer = dynamic_cast<HXLayer*>(node);
    if (!layer) return node;
    const std::optional<Size> given = parseJsonSize(object["Size"]);
    const Size size = given.value_or(Size());
    if (given) layer->setContentSize(size);
    if (object["ClipAble"].asBool()) layer->setClipArea(Rect(Vec2(0, 0), size), false);
    // The colour is made and added before the picture, both with z 0, so the picture lies over the
    // colour. They go under the protected node and not among the layer's children, which keeps
    // them apart from the nodes that the file lists.
    for (Node* piece : {createBackgroundColor(object, size), createBackgroundPicture(object, size)}) {
        if (!piece) continue;
        piece->setPosition(size.center());
        layer->getProtectedNode()->addChild(piece, 0, backgroundTag);
    }
    return node;
}

// EditorOnly drops the node and its subtree. LayoutOnly puts a bare node in place of the sprite:
// it still gets the general options and its children, but shows no picture.
Node* HXLayerJson2x::readJsonNodeOptionsSprite(const Json& object, Node* node) {
    if (object["EditorOnly"].asBool()) return nullptr;
    if (object["LayoutOnly"].asBool()) return Node::create();
    auto* sprite = dynamic_cast<HXSprite*>(node);
    if (!sprite) return node;
    if (const std::string file = parseJsonFilePath(object["FileData"]); !file.empty())
        sprite->initWithFile(file, true);
    sprite->setFlippedX(object["FlipX"].asBool());
    sprite->setFlippedY(object["FlipY"].asBool());
    sprite->setBlendFunc(parseJsonBlendFunc(object["BlendFunc"]));
    return node;
}

Node* HXLayerJson2x::readJsonNodeOptionsImageView(const Json& object, Node* node) {
    // The sprite reader may return a plain node or null instead of the node given, so its result
    // replaces the parameter. The cast then fails for both, and they are passed on without the
    // image options.
    node = readJsonNodeOptionsSprite(object, node);
    auto* view = dynamic_cast<HXSpriteImageView*>(node);
    if (!view) return node;
    // Set after the picture is loaded, so the size in the file wins over that of the picture.
    if (const auto size = parseJsonSize(object["Size"])) view->setContentSize(*size);
    if (object["Scale9Enable"].asBool()) {
        view->setCapInsets(capInsetsOf(object));
        view->setScale9Enabled(true);
    }
    return node;
}

// Builds on the image view's reader, which builds on the sprite's, so EditorOnly and LayoutOnly
// work for buttons too. DisplayState counts as enabled when it is absent.
Node* HXLayerJson2x::readJsonNodeOptionsButton(const Json& object, Node* node) {
    node = readJsonNodeOptionsImageView(object, node);
    auto* button = dynamic_cast<HXButton*>(node);
    if (!button) return node;
    readButtonPictures(object, *button);
    readButtonTitle(object, *button);
    button->setEnabled(object["DisplayState"].asBool(true), true);
    return node;
}

Node* HXLayerJson2x::readJsonNodeOptionsLabel(const Json& object, Label* label) {
    const std::optional<Size> size = parseJsonSize(object["Size"]);
    // A Size alone is not enough: the file must also mark it as custom, otherwise the label's
    // dimensions are left alone.
    if (size && object["IsCustomSize"].asBool()) label->setDimensions(*size);
    label->setAlignment(parseJsonTextHAlignment(object["HorizontalAlignmentType"]),
                        parseJsonTextVAlignment(object["VerticalAlignmentType"]));
    label->setFontSize(static_cast<float>(object["FontSize"].asInt(defaultFontSize)));
    if (const std::string font = parseJsonFilePath(object["FontResource"]); !font.empty()) {
        label->setFontFile(font);
        // The outline is read only together with a font file; the shadow below does not depend on
        // one.
        if (object["OutlineEnabled"].asBool())
            label->setOutline(parseJsonColor(object["OutlineColor"]), object["OutlineSize"].asInt(1));
    }
    if (object["ShadowEnabled"].asBool())
        label->setShadow(parseJsonColor(object["ShadowColor"]),
                         Vec2(object["ShadowOffsetX"].asInt(2), object["ShadowOffsetY"].asInt(-2)));
    label->setTextColor(parseJsonColor(object["CColor"]));
    // An absent text leaves the label as it is, whereas an empty one is still set.
    if (const auto text = object["LabelText"].text()) label->setText(*text);
    return label;
}

Node* HXLayerJson2x::readJsonNodeOptionsBMFont(const Json& object, Label* label) {
    label->setBitmapFont(parseJsonFilePath(object["LabelBMFontFile_CNB"]));
    if (const auto text = object["LabelText"].text()) label->setText(*text);
    return label;
}

// Makes its own node, since the skeleton file and the atlas derived from it must be known first.
// The two early returns come before that, so a skeleton that is not shown is never loaded.
Node* HXLayerJson2x::readJsonNodeOptionsSpine(const Json& object, const std::string& name) {
    if (object["EditorOnly"].asBool()) return nullptr;
    if (object["LayoutOnly"].asBool()) return Node::create();
    const std::string file = parseJsonFilePath(object["JsonFile"]);
    Node* node = createJsonNodeByType(name, JsonNodeTypeSkeleton, file, atlasOf(file), false);
    auto* skeleton = dynamic_cast<HXSkeletonAnimation*>(node);
    if (!skeleton) return node;
    if (const std::string skin = object["Skin"].asString(); !skin.empty()) skeleton->setSkin(skin);
    const std::string animation = object["Animation"].asString();
    // AutoPlay and Loop count as true when absent, so naming an animation is enough to have it run
    // forever. The skin is chosen before it starts.
    if (object["AutoPlay"].asBool(true) && !animation.empty())
        skeleton->playAnimation(animation, object["Loop"].asBool(true), 0);
    return node;
}

Node* HXLayerJson2x::readJsonNodeOptionsParticle(const Json& object, const std::string& name) {
    Node* node =
        createJsonNodeByType(name, JsonNodeTypeParticle, parseJsonFilePath(object["FileData"]), "", false);
    // A null node fails the cast and is returned as null, so the caller skips the particles
    // together with their children.
    if (auto* particles = dynamic_cast<ParticleSystem*>(node))
        particles->setBlendFunc(parseJsonBlendFunc(object["BlendFunc"]));
    return node;
}

Node* HXLayerJson2x::readJsonNodeOptionsTMXTiledMap(const Json& object, const std::string& name) {
    return createJsonNodeByType(name, JsonNodeTypeGameMap, parseJsonFilePath(object["FileData"]), "", false);
}

Node* HXLayerJson2x::readJsonNodeOptionsScrollLayer(const Json& object, const std::string& name,
                                                    JsonNodeType type) {
    // Scroll views keep their direction under another key than lists and pages. Everything but
    // "Vertical" means horizontal, an absent value included.
    const Json direction = object[type == JsonNodeTypeScrollView ? "ScrollDirectionType" : "DirectionType"];
    Node* node = createJsonNodeByType(name, type, "", "", direction.asString() != "Vertical");
    auto* list = dynamic_cast<HXScrollLayer*>(node);
    if (!list) return node;
    // Brings size, clipping and background, as for a plain layer. It must come before the next
    // step, which locks the background only when there is a protected node to hold it.
    readJsonNodeOptionsLayer(object, list);
    if (list->hasProtectedNode()) list->lockLayerJsonBackground();
    list->pageMode = type == JsonNodeTypePageView;
    return node;
}

} // namespace kovra
