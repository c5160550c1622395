/*
 * Plays short samples through HXUtils into a silent speaker, moves time on with waits and reads
 * back the volume at which a sound is heard. The ids returned by the play calls carry a test
 * forward: they go on to the pause, mute, stop and fade calls and to the checks. HXUtils keeps its
 * sound state outside the fixture, so the fixture resets it before and after a test. Samples and
 * saved defaults share one temporary folder.
 */
#include "engine/audio/SilentAudio.h"
#include "engine/files/FileWriter.h"
#include "engine/files/Files.h"
#include "engine/files/UserDefaults.h"
#include "framework/utils/HXUtils.h"
#include "support/EngineTest.h"
#include "support/Paths.h"
#include "support/SampleSound.h"

namespace kovra {
namespace {

class SoundManagerTest : public EngineTest {
protected:
    SoundManagerTest() {
        Files::setRoot(folder.path());
        UserDefaults::instance().open(folder.path());
        HXUtils::resetSound();
        for (const char* file : {"fx/pop.wav", "fx/ding.wav", "a.wav", "b.wav"})
            folder.write(file, wavOf(0.1));
        HXUtils::addEffect("fx/pop.wav");
    }
    // This body runs before the members are destroyed, so the defaults leave the folder while it
    // still exists.
    ~SoundManagerTest() override {
        UserDefaults::instance().open("");
        HXUtils::resetSound();
    }

    // Looping keeps the effect sounding through waits of up to two seconds.
    static int loopPop(float volume = 1) { return HXUtils::playEffect("pop", true, volume); }
    float heard(int id) const { return speaker.heardVolume(id); }

    TempDir folder;
    SilentAudio& speaker = SilentAudio::install();
};

TEST_F(SoundManagerTest, RegistersEffectsByBareName) {
    // The key starts after the last slash and ends before the last dot behind it, so a dot in a
    // folder name cuts nothing off.
    EXPECT_EQ(HXUtils::getEffectKeyByFileName("a.b/c"), "c");
    EXPECT_EQ(HXUtils::getEffectKeyByFileName("c.d.mp3"), "c.d");

    HXUtils::addEffect("fx/gone.wav");
    EXPECT_TRUE(logged("WARNING addEffect: Not found sound file: fx/gone.wav"));
    EXPECT_EQ(HXUtils::playEffect("gone"), -1);

    HXUtils::addEffectOnce("fx/pop.wav");
    HXUtils::addEffect("fx/pop.wav");
    HXUtils::addEffect("fx/ding.wav");
    // Index 2 means that just one of the two repeated calls added an entry: pop from the
    // constructor is 0, the second pop 1, ding 2.
    EXPECT_EQ(HXUtils::getEffectIndexByKey("ding"), 2);
    // The null ends the list, so pop behind it is cleared as well and ding moves up from 2 to 0.
    HXUtils::clearAllEffectExcept({"fx/ding.wav", nullptr, "fx/pop.wav"});
    EXPECT_EQ(HXUtils::getEffectIndexByKey("ding"), 0);
    EXPECT_EQ(loopPop(), -1);
}

TEST_F(SoundManagerTest, AllEffectsLeavesOutTheMusic) {
    const int music = HXUtils::playBackgroundMusic("a.wav");
    const int kept = loopPop(), afterTheEnd = loopPop();
    // Here 0 ends the list: kept goes on, while afterTheEnd is stopped although it is named.
    HXUtils::stopAllEffectExcept({kept, 0, afterTheEnd});
    HXUtils::pauseAllEffect();
    EXPECT_TRUE(HXUtils::isEffectPaused(kept));
    EXPECT_FALSE(HXUtils::isEffectPlayingOrPaused(afterTheEnd));
    HXUtils::stopAllEffect();
    EXPECT_FALSE(HXUtils::isEffectPlayingOrPaused(kept));
    EXPECT_TRUE(HXUtils::isEffectPlaying(music));
}

TEST_F(SoundManagerTest, TheRunningTuneIsNotRestarted) {
    const int first = HXUtils::playBackgroundMusic("a.wav", 0.5f);
    wait(1);
    // The same file gives back the running id, and the new volume of 1 is ignored.
    EXPECT_EQ(HXUtils::playBackgroundMusic("a.wav", 1), first);
    EXPECT_EQ(heard(first), 0.5f);
    EXPECT_NE(HXUtils::playBackgroundMusic("b.wav"), first);
    EXPECT_FALSE(HXUtils::isEffectPlaying(first));
}

TEST_F(SoundManagerTest, MuteSwitchesLastAcrossRunsAndActApart) {
    HXUtils::setIsEffectMute(true);
    HXUtils::setIsBGMusicMute(true);
    // As the exit has them written.
    FileWriter::instance().finish();
    // Reopening the folder and resetting the sound imitate a new run, which has to register pop
    // again.
    UserDefaults::instance().open(folder.path());
    HXUtils::resetSound();
    HXUtils::addEffect("fx/pop.wav");

    const int music = HXUtils::playBackgroundMusic("a.wav", 0.5f), effect = loopPop(0.25f);
    // Volumes are not negative, so a sum of 0 proves all three silent, the forced effect included.
    EXPECT_EQ(heard(music) + heard(effect) + heard(HXUtils::playEffectForce("pop")), 0);
    HXUtils::setIsBGMusicMute(false);
    EXPECT_EQ(heard(music), 0.5f);
    EXPECT_EQ(heard(effect), 0);
    HXUtils::setIsEffectMute(false);
    EXPECT_EQ(heard(effect), 0.25f);
}

TEST_F(SoundManagerTest, TheGamePauseSilencesAllButATuneStartedMeanwhile) {
    const int music = HXUtils::playBackgroundMusic("a.wav", 0.5f);
    HXUtils::pauseGameSound();
    const int effect = loopPop();
    EXPECT_EQ(heard(music) + heard(effect), 0);
    HXUtils::resumeGameSound();
    EXPECT_EQ(heard(music), 0.5f);
    EXPECT_EQ(heard(effect), 1);

    HXUtils::pauseGameSound();
    EXPECT_EQ(heard(HXUtils::playBackgroundMusic("b.wav")), 1);
}

TEST_F(SoundManagerTest, AFadeWaitsFallsStopsAndCallsOnce) {
    const int effect = loopPop(0.8f);
    int calls = 0;
    // The fall takes 1 second after a wait of 0.5: at 0.45 the volume is still 0.8, at 1.0 it is
    // half of that, and by 2.0 the effect has stopped.
    HXUtils::stopEffectFadeOut(effect, 1, 0.5f, [&calls] { ++calls; });
    wait(0.45f);
    EXPECT_EQ(heard(effect), 0.8f);
    wait(0.55f);
    EXPECT_NEAR(heard(effect), 0.4f, 0.02f);
    wait(1);
    EXPECT_FALSE(HXUtils::isEffectPlaying(effect));
    EXPECT_EQ(calls, 1);
}

TEST_F(SoundManagerTest, ABrokenFadeStaysWhereItIs) {
    const int effect = loopPop();
    // The returned key names this fade. Breaking it halfway leaves the volume near 0.5 and drops
    // the callback, which would fail the test.
    const std::string key = HXUtils::stopEffectFadeOut(effect, 1, 0, [] { FAIL(); });
    wait(0.5f);
    HXUtils::breakEffectVolumeFade(key);
    wait(1);
    EXPECT_NEAR(heard(effect), 0.5f, 0.03f);
}

TEST_F(SoundManagerTest, MutedMusicStaysSilentThroughAFade) {
    HXUtils::setIsBGMusicMute(true);
    const int music = HXUtils::playBackgroundMusic("a.wav", 0.25f);
    // The three checks fall within the fade, at its end and after it. The 0.75 heard once unmuted
    // shows that the fade went on beneath the mute.
    HXUtils::setEffectVolumeFadeTo(music, 1, 0.75f);
    for (int half = 0; half < 3; ++half) {
        wait(0.5f);
        EXPECT_EQ(heard(music), 0);
    }
    HXUtils::setIsBGMusicMute(false);
    EXPECT_EQ(heard(music), 0.75f);

    HXUtils::stopEffectFadeOut(music, 0);
    tick();
    EXPECT_EQ(HXUtils::getBackgroundMusicId(), -1);
}

} // namespace
} // namespace kovra
