/*
 * Converts the one value held in `data_` to whatever kind the caller asks for. Numbers and flags
 * all go through `asDouble`, which gives 0 for null, lists and maps, while look-ups go through
 * `asList` and `asMap`, which lend a shared empty container on a mismatch. A chain of look-ups
 * therefore ends in a null value and not in an error.
 */
#include "engine/files/Value.h"

#include "engine/files/Numbers.h"

#include <fmt/core.h>

namespace kovra {
namespace {

template <class T>
const T& nothing() {
    // One constant for each type, alive until the program ends, so the returned reference outlasts
    // the call.
    static const T empty;
    return empty;
}

} // namespace

bool Value::asBool() const {
    // Text is judged as written, not as a number: "0.0" is true, although `asDouble` may read it
    // as zero.
    if (const auto* text = std::get_if<std::string>(&data_))
        return !text->empty() && *text != "0" && *text != "false";
    return asDouble() != 0;
}

int Value::asInt() const {
    return truncateToInt(asDouble());
}

float Value::asFloat() const {
    return narrowToFloat(asDouble());
}

double Value::asDouble() const {
    switch (type()) {
    case Type::Bool: return std::get<bool>(data_);
    case Type::Int: return std::get<int>(data_);
    case Type::Double: return std::get<double>(data_);
    case Type::String: return parseDouble(std::get<std::string>(data_));
    default: return 0;
    }
}

std::string Value::asString() const {
    switch (type()) {
    case Type::Bool: return asBool() ? "true" : "false";
    case Type::Int: return std::to_string(asInt());
    case Type::Double: return fmt::format("{}", asDouble());
    case Type::String: return std::get<std::string>(data_);
    default: return {};
    }
}

const ValueList& Value::asList() const {
    return type() == Type::List ? std::get<ValueList>(data_) : nothing<ValueList>();
}

const ValueMap& Value::asMap() const {
    return type() == Type::Map ? std::get<ValueMap>(data_) : nothing<ValueMap>();
}

const Value& Value::operator[](std::string_view key) const {
    const auto found = asMap().find(key);
    return found != asMap().end() ? found->second : nothing<Value>();
}

const Value& Value::at(size_t index) const {
    return index < asList().size() ? asList()[index] : nothing<Value>();
}

bool Value::operator==(const Value& other) const {
    return data_ == other.data_;
}

} // namespace kovra
