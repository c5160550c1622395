/*
 * Gives access to the art folder by relative name, and gathers a job's files in memory, where
 * several threads may add to them.
 */
#include "baker/core/Job.h"

#include "baker/core/Files.h"

namespace kovra::baker {

std::vector<std::string> Sources::list() const {
    return listFiles(folder_);
}

bool Sources::has(const std::string& name) const {
    return isFile(folder_ + "/" + name);
}

std::string Sources::read(const std::string& name) const {
    if (!has(name)) throw SourceError({name}, "there is no such file");
    return readFile(folder_ + "/" + name);
}

void Output::write(const std::string& path, std::string bytes) {
    // Two dots in a row are refused anywhere, even inside a name such as "a..b".
    if (path.empty() || path.starts_with('/') || path.find("..") != std::string::npos)
        throw std::runtime_error(fmt::format("\"{}\" lies outside the assets", path));
    // files() and needs() take no lock, so read them only when the writers are done.
    const std::lock_guard lock(mutex_);
    const auto [entry, isNew] = files_.try_emplace(path, std::move(bytes));
    // try_emplace leaves the bytes alone when the path is taken.
    if (!isNew && entry->second != bytes)
        throw std::runtime_error(fmt::format("\"{}\" is written twice, with different contents", path));
}

void Output::need(const std::string& path) {
    const std::lock_guard lock(mutex_);
    needs_.insert(path);
}

} // namespace kovra::baker
