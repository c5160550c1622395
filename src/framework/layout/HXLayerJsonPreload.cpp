/*
 * Takes each request through up to two worker phases, with picture loading on the GL thread
 * between them. A worker scans the files into a record and puts it in results_; checkResults,
 * scheduled while tasks are open, takes one record, asks for its nested layouts and starts its
 * pictures. When the last picture has arrived or failed, the record either completes or, if it has
 * skeletons, returns to the queue to have them built. requestMutex_ guards the queue, the busy
 * count and the stop flag, and resultMutex_ guards the results; the task count and the current
 * record have no lock and belong to the GL thread.
 */
#include "framework/layout/HXLayerJsonPreload.h"

#include "engine/render/TextureCache.h"
#include "engine/scene/Notifications.h"
#include "engine/scene/Scheduler.h"
#include "framework/layout/HXLayerJson1x.h"
#include "framework/layout/HXLayerJson2x.h"
#include "framework/skeleton/HXSkeletonDataCache.h"
#include "framework/utils/HXUtils.h"

#include <algorithm>
#include <cstdlib>

namespace kovra {
namespace {

constexpr int workerCount = 2;
constexpr const char* checkKey = "checkResults";
constexpr const char* allImagesKey = "allImages";

// Never destroyed: its records may hold textures, which must not be freed after the GL context has gone.
Ref<HXLayerJsonPreload>& shared() {
    static auto* preloader = new Ref<HXLayerJsonPreload>;
    return *preloader;
}

void postEvent(const char* name, void* userData) {
    customEvents().post(name, make<Boxed<void*>>(userData));
}

// The first phase, on a worker.
std::unique_ptr<PreloadJsonResourceInfo> scan(std::unique_ptr<PreloadInfo> request) {
    auto record = std::make_unique<PreloadJsonResourceInfo>();
    // The record owns its request from here to completion, which keeps the callback, user data and
    // enclosing chain at hand in later phases.
    record->request = std::move(request);
    const PreloadInfo& asked = *record->request;
    if (!asked.atlas.empty())
        HXLayerJsonPreload::addSkeleton(asked.file, asked.atlas, record.get());
    else if (const Json root = HXLayerJson::readJsonFromFile(asked.file); HXLayerJson::isJson1x(root))
        HXLayerJson1x::parseJsonPreloadRoot(record.get(), root);
    else
        HXLayerJson2x::parseJsonPreloadRoot(record.get(), root);
    return record;
}

// The second phase, on a worker.
std::unique_ptr<PreloadJsonResourceInfo> buildSkeletons(std::unique_ptr<PreloadJsonResourceInfo> record) {
    for (const auto& [json, atlas] : record->skeletons)
        HXSkeletonDataCache::getInstance()->addSkeletonData(json, atlas);
    // Makes checkResults complete the record instead of loading its pictures a second time.
    record->done = true;
    return record;
}

// Depth first, a layout's own pictures before those of the layouts that it nests. Each layout is scanned
// once, so a layout that nests itself, near or far, ends the descent.
void addPicturesOf(const std::string& layoutFile, Pictures& pictures, std::set<std::string>& scanned) {
    if (!scanned.insert(layoutFile).second) return;
    // Scans directly on the calling thread, without the queue, events or callbacks.
    const auto record = scan(std::make_unique<PreloadInfo>(PreloadInfo{.file = layoutFile}));
    pictures.addAll(record->images);
    for (const std::string& nested : record->layouts) addPicturesOf(nested, pictures, scanned);
}

} // namespace

HXLayerJsonPreload* HXLayerJsonPreload::getInstance() {
    // The static registers the handler once, however often shutdown and getInstance alternate. The
    // preloader is not destroyed at exit, so without this its threads would still run while static
    // objects are torn down.
    [[maybe_unused]] static const int stopsAtExit = std::atexit([] {
        if (shared()) shared()->stopWorkers();
    });
    if (!shared()) shared() = new HXLayerJsonPreload;
    return shared();
}

void HXLayerJsonPreload::shutdown() {
    shared() = nullptr;
}

void HXLayerJsonPreload::waitUntilIdle() {
    HXLayerJsonPreload* self = shared();
    if (!self) return;
    std::unique_lock lock(self->requestMutex_);
    // Both conditions are needed: a request being worked on has already left the queue. Results
    // may still be waiting for checkResults afterwards.
    self->workerIdle_.wait(lock, [self] { return self->requests_.empty() && self->workersBusy_ == 0; });
}

HXLayerJsonPreload::HXLayerJsonPreload() {
    for (int i = 0; i < workerCount; ++i) workers_.emplace_back([this] { work(); });
}

HXLayerJsonPreload::~HXLayerJsonPreload() {
    stopWorkers();
    scheduler().cancelAll(this);
}

// May run twice, at exit and in the destructor, because the cleared list leaves nothing to join. A
// worker finishes the job in hand first.
void HXLayerJsonPreload::stopWorkers() {
    {
        const std::lock_guard lock(requestMutex_);
        // Set under the lock, so that a worker between testing its condition and falling asleep
        // cannot miss the wake-up.
        stopping_ = true;
    }
    wakeWorker_.notify_all();
    for (std::thread& worker : workers_) worker.join();
    workers_.clear();
}

void HXLayerJsonPreload::work() {
    std::unique_lock lock(requestMutex_);
    while (true) {
        wakeWorker_.wait(lock, [this] { return stopping_ || !requests_.empty(); });
        if (stopping_) return;
        Request request = std::move(requests_.front());
        requests_.pop_front();
        // Numbered under the same lock that empties the queue, so the numbers follow the order of
        // the requests.
        const unsigned number = requestsTaken_++;
        ++workersBusy_;
        lock.unlock();

        // A request with resourceInfo is a mere wrapper for the second phase; the original request
        // sits inside that record.
        Record record = request->resourceInfo ? buildSkeletons(std::move(request->resourceInfo))
                                              : scan(std::move(request));
        {
            const std::lock_guard resultLock(resultMutex_);
            results_.emplace(number, std::move(record));
        }

        lock.lock();
        // Lowered only after the result is stored, so whoever waitUntilIdle releases finds every
        // finished record in results_.
        --workersBusy_;
        workerIdle_.notify_all();
    }
}

bool HXLayerJsonPreload::parseAtlasFile(const std::string& atlasFile, PreloadJsonResourceInfo* info) {
    const std::string text = HXLayerJson::readJsonFileData(atlasFile);
    const std::string folder = HXUtils::getFilePath(atlasFile);
    bool afterEmptyLine = false;
    for (size_t start = 0, end; (end = text.find('\n', start)) != text.npos; start = end + 1) {
        std::string line = text.substr(start, end - start);
        // Without this, a blank line ending in "\r\n" would not count as empty and the page name
        // after it would be missed.
        if (line.ends_with('\r')) line.pop_back();
        if (afterEmptyLine && !line.empty()) info->addImage(folder + line);
        afterEmptyLine = line.empty();
    }
    return true;
}

void HXLayerJsonPreload::addSkeleton(const std::string& jsonFile, const std::string& atlasFile,
                                     PreloadJsonResourceInfo* info) {
    if (parseAtlasFile(atlasFile, info)) info->skeletons.emplace(jsonFile, atlasFile);
}

Pictures HXLayerJsonPreload::picturesOf(const std::string& layoutFile) {
    Pictures pictures;
    std::set<std::string> scanned;
    addPicturesOf(layoutFile, pictures, scanned);
    return pictures;
}

void HXLayerJsonPreload::asyncPreload(const std::string& layoutFile, void* userData,
                                      PreloadInfo::Callback callback) {
    announce({.file = layoutFile, .userData = userData, .callback = std::move(callback)});
}

void HXLayerJsonPreload::asyncPreloadSpine(const std::string& jsonFile, const std::string& atlasFile,
                                           void* userData, PreloadInfo::Callback callback) {
    announce({.file = jsonFile, .atlas = atlasFile, .userData = userData, .callback = std::move(callback)});
}

void HXLayerJsonPreload::announce(PreloadInfo request) {
    postEvent(startEvent, request.userData);
    enqueue(std::make_unique<PreloadInfo>(std::move(request)));
}

void HXLayerJsonPreload::enqueue(Request request) {
    {
        const std::lock_guard lock(requestMutex_);
        requests_.push_back(std::move(request));
    }
    wakeWorker_.notify_one();
    // Counts phases, not layouts: one with skeletons is counted again when it returns to the
    // queue.
    ++taskCount_;
    // The temporary Ref keeps the preloader alive through the call, even if a request's callback
    // calls shutdown.
    scheduler().every(this, checkKey, 0, [this](float) { Ref(this)->checkResults(); });
}

HXLayerJsonPreload::Record HXLayerJsonPreload::takeResult() {
    const std::lock_guard lock(resultMutex_);
    // Takes the lowest number present. A lower one still being worked on does not hold it back, so
    // a repeatable order needs waitUntilIdle first.
    return results_.empty() ? nullptr : std::move(results_.extract(results_.begin()).mapped());
}

void HXLayerJsonPreload::checkResults() {
    // One record loads its pictures at a time; the others wait in results_.
    if (current_) return;
    Record record = takeResult();
    if (!record) return;
    requestNestedLayouts(*record);
    if (record->done)
        complete(std::move(record));
    else
        loadImages(std::move(record));
    // Comes last so that requests made above keep the check scheduled: with one task and one
    // nested layout the count goes 1, 2, 1.
    if (--taskCount_ == 0) scheduler().cancel(this, checkKey);
}

void HXLayerJsonPreload::requestNestedLayouts(PreloadJsonResourceInfo& record) {
    std::vector<std::string> chain = record.request->enclosing;
    chain.push_back(record.request->file);
    // If a nests b and b nests a, the chain for b is {a, b} and a is not asked for again. The
    // exchange empties the list, so the record asks nothing when it returns from the second phase.
    for (const std::string& file : std::exchange(record.layouts, {}))
        if (std::ranges::count(chain, file) == 0) announce({.file = file, .enclosing = chain});
}

void HXLayerJsonPreload::loadImages(Record record) {
    current_ = std::move(record);
    loadedImages_ = 0;
    // With no pictures no callback would ever come, so this call stands in for one: the count
    // becomes 1, which is at least 0.
    if (current_->images.empty()) onImage(nullptr);
    // Serves success and failure alike; a failed picture brings no texture but still counts, or
    // the record would never finish.
    const auto arrived = [self = Weak(this)](Texture* texture = nullptr) {
        if (self) self->onImage(texture);
    };
    for (const std::string& image : current_->images)
        TextureCache::instance().loadAsync(image, arrived, arrived);
}

void HXLayerJsonPreload::onImage(Texture* texture) {
    if (texture) current_->textures.emplace_back(texture);
    if (++loadedImages_ >= current_->images.size())
        scheduler().once(this, allImagesKey, 0, [this] { onAllImages(); });
}

void HXLayerJsonPreload::onAllImages() {
    Record record = std::move(current_);
    if (record->skeletons.empty())
        complete(std::move(record));
    else
        enqueue(std::make_unique<PreloadInfo>(PreloadInfo{.resourceInfo = std::move(record)}));
}

void HXLayerJsonPreload::complete(Record record) {
    // Asking on this thread gives each skeleton its page textures, also those that the scan did not list.
    for (const auto& entry : record->skeletons)
        HXSkeletonDataCache::getInstance()->getSkeletonData(entry.first);
    const PreloadInfo& request = *record->request;
    if (request.callback) request.callback(request.file, request.userData);
    postEvent(completeEvent, request.userData);
}

} // namespace kovra
