// Finds, reads and writes files. Relative names fall through the search paths and absolute ones pass as they
// are; a write leaves the old content or the new, never a part. Safe on any thread.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kovra {

// A file's bytes, mapped from the disk: no copy, and no fresh memory to fault in, which makes a big file much
// quicker to open. Bytes from an installed reader are held as read.
class FileBytes {
public:
    FileBytes() = default;
    explicit FileBytes(std::string bytes) : read_(std::move(bytes)) {}
    FileBytes(FileBytes&& other) noexcept;
    FileBytes& operator=(FileBytes&& other) noexcept;
    ~FileBytes();

    std::string_view view() const {
        return mapped_ ? std::string_view(static_cast<const char*>(mapped_), size_) : std::string_view(read_);
    }

private:
    friend class Files;
    // Lets go of the mapping when done.
    FileBytes(const void* mapped, size_t size) : mapped_(mapped), size_(size) {}

    std::string read_;
    const void* mapped_ = nullptr;
    size_t size_ = 0;
};

class Files {
public:
    // The assets folder: searched last, and what relative search paths such as "zh-cn/" start from.
    static void setRoot(const std::string& folder);
    static std::string root();

    static void setSearchPaths(const std::vector<std::string>& folders);
    static std::vector<std::string> searchPaths();
    // A folder that is already on the list only moves.
    static void addSearchPath(const std::string& folder, bool front = false);

    // Empty when a relative name is found nowhere.
    static std::string fullPath(const std::string& name);
    // False for folders.
    static bool exists(const std::string& name);
    static bool isDirectory(const std::string& name);
    // The names ("folder/name") of the files with that ending in the first folder of that name that the
    // search finds, in the order of their names.
    static std::vector<std::string> filesIn(const std::string& folder, const std::string& ending);

    // The bytes of a file. One that cannot be read is reported as missing, unless its name is empty.
    static std::optional<std::string> read(const std::string& name, const std::string& kind = "file");
    // The same bytes, for a big file that is only read. An empty file is read.
    static std::optional<FileBytes> map(const std::string& name, const std::string& kind = "file");

    // Takes a full path. `read` goes through the installed reader; an empty one restores `readFromDisk`.
    using Reader = std::function<std::optional<std::string>(const std::string& path)>;
    static void setReader(Reader reader);
    static std::optional<std::string> readFromDisk(const std::string& path);

    // Where the game keeps what it saves. Ends in "/"; setting it makes the folder.
    static std::string writablePath();
    static bool setWritablePath(const std::string& folder);

    // Makes every missing level.
    static bool createDirectory(const std::string& path);
    static bool remove(const std::string& path);
    static bool rename(const std::string& from, const std::string& to);

    // Writes a temporary file, syncs it and renames it. A failure is logged and leaves the old file.
    static bool write(const std::string& path, std::string_view bytes);

    // Asked before each step of a write; answering true makes that step fail.
    enum class WriteStep { Create, Write, Sync, Close, Rename };
    static void setWriteFault(std::function<bool(WriteStep)> fault);

    // "a/b/c.png" gives "a/b/", and a bare name "".
    static std::string folderOf(const std::string& path);
    // Starts and ends with "/".
    static std::string absoluteFolder(const std::string& folder);
    static bool isAbsolute(const std::string& path) { return path.starts_with('/'); }
};

} // namespace kovra
