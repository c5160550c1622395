// The store of settings and progress: typed values under keys, in one file that a flush replaces whole. A
// change holds in memory at once; a flush hands a copy to the file writer, so that no frame waits for the
// disk. Until it is opened on a folder it lives in memory alone. Main thread only.
#pragma once

#include "engine/files/FileWriter.h"
#include "engine/files/Value.h"

#include <memory>

namespace kovra {

class UserDefaults {
public:
    static constexpr const char* fileName = "progress.json";

    static UserDefaults& instance();

    // Forgets what it holds and reads the folder's store; one that cannot be read is set aside under another
    // name. An empty folder name gives an empty store in memory.
    void open(const std::string& folder);

    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = {}) const;

    void setBool(const std::string& key, bool value) { set(key, value); }
    void setInt(const std::string& key, int value) { set(key, value); }
    void setFloat(const std::string& key, float value) { set(key, value); }
    void setString(const std::string& key, const std::string& value) { set(key, value); }

    bool has(const std::string& key) const { return values_.contains(key); }
    void remove(const std::string& key);
    const ValueMap& values() const { return values_; }

    // Has the changes written, if there are any, or with `done` in any case; `done` learns on the game's
    // thread whether what the store held then is on disk. After a failure the changes wait for the next
    // flush.
    void flush(FileWriter::Done done = {});

private:
    void set(const std::string& key, Value value);

    std::string path_;
    ValueMap values_;
    // Shared with the answer of a write that is under way, which sets it again should the write fail.
    std::shared_ptr<bool> changed_ = std::make_shared<bool>(false);
};

} // namespace kovra
