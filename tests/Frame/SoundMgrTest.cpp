/*
 * Checks how SoundMgr steers the audio engine, by reading the engine's state, volumes, call log
 * and preloaded names after each request. The manager keeps a record of the current track apart
 * from what the engine is playing, and much of its behaviour follows from that record: music that
 * is switched off or paused can be resumed from it. Effects are covered by their volume, their
 * gain by screen position and the choice of files to preload.
 */
#include "Frame/SoundMgr.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "Frame/FileMgr.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "tests/Frame/FrameTest.h"

namespace {

using State = engine::SimpleAudioEngine::State;

class SoundMgrTest : public frametest::FrameTest {
protected:
    SoundMgr* sound() { return SoundMgr::instance(); }
    engine::SimpleAudioEngine* audio() { return engine::SimpleAudioEngine::getInstance(); }
    bool playing(const std::string& file) { return audio()->getMusicState() == State::PLAYING && audio()->getMusicFile() == file; }
};

TEST_F(SoundMgrTest, MainMusicStartsLoopingAtItsVolume) {
    sound()->playMainBGM(false);
    EXPECT_TRUE(playing("bgm_town.mp3"));
    EXPECT_TRUE(audio()->isMusicLooping());
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.6f);
    EXPECT_TRUE(sound()->existRecordBGM("bgm_town.mp3"));
}

TEST_F(SoundMgrTest, MainMusicWithMusicOffIsOnlyRecordedUntilSwitchedOn) {
    // With music off the request still sets the record, which is what lets the later switch-on
    // start the town music without another play call.
    sound()->setBgm(false, false);
    sound()->playMainBGM(false);
    EXPECT_NE(audio()->getMusicState(), State::PLAYING);
    EXPECT_TRUE(sound()->existRecordBGM("bgm_town.mp3"));
    sound()->setBgm(true, false);
    EXPECT_TRUE(playing("bgm_town.mp3"));
}

TEST_F(SoundMgrTest, MainMusicAlreadyPlayingIsNotRestartedUnlessForced) {
    sound()->playMainBGM(false);
    // Clearing the log first means that whatever it holds afterwards was caused by the second
    // request.
    audio()->clearCallLog();
    sound()->playMainBGM(false);
    EXPECT_TRUE(audio()->getCallLog().empty());
    sound()->playMainBGM(true);
    EXPECT_FALSE(audio()->getCallLog().empty());
}

TEST_F(SoundMgrTest, OtherTrackAlreadyRecordedIsLeftAloneUntilResumed) {
    sound()->playOtherBgm("BGM_splash.mp3");
    EXPECT_TRUE(playing("BGM_splash.mp3"));
    sound()->pauseBgm();
    EXPECT_EQ(audio()->getMusicState(), State::STOPPED);
    // The track is still the recorded one, so this call does nothing even though the engine is
    // stopped. After pauseBgm, resumeBgm is what brings it back.
    sound()->playOtherBgm("BGM_splash.mp3");
    EXPECT_EQ(audio()->getMusicState(), State::STOPPED);
    sound()->resumeBgm();
    EXPECT_TRUE(playing("BGM_splash.mp3"));
}

TEST_F(SoundMgrTest, StoryTrackPlaysOnlyWhenItsFileExists) {
    // The story name comes without its extension: "story_1" is looked up as story_1.mp3. For a
    // name without a file the current music just plays on.
    engine::FileUtils::getInstance()->addOverlayFile("story_1.mp3", "sound");
    sound()->playMainBGM(false);
    sound()->playStoryBgm("missing_story");
    EXPECT_TRUE(playing("bgm_town.mp3"));
    // The volume is lowered to 0.15 beforehand, so reading 0.6 later shows that starting a story
    // track restores the normal volume.
    sound()->setBgmVolumeLow();
    sound()->playStoryBgm("story_1");
    EXPECT_TRUE(playing("story_1.mp3"));
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.6f);
    sound()->stopStoryBgm();
    EXPECT_FALSE(sound()->existRecordBGM("story_1.mp3"));
    EXPECT_EQ(audio()->getMusicState(), State::STOPPED);
}

TEST_F(SoundMgrTest, SwitchFromTheSameSourceWithTheSameValueChangesNothing) {
    sound()->playMainBGM(false);
    audio()->clearCallLog();
    sound()->setBgm(true, true);
    EXPECT_TRUE(audio()->getCallLog().empty());
    sound()->setBgm(false, false);
    EXPECT_FALSE(sound()->bgm());
    EXPECT_EQ(audio()->getMusicState(), State::STOPPED);
}

TEST_F(SoundMgrTest, StopAllForgetsTheRecord) {
    sound()->playOtherBgm("BGM_splash.mp3");
    sound()->stopAllBGM();
    EXPECT_FALSE(sound()->existRecordBGM("BGM_splash.mp3"));
    // With the record gone there is nothing to go back to, and resuming falls back to the town
    // music.
    sound()->resumeBgm();
    EXPECT_TRUE(playing("bgm_town.mp3"));
}

TEST_F(SoundMgrTest, VolumeSetters) {
    sound()->setBgmVolumeLow();
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.15f);
    sound()->setBgmVolumeNormal();
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.6f);
    sound()->setBgmVolume(0.3f);
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.3f);
}

TEST_F(SoundMgrTest, EffectsOffKeepPlayingSilently) {
    sound()->eff(false);
    // The effect still gets a valid id while effects are off; silence comes from the effects
    // volume of 0.
    const unsigned int id = sound()->playEff("toy_voice.mp3", false);
    EXPECT_NE(id, 0u);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 0.f);
    EXPECT_FALSE(sound()->isEffPlaying(id));
    EXPECT_FLOAT_EQ(sound()->getEffectDuration("toy_voice.mp3"), 0.f);
    sound()->eff(true);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 1.f);
}

TEST_F(SoundMgrTest, PositionalEffectFallsOffWithDistanceFromTheCentre) {
    // The design resolution is 568 x 320; its centre is (284, 160).
    struct Case {
        const char* file;
        float dx;
        float gain;
    };
    // Gain is full up to 150 from the centre and zero from 350 on. A distance of 250 lies halfway,
    // (350 - 250) / 200 = 0.5. The last row shows that ui_button.mp3 is exempt and stays at full
    // gain at 400.
    const Case cases[] = {
        {"tap.mp3", 0.f, 1.f},   {"tap.mp3", 150.f, 1.f}, {"tap.mp3", 250.f, 0.5f},
        {"tap.mp3", 350.f, 0.f}, {"tap.mp3", 400.f, 0.f}, {"ui_button.mp3", 400.f, 1.f},
    };
    for (const Case& c : cases) {
        // Only x is shifted, so dx is the whole distance: 250 puts the effect at (534, 160).
        const unsigned int id = sound()->playEff(c.file, engine::Vec2(284.f + c.dx, 160.f));
        const engine::SimpleAudioEngine::Effect* effect = audio()->getEffect(id);
        ASSERT_NE(effect, nullptr);
        EXPECT_FLOAT_EQ(effect->gain, c.gain) << c.file << " " << c.dx;
        EXPECT_FALSE(effect->loop);
    }
}

TEST_F(SoundMgrTest, PreloadsBareNamesOfSoundFilesOnly) {
    struct Case {
        const char* path;
        const char* preloaded;
    };
    // Both kinds of slash separate folders, and the extension is matched regardless of case while
    // the name keeps its spelling.
    const Case cases[] = {
        {"ddr/sound/coin.mp3", "coin.mp3"}, {"C:\\sound\\VOICE.OGG", "VOICE.OGG"}, {"sound/Tap.Mp3", "Tap.Mp3"},
        {"sound/readme.txt", nullptr},      {"sound/noextension", nullptr},
    };
    for (const Case& c : cases) {
        sound()->preloadEffect(c.path);
        if (c.preloaded) {
            EXPECT_EQ(audio()->getPreloadedEffects().count(c.preloaded), 1u) << c.path;
        }
    }
    // Five paths leave three names, so the two rows with a null name added nothing.
    EXPECT_EQ(audio()->getPreloadedEffects().size(), 3u);
}

TEST_F(SoundMgrTest, PreloadsTheDownloadedSoundFolder) {
    const std::string folder = FileMgr::writablePath() + "ddr";
    // mkdir creates a single level, so the parent folder has to come first.
    mkdir(folder.c_str(), 0700);
    mkdir((folder + "/sound").c_str(), 0700);
    // The temporary stream closes at the end of the statement, so each file is on disk before the
    // folder is scanned. The .wav file is there to be passed over.
    for (const char* name : {"a.mp3", "b.ogg", "c.wav"}) std::ofstream(folder + "/sound/" + name) << "x";
    sound()->preloadingDdr();
    EXPECT_EQ(audio()->getPreloadedEffects(), (std::set<std::string>{"a.mp3", "b.ogg"}));
}

}  // namespace
