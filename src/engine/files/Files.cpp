/*
 * Turns names into paths, reads or maps whole files, and replaces them in one step. The folders
 * and hooks live in one `Settings` behind a mutex; calls copy out what they need, so that disk
 * work and installed callbacks run without the lock. Reading goes from `fullPath` through `search`
 * to the installed reader or the disk. Writes, renames and removals take their path as given,
 * without a search, and tell `PlayWrites` first.
 */
#include "engine/files/Files.h"

#include "engine/base/Log.h"
#include "engine/files/PlayWrites.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace kovra {
namespace {

namespace fs = std::filesystem;

struct Settings {
    std::mutex mutex;
    std::string root;
    std::vector<std::string> searchPaths;
    std::string writablePath;
    Files::Reader reader;
    std::function<bool(Files::WriteStep)> writeFault;
};

// Never destroyed, so that other statics may use files at exit.
Settings& settings() {
    static auto* instance = new Settings;
    return *instance;
}

// Returns a copy, not a reference, so that a caller can go on using a reader or a list while
// another thread replaces it. A callback may also call `Files` itself, as the lock is free by
// then.
template <class T>
T get(T Settings::*member) {
    std::lock_guard lock(settings().mutex);
    return settings().*member;
}

template <class T>
void set(T Settings::*member, T value) {
    std::lock_guard lock(settings().mutex);
    settings().*member = std::move(value);
}

// An empty folder stays empty: as "/" it would count as absolute, and `search` would no longer
// start it from the root.
std::string withSlash(const std::string& folder) {
    return folder.empty() || folder.ends_with('/') ? folder : folder + '/';
}

bool isOfType(const std::string& path, mode_t type) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == type;
}

// With root "/data/" and search path "zh-cn/", "ui/a.png" is tried as "/data/zh-cn/ui/a.png", then
// as "/data/ui/a.png". A search path "/extra/" gives "/extra/ui/a.png", without the root. An
// absolute name is only checked where it stands.
std::string search(const std::string& name, mode_t type) {
    if (name.empty()) return {};
    if (Files::isAbsolute(name)) return isOfType(name, type) ? name : std::string();

    const std::string root = Files::root();
    for (const std::string& folder : Files::searchPaths()) {
        std::string path = Files::isAbsolute(folder) ? folder + name : root + folder + name;
        if (isOfType(path, type)) return path;
    }
    return isOfType(root + name, type) ? root + name : std::string();
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take only part of the bytes, so the loop goes on with the rest. An
        // interrupted call is repeated; one that takes nothing counts as a failure, or the loop
        // might never end.
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Makes a rename last through a power cut. Not every file system can, and the file is whole either way.
void syncFolderOf(const std::string& path) {
    // The dot makes a bare name, whose folder is "", open the current folder.
    const int folder = ::open((Files::folderOf(path) + '.').c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

} // namespace

void Files::setRoot(const std::string& folder) {
    set(&Settings::root, absoluteFolder(folder));
}

std::string Files::root() {
    return get(&Settings::root);
}

void Files::setSearchPaths(const std::vector<std::string>& folders) {
    std::vector<std::string> paths;
    for (const std::string& folder : folders) paths.push_back(withSlash(folder));
    set(&Settings::searchPaths, std::move(paths));
}

std::vector<std::string> Files::searchPaths() {
    return get(&Settings::searchPaths);
}

void Files::addSearchPath(const std::string& folder, bool front) {
    // Removal and insertion happen under one lock. Through `get` and `set`, a change by another
    // thread in between would be lost. The mutex is not recursive, so nothing in here may call
    // either of them.
    std::lock_guard lock(settings().mutex);
    auto& paths = settings().searchPaths;
    std::erase(paths, withSlash(folder));
    paths.insert(front ? paths.begin() : paths.end(), withSlash(folder));
}

// An absolute name comes back unchecked, so a result that is not empty does not prove that the
// file exists.
std::string Files::fullPath(const std::string& name) {
    return isAbsolute(name) ? name : search(name, S_IFREG);
}

bool Files::exists(const std::string& name) {
    return !search(name, S_IFREG).empty();
}

bool Files::isDirectory(const std::string& name) {
    return !search(name, S_IFDIR).empty();
}

// The names keep the folder as it was given, so they can be passed to `read`, which searches anew.
// Subfolders are not entered.
std::vector<std::string> Files::filesIn(const std::string& folder, const std::string& ending) {
    std::vector<std::string> names;
    const std::string path = search(folder, S_IFDIR);
    if (path.empty()) return names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file(error) && name.ends_with(ending)) names.push_back(folder + "/" + name);
    }
    // A directory lists its entries in no particular order.
    std::ranges::sort(names);
    return names;
}

std::optional<std::string> Files::read(const std::string& name, const std::string& kind) {
    if (name.empty()) return std::nullopt;
    std::optional<std::string> bytes;
    if (const std::string path = fullPath(name); !path.empty()) {
        const Reader reader = get(&Settings::reader);
        bytes = reader ? reader(path) : readFromDisk(path);
    }
    if (!bytes) reportMissing(kind, name);
    return bytes;
}

namespace {

// The pages come whole from the file cache at once, and none of them waits for a touch. An empty file cannot
// be mapped.
const void* mapWhole(const std::string& path, size_t& size) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return nullptr;
    struct stat status {};
    // Stays so when the size cannot be read or is zero, and both then end as a failed mapping
    // does.
    void* mapped = MAP_FAILED;
    if (::fstat(file, &status) == 0 && status.st_size > 0)
        mapped = ::mmap(nullptr, status.st_size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file, 0);
    ::close(file);
    // `FileBytes` tells a mapping by a pointer that is not null, and MAP_FAILED is not null. A
    // mapping outlives its closed descriptor, and keeps the old content when `write` renames a new
    // file over the path.
    if (mapped == MAP_FAILED) return nullptr;
    size = status.st_size;
    return mapped;
}

} // namespace

std::optional<FileBytes> Files::map(const std::string& name, const std::string& kind) {
    // An installed reader may give other bytes than the disk holds, so mapping is left out then.
    // Whatever cannot be mapped, an empty file included, falls through to `read`, which also
    // reports a missing one.
    if (const std::string path = fullPath(name); !path.empty() && !get(&Settings::reader)) {
        size_t size = 0;
        if (const void* mapped = mapWhole(path, size)) return FileBytes(mapped, size);
    }
    std::optional<std::string> bytes = read(name, kind);
    if (!bytes) return std::nullopt;
    return FileBytes(std::move(*bytes));
}

// The other is left without a mapping, so that only one object unmaps it. Take `view` again after
// a move: the characters of a short string lie inside the object itself.
FileBytes::FileBytes(FileBytes&& other) noexcept
    : read_(std::move(other.read_)), mapped_(std::exchange(other.mapped_, nullptr)),
      size_(std::exchange(other.size_, 0)) {}

// What this held leaves with the other, to be let go there.
FileBytes& FileBytes::operator=(FileBytes&& other) noexcept {
    std::swap(read_, other.read_);
    std::swap(mapped_, other.mapped_);
    std::swap(size_, other.size_);
    return *this;
}

FileBytes::~FileBytes() {
    if (mapped_) ::munmap(const_cast<void*>(mapped_), size_);
}

void Files::setReader(Reader reader) {
    set(&Settings::reader, std::move(reader));
}

// The file must yield as many bytes as its size promised; one that shrinks meanwhile gives
// nothing. An empty file gives an empty string, not nothing.
std::optional<std::string> Files::readFromDisk(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::FILE* file = std::fopen(path.c_str(), "rbe");
    if (!file) return std::nullopt;

    std::string bytes(size, '\0');
    const bool whole = std::fread(bytes.data(), 1, size, file) == size;
    std::fclose(file);
    if (!whole) return std::nullopt;
    return bytes;
}

std::string Files::writablePath() {
    const std::string path = get(&Settings::writablePath);
    return path.empty() ? absoluteFolder(".") : path;
}

// The path is kept even when the folder cannot be made; only the result tells.
bool Files::setWritablePath(const std::string& folder) {
    set(&Settings::writablePath, absoluteFolder(folder));
    return createDirectory(folder);
}

bool Files::createDirectory(const std::string& path) {
    // The error decides, since `create_directories` also returns false when the folder is already
    // there.
    std::error_code error;
    fs::create_directories(path, error);
    if (error) logError("cannot make the folder {}: {}", path, error.message());
    return !error;
}

bool Files::remove(const std::string& path) {
    PlayWrites::note("remove", path);
    return ::unlink(path.c_str()) == 0;
}

bool Files::rename(const std::string& from, const std::string& to) {
    PlayWrites::note("rename", to);
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool Files::write(const std::string& path, std::string_view bytes) {
    PlayWrites::note("write", path);
    const auto fault = get(&Settings::writeFault);
    // Sets errno for a step made to fail, so that the log below has a reason to give.
    const auto may = [&fault](WriteStep step) {
        if (!fault || !fault(step)) return true;
        errno = EIO;
        return false;
    };

    // Beside the target, as a rename cannot cross file systems. The thread's id keeps two threads
    // that write the same path out of each other's temporary file: thread 4711 uses
    // "a.json.4711.tmp".
    const std::string temporary = fmt::format("{}.{}.tmp", path, ::gettid());
    // O_TRUNC empties a leftover of an interrupted write, and O_NOFOLLOW refuses a symbolic link
    // under the temporary name.
    const int flags = O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC;
    const int file = may(WriteStep::Create) ? ::open(temporary.c_str(), flags, 0644) : -1;
    bool done = file >= 0 && may(WriteStep::Write) && writeAll(file, bytes);
    // Synced before the rename; otherwise a power cut could leave the new name on a file whose
    // bytes never reached the disk.
    done = done && may(WriteStep::Sync) && ::fsync(file) == 0;
    // `close` stands first, so that the descriptor is released even after a failed step.
    if (file >= 0) done = ::close(file) == 0 && done && may(WriteStep::Close);
    done = done && may(WriteStep::Rename) && ::rename(temporary.c_str(), path.c_str()) == 0;

    if (done) {
        syncFolderOf(path);
    } else {
        // Logged before the `unlink`, which may change errno.
        logError("cannot write {}: {}", path, std::generic_category().message(errno));
        ::unlink(temporary.c_str());
    }
    return done;
}

void Files::setWriteFault(std::function<bool(WriteStep)> fault) {
    set(&Settings::writeFault, std::move(fault));
}

std::string Files::folderOf(const std::string& path) {
    // Without a slash `rfind` gives npos, and adding 1 wraps it to 0, so the result is empty.
    return path.substr(0, path.rfind('/') + 1);
}

std::string Files::absoluteFolder(const std::string& folder) {
    std::error_code error;
    return withSlash(fs::absolute(folder, error).string());
}

} // namespace kovra
