/*
 * Installs a file reader that unscrambles marked files as they are loaded. Enabling it first
 * derives a key table from the pass phrase and then hands the engine a reader bound to the shared
 * instance, which owns that table. The reader loads the raw bytes and passes them through
 * decryptData.
 */
#include "services/files/KRDecryptFileUtils.h"

#include "engine/base/Log.h"

namespace kovra {
namespace {

// Changing any of these makes the files that are already scrambled unreadable.
constexpr int firstSum = 113, keyBound = 255;
constexpr size_t maskBound = 251, shortestPeriod = 241, periods = 13;

} // namespace

KRDecryptFileUtils* KRDecryptFileUtils::getInstance() {
    static KRDecryptFileUtilsImpl instance;
    return &instance;
}

void KRDecryptFileUtils::setDecryptEnabled(bool on, const std::string& passPhrase) {
    Files::setReader(nullptr);
    if (!on) return;
    if (passPhrase.empty()) {
        logError("scrambled files cannot be read with an empty pass phrase");
        return;
    }
    int sum = firstSum;
    for (size_t i = 0; i < keys_.size(); ++i) {
        // The cast keeps keys equal on platforms where plain char is unsigned. The sum runs on:
        // for the phrase "a" (97) it is 210, then 307, giving keys 210 and 52.
        sum += static_cast<signed char>(passPhrase[i % passPhrase.size()]);
        keys_[i] = static_cast<unsigned char>(sum % keyBound);
    }
    Files::setReader(getFileUtilsInstance());
}

void KRDecryptFileUtils::decryptData(std::string& bytes) const {
    if (!bytes.ends_with(marker)) return;
    bytes.resize(bytes.size() - marker.size());
    for (size_t i = 0; i < bytes.size(); ++i) {
        // The divisor runs from 241 to 253, so the index stays inside the 256 keys. Byte 300 has
        // divisor 242 and uses key 58.
        bytes[i] ^= static_cast<char>((i + keys_[i % (shortestPeriod + i % periods)]) % maskBound);
    }
}

Files::Reader KRDecryptFileUtilsImpl::getFileUtilsInstance() const {
    return [this](const std::string& path) { return getDataFromFile(path); };
}

std::optional<std::string> KRDecryptFileUtilsImpl::getDataFromFile(const std::string& path) const {
    std::optional<std::string> bytes = Files::readFromDisk(path);
    if (bytes) decryptData(*bytes);
    return bytes;
}

} // namespace kovra
