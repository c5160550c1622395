// The state that outlasts a scene: the command queue, the choices that scenes leave for each other, and
// the stored home, outfit and photo slots. Whatever it stores is flushed at once.
#pragma once

#include "core/state/GameCommand.h"
#include "engine/files/FileWriter.h"

#include <string>
#include <vector>

namespace kovra {

class GameManager {
public:
    // Of saved photos and of frames on the photo wall, both counted from 1.
    static constexpr int photoSlots = 6;

    static GameManager* sharedGameManager();

    // Commands that `clearFirst` drops are never run.
    void pushGameCommandIntoGame(GameCommand* command, bool clearFirst);
    bool isExistGameCommand() const { return !commands_.empty(); }
    // Null when the queue is empty.
    GameCommand* getFirstGameCommand() const;
    void cleanAllGameCommandFromVector() { commands_.clear(); }
    // Empties the queue and runs its commands on the scene, one after another.
    void runGameCommands(PBase* scene);

    const std::string& getChooseName() const { return chooseName_; }
    void setChooseName(std::string name) { chooseName_ = std::move(name); }
    const std::string& getChocoColor() const { return chocoColor_; }
    void setChocoColor(std::string color) { chocoColor_ = std::move(color); }

    // Where the boat lies.
    static int getCurrentHome(int fallback = 1);
    static void setCurrentHome(int home);
    static bool isClothGiven(int home);
    static void setClothGiven(int home);

    static void setMakeUpItemKey(const std::string& kind, const std::string& value);
    static std::string getMakeUpItemKeyFromName(const std::string& kind);

    // Photo files lie directly in this folder; a slot holds a file's name, or "".
    static std::string getAtlasSavePath();
    static std::string getSavePhotosFileFromIndex(int slot);
    static std::string getShowPhotosFileFromIndex(int slot);
    static int getSavePhotosFileNum();
    static int getShowPhotosFileNum();
    static bool exitPhotosWithAlbumicon();
    // The key of the first slot without a file, or "".
    static std::string findNoneSavePhotosKey();
    // The number of the photo that will be saved next.
    static int getNextPhotoNumber();
    // Gives a newly written file its slot. With all slots taken an older photo is deleted. `recorded` learns
    // whether the store that names it reached the disk.
    static void recordSavedPhoto(const std::string& fileName, FileWriter::Done recorded = {});
    // Hangs a saved photo on the wall and deletes the one that hung there. False when its file is gone.
    static bool putSavePhotosIntoShowPhotos(int savedSlot, int wallSlot);

    // Both free the skeletons and pictures that only the caches hold; the second the last screenshot too.
    static void removeUnusedData();
    static void removeUnusedDataAndTexture();

    static std::string getP002PuzzleSpritePath(const std::string& name);
    static std::string getP002JsonPath(const std::string& name);
    static std::string getP006SkeletonPath(const std::string& name, const std::string& suffix);
    static std::string getP007SkeletonPath(const std::string& name, const std::string& suffix);
    static std::string getP009SkeletonPath(const std::string& name, const std::string& suffix);
    static std::string getPublicSkeletonPath(const std::string& name, const std::string& suffix);

private:
    std::vector<Ref<GameCommand>> commands_;
    std::string chooseName_;
    std::string chocoColor_;
};

} // namespace kovra
