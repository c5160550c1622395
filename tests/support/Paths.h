// Where tests find the checkout and the baked assets, and where they may write.
#pragma once

#include <string>

namespace kovra {

// Both end in "/".
std::string sourceDir();
std::string bakedAssetsDir();

// A fresh folder that is removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Ends in "/".
    const std::string& path() const { return path_; }
    // Writes a file below the folder, making folders as needed, and returns its full path.
    std::string write(const std::string& name, const std::string& content) const;

private:
    std::string path_;
};

} // namespace kovra
