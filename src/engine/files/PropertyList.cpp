/*
 * Parses the XML with tinyxml2 and turns its elements into nested values. `loadPropertyList` gets
 * the text through `Files` and passes it to `parsePropertyList`, which hands the root to
 * `readValue`; that calls `readMap` and `readList`, which call it again for each child.
 */
#include "engine/files/PropertyList.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/files/Numbers.h"

#include <tinyxml2.h>

namespace kovra {
namespace {

using Element = tinyxml2::XMLElement;

// GetText gives null for an element without text, such as an empty string element, and a
// std::string cannot be made from null.
std::string textOf(const Element& element) {
    const char* text = element.GetText();
    return text ? text : "";
}

// The XML parser limits the depth of a document, and with it this recursion.
Value readValue(const Element& element);

Value readMap(const Element& element) {
    ValueMap map;
    for (auto* key = element.FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        // The value is the element right after its key. A last key without one is skipped, and a
        // repeated key keeps its last value.
        if (const Element* value = key->NextSiblingElement()) map[textOf(*key)] = readValue(*value);
    }
    return Value(std::move(map));
}

Value readList(const Element& element) {
    ValueList list;
    for (auto* item = element.FirstChildElement(); item; item = item->NextSiblingElement())
        list.push_back(readValue(*item));
    return Value(std::move(list));
}

Value readValue(const Element& element) {
    const std::string_view kind = element.Name();
    if (kind == "dict") return readMap(element);
    if (kind == "array") return readList(element);
    if (kind == "integer") return parseInt(textOf(element));
    if (kind == "real") return parseDouble(textOf(element));
    if (kind == "true" || kind == "false") return kind == "true";
    if (kind == "string" || kind == "data" || kind == "date") return textOf(element);
    // An unknown element becomes null, so in a list it still holds its place.
    return {};
}

} // namespace

Value loadPropertyList(const std::string& file) {
    const auto text = Files::read(file);
    if (!text) return {};
    Value value = parsePropertyList(*text);
    if (value.isNull()) reportMissing("file", file, "not a property list");
    return value;
}

Value parsePropertyList(std::string_view text) {
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) return {};
    const Element* root = document.RootElement();
    // The wrapper is optional: a bare dict as the root is read as well. An empty wrapper gives
    // null.
    if (root && std::string_view(root->Name()) == "plist") root = root->FirstChildElement();
    return root ? readValue(*root) : Value();
}

} // namespace kovra
