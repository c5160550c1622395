/*
 * Each folder comes from its environment variable or else from a place under the home folder,
 * which itself falls back to the current one. For pictures the user's own `user-dirs.dirs` is
 * searched first.
 */
#include "desktop/Folders.h"

#include "engine/files/Files.h"

#include <cstdlib>
#include <sstream>

namespace kovra {

namespace {

// A relative path in one of these variables counts as none.
std::string folderFromEnvironment(const char* variable, const std::string& fallback) {
    const char* value = std::getenv(variable);
    return Files::absoluteFolder(value && Files::isAbsolute(value) ? value : fallback);
}

std::string home() {
    return folderFromEnvironment("HOME", ".");
}

} // namespace

std::string userDataFolder() {
    return folderFromEnvironment("XDG_DATA_HOME", home() + ".local/share") + "kovra/";
}

std::string userCacheFolder() {
    return folderFromEnvironment("XDG_CACHE_HOME", home() + ".cache") + "kovra/";
}

std::string userPicturesFolder() {
    // The folder's name depends on the user's language.
    const std::string list = folderFromEnvironment("XDG_CONFIG_HOME", home() + ".config") + "user-dirs.dirs";
    const std::string entry = "XDG_PICTURES_DIR=\"";
    const std::string inHome = "$HOME/";
    // A file that can't be read counts as empty, which leads to the fallback at the end.
    std::istringstream lines(Files::readFromDisk(list).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(entry) || !line.ends_with('"')) continue;
        // Takes what stands between the quotes: `XDG_PICTURES_DIR="$HOME/Bilder"` leaves
        // `$HOME/Bilder`, which becomes `Bilder` under the home folder.
        const std::string path = line.substr(entry.size(), line.size() - entry.size() - 1);
        if (path.starts_with(inHome)) return Files::absoluteFolder(home() + path.substr(inHome.size()));
        if (Files::isAbsolute(path)) return Files::absoluteFolder(path);
    }
    return home() + "Pictures/";
}

} // namespace kovra
