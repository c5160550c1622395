/*
 * Holds the queue of commands that pass between scenes and reads and writes the stored home,
 * gifts, make-up and photo slots. A photo is first recorded in a saved slot and may then move to a
 * wall slot; only the name moves, the file stays where it is. Slot changes go through
 * fillSlotAndFlush, which deletes the file that a slot named before. The queue belongs to the
 * single manager, while the stored values are reached through static methods.
 */
#include "core/state/GameManager.h"

#include "engine/files/UserDefaults.h"
#include "engine/scene/Director.h"
#include "framework/skeleton/HXSkeletonDataCache.h"
#include "framework/utils/HXUtils.h"

namespace kovra {

namespace {

constexpr char homeKey[] = "saveBoatHome";
constexpr char photoCountKey[] = "photosSum";

UserDefaults& store() {
    return UserDefaults::instance();
}

std::string giftKey(int home) {
    return "gaveClothHome" + std::to_string(home);
}

std::string savedKey(int slot) {
    return "photos" + std::to_string(slot);
}

std::string wallKey(int slot) {
    return "showPhotos" + std::to_string(slot);
}

bool photoExists(const std::string& name) {
    // The empty name is ruled out first, as it would otherwise test the path of the folder itself.
    return !name.empty() && HXUtils::fileExists(GameManager::getAtlasSavePath() + name);
}

int countFilled(std::string (*keyOf)(int)) {
    int count = 0;
    // Counts names, not files: a slot whose file has gone still counts here, though
    // findNoneSavePhotosKey treats it as free.
    for (int slot = 1; slot <= GameManager::photoSlots; ++slot)
        count += !store().getString(keyOf(slot)).empty();
    return count;
}

// The file that the slot named before goes only once the store that no longer names it is on disk.
void fillSlotAndFlush(const std::string& key, const std::string& name, FileWriter::Done recorded = {}) {
    // Read before the slot is overwritten, because the callback needs the old name.
    const std::string replaced = store().getString(key);
    store().setString(key, name);
    store().flush([replaced, name, recorded = std::move(recorded)](bool written) {
        // If the write failed, the store on disk may still name the old file, so it stays. It also
        // stays when the slot receives the same name again.
        if (written && replaced != name && photoExists(replaced))
            FileWriter::instance().remove(GameManager::getAtlasSavePath() + replaced);
        if (recorded) recorded(written);
    });
}

std::string skeletonPath(const std::string& folder, const std::string& name, const std::string& suffix) {
    // The folder brings its own slash: "p006/", "cat" and ".json" give
    // "game/skeleton/p006/cat/cat.json". An empty folder leads straight to
    // "game/skeleton/cat/cat.json".
    return "game/skeleton/" + folder + name + "/" + name + suffix;
}

} // namespace

GameManager* GameManager::sharedGameManager() {
    // Never destroyed: a queued command may hold textures, which cannot be freed after the window has gone.
    static auto* manager = new GameManager;
    return manager;
}

void GameManager::pushGameCommandIntoGame(GameCommand* command, bool clearFirst) {
    // Taken before the queue is cleared, which might otherwise release the last reference to this
    // very command.
    const Ref<GameCommand> kept = command;
    if (clearFirst) commands_.clear();
    // Linking each command to the one before it lets runGameCommands execute only the first; the
    // rest follow through the links.
    if (!commands_.empty()) commands_.back()->setNextCommand(command);
    commands_.push_back(kept);
}

GameCommand* GameManager::getFirstGameCommand() const {
    // The pointer is borrowed from the queue; a caller that clears the queue must hold a Ref of
    // its own, as runGameCommands does.
    return commands_.empty() ? nullptr : commands_.front().get();
}

void GameManager::runGameCommands(PBase* scene) {
    const Ref<GameCommand> first = getFirstGameCommand();
    // Cleared before the first command runs, so that commands pushed during the run form a new
    // queue and are not wiped. The Ref holds the first command, and each holds the next.
    commands_.clear();
    if (first) first->execute(scene);
}

int GameManager::getCurrentHome(int fallback) {
    return store().getInt(homeKey, fallback);
}

void GameManager::setCurrentHome(int home) {
    store().setInt(homeKey, home);
    store().flush();
}

bool GameManager::isClothGiven(int home) {
    return store().getBool(giftKey(home));
}

void GameManager::setClothGiven(int home) {
    store().setBool(giftKey(home), true);
    store().flush();
}

void GameManager::setMakeUpItemKey(const std::string& kind, const std::string& value) {
    store().setString("makeup" + kind, value);
    store().flush();
    removeUnusedDataAndTexture();
}

std::string GameManager::getMakeUpItemKeyFromName(const std::string& kind) {
    return store().getString("makeup" + kind);
}

std::string GameManager::getAtlasSavePath() {
    return HXUtils::getWritableFolderPath();
}

std::string GameManager::getSavePhotosFileFromIndex(int slot) {
    return store().getString(savedKey(slot));
}

std::string GameManager::getShowPhotosFileFromIndex(int slot) {
    return store().getString(wallKey(slot));
}

int GameManager::getSavePhotosFileNum() {
    return countFilled(savedKey);
}

int GameManager::getShowPhotosFileNum() {
    return countFilled(wallKey);
}

bool GameManager::exitPhotosWithAlbumicon() {
    return getSavePhotosFileNum() + getShowPhotosFileNum() > 0;
}

std::string GameManager::findNoneSavePhotosKey() {
    for (int slot = 1; slot <= photoSlots; ++slot) {
        if (!photoExists(getSavePhotosFileFromIndex(slot))) return savedKey(slot);
    }
    return {};
}

int GameManager::getNextPhotoNumber() {
    // A negative stored count is treated as 0, so numbers start at 1. Asking does not use up the
    // number; recordSavedPhoto stores it.
    return std::max(0, store().getInt(photoCountKey)) + 1;
}

void GameManager::recordSavedPhoto(const std::string& fileName, FileWriter::Done recorded) {
    const int number = getNextPhotoNumber();
    // Photos 1 to 6 take the slot of their own number. From the seventh on, a slot without a file
    // is preferred.
    std::string key = number > photoSlots ? findNoneSavePhotosKey() : "";
    // With every slot taken the numbers go round: photo 7 replaces slot 1, photo 8 slot 2, and
    // photo 13 slot 1 again.
    if (key.empty()) key = savedKey((number - 1) % photoSlots + 1);
    // Set before the flush inside fillSlotAndFlush, so that one flush covers both the count and
    // the name.
    store().setInt(photoCountKey, number);
    fillSlotAndFlush(key, fileName, std::move(recorded));
}

bool GameManager::putSavePhotosIntoShowPhotos(int savedSlot, int wallSlot) {
    const std::string name = getSavePhotosFileFromIndex(savedSlot);
    // Checked before anything changes, so a missing file leaves both slots as they were.
    if (!photoExists(name)) return false;
    // Not flushed here: the flush in fillSlotAndFlush covers both slots, so the photo's move is
    // stored in one go.
    store().setString(savedKey(savedSlot), "");
    fillSlotAndFlush(wallKey(wallSlot), name);
    return true;
}

void GameManager::removeUnusedData() {
    HXSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
    director().purgeCachedData();
}

void GameManager::removeUnusedDataAndTexture() {
    HXUtils::releaseLastScreenShot();
    removeUnusedData();
}

std::string GameManager::getP002PuzzleSpritePath(const std::string& name) {
    return "game/03_minigame/p002/fragment" + name;
}

std::string GameManager::getP002JsonPath(const std::string& name) {
    return "game/json/p002_" + name + ".json";
}

std::string GameManager::getP006SkeletonPath(const std::string& name, const std::string& suffix) {
    return skeletonPath("p006/", name, suffix);
}

std::string GameManager::getP007SkeletonPath(const std::string& name, const std::string& suffix) {
    return skeletonPath("p007/", name, suffix);
}

std::string GameManager::getP009SkeletonPath(const std::string& name, const std::string& suffix) {
    return skeletonPath("p009/", name, suffix);
}

std::string GameManager::getPublicSkeletonPath(const std::string& name, const std::string& suffix) {
    return skeletonPath("", name, suffix);
}

} // namespace kovra
