// Lets data files ship scrambled. While it is on, every file that ends with the marker is unscrambled as
// it is read, and all others pass unchanged. It deters a casual look; it is not encryption.
#pragma once

#include "engine/files/Files.h"

#include <array>

namespace kovra {

class KRDecryptFileUtils {
public:
    static constexpr std::string_view marker = "\x9b\xe2\xc7";

    static KRDecryptFileUtils* getInstance();
    virtual ~KRDecryptFileUtils() = default;

    // An empty pass phrase is refused, and leaves the layer off.
    void setDecryptEnabled(bool on, const std::string& passPhrase = {});
    // Scrambling is the same operation: append the marker, call this, and append the marker again.
    void decryptData(std::string& bytes) const;

    // The reader to install in the engine.
    virtual Files::Reader getFileUtilsInstance() const = 0;

private:
    std::array<unsigned char, 256> keys_{};
};

class KRDecryptFileUtilsImpl : public KRDecryptFileUtils {
public:
    Files::Reader getFileUtilsInstance() const override;
    // Takes a full path.
    std::optional<std::string> getDataFromFile(const std::string& path) const;
};

} // namespace kovra
