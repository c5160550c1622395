// A table read from an XML file: every child of <XML_TABLE> is a row of attributes, keyed by the value
// of its first attribute. Of two rows with one key the first stays.
#pragma once

#include <map>
#include <string>

namespace kovra {

// An absent attribute reads as "", 0 or false.
class XmlTableAttributes {
public:
    std::string convertToString(const std::string& name) const;
    int convertToInt(const std::string& name) const;
    float convertToFloat(const std::string& name) const;
    bool convertToBool(const std::string& name) const;

private:
    friend class XmlTable;
    std::map<std::string, std::string> values_;
};

class XmlTable {
public:
    using Rows = std::map<std::string, XmlTableAttributes>;

    // Adds the file's rows; a missing or damaged file adds none.
    void parse(const std::string& path);
    const Rows* queryAttributes() const { return &rows_; }
    const XmlTableAttributes* queryAttribute(const std::string& key) const;

private:
    Rows rows_;
};

} // namespace kovra
