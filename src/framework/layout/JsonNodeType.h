// The kinds of node that a layout file can hold, in either generation of the format.
#pragma once

#include <span>
#include <string_view>

namespace kovra {

enum JsonNodeType {
    // Skipped together with its subtree.
    JsonNodeTypeUnknown,
    JsonNodeTypeLayer,
    JsonNodeTypeSprite,
    JsonNodeTypeButton,
    JsonNodeTypeLabel,
    JsonNodeTypeSkeleton,
    JsonNodeTypeBMFontLabel,
    JsonNodeTypeScrollView,
    JsonNodeTypeListView,
    JsonNodeTypePageView,
    JsonNodeTypeImageView,
    JsonNodeTypeParticle,
    JsonNodeTypeProjectNode,
    JsonNodeTypeGameMap,
};

struct JsonNodeTypeName {
    std::string_view name;
    JsonNodeType type;
};

// Unlike keys, the names of types match exactly.
constexpr JsonNodeType findJsonNodeType(std::span<const JsonNodeTypeName> names, std::string_view name) {
    for (const JsonNodeTypeName& row : names)
        if (row.name == name) return row.type;
    return JsonNodeTypeUnknown;
}

constexpr bool isListType(JsonNodeType type) {
    return type == JsonNodeTypeScrollView || type == JsonNodeTypeListView || type == JsonNodeTypePageView;
}

} // namespace kovra
