/*
 * Loads the store from its JSON file, changes it in memory and hands its text to the `FileWriter`.
 * `open` sets the path that `flush` writes to. A changed value raises a shared flag, `flush`
 * lowers it, and a failed write raises it again.
 */
#include "engine/files/UserDefaults.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/files/Json.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

namespace kovra {
namespace {

// JSON has one kind of number, so the type is judged by the value: 3.0 becomes the int 3, while
// 2.5 and 3000000000, which `asInt` would cut or clamp, stay doubles. Null, arrays and objects
// become empty strings.
Value valueOf(const Json& entry) {
    if (entry.isBool()) return entry.asBool();
    if (!entry.isNumber()) return entry.asString();
    return entry.asDouble() == entry.asInt() ? Value(entry.asInt()) : Value(entry.asDouble());
}

std::string toJson(const ValueMap& values) {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter writer(buffer);
    const auto writeText = [&writer](const std::string& text) {
        writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    };
    writer.StartObject();
    for (const auto& [key, value] : values) {
        writeText(key);
        switch (value.type()) {
        case Value::Type::Bool: writer.Bool(value.asBool()); break;
        case Value::Type::Int: writer.Int(value.asInt()); break;
        // Through float, which makes the number finite: JSON has no others.
        case Value::Type::Double: writer.Double(value.asFloat()); break;
        default: writeText(value.asString());
        }
    }
    writer.EndObject();
    return std::string(buffer.GetString()) + '\n';
}

bool setAside(const std::string& path) {
    std::string aside = path + ".damaged";
    // Looks for a free name, since a rename would replace an earlier copy: first ".damaged", then
    // ".damaged2", ".damaged3".
    for (int number = 2; Files::exists(aside); ++number) aside = fmt::format("{}.damaged{}", path, number);
    const bool moved = Files::rename(path, aside);
    logError("cannot read {}; {}", path, moved ? "kept it as " + aside : "nothing will be saved");
    return moved;
}

} // namespace

UserDefaults& UserDefaults::instance() {
    static auto* store = new UserDefaults;
    return *store;
}

void UserDefaults::open(const std::string& folder) {
    *this = {};
    if (folder.empty()) return;
    Files::createDirectory(folder);
    path_ = Files::absoluteFolder(folder) + fileName;
    if (!Files::exists(path_)) return;

    // Read straight from the disk, past any installed reader. A file that cannot be read counts as
    // empty text, which is no JSON, and so is set aside too.
    const Json root = Json::parse(Files::readFromDisk(path_).value_or(""));
    if (root.isObject()) {
        for (const Json& entry : root) values_[entry.name()] = valueOf(entry);
    } else if (!setAside(path_)) {
        // Without a path `flush` writes nothing, so the file that could not be moved is not
        // overwritten.
        path_.clear();
    }
}

bool UserDefaults::getBool(const std::string& key, bool fallback) const {
    return has(key) ? values_.at(key).asBool() : fallback;
}

int UserDefaults::getInt(const std::string& key, int fallback) const {
    return has(key) ? values_.at(key).asInt() : fallback;
}

float UserDefaults::getFloat(const std::string& key, float fallback) const {
    return has(key) ? values_.at(key).asFloat() : fallback;
}

std::string UserDefaults::getString(const std::string& key, const std::string& fallback) const {
    return has(key) ? values_.at(key).asString() : fallback;
}

void UserDefaults::set(const std::string& key, Value value) {
    Value& stored = values_[key];
    // Storing an equal value leaves the flag alone, so the next flush need not write.
    if (stored == value) return;
    stored = std::move(value);
    *changed_ = true;
}

void UserDefaults::remove(const std::string& key) {
    if (values_.erase(key) > 0) *changed_ = true;
}

void UserDefaults::flush(FileWriter::Done done) {
    if (path_.empty()) {
        // Still answered in its turn, after the jobs asked before it, and not from within this
        // call.
        if (done) FileWriter::instance().then(std::move(done));
        return;
    }
    // Lowered before the write is handed over, so that a change made while it is under way raises
    // the flag anew and is not lost.
    if (!std::exchange(*changed_, false) && !done) return;
    // The answer holds the flag itself, not the store: after another `open`, which makes a new
    // flag, a late failure cannot mark the new content as changed.
    FileWriter::instance().write(path_, toJson(values_),
                                 [changed = changed_, done = std::move(done)](bool written) {
                                     if (!written) *changed = true;
                                     if (done) done(written);
                                 });
}

} // namespace kovra
