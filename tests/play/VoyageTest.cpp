/*
 * Plays the whole voyage from the title once, then restarts and checks that stars, clothes, dress
 * and photos were kept.
 */
#include "play/walks/Voyage.h"

#include "core/state/GameManager.h"
#include "play/PlayTest.h"

namespace kovra {
namespace {

using Voyage = PlayTest;

TEST_F(Voyage, FromAFirstLaunchThroughEveryHomeAndAllIsKeptAfterARestart) {
    std::set<GameNumber> seen;
    // Set before the start, so that every game passed on the way is noted, tick by tick.
    player.onTick = [&](double) { seen.insert(player.gameNumber()); };
    player.startFromTitle();
    playWholeVoyage(player);
    // Stands for no game and must not count among the 25.
    seen.erase(GameNumber::None);
    EXPECT_EQ(seen.size(), 25u);
    const std::string dress = GameManager::getMakeUpItemKeyFromName("dress");
    EXPECT_NE(dress, "");

    player.restart();
    player.startFromTitle();
    // Three for each of eight visits abroad, the jigsaw and the trunk.
    EXPECT_EQ(store().getInt("star"), 30);
    for (int home = GardenHome; home <= ForestHome; ++home)
        EXPECT_TRUE(GameManager::isClothGiven(home)) << home;
    EXPECT_EQ(GameManager::getMakeUpItemKeyFromName("dress"), dress);
    player.openAlbum();
    EXPECT_TRUE(player.find(GameManager::getShowPhotosFileFromIndex(1)));
    EXPECT_GE(GameManager::getSavePhotosFileNum(), 2);
    // A slot may be empty, but a photo named in one must show in the album.
    for (int slot = 1; slot <= GameManager::photoSlots; ++slot) {
        const std::string photo = GameManager::getSavePhotosFileFromIndex(slot);
        EXPECT_TRUE(photo.empty() || player.find(photo)) << photo;
    }
}

} // namespace
} // namespace kovra
