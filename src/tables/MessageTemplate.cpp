/*
 * Picks the XML file for the language, parses it and copies each entry's Key and Text into a row.
 */
#include "tables/MessageTemplate.h"

#include "tables/XmlTable.h"

namespace kovra {
namespace {

// Korean reads "configXml/MessageTemplate_Korean.xml"; a language without its own file, such as
// French, reads "configXml/MessageTemplate.xml".
std::string fileFor(const std::string& language) {
    const bool hasOwnFile =
        language == ConfigLanguageSetting::chineseName || language == ConfigLanguageSetting::koreanName;
    return "configXml/MessageTemplate" + (hasOwnFile ? "_" + language : "") + ".xml";
}

std::vector<MessageTemplate> makeRows(const std::string& language) {
    XmlTable table;
    table.parse(fileFor(language));
    std::vector<MessageTemplate> rows;
    for (const auto& [key, row] : *table.queryAttributes()) {
        rows.push_back({row.convertToString("Key"), row.convertToString("Text")});
    }
    return rows;
}

} // namespace

void MessageTemplate::InitData() {
    ConfigDataTemplateXml<MessageTemplate>::build(makeRows);
}

} // namespace kovra
