/*
 * Drives the audio engine through playback states, scripted durations, effect ids and its
 * teardown. No test waits in real time: the fixture's step calls advance the clock that ends
 * tracks and effects. Every access goes through the singleton getter again, which matters once the
 * instance has been ended and the next call has to give a fresh one.
 */
#include <gtest/gtest.h>

#include "engine/audio/SimpleAudioEngine.h"
#include "tests/support/EngineTest.h"

using engine::SimpleAudioEngine;
using State = SimpleAudioEngine::State;

class AudioTest : public testkit::EngineTest {
protected:
    SimpleAudioEngine* audio() { return SimpleAudioEngine::getInstance(); }
};

TEST_F(AudioTest, MusicStopKeepsTrackAndPauseResumeRestoresPlaying) {
    audio()->playBackgroundMusic("bgm_town.mp3", true);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio()->isMusicLooping());

    audio()->pauseBackgroundMusic();
    EXPECT_EQ(audio()->getMusicState(), State::PAUSED);
    audio()->resumeBackgroundMusic();
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());

    audio()->stopBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    // Stopping changes the state but leaves the file name readable.
    EXPECT_EQ(audio()->getMusicFile(), "bgm_town.mp3");
    // A stopped track is not resumed: only a paused one is.
    audio()->resumeBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
}

TEST_F(AudioTest, OnceTrackEndsAfterItsScriptedDurationAndLoopingNever) {
    audio()->setMusicDuration(0.5);
    audio()->playBackgroundMusic("story.mp3", false);
    // The pair of steps pins the frame length: 29 frames stay short of 0.5 s and the 30th reaches
    // it, which fits 1/60 s per frame.
    step(29);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    step(1);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());

    audio()->playBackgroundMusic("bgm_town.mp3", true);
    // Ten seconds is twenty times the scripted 0.5 s, so a looping track that obeyed the duration
    // would have stopped.
    stepSeconds(10);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
}

TEST_F(AudioTest, EffectIdsGrowAndEffectsEndAfterTheirDuration) {
    audio()->setEffectDuration("long.mp3", 2.0);
    const unsigned first = audio()->playEffect("tap.mp3");
    const unsigned second = audio()->playEffect("long.mp3", false, 1.f, 0.f, 0.5f);
    const unsigned looping = audio()->playEffect("loop.mp3", true);
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(second, 2u);
    EXPECT_EQ(looping, 3u);
    EXPECT_FLOAT_EQ(audio()->getEffect(second)->gain, 0.5f);

    stepSeconds(1.0);
    // A finished effect can still be looked up by its id and reports STOPPED, whereas an id never
    // handed out gives null.
    EXPECT_EQ(audio()->getEffect(first)->state, State::STOPPED);  // default 1 s
    EXPECT_EQ(audio()->getEffect(second)->state, State::PLAYING);
    stepSeconds(1.0);
    EXPECT_EQ(audio()->getEffect(second)->state, State::STOPPED);
    EXPECT_EQ(audio()->getEffect(looping)->state, State::PLAYING);
    EXPECT_EQ(audio()->getEffect(99), nullptr);
}

TEST_F(AudioTest, PausedEffectDoesNotRunOutItsDuration) {
    const unsigned id = audio()->playEffect("tap.mp3");
    stepSeconds(0.5);
    audio()->pauseAllEffects();
    stepSeconds(5);
    EXPECT_EQ(audio()->getEffect(id)->state, State::PAUSED);
    audio()->resumeAllEffects();
    // Only playing time counts: 0.5 s before the pause plus 0.4 s now is 0.9 s, under the 1 s
    // default. The next 0.2 s makes 1.1 s and ends it.
    stepSeconds(0.4);
    EXPECT_EQ(audio()->getEffect(id)->state, State::PLAYING);
    stepSeconds(0.2);
    EXPECT_EQ(audio()->getEffect(id)->state, State::STOPPED);
}

TEST_F(AudioTest, VolumesPreloadsAndEndResetTheInstance) {
    audio()->setEffectsVolume(0.f);
    audio()->setBackgroundMusicVolume(0.6f);
    audio()->preloadEffect("a.ogg");
    audio()->preloadEffect("b.mp3");
    audio()->unloadEffect("a.ogg");
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 0.f);
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.6f);
    EXPECT_EQ(audio()->getPreloadedEffects(), std::set<std::string>{"b.mp3"});
    // Five calls were made above, yet three entries are expected, so not every call is logged.
    EXPECT_EQ(audio()->getCallLog().size(), 3u);

    audio()->playEffect("x.mp3");
    SimpleAudioEngine::end();
    // After the teardown, ids start from 1 again and the effects volume is back at 1 instead of
    // the 0 set above.
    EXPECT_EQ(audio()->playEffect("x.mp3"), 1u);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 1.f);
}
