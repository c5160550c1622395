// Loads in the background what a scene will need: the pictures, skeletons and nested layouts of its layouts.
// Two workers read files and build skeleton data, and never touch a texture; all else happens on the GL
// thread. Every request posts one start event and, whatever goes wrong, one completion event.
#pragma once

#include "engine/base/Object.h"
#include "engine/render/Pictures.h"
#include "framework/layout/PreloadInfo.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace kovra {

class HXLayerJsonPreload : public Object {
public:
    // Custom events. Their payload is a Boxed<void*> of the request's user data.
    static constexpr const char* startEvent = "AsyncPreloadStartNotification";
    static constexpr const char* completeEvent = "AsyncPreloadCompleteNotification";

    static HXLayerJsonPreload* getInstance();
    // Joins the workers and drops the open requests unanswered; a later `getInstance` starts afresh. Call it
    // before the engine is torn down.
    static void shutdown();
    // Blocks until the workers, if there are any, have nothing left to do. Called before every frame, it
    // makes a run on a virtual clock repeat.
    static void waitUntilIdle();

    ~HXLayerJsonPreload() override;

    // The callback runs just before the completion event.
    void asyncPreload(const std::string& layoutFile, void* userData = nullptr,
                      PreloadInfo::Callback callback = {});
    void asyncPreloadSpine(const std::string& jsonFile, const std::string& atlasFile,
                           void* userData = nullptr, PreloadInfo::Callback callback = {});
    // The requests whose results the GL thread has not yet taken; their pictures may load for longer.
    int getTaskCount() const { return taskCount_; }

    // The pictures that the layout shows, those of the layouts that it nests and its skeletons' pages among
    // them, for a scene that will show it later, such as a dialog, to hold. It reads the files at once.
    static Pictures picturesOf(const std::string& layoutFile);

    // For the scans, on any thread. The first adds an atlas's pages, except one named on its first line.
    static bool parseAtlasFile(const std::string& atlasFile, PreloadJsonResourceInfo* info);
    static void addSkeleton(const std::string& jsonFile, const std::string& atlasFile,
                            PreloadJsonResourceInfo* info);

private:
    using Request = std::unique_ptr<PreloadInfo>;
    using Record = std::unique_ptr<PreloadJsonResourceInfo>;

    HXLayerJsonPreload();
    void work();
    void stopWorkers();

    void announce(PreloadInfo request);
    void enqueue(Request request);
    Record takeResult();
    void checkResults();
    void requestNestedLayouts(PreloadJsonResourceInfo& record);
    void loadImages(Record record);
    void onImage(Texture* texture);
    void onAllImages();
    static void complete(Record record);

    std::mutex requestMutex_;
    std::condition_variable wakeWorker_;
    std::condition_variable workerIdle_;
    std::deque<Request> requests_;
    unsigned requestsTaken_ = 0;
    int workersBusy_ = 0;
    bool stopping_ = false;

    std::mutex resultMutex_;
    // By the number of their request, so that their order does not depend on which worker was faster.
    std::map<unsigned, Record> results_;

    std::vector<std::thread> workers_;
    int taskCount_ = 0;
    // The one record whose pictures are loading.
    Record current_;
    size_t loadedImages_ = 0;
};

} // namespace kovra
