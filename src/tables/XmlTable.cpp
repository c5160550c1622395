/*
 * Reads an XML file into maps of strings, so that nothing refers to the document once parse
 * returns. Values stay text until a convertTo method is asked for them.
 */
#include "tables/XmlTable.h"

#include "engine/files/Files.h"
#include "engine/files/Numbers.h"

#include <tinyxml2.h>

namespace kovra {

std::string XmlTableAttributes::convertToString(const std::string& name) const {
    const auto value = values_.find(name);
    return value == values_.end() ? "" : value->second;
}

int XmlTableAttributes::convertToInt(const std::string& name) const {
    return parseInt(convertToString(name));
}

float XmlTableAttributes::convertToFloat(const std::string& name) const {
    return parseFloat(convertToString(name));
}

// The word has to be exactly "true", in lower case; a number counts when it is not 0.
bool XmlTableAttributes::convertToBool(const std::string& name) const {
    return convertToInt(name) != 0 || convertToString(name) == "true";
}

void XmlTable::parse(const std::string& path) {
    const std::string bytes = Files::read(path).value_or("");
    tinyxml2::XMLDocument document;
    // After an error tinyxml2 leaves the document without elements, so an empty or damaged file
    // ends at the check for the table.
    document.Parse(bytes.data(), bytes.size());
    const tinyxml2::XMLElement* table = document.FirstChildElement("XML_TABLE");
    if (!table) return;
    for (auto* element = table->FirstChildElement(); element; element = element->NextSiblingElement()) {
        const tinyxml2::XMLAttribute* key = element->FirstAttribute();
        if (!key) continue;
        XmlTableAttributes row;
        for (auto* attribute = key; attribute; attribute = attribute->Next()) {
            row.values_.try_emplace(attribute->Name(), attribute->Value());
        }
        rows_.try_emplace(key->Value(), std::move(row));
    }
}

// The pointer stays valid while further files are parsed, as a std::map does not move its entries.
const XmlTableAttributes* XmlTable::queryAttribute(const std::string& key) const {
    const auto row = rows_.find(key);
    return row == rows_.end() ? nullptr : &row->second;
}

} // namespace kovra
