// The two records that pass between the preloader and the layout readers' scans. One thread at a time holds
// a record, so they take no locks.
#pragma once

#include "engine/base/Object.h"
#include "engine/files/Files.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace kovra {

class Texture;
struct PreloadJsonResourceInfo;

// One request.
struct PreloadInfo {
    using Callback = std::function<void(const std::string& file, void* userData)>;

    // A layout, or a skeleton when there is an atlas.
    std::string file;
    std::string atlas;
    void* userData = nullptr;
    Callback callback;
    // Set in a second-phase request alone: the record whose skeletons are to be built.
    std::unique_ptr<PreloadJsonResourceInfo> resourceInfo;
    // The layouts that nest this one, which it must not ask for again.
    std::vector<std::string> enclosing;
};

// What one request needs before its scene can be built without reading files.
struct PreloadJsonResourceInfo {
    // Keeps only files that exist.
    void addImage(const std::string& path) {
        if (Files::exists(path)) images.insert(path);
    }

    std::unique_ptr<PreloadInfo> request;
    std::set<std::string> images;
    // Skeleton file -> atlas file.
    std::map<std::string, std::string> skeletons;
    std::set<std::string> layouts;
    // Whether the skeletons have been built.
    bool done = false;
    // The loaded pictures, held so that no purge takes them before the request has completed.
    std::vector<Ref<Texture>> textures;
};

} // namespace kovra
