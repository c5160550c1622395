/*
 * Reads, writes and lists whole files, and takes paths apart as plain text with "/" between the
 * parts. Writing goes through a draft that is renamed at the end; its name begins with a dot, so
 * listFiles passes over it.
 */
#include "baker/core/Files.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kovra::baker {

namespace fs = std::filesystem;

bool isFile(const std::string& path) {
    // With an error code, a path that cannot be examined counts as no file instead of throwing.
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const std::string& path, std::string_view bytes) {
    if (const std::string folder = folderOf(path); !folder.empty()) fs::create_directories(folder);
    // The thread's number keeps two threads from sharing a draft, and staying in the target's
    // folder lets the rename replace the old file in one step.
    const std::string draft = folderOf(path) + ".draft" + std::to_string(gettid());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so the check below also notices a full disk.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path);
    fs::rename(draft, path);
}

std::vector<std::string> listFiles(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::string name = entry.path().lexically_relative(folder).generic_string();
        const bool hidden = name.starts_with('.') || name.find("/.") != std::string::npos;
        if (entry.is_regular_file() && !hidden) names.push_back(std::move(name));
    }
    // The iterator promises no order of its own.
    std::ranges::sort(names);
    return names;
}

std::string folderOf(const std::string& path) {
    // Without a slash, rfind gives npos and adding one wraps to 0, so the folder is empty and
    // baseName returns the whole path.
    return path.substr(0, path.rfind('/') + 1);
}

std::string baseName(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

std::string withoutExtension(const std::string& path) {
    // Only the base name is searched, so the dot in "a.b/c" is left alone.
    const std::string base = baseName(path);
    return folderOf(path) + base.substr(0, base.rfind('.'));
}

} // namespace kovra::baker
