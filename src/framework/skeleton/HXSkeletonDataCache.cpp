/*
 * Loads skeletons with their atlases and shares them through counted holders in one map. The mutex
 * guards just the map: files are read and pages loaded outside it, so a slow load does not block
 * other lookups. Two threads may therefore load the same file, and the first to store its result
 * wins. Pages that a worker could not load are loaded by the lookup on the drawing thread.
 */
#include "framework/skeleton/HXSkeletonDataCache.h"

#include "engine/base/Log.h"
#include "engine/base/Thread.h"
#include "engine/files/Files.h"
#include "engine/skeleton/SkeletonReader.h"
#include "framework/layout/HXLayerJsonPreload.h"

namespace kovra {
namespace {

// A worker can only see whether the files are there.
bool preparePages(SkeletonAtlas& atlas) {
    if (isDrawingThread()) return atlas.loadPages();
    for (const std::string& path : atlas.pagePaths()) {
        if (Files::exists(path)) continue;
        reportMissing("picture", path);
        return false;
    }
    return true;
}

} // namespace

HXSkeletonDataCache* HXSkeletonDataCache::getInstance() {
    // Never destroyed: its textures cannot be freed once the window is gone.
    static auto* cache = new HXSkeletonDataCache;
    return cache;
}

HXSkeletonData* HXSkeletonDataCache::getSkeletonData(const std::string& jsonFile) {
    std::unique_lock lock(mutex_);
    const auto found = holders_.find(jsonFile);
    HXSkeletonData* holder = found != holders_.end() ? found->second.get() : nullptr;
    // removeSkeletonData below takes the same mutex, which is not recursive, so keeping the lock
    // would deadlock.
    lock.unlock();

    if (holder && isDrawingThread() && !holder->getAtlas()->loadPages()) {
        // Without its pages the entry is of no use, and dropping it lets the next addSkeletonData
        // load afresh.
        removeSkeletonData(jsonFile);
        return nullptr;
    }
    return holder;
}

HXSkeletonData* HXSkeletonDataCache::addSkeletonData(const std::string& jsonFile,
                                                     const std::string& atlasFile) {
    if (HXSkeletonData* cached = getSkeletonData(jsonFile)) return cached;

    const auto atlas = SkeletonAtlas::load(atlasFile);
    if (!atlas || !preparePages(*atlas)) {
        logDebug("create spine atlas failed: {}, {}", jsonFile, atlasFile);
        return nullptr;
    }
    const SkeletonReading reading = loadSkeleton(jsonFile, atlas);
    if (!reading.data) {
        logDebug("create spine read skeleton data file error: {}, {}, {}", reading.error, jsonFile,
                 atlasFile);
        logDebug("create spine data failed: {}, {}", jsonFile, atlasFile);
        return nullptr;
    }
    // Of two loads at once the first is kept, because its holder may be in use already.
    addSkeletonData(jsonFile, reading.data, atlas);
    // Looks the name up again rather than using what was just read, since another thread's holder
    // may be the one in the map.
    return getSkeletonData(jsonFile);
}

bool HXSkeletonDataCache::addSkeletonData(const std::string& jsonFile,
                                          std::shared_ptr<const SkeletonData> data,
                                          std::shared_ptr<SkeletonAtlas> atlas) {
    if (!data || !atlas) return false;
    std::lock_guard lock(mutex_);
    return holders_.try_emplace(jsonFile, makeRef<HXSkeletonData>(std::move(data), std::move(atlas))).second;
}

void HXSkeletonDataCache::addSkeletonDataAsync(const std::string& jsonFile, const std::string& atlasFile,
                                               void* userData, LoadedCallback callback) {
    // The atlas name and the callback are captured by value because the load outlasts this call.
    // userData is passed on as a bare pointer, so the caller must keep its target alive until the
    // callback.
    HXLayerJsonPreload::getInstance()->asyncPreloadSpine(
        jsonFile, atlasFile, userData, [atlasFile, callback](const std::string& file, void* data) {
            if (callback) callback(file, atlasFile, data);
        });
}

void HXSkeletonDataCache::removeSkeletonData(const std::string& jsonFile) {
    std::lock_guard lock(mutex_);
    holders_.erase(jsonFile);
}

void HXSkeletonDataCache::removeUnusedSkeletonData() {
    std::lock_guard lock(mutex_);
    // A count of 1 is the map's own Ref. With two nodes made from the holder it is 3.
    std::erase_if(holders_, [](const auto& entry) { return entry.second->useCount() == 1; });
}

void HXSkeletonDataCache::removeAllSkeletonData() {
    std::lock_guard lock(mutex_);
    holders_.clear();
}

} // namespace kovra
