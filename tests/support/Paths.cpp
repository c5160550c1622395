/*
 * Turns the build's two folder macros into paths and manages a temporary folder that lives as long
 * as its TempDir.
 */
#include "support/Paths.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace kovra {

std::string sourceDir() {
    return KOVRA_SOURCE_DIR "/";
}

std::string bakedAssetsDir() {
    return KOVRA_ASSETS_DIR "/";
}

TempDir::TempDir() : path_((std::filesystem::temp_directory_path() / "kovra-XXXXXX").string()) {
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
    // Only now, since mkdtemp() wants the X's at the very end.
    path_ += '/';
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::write(const std::string& name, const std::string& content) const {
    const std::filesystem::path file = path_ + name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file.string();
}

} // namespace kovra
