// A read-only view of one value of a JSON document, which it keeps alive. Keys match without regard to case
// and the first match wins. What is absent or of another type reads as the fallback, so look-ups can be
// chained unchecked; a document nested too deeply to be walked by recursion is refused.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kovra {

class Json {
public:
    Json() = default;

    // Absent when the text is not JSON.
    static Json parse(std::string_view text);
    // A missing or damaged file is reported by name.
    static Json load(const std::string& file);

    // Whether the value is present; the literal null is.
    explicit operator bool() const { return value_ != nullptr; }
    bool isNull() const;
    bool isBool() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    Json operator[](std::string_view key) const;
    bool has(std::string_view key) const { return static_cast<bool>((*this)[key]); }

    // The children of an array or an object, in the order of the file.
    size_t size() const;
    Json at(size_t index) const;
    // The key under which the value stands in its object, as the file spells it.
    std::string name() const { return std::string(name_); }

    // Any present value but the literal true is false.
    bool asBool(bool fallback = false) const;
    // Cut toward zero.
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0) const;
    double asDouble(double fallback = 0) const;
    std::string asString(std::string_view fallback = {}) const;
    // For where no string differs from an empty one.
    std::optional<std::string> text() const;

    class Iterator {
    public:
        Iterator(const Json& parent, size_t index) : parent_(&parent), index_(index) {}
        Json operator*() const { return parent_->at(index_); }
        void operator++() { ++index_; }
        bool operator==(const Iterator&) const = default;

    private:
        const Json* parent_;
        size_t index_;
    };
    Iterator begin() const { return {*this, 0}; }
    Iterator end() const { return {*this, size()}; }

private:
    Json(std::shared_ptr<const void> value, std::string_view name) : value_(std::move(value)), name_(name) {}

    std::shared_ptr<const void> value_;
    std::string_view name_;
};

} // namespace kovra
