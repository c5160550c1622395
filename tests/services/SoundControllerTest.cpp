/*
 * Tests the sound controller against a silent audio backend that records what is played and at
 * what volume. Sounds are asked for by id, and the table row behind an id decides the file, the
 * delay and which other ids it excludes. A play that starts nothing at once returns -1, whether it
 * is delayed, refused or unknown. The waits move time across the moments at which the answer
 * changes.
 */
#include "services/sound/KRAudioControllerT.h"

#include "engine/audio/SilentAudio.h"
#include "engine/files/Files.h"
#include "framework/utils/HXUtils.h"
#include "support/EngineTest.h"
#include "support/Paths.h"

namespace kovra {
namespace {

using testing::ElementsAre;

class SoundController : public EngineTest {
protected:
    SoundController() {
        Files::setRoot(bakedAssetsDir());
        HXUtils::resetSound();
        ConfigLanguageSetting::instance()->setCurLanguage(ConfigLanguageSetting::chineseId);
    }

    static bool heard(int audioId) { return HXUtils::isEffectPlayingOrPaused(audioId); }

    // The files that a row of that mode picks, one letter each.
    std::string picks(const std::string& mode, const std::string& files, int plays) {
        const SoundTemplate row{.files = files, .mode = mode};
        std::string picked;
        // The key joins mode and files, so each combination keeps its own place in the order. File
        // names of one letter make the result read as a sequence.
        for (int i = 0; i < plays; ++i) picked += sound.getSoundFilePath(mode + files, &row);
        return picked;
    }

    SilentAudio& audio = SilentAudio::install();
    KRAudioControllerT<SoundTemplate> sound;
};

TEST_F(SoundController, PicksFilesByTheRowsMode) {
    EXPECT_EQ(picks("Order", "a:b:c", 5), "abcab");
    // A lone file has to repeat, even in the mode that avoids repetition.
    EXPECT_EQ(picks("NoRepetitionRandom", "a", 3), "aaa");
    EXPECT_THAT(picks("NoRepetitionRandom", "a:b", 4), testing::AnyOf("abab", "baba"));

    const std::string shuffled = picks("NoRepetitionRandom", "a:b:c", 200), random = picks("", "a:b:c", 200);
    // Reaching the end means that no two neighbours are equal. Plain random picks from three files
    // are all but certain to have such a pair within 200.
    EXPECT_EQ(std::ranges::adjacent_find(shuffled), shuffled.end());
    EXPECT_THAT(shuffled, testing::AllOf(testing::HasSubstr("ab"), testing::HasSubstr("ac")));
    EXPECT_NE(std::ranges::adjacent_find(random), random.end());
}

TEST_F(SoundController, SplitKeepsEmptyPieces) {
    std::vector<std::string> pieces;
    sound.split("", ',', pieces);
    // Pieces are appended, not replaced: one empty piece from the first call and four from this
    // one make five.
    sound.split("a,,b,", ',', pieces);
    EXPECT_THAT(pieces, ElementsAre("", "a", "", "b", ""));
}

TEST_F(SoundController, WaitsOutTheDelayAndThenCutsOffAfterTheDuration) {
    // It starts after 0.5 seconds and lasts for 1. The checks fall at 0.48, 0.70, 1.45 and 1.80
    // seconds, on either side of the start and of the end at 1.5.
    EXPECT_EQ(sound.play("Common:ocean", 1, 0.5f, true, nullptr, 0.25f), -1);
    wait(0.48f);
    EXPECT_EQ(audio.timesPlayed("ocean"), 0);
    wait(0.22f);
    // The delayed play gave no audio id, so it is taken from the controller's record.
    const int audioId = sound.getFreeConParam("Common:ocean").audioId;
    EXPECT_EQ(audio.heardVolume(audioId), 0.25f);
    wait(0.75f);
    EXPECT_TRUE(heard(audioId));
    wait(0.35f);
    EXPECT_FALSE(heard(audioId));
    EXPECT_EQ(audio.timesPlayed("ocean"), 1);
}

TEST_F(SoundController, RefusesAnIdForTheWholeDurationOfOneItExcludes) {
    const int first = sound.play("Common:0009");
    wait(1.9f);
    ASSERT_FALSE(heard(first));
    // The first play is no longer heard after 1.9 seconds but still blocks the id; 0.3 seconds
    // later it is free again.
    EXPECT_EQ(sound.play("Common:0009"), -1);
    wait(0.3f);
    EXPECT_TRUE(heard(sound.play("Common:0009")));
}

TEST_F(SoundController, RefusesAnIdWhileOneItExcludesIsStillHeard) {
    sound.play("Common:0011");
    // Here a different id is blocked, for as long as the other one sounds.
    EXPECT_EQ(sound.play("P002:0011"), -1);
    wait(1);
    EXPECT_TRUE(heard(sound.play("P002:0011")));
}

TEST_F(SoundController, StopsOnlyTheLatestPlayOfAnId) {
    const int earlier = sound.play("Common:beach"), later = sound.play("Common:beach");
    wait(30);
    sound.stop("Common:beach");
    // Both plays last beyond 30 seconds, so the silence of the later one comes from stop.
    EXPECT_TRUE(heard(earlier));
    EXPECT_FALSE(heard(later));
}

TEST_F(SoundController, StopAllDropsDelayedPlaysAndSparesTheMusic) {
    sound.playBackgroundMusic("BG:003");
    const int waves = sound.play("Common:ocean");
    sound.play("P004:0013");
    sound.stopAll();
    wait(2);
    EXPECT_FALSE(heard(waves));
    // The two entries are the music and the waves; the third sound was still delayed when
    // everything was stopped, and never starts.
    EXPECT_EQ(audio.history().size(), 2u);
    EXPECT_EQ(audio.heardVolume(HXUtils::getBackgroundMusicId()), 1);
}

TEST_F(SoundController, StaysSilentForUnknownIdsAndRowsWithoutAFileAndReportsTheUnknownIds) {
    // Looking up an unknown id must not add a row for it.
    ConfigDataTemplate<SoundTemplate>::Tem("Common:0023_otherprincess");
    EXPECT_FALSE(hasSoundKey("Common:0023_otherprincess"));
    for (const char* id :
         {"Common:0023_otherprincess", "Home:0050_princess", "P001:0008_princess", "Home:0016_princess"}) {
        EXPECT_EQ(sound.play(id), -1) << id;
    }
    EXPECT_EQ(sound.play("P002:0015", 0, 0, false, nullptr, 1), -1);
    sound.playBackgroundMusic("BG:008");
    EXPECT_TRUE(audio.history().empty());
    // Two of the silent ids are not listed, P001:0008_princess and Home:0016_princess: they have a
    // row but no file, which is not reported.
    EXPECT_THAT(missingSoFar(), ElementsAre("sound id BG:008", "sound id Common:0023_otherprincess",
                                            "sound id Home:0050_princess", "sound id P002:0015"));
}

TEST_F(SoundController, RegistersItsFilesAgainOnceItsRecordsAreCleared) {
    sound.preload("Common");
    EXPECT_TRUE(heard(HXUtils::playEffect("close")));
    HXUtils::clearAllEffect();
    // Has to go with clearing the effects, or the controller would still take its files for
    // registered.
    sound.clearRecords();
    EXPECT_TRUE(heard(sound.play("Common:close")));
}

} // namespace
} // namespace kovra
