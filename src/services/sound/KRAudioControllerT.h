// The sound controller plays sound ids ("Common:button") by the rules of their table rows: it picks one
// of the row's files, delays or cuts off the play, and refuses an id while one that it excludes is heard.
// Only the latest play of an id is remembered, so only that one can be stopped by id.
#pragma once

#include "tables/SoundTemplate.h"

namespace kovra {

bool hasSoundKey(const std::string& id);

// The latest play of one sound id.
struct ConParam {
    // Finished only means that the controller has nothing left to do; the sound may still be heard.
    enum State { Idle, Delayed, Limited, Finished };

    int audioId = -1;
    float duration = 0;
    float delay = 0;
    std::string effectKey = "none";
    bool loop = true;
    State state = Idle;
    float volume = 1;
};

template <class Row>
class KRAudioControllerT {
public:
    static constexpr float rowVolume = -1;

    KRAudioControllerT() = default;
    ~KRAudioControllerT();
    KRAudioControllerT(const KRAudioControllerT&) = delete;
    KRAudioControllerT& operator=(const KRAudioControllerT&) = delete;

    // Both return the audio id, or -1 for an unknown or refused id; an unknown id is also reported missing.
    // A delayed play returns the audio id of the play before it. A null row is looked up.
    int play(const std::string& id);
    int play(const std::string& id, float duration, float delay, bool loop, const Row* row, float volume);
    void playBackgroundMusic(const std::string& id, float volume = rowVolume);

    void stop(const std::string& id);
    // Stops everything but the music, delayed plays included.
    void stopAll();
    // Marks every play finished and not looping, and leaves the sounds to the caller.
    void markAllFinished();
    // Forgets the plays and the registered files; for when the sound manager has dropped its effects.
    void clearRecords();

    void preload(const std::string& group);
    void preloadOne(const std::string& id);

    // Picks the next file by the row's mode; "" for an unknown id.
    std::string getSoundFilePath(const std::string& id, const Row* row = nullptr);
    ConParam& getFreeConParam(const std::string& id) { return conParams_[id]; }
    // Appends the pieces, empty ones too.
    static void split(const std::string& text, char separator, std::vector<std::string>& pieces);
    void tick(float elapsed);

private:
    void startTicking();
    void registerFiles(const std::string& id, const Row& row);
    bool isExcluded(const Row& row) const;
    int chooseIndex(const std::string& id, const std::string& mode, int count);
    static void start(ConParam& record);

    std::map<std::string, ConParam> conParams_;
    std::map<std::string, int> registeredFiles_;
    std::map<std::string, int> playIndexes_;
};

extern template class KRAudioControllerT<SoundTemplate>;

} // namespace kovra
