/*
 * Parses text with RapidJSON and hands out views into the one document. Every view shares
 * ownership of the whole tree while pointing at its own value, so a child outlives the root it
 * came from. `load` reads through `Files` and passes the text to `parse`; look-ups then go through
 * `operator[]` or `at`, and the `as` methods convert.
 */
#include "engine/files/Json.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/files/Numbers.h"

#include <algorithm>
#include <rapidjson/document.h>

namespace kovra {
namespace {

constexpr int maxDepth = 200;
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

const rapidjson::Value& raw(const std::shared_ptr<const void>& value) {
    return *static_cast<const rapidjson::Value*>(value.get());
}

std::string_view viewOf(const rapidjson::Value& text) {
    return {text.GetString(), text.GetStringLength()};
}

// Folds only the letters A to Z; other bytes must match exactly.
bool sameKey(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

// Looks for what the parser must not see: nesting that would exhaust the stack, and exponents so long that
// its number conversion overflows.
bool isTame(std::string_view text) {
    constexpr int maxExponent = 200;
    int depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // Brackets and letters inside strings do not count. A backslash there skips the next
            // character, so that an escaped quote does not end the string.
            quoted = !quoted;
        } else if (quoted) {
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (c == 'e' || c == 'E') {
            // The e of `true` or `false` comes here too, but no number follows it, so it reads as
            // 0. "1e200" passes and "1e201" is refused, as is "1e-201".
            const int exponent = parseInt(text.substr(i + 1));
            if (exponent > maxExponent || exponent < -maxExponent) return false;
        }
    }
    return true;
}

} // namespace

Json Json::parse(std::string_view text) {
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    if (text.empty() || !isTame(text)) return {};

    const auto document = std::make_shared<rapidjson::Document>();
    if (document->Parse(std::string(text).c_str()).HasParseError()) return {};
    // Made a pointer to Value before it is stored as void, because `raw` casts it back to Value
    // and not to Document.
    return {std::shared_ptr<const rapidjson::Value>(document), {}};
}

Json Json::load(const std::string& file) {
    const auto text = Files::read(file);
    // `Files::read` has already reported the missing file.
    if (!text) return {};
    Json root = parse(*text);
    if (!root) reportMissing("file", file, "not valid JSON");
    return root;
}

bool Json::isNull() const {
    return value_ && raw(value_).IsNull();
}

bool Json::isBool() const {
    return value_ && raw(value_).IsBool();
}

bool Json::isNumber() const {
    return value_ && raw(value_).IsNumber();
}

bool Json::isString() const {
    return value_ && raw(value_).IsString();
}

bool Json::isArray() const {
    return value_ && raw(value_).IsArray();
}

bool Json::isObject() const {
    return value_ && raw(value_).IsObject();
}

// Walks the members in file order, so the cost grows with the object. The name is a view into the
// document, which the shared pointer beside it keeps alive.
Json Json::operator[](std::string_view key) const {
    if (!isObject()) return {};
    for (const auto& member : raw(value_).GetObject()) {
        if (sameKey(viewOf(member.name), key)) return {{value_, &member.value}, viewOf(member.name)};
    }
    return {};
}

size_t Json::size() const {
    if (isArray()) return raw(value_).Size();
    return isObject() ? raw(value_).MemberCount() : 0;
}

// An index past the end gives an absent value, as does any index on a value that is neither array
// nor object.
Json Json::at(size_t index) const {
    if (index >= size()) return {};
    if (isArray()) return {{value_, raw(value_).Begin() + index}, {}};
    const auto& member = raw(value_).MemberBegin()[static_cast<std::ptrdiff_t>(index)];
    return {{value_, &member.value}, viewOf(member.name)};
}

bool Json::asBool(bool fallback) const {
    return value_ ? raw(value_).IsTrue() : fallback;
}

// A double holds every int exactly, so the fallback comes back unchanged. 2.9 gives 2, and
// 3000000000 gives 2147483647.
int Json::asInt(int fallback) const {
    return truncateToInt(asDouble(fallback));
}

float Json::asFloat(float fallback) const {
    return isNumber() ? narrowToFloat(asDouble()) : fallback;
}

double Json::asDouble(double fallback) const {
    return isNumber() ? raw(value_).GetDouble() : fallback;
}

std::string Json::asString(std::string_view fallback) const {
    return std::string(isString() ? viewOf(raw(value_)) : fallback);
}

std::optional<std::string> Json::text() const {
    if (!isString()) return std::nullopt;
    return asString();
}

} // namespace kovra
