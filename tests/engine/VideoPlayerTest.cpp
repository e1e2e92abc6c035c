/*
 * Drives a video player in the scene frame by frame and records the events it sends. Calls on the
 * player queue events that reach the listener only when a frame is stepped, so the tests compare
 * the list before and after a step. Playing time comes from a scripted duration instead of a real
 * video.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/EngineTest.h"

using engine::VideoPlayer;
using Type = VideoPlayer::EventType;

class VideoPlayerTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The content is no real video; the player only needs the name to resolve to a file.
        engine::FileUtils::getInstance()->addOverlayFile("intro.mp4", std::string("video"));
        player = VideoPlayer::create();
        player->setFileName("intro.mp4");
        player->addEventListener([this](engine::Ref*, Type type) { events.push_back(type); });
        scene()->addChild(player);
    }
    void TearDown() override {
        // Scripted durations are static and would carry over into the next test.
        VideoPlayer::clearScriptedDurations();
        EngineTest::TearDown();
    }

    VideoPlayer* player = nullptr;
    std::vector<Type> events;
};

TEST_F(VideoPlayerTest, EventsArriveOnTheNextFrameInOrder) {
    player->play();
    player->pause();
    EXPECT_TRUE(events.empty());
    step();
    EXPECT_EQ(events, (std::vector<Type>{Type::PLAYING, Type::PAUSED}));
    player->resume();
    player->stop();
    step();
    EXPECT_EQ(events, (std::vector<Type>{Type::PLAYING, Type::PAUSED, Type::PLAYING, Type::STOPPED}));
}

TEST_F(VideoPlayerTest, CompletesAfterItsScriptedDurationAndNotWhilePaused) {
    VideoPlayer::setScriptedDuration("intro.mp4", 1.0);
    player->play();
    step(30);
    player->pause();
    stepSeconds(5);
    player->resume();
    // 30 + 29 = 59 played frames fall short of the 1.0 s and two more pass it; the 5 s on pause do
    // not count.
    step(29);
    EXPECT_TRUE(player->isPlaying());
    step(2);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(events.back(), Type::COMPLETED);
}

TEST_F(VideoPlayerTest, MissingFilePostsError) {
    player->setFileName("missing.mp4");
    player->play();
    step();
    // The error comes alone, with no PLAYING before it.
    EXPECT_EQ(events, std::vector<Type>{Type::ERROR});
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(VideoPlayerTest, ReplacedListenerAndDestroyedPlayerStaySilent) {
    player->play();
    player->stop();
    player->addEventListener(nullptr);
    step();
    EXPECT_TRUE(events.empty());

    player->addEventListener([this](engine::Ref*, Type type) { events.push_back(type); });
    player->play();
    player->removeFromParent();  // destroyed before its event is delivered
    // `player` dangles from here on, so only the recorded events may be looked at.
    step();
    EXPECT_TRUE(events.empty());
}
