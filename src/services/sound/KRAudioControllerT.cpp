/*
 * Turns sound ids into plays by the rules of their table rows. A play looks up the row, checks the
 * exclusions, registers the files, fills the id's one record and then either starts the sound or
 * leaves it to the timer. The timer counts down delays and time limits on those records. A record
 * also marks its id's files as registered, so the records and the file counts must be cleared
 * together.
 */
#include "services/sound/KRAudioControllerT.h"

#include "engine/base/Log.h"
#include "engine/files/Files.h"
#include "engine/scene/Scheduler.h"
#include "framework/utils/HXUtils.h"

#include <algorithm>

namespace kovra {
namespace {

constexpr const char* tickKey = "soundControllerTick";
// Delays and limits are only as fine as this step: a delay of 0.25 runs out on the third full
// tick.
constexpr float tickSeconds = 0.1f;
constexpr int notPlayed = -1;

// An id that the table lacks is silent, so it is reported as a missing file is.
template <class Row>
const Row* findRow(const std::string& id) {
    const Row* row = ConfigDataTemplate<Row>::find(id);
    if (!row) reportMissing("sound id", id, "not in the sound table");
    return row;
}

} // namespace

// Only asks; unlike findRow it reports nothing for an unknown id.
bool hasSoundKey(const std::string& id) {
    return ConfigDataTemplate<SoundTemplate>::find(id) != nullptr;
}

template <class Row>
KRAudioControllerT<Row>::~KRAudioControllerT() {
    // The scheduled function holds this object, so it must not outlive it.
    scheduler().cancelAll(this);
}

template <class Row>
int KRAudioControllerT<Row>::play(const std::string& id) {
    const Row* row = findRow<Row>(id);
    return row ? play(id, row->duration, row->delay, row->loop, row, row->volume) : notPlayed;
}

template <class Row>
int KRAudioControllerT<Row>::play(const std::string& id, float duration, float delay, bool loop,
                                  const Row* row, float volume) {
    startTicking();
    if (!row) row = findRow<Row>(id);
    // A refused play leaves the id's record alone, so the earlier play can still be stopped. An id
    // that lists itself cannot overlap itself.
    if (!row || isExcluded(*row)) return notPlayed;
    registerFiles(id, *row);

    // The new play takes over the record: a pending delay or limit of the earlier one is dropped,
    // while a sound already started plays on.
    ConParam& record = getFreeConParam(id);
    record.effectKey = HXUtils::getEffectKeyByFileName(getSoundFilePath(id, row));
    record.duration = duration;
    record.delay = delay;
    record.loop = loop;
    record.volume = volume;
    if (delay > 0) {
        record.state = ConParam::Delayed;
    } else {
        start(record);
    }
    // While the play is delayed this is still the id of the play before, or -1 if there was none.
    return record.audioId;
}

// Music gets no record and no exclusion check, so stop and tick do not touch it.
template <class Row>
void KRAudioControllerT<Row>::playBackgroundMusic(const std::string& id, float volume) {
    const Row* row = findRow<Row>(id);
    if (!row) return;
    // A file that is found nowhere keeps its name, so that it can be reported.
    const std::string file = getSoundFilePath(id, row), fullPath = Files::fullPath(file);
    HXUtils::playBackgroundMusic(fullPath.empty() ? file : fullPath,
                                 volume == rowVolume ? row->volume : volume);
}

template <class Row>
void KRAudioControllerT<Row>::stop(const std::string& id) {
    const auto record = conParams_.find(id);
    if (record == conParams_.end()) return;
    // This also calls off a delayed play, since tick passes over finished records.
    record->second.state = ConParam::Finished;
    HXUtils::stopEffect(record->second.audioId);
}

template <class Row>
void KRAudioControllerT<Row>::stopAll() {
    markAllFinished();
    HXUtils::stopAllEffect();
}

template <class Row>
void KRAudioControllerT<Row>::markAllFinished() {
    for (auto& [id, record] : conParams_) {
        record.state = ConParam::Finished;
        record.loop = false;
    }
}

template <class Row>
void KRAudioControllerT<Row>::clearRecords() {
    // A record left behind would make registerFiles skip its id, and the effects would not be
    // added again. The file choices in playIndexes_ stay, so an ordered id goes on where it was.
    conParams_.clear();
    registeredFiles_.clear();
}

template <class Row>
void KRAudioControllerT<Row>::preload(const std::string& group) {
    for (const Row* row : *ConfigDataTemplate<Row>::Lis(group)) registerFiles(row->key, *row);
}

template <class Row>
void KRAudioControllerT<Row>::preloadOne(const std::string& id) {
    if (const Row* row = ConfigDataTemplate<Row>::find(id)) registerFiles(id, *row);
}

template <class Row>
std::string KRAudioControllerT<Row>::getSoundFilePath(const std::string& id, const Row* row) {
    if (!row) row = ConfigDataTemplate<Row>::find(id);
    if (!row) return "";
    std::vector<std::string> files;
    split(row->files, ':', files);
    // There is at least one piece even for an empty text, so the count is never 0. Each call moves
    // the choice on, so call it once per play.
    return files[chooseIndex(id, row->mode, std::ssize(files))];
}

template <class Row>
void KRAudioControllerT<Row>::split(const std::string& text, char separator,
                                    std::vector<std::string>& pieces) {
    // "a::b" gives "a", "" and "b". After the last piece the end is npos, which stops the loop
    // before the wrapped start is used.
    for (size_t start = 0, end = 0; end != text.npos; start = end + 1) {
        end = text.find(separator, start);
        pieces.push_back(text.substr(start, end - start));
    }
}

template <class Row>
void KRAudioControllerT<Row>::tick(float elapsed) {
    for (auto& [id, record] : conParams_) {
        if (record.state == ConParam::Delayed) {
            record.delay -= elapsed;
            // The limit starts counting on the next tick, so the delay does not eat into the
            // duration.
            if (record.delay <= 0) start(record);
        } else if (record.state == ConParam::Limited) {
            record.duration -= elapsed;
            // Stopping changes the record but not the map, so the loop may go on.
            if (record.duration < 0) stop(id);
        }
    }
}

template <class Row>
void KRAudioControllerT<Row>::startTicking() {
    // One timer serves the controller, so the random numbers are seeded once, before play chooses
    // its first file.
    if (scheduler().isScheduled(this, tickKey)) return;
    HXUtils::randomize();
    scheduler().every(this, tickKey, tickSeconds, [this](float elapsed) { tick(elapsed); });
}

template <class Row>
void KRAudioControllerT<Row>::registerFiles(const std::string& id, const Row& row) {
    // Making the record and testing for it are one step: an id that has one is already registered.
    if (!conParams_.try_emplace(id).second) return;
    std::vector<std::string> files;
    split(row.files, ':', files);
    for (const std::string& file : files) {
        // Ids may share a file; the count lets only the first of them add the effect.
        if (registeredFiles_[file]++ == 0) HXUtils::addEffect(file);
    }
}

template <class Row>
bool KRAudioControllerT<Row>::isExcluded(const Row& row) const {
    std::vector<std::string> ids;
    split(row.exclusion, ',', ids);
    return std::ranges::any_of(ids, [this](const std::string& id) {
        const auto record = conParams_.find(id);
        // A limited play counts as heard until its time is up; for other states the sound itself
        // is asked. A delay alone excludes nothing.
        return record != conParams_.end() && (record->second.state == ConParam::Limited ||
                                              HXUtils::isEffectPlayingOrPaused(record->second.audioId));
    });
}

template <class Row>
int KRAudioControllerT<Row>::chooseIndex(const std::string& id, const std::string& mode, int count) {
    const bool inOrder = mode == Row::orderMode;
    if (!inOrder && mode != Row::noRepetitionMode) return HXUtils::randomInt(count);
    const auto [entry, firstPlay] = playIndexes_.try_emplace(id, 0);
    int& index = entry->second;
    if (firstPlay) return index = inOrder ? 0 : HXUtils::randomInt(count);
    // With 4 files and index 2, skipping 0 to 2 gives 3, 0 or 1, so the last file is not repeated.
    // In order, nothing is skipped and 3 wraps to 0. A single file is kept out of the random call,
    // whose range would be empty.
    const int skipped = inOrder || count == 1 ? 0 : HXUtils::randomInt(count - 1);
    return index = (index + 1 + skipped) % count;
}

template <class Row>
void KRAudioControllerT<Row>::start(ConParam& record) {
    record.audioId = HXUtils::playEffect(record.effectKey, record.loop, record.volume);
    // A duration of 0 or less means no cutoff, so the controller has nothing left to do.
    record.state = record.duration > 0 ? ConParam::Limited : ConParam::Finished;
}

// The bodies are in this file, so each further row type needs its own line here.
template class KRAudioControllerT<SoundTemplate>;

} // namespace kovra
