// Keeps each loaded skeleton once, under the name of its JSON file exactly as it was given. Workers may look
// up and add, but touch no texture: what they load takes its pages when the GL thread first asks for it.
// Removing belongs to the GL thread, so a worker must not use the holder that it is answered.
#pragma once

#include "framework/skeleton/HXSkeletonData.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>

namespace kovra {

class HXSkeletonDataCache {
public:
    using LoadedCallback =
        std::function<void(const std::string& jsonFile, const std::string& atlasFile, void* userData)>;

    static HXSkeletonDataCache* getInstance();

    HXSkeletonData* getSkeletonData(const std::string& jsonFile);
    // Loads it unless it is cached. Null after a failure, which is logged and not remembered.
    HXSkeletonData* addSkeletonData(const std::string& jsonFile, const std::string& atlasFile);
    // False when the name is taken.
    bool addSkeletonData(const std::string& jsonFile, std::shared_ptr<const SkeletonData> data,
                         std::shared_ptr<SkeletonAtlas> atlas);
    // Through the preloader, with both of its events, even when the skeleton is cached.
    void addSkeletonDataAsync(const std::string& jsonFile, const std::string& atlasFile,
                              void* userData = nullptr, LoadedCallback callback = {});

    // Nodes keep the data that they were made from.
    void removeSkeletonData(const std::string& jsonFile);
    void removeUnusedSkeletonData();
    void removeAllSkeletonData();

private:
    std::mutex mutex_;
    std::map<std::string, Ref<HXSkeletonData>> holders_;
};

} // namespace kovra
