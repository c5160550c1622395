// Reads the values of a 2.x file without making any node, so all of this is safe on the preloader's workers.
#include "engine/files/Numbers.h"
#include "engine/text/Label.h"
#include "framework/layout/HXLayerJson2x.h"
#include "framework/layout/HXLayerJsonPreload.h"
#include "framework/utils/HXUtils.h"

namespace kovra {

// The match is exact, so a "ctype" outside this table yields JsonNodeTypeUnknown. Several names
// share one type, which is why a panel, a layer and a single node are all read as layers from here
// on.
JsonNodeType HXLayerJson2x::getJsonNodeType(const Json& object) {
    static constexpr JsonNodeTypeName names[] = {
        {"PanelObjectData", JsonNodeTypeLayer},
        {"LayerObjectData", JsonNodeTypeLayer},
        {"SingleNodeObjectData", JsonNodeTypeLayer},
        {"SpriteObjectData", JsonNodeTypeSprite},
        {"KRSpriteObjectData", JsonNodeTypeSprite},
        {"ButtonObjectData", JsonNodeTypeButton},
        {"TextObjectData", JsonNodeTypeLabel},
        {"KRSpineObjectData", JsonNodeTypeSkeleton},
        {"TextBMFontObjectData", JsonNodeTypeBMFontLabel},
        {"ScrollViewObjectData", JsonNodeTypeScrollView},
        {"ListViewObjectData", JsonNodeTypeListView},
        {"PageViewObjectData", JsonNodeTypePageView},
        {"ImageViewObjectData", JsonNodeTypeImageView},
        {"ParticleObjectData", JsonNodeTypeParticle},
        {"ProjectNodeObjectData", JsonNodeTypeProjectNode},
        {"GameMapObjectData", JsonNodeTypeGameMap},
    };
    return findJsonNodeType(names, object["ctype"].asString());
}

// Cuts to two decimals toward zero and does not round to the nearest: 1.239 becomes 123.9, then
// 123, then 1.23, and -1.239 becomes -1.23. The fallback goes through the same cut.
float HXLayerJson2x::Json_getFloatRound2(const Json& number, float fallback) {
    return static_cast<float>(truncateToInt(number.asFloat(fallback) * 100.0f)) / 100.0f;
}

Rgb HXLayerJson2x::parseJsonColor(const Json& color) {
    return {parseJsonChannel(color["R"]), parseJsonChannel(color["G"]), parseJsonChannel(color["B"])};
}

Vec2 HXLayerJson2x::parseJsonPosition(const Json& position) {
    return {Json_getFloatRound2(position["X"]), Json_getFloatRound2(position["Y"])};
}

// Each axis falls back to 1 separately, so a file that gives only ScaleX leaves the height
// unscaled.
Vec2 HXLayerJson2x::parseJsonScale(const Json& scale) {
    return {Json_getFloatRound2(scale["ScaleX"], 1), Json_getFloatRound2(scale["ScaleY"], 1)};
}

// Anchors are stored under the same ScaleX and ScaleY keys as scales, but here a missing axis does
// not become 1.
Vec2 HXLayerJson2x::parseJsonAnchorPoint(const Json& anchor) {
    return {Json_getFloatRound2(anchor["ScaleX"]), Json_getFloatRound2(anchor["ScaleY"])};
}

// Returns nullopt for a missing size, so a caller can tell "no size given" from a size of zero.
// The sides are stored as X and Y, hence the detour through the position reader with its
// two-decimal cut.
std::optional<Size> HXLayerJson2x::parseJsonSize(const Json& size) {
    if (!size) return std::nullopt;
    const Vec2 sides = parseJsonPosition(size);
    return Size(sides.x, sides.y);
}

std::string HXLayerJson2x::parseJsonFilePath(const Json& fileData) {
    return fileData["Path"].asString();
}

// The two factors fall back separately: with Src alone in the file, the destination stays that of
// premultiplied blending.
BlendFunc HXLayerJson2x::parseJsonBlendFunc(const Json& blend) {
    constexpr BlendFunc usual = BlendFunc::premultiplied();
    return BlendFunc::fromNumbers(blend["Src"].asInt(static_cast<int>(usual.source)),
                                  blend["Dst"].asInt(static_cast<int>(usual.destination)));
}

// A missing or non-string value means Left. Among strings only "HT_Center" is compared, and every
// other one gives Right.
HAlign HXLayerJson2x::parseJsonTextHAlignment(const Json& alignment) {
    if (!alignment.isString()) return HAlign::Left;
    return alignment.asString() == "HT_Center" ? HAlign::Center : HAlign::Right;
}

VAlign HXLayerJson2x::parseJsonTextVAlignment(const Json& alignment) {
    if (!alignment.isString()) return VAlign::Top;
    return alignment.asString() == "VT_Center" ? VAlign::Center : VAlign::Bottom;
}

std::string HXLayerJson2x::atlasOf(const std::string& skeletonFile) {
    return HXUtils::replace(skeletonFile, ".json", ".atlas");
}

// Two passes are needed, because pictures that an animation swaps in are named in the timelines
// and need not appear in the node tree.
void HXLayerJson2x::parseJsonPreloadRoot(PreloadJsonResourceInfo* info, const Json& root) {
    const Json content = root["Content"]["Content"];
    parseJsonPreloadNode(content["ObjectData"], info, false);
    parseJsonPreloadNodeAnimations(content["Animation"]["Timelines"], info);
}

void HXLayerJson2x::parseJsonPreloadNode(const Json& object, PreloadJsonResourceInfo* info, bool skipImages) {
    const JsonNodeType type = getJsonNodeType(object);
    const bool showsNothing = object["EditorOnly"].asBool() || object["LayoutOnly"].asBool();
    // This return drops the children too. Other types go on despite the flags, since a layer that
    // shows nothing itself may still hold visible nodes.
    if (showsNothing && (type == JsonNodeTypeSprite || type == JsonNodeTypeSkeleton)) return;

    const auto pathAt = [&](const char* key) { return parseJsonFilePath(object[key]); };
    switch (type) {
    case JsonNodeTypeLayer:
    case JsonNodeTypeSprite:
    case JsonNodeTypeImageView: parseJsonPreloadNodeFilePath(object["FileData"], info, skipImages); break;
    case JsonNodeTypeButton:
        for (const char* key : {"NormalFileData", "PressedFileData", "DisabledFileData"})
            parseJsonPreloadNodeFilePath(object[key], info, skipImages);
        break;
    case JsonNodeTypeSkeleton:
        // Skeletons and nested layouts are collected even when skipImages is set. An empty path
        // has to be stopped here, as neither container checks what it is given, unlike addImage.
        if (const std::string file = pathAt("JsonFile"); !file.empty())
            HXLayerJsonPreload::addSkeleton(file, atlasOf(file), info);
        break;
    case JsonNodeTypeBMFontLabel:
        // The font's page is a picture like any other.
        if (!skipImages) info->addImage(HXUtils::replace(pathAt("LabelBMFontFile_CNB"), ".fnt", ".png"));
        break;
    case JsonNodeTypeProjectNode:
        // The nested file is only noted. Opening it is left to the preloader, which also guards
        // against layouts that nest each other.
        if (const std::string file = pathAt("FileData"); !file.empty()) info->layouts.insert(file);
        break;
    default: break;
    }
    // Reached by every type, including those of the default case, so a list view adds nothing
    // itself but its items are still scanned.
    for (const Json child : object["Children"]) parseJsonPreloadNode(child, info, skipImages);
}

void HXLayerJson2x::parseJsonPreloadNodeFilePath(const Json& fileData, PreloadJsonResourceInfo* info,
                                                 bool skipImages) {
    if (!skipImages) info->addImage(parseJsonFilePath(fileData));
}

void HXLayerJson2x::parseJsonPreloadNodeAnimations(const Json& timelines, PreloadJsonResourceInfo* info) {
    for (const Json timeline : timelines) {
        // Only "FileData" timelines have frames that name a picture; the others are passed over.
        if (timeline["Property"].asString() != "FileData") continue;
        for (const Json frame : timeline["Frames"])
            parseJsonPreloadNodeFilePath(frame["TextureFile"], info, false);
    }
}

} // namespace kovra
