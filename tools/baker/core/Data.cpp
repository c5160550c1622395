/*
 * Holds a tree of values, each a kind plus either text or children, and turns it to and from JSON.
 * Scalars become text when they are made, so the writers mostly copy that text and number() parses
 * it back. An object is a pair of parallel lists, keys_ and items_, in which one index finds a
 * name and its value. Operator[] and add set the kind themselves, so a null value grows into an
 * object or an array on first use.
 */
#include "baker/core/Data.h"

#include "baker/core/Text.h"

#include <rapidjson/document.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <stdexcept>

namespace kovra::baker {

namespace {

// Applies as soon as a real is stored, not only on output: 0.123456 is kept as "0.1235".
constexpr int kDecimals = 4;

// The integer test comes before the general number test, so 7 stays an integer, while 7.5 or a
// whole number too large for an int becomes a real. Arrays and objects start with their kind set,
// so an empty one does not turn into null.
Data converted(const rapidjson::Value& value) {
    if (value.IsBool()) return value.GetBool();
    if (value.IsInt()) return value.GetInt();
    if (value.IsNumber()) return value.GetDouble();
    if (value.IsString()) return value.GetString();
    if (value.IsNull()) return {};
    Data result = value.IsArray() ? Data::array() : Data::object();
    if (value.IsArray())
        for (const auto& item : value.GetArray()) result.add(converted(item));
    else
        for (const auto& member : value.GetObject())
            result[member.name.GetString()] = converted(member.value);
    return result;
}

std::string quoted(const std::string& text) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer>(buffer).String(text.c_str());
    return buffer.GetString();
}

} // namespace

Data::Data(bool value) : kind_(Kind::Flag), text_(value ? "true" : "false") {}
Data::Data(int value) : kind_(Kind::Integer), text_(std::to_string(value)) {}
Data::Data(double value) : kind_(Kind::Real), text_(numberText(value, kDecimals)) {}
Data::Data(std::string value) : kind_(Kind::Text), text_(std::move(value)) {}

Data Data::object(const std::vector<std::pair<std::string, Data>>& members) {
    Data result;
    result.kind_ = Kind::Object;
    // When a key comes twice, the later value wins but keeps the position of the earlier one.
    for (const auto& [key, value] : members) result[key] = value;
    return result;
}

Data Data::array(std::vector<Data> items) {
    Data result;
    result.kind_ = Kind::Array;
    result.items_ = std::move(items);
    return result;
}

Data Data::fromJson(const std::string& text) {
    rapidjson::Document document;
    if (document.Parse(text.c_str()).HasParseError()) throw std::runtime_error("this is not JSON");
    return converted(document);
}

Data& Data::operator[](const std::string& key) {
    kind_ = Kind::Object;
    const auto found = std::ranges::find(keys_, key);
    if (found != keys_.end()) return items_[found - keys_.begin()];
    keys_.push_back(key);
    return items_.emplace_back();
}

void Data::add(Data item) {
    kind_ = Kind::Array;
    items_.push_back(std::move(item));
}

// Goes one level deep: a nested object replaces the one here as a whole. Members already present
// keep their position, and new ones follow in the order of the other object.
void Data::merge(const Data& other) {
    for (const auto& key : other.keys_) (*this)[key] = other.at(key);
}

// A missing key yields a shared null that outlives the call, so lookups can be chained:
// at("a").at("b") is null when there is no "a".
const Data& Data::at(const std::string& key) const {
    static const Data null;
    const auto found = std::ranges::find(keys_, key);
    return found == keys_.end() ? null : items_[found - keys_.begin()];
}

// Parses through a view, so text_ itself stays whole. Text that merely begins with a number will
// do: "12px" gives 12, while "true" and null give the fallback.
double Data::number(double fallback) const {
    std::string_view text = text_;
    return takeNumber(text).value_or(fallback);
}

std::string Data::json() const {
    std::string out;
    writeJson(out);
    return out + "\n";
}

void Data::writeJson(std::string& out) const {
    if (kind_ != Kind::Array && kind_ != Kind::Object) {
        out += isNull() ? "null" : kind_ == Kind::Text ? quoted(text_) : text_;
        return;
    }
    const bool named = kind_ == Kind::Object;
    out += named ? '{' : '[';
    for (size_t i = 0; i < items_.size(); ++i) {
        // A child with more than four entries of its own starts on a new line; smaller ones, such
        // as points, run on in the same line.
        if (i > 0) out += items_[i].items_.size() > 4 ? ",\n" : ",";
        if (named) out += quoted(keys_[i]) + ":";
        items_[i].writeJson(out);
    }
    out += named ? '}' : ']';
}

std::string Data::propertyList() const {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
    writeProperty(out);
    return out + "</plist>\n";
}

void Data::writeProperty(std::string& out) const {
    switch (kind_) {
    case Kind::Flag: out += "<" + text_ + "/>\n"; return;
    case Kind::Integer: out += "<integer>" + text_ + "</integer>\n"; return;
    case Kind::Real: out += "<real>" + text_ + "</real>\n"; return;
    // A property list has no null, so null comes out as an empty string.
    case Kind::Null:
    case Kind::Text: out += "<string>" + escapedXml(text_) + "</string>\n"; return;
    case Kind::Array:
    case Kind::Object: break;
    }
    const bool named = kind_ == Kind::Object;
    out += named ? "<dict>\n" : "<array>\n";
    for (size_t i = 0; i < items_.size(); ++i) {
        if (named) out += "<key>" + escapedXml(keys_[i]) + "</key>";
        items_[i].writeProperty(out);
    }
    out += named ? "</dict>\n" : "</array>\n";
}

} // namespace kovra::baker
