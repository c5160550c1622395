// A variant value: nothing, a flag, a number, a text, a list or a dictionary. Reading it as another kind
// converts where that makes sense and otherwise gives zero or empty, so look-ups can be chained unchecked.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kovra {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

class Value {
public:
    enum class Type { Null, Bool, Int, Double, String, List, Map };

    Value() = default;
    Value(bool flag) : data_(flag) {}
    Value(int number) : data_(number) {}
    Value(double number) : data_(number) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(std::string text) : data_(std::move(text)) {}
    explicit Value(ValueList list) : data_(std::move(list)) {}
    explicit Value(ValueMap map) : data_(std::move(map)) {}

    Type type() const { return static_cast<Type>(data_.index()); }
    bool isNull() const { return type() == Type::Null; }

    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;
    const ValueList& asList() const;
    const ValueMap& asMap() const;

    // A null value where there is no such entry.
    const Value& operator[](std::string_view key) const;
    const Value& at(size_t index) const;
    bool has(std::string_view key) const { return asMap().contains(key); }

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, int, double, std::string, ValueList, ValueMap> data_;
};

} // namespace kovra
