/*
 * Takes file paths apart, rebuilds them with suffixes, and copies, deletes and lists files.
 * Listing has two routes, straight from the disk for the app's own folders and through the host
 * bridge for others; both give bare names that getFolderFiles joins to the folder and puts in
 * order.
 */
#include "engine/files/Files.h"
#include "engine/files/Numbers.h"
#include "framework/bridge/BridgeAction.h"
#include "framework/utils/HXUtils.h"

#include <algorithm>
#include <filesystem>

namespace kovra {
namespace {

constexpr auto npos = std::string::npos;

bool isPrivateFolder(const std::string& folder) {
    // The added slash lets the writable folder itself match when it is named without its closing
    // slash.
    return folder.starts_with("/data/data/") || (folder + "/").starts_with(Files::writablePath());
}

std::vector<std::string> namesOnDisk(const std::string& folder, const std::string& suffix) {
    std::vector<std::string> names;
    std::error_code error;
    // With the error_code overloads a folder that can't be read doesn't throw; the loop ends and
    // the names found so far are returned.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (!name.starts_with('.') && name.ends_with(suffix) && !Files::isDirectory(entry->path())) {
            names.push_back(name);
        }
    }
    return names;
}

std::vector<std::string> namesFromHost(const std::string& folder, const std::string& suffix) {
    const std::string answer = HXUtils::callaction_retstr(BridgeAction::FolderFiles, folder + "|" + suffix);
    std::vector<std::string> names;
    // A bar ends each name rather than parting two, so "a.png|b.png|" gives both names, while text
    // after the last bar is dropped.
    for (size_t start = 0, end; (end = answer.find('|', start)) != npos; start = end + 1) {
        names.push_back(answer.substr(start, end - start));
    }
    return names;
}

} // namespace

bool HXUtils::fileExists(const std::string& path) {
    return Files::exists(path);
}

std::string HXUtils::getFilePath(const std::string& path) {
    return Files::folderOf(path);
}

std::string HXUtils::getFileName(const std::string& path) {
    return path.substr(getFilePath(path).size());
}

int HXUtils::getFileNameNo(const std::string& path) {
    if (path.find('/') == npos || path.find('.') == npos) return -1;
    return parseInt(getFileName(path));
}

std::string HXUtils::removeFileSuffix(const std::string& path, const std::string& suffix) {
    const size_t found = path.rfind(suffix);
    const size_t dot = path.rfind('.');
    if (found == npos || dot == npos || found < getFilePath(path).size()) return path;
    // Everything from the suffix up to the last dot goes, so a number behind the suffix goes with
    // it: "a/pic_s12.png" without "_s" is "a/pic.png". A match inside the folder part leaves the
    // path alone.
    return path.substr(0, found) + (dot < found ? "" : path.substr(dot));
}

std::string HXUtils::addFileSuffix(const std::string& path, const std::string& suffix,
                                   const std::string& extra) {
    // Removing the old suffix first keeps repeated calls from piling up: "pic_s1.png" with "_s"
    // and 2 becomes "pic_s2.png".
    std::string result = removeFileSuffix(path, suffix);
    if (const size_t dot = result.rfind('.'); dot != npos) result.insert(dot, suffix + extra);
    return result;
}

std::string HXUtils::addFileSuffix(const std::string& path, const std::string& suffix, int number) {
    return addFileSuffix(path, suffix, std::to_string(number));
}

std::string HXUtils::getWritableFolderPath(const std::string& folder) {
    if (folder.empty()) return Files::writablePath();
    const std::string path = Files::writablePath() + folder + (folder.ends_with('/') ? "" : "/");
    Files::createDirectory(path);
    return path;
}

std::string HXUtils::getTemporaryFolderPath() {
    return callaction_retstr(BridgeAction::TemporaryFolder);
}

int HXUtils::deleteFile(const std::string& path) {
    return Files::remove(path) ? 0 : -1;
}

bool HXUtils::copyFile(const std::string& source, const std::string& destination) {
    const auto bytes = Files::readFromDisk(source);
    // The destination isn't touched when the source can't be read. The whole file is held in
    // memory in between.
    return bytes && Files::write(destination, *bytes);
}

void HXUtils::getFolderFiles(const std::string& folder, std::vector<std::string>& appendTo,
                             const std::string& suffix, HXFileOrder order) {
    const bool direct = isPrivateFolder(folder);
    if (direct && !Files::isDirectory(folder)) return;
    for (const std::string& name : direct ? namesOnDisk(folder, suffix) : namesFromHost(folder, suffix)) {
        appendTo.push_back(folder + "/" + name);
    }
    // Ordering covers the whole vector, including what the caller had in it before. Reversed turns
    // the present order round and doesn't sort.
    if (order == HXFileOrder::Ascending) std::ranges::sort(appendTo);
    if (order == HXFileOrder::Reversed) std::ranges::reverse(appendTo);
}

} // namespace kovra
