// A tree of values that writes itself as JSON or as a property list. Members keep their order.
#pragma once

#include <string>
#include <vector>

namespace kovra::baker {

class Data {
public:
    Data() = default;
    Data(bool value);
    Data(int value);
    Data(double value);
    Data(std::string value);
    Data(const char* value) : Data(std::string(value)) {}

    static Data object(const std::vector<std::pair<std::string, Data>>& members = {});
    static Data array(std::vector<Data> items = {});
    // Throws when the text is not JSON.
    static Data fromJson(const std::string& text);

    // Adds the member when it is new, which moves the others.
    Data& operator[](const std::string& key);
    void add(Data item);
    // Sets every member of the other object in this one.
    void merge(const Data& other);

    // Reading is forgiving: what is absent is null, and null gives the fallback.
    const Data& at(const std::string& key) const;
    const std::vector<Data>& items() const { return items_; }
    const std::vector<std::string>& keys() const { return keys_; }
    const std::string& text() const { return text_; }
    double number(double fallback = 0) const;
    bool flag(bool fallback = false) const { return isNull() ? fallback : text_ == "true"; }
    bool isNull() const { return kind_ == Kind::Null; }

    std::string json() const;
    std::string propertyList() const;

private:
    enum class Kind { Null, Flag, Integer, Real, Text, Array, Object };

    void writeJson(std::string& out) const;
    void writeProperty(std::string& out) const;

    Kind kind_ = Kind::Null;
    std::string text_;
    std::vector<Data> items_;
    std::vector<std::string> keys_;
};

} // namespace kovra::baker
