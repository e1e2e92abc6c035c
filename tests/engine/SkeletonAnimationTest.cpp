/*
 * Plays small figures frame by frame and checks which entry is current on track 0, when entries
 * complete and what takes over from them. Most tests build on an overlaid toy figure whose clips
 * last a whole number of frames, so a moment can be given as a count of steps. A figure has to be
 * in the scene for those steps to advance it. Its complete listener writes animation names into a
 * list in the fixture, and the tests compare that list with the current entry. The last test works
 * with real files instead, as it needs to change them between loads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "tests/support/EngineTest.h"

using engine::SkeletonAnimation;
using engine::TrackEntry;

class SkeletonAnimationTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto* files = engine::FileUtils::getInstance();
        // Durations are in seconds, so at 60 frames a second idle1 takes 60 frames, walk1 30 and
        // idle2 12. The step counts in the tests follow from these figures.
        files->addOverlayFile("toy.json", std::string(R"({"bounds": [-20, 0, 40, 60],
            "animations": [["idle1", 1.0], ["walk1", 0.5], ["idle2", 0.2]]})"));
        files->addOverlayFile("toy.atlas", std::string("atlas"));
        // Two bounds values instead of four, and no animations.
        files->addOverlayFile("broken.json", std::string("{\"bounds\": [1, 2]}"));
    }

    SkeletonAnimation* makeRunning() {
        auto* skeleton = SkeletonAnimation::createWithJsonFile("toy.json", "toy.atlas");
        scene()->addChild(skeleton);
        // The listener writes into the fixture, not into the figure, so two figures running at
        // once would share one list.
        skeleton->setCompleteListener([this](TrackEntry* entry) { completed.push_back(entry->animationName); });
        return skeleton;
    }

    std::vector<std::string> completed;
};

TEST_F(SkeletonAnimationTest, LoadFailuresGiveNull) {
    // Both files are needed: in the first two calls one of the pair exists and the other does not.
    EXPECT_EQ(SkeletonAnimation::createWithJsonFile("toy.json", "missing.atlas"), nullptr);
    EXPECT_EQ(SkeletonAnimation::createWithJsonFile("missing.json", "toy.atlas"), nullptr);
    EXPECT_EQ(SkeletonAnimation::createWithJsonFile("broken.json", "toy.atlas"), nullptr);
}

TEST_F(SkeletonAnimationTest, AnimationsInFileOrderMixesAndBounds) {
    auto* skeleton = makeRunning();
    ASSERT_EQ(skeleton->getAnimations().size(), 3u);
    EXPECT_EQ(skeleton->getAnimations()[1].name, "walk1");
    EXPECT_FLOAT_EQ(skeleton->findAnimation("idle2")->duration, 0.2f);
    EXPECT_EQ(skeleton->findAnimation("run"), nullptr);
    skeleton->setMix("idle1", "walk1", 0.25f);
    EXPECT_FLOAT_EQ(skeleton->getMix("idle1", "walk1"), 0.25f);
    // A mix belongs to an ordered pair. Setting idle1 to walk1 leaves the way back at its default
    // of zero.
    EXPECT_FLOAT_EQ(skeleton->getMix("walk1", "idle1"), 0.f);

    skeleton->setPosition(100, 50);
    // The bounds from the file moved by the position: -20 + 100 = 80 and 0 + 50 = 50, with the
    // size unchanged.
    EXPECT_TRUE(skeleton->getBoundingBox().equals(engine::Rect(80, 50, 40, 60)));
}

TEST_F(SkeletonAnimationTest, OnceEntryCompletesThenQueuedStarts) {
    auto* skeleton = makeRunning();
    skeleton->setAnimation(0, "walk1", false);
    skeleton->addAnimation(0, "idle1", true);
    // 29 frames are 0.483 s, just short of walk1's 0.5 s. The next step has to complete it and
    // start the queued entry within the same update.
    step(29);
    EXPECT_TRUE(completed.empty());
    step(1);
    EXPECT_EQ(completed, std::vector<std::string>{"walk1"});
    EXPECT_EQ(skeleton->getCurrent()->animationName, "idle1");
    EXPECT_FLOAT_EQ(skeleton->getCurrent()->trackTime, 0.f);
}

TEST_F(SkeletonAnimationTest, EntryQueuedBehindACompletedOneStartsOnTheNextUpdate) {
    auto* skeleton = makeRunning();
    skeleton->setAnimation(0, "idle2", false);
    // idle2 ends at frame 12, so the track has been idle for 8 frames when the next entry is
    // queued.
    step(20);  // 0.2 s: completed, its last pose held
    ASSERT_EQ(completed, std::vector<std::string>{"idle2"});
    skeleton->addAnimation(0, "idle1", true);
    // Queueing alone does not switch entries, even behind one that has already ended; that is left
    // to the next update.
    EXPECT_EQ(skeleton->getCurrent()->animationName, "idle2");
    step();
    EXPECT_EQ(skeleton->getCurrent()->animationName, "idle1");
    EXPECT_TRUE(skeleton->getCurrent()->loop);
    EXPECT_EQ(completed, std::vector<std::string>{"idle2"}) << "the finished entry completes once";
}

TEST_F(SkeletonAnimationTest, LoopingEntryCompletesOnceAtEachLoopEnd) {
    // At dt 1/60 the frame times add up to just under 1.0 s, within the tolerance of the end.
    for (const char* name : {"walk1", "idle1"}) {
        SCOPED_TRACE(name);
        // The list belongs to the fixture and still holds the first animation's three completions
        // in the second round.
        completed.clear();
        auto* skeleton = makeRunning();
        skeleton->setAnimation(0, name, true);
        // Adding 0.5 before the cut rounds to the nearest frame, so a product just under 30 does
        // not become 29. walk1 gives 30 and idle1 gives 60.
        const int framesPerLoop = static_cast<int>(skeleton->getCurrent()->duration * 60.f + 0.5f);
        for (int loop = 1; loop <= 3; ++loop) {
            step(framesPerLoop - 1);
            EXPECT_EQ(completed.size(), static_cast<std::size_t>(loop - 1));
            step();
            EXPECT_EQ(completed.size(), static_cast<std::size_t>(loop));
            // The time starts over at the loop end. 0.01 s is less than one frame (0.0167 s), so a
            // loop that ended a frame early would fail here.
            EXPECT_LT(skeleton->getCurrent()->trackTime, 0.01f);
        }
        EXPECT_EQ(skeleton->getCurrent()->animationName, name);
        // A looping figure left in the scene would go on adding its completions to the next
        // round's list.
        skeleton->removeFromParent();
    }
}

TEST_F(SkeletonAnimationTest, QueuedEntryWithoutDelayStartsAtTheLoopingEntrysNextLoopEnd) {
    auto* skeleton = makeRunning();
    skeleton->setAnimation(0, "walk1", true);
    step(36);  // 0.6 s: one loop ended before anything was queued
    skeleton->addAnimation(0, "idle1", true);
    // 36 + 23 = 59 frames, one short of the second loop end at 60. The loop that ended at frame 30
    // must not count for an entry queued after it.
    step(23);
    EXPECT_EQ(skeleton->getCurrent()->animationName, "walk1");
    step(1);
    EXPECT_EQ(completed, (std::vector<std::string>{"walk1", "walk1"}));
    EXPECT_EQ(skeleton->getCurrent()->animationName, "idle1");
    EXPECT_TRUE(skeleton->getCurrent()->loop);
    EXPECT_FLOAT_EQ(skeleton->getCurrent()->trackTime, 0.f);
}

TEST_F(SkeletonAnimationTest, ListenerReplacingTheAnimationKeepsQueuedEntryWaiting) {
    auto* skeleton = makeRunning();
    // Takes the place of the listener from makeRunning, so it has to record the names itself.
    skeleton->setCompleteListener([&](TrackEntry* entry) {
        completed.push_back(entry->animationName);
        EXPECT_EQ(skeleton->getCurrent(), entry);  // still current when the listener runs
        // Called from inside the update that completes walk1. The name check keeps idle2's own
        // completion from starting idle2 again.
        if (entry->animationName == "walk1") skeleton->setAnimation(0, "idle2", false);
    });
    skeleton->setAnimation(0, "walk1", false);
    step(30);
    EXPECT_EQ(skeleton->getCurrent()->animationName, "idle2");
    // idle2's 0.2 s, counted from the frame in which the listener started it.
    step(12);
    EXPECT_EQ(completed, (std::vector<std::string>{"walk1", "idle2"}));
}

TEST_F(SkeletonAnimationTest, DelayedQueuedEntryStartsWhenTheCurrentTimeReachesTheDelay) {
    auto* skeleton = makeRunning();
    skeleton->setAnimation(0, "idle1", true);
    step(6);  // 0.1 s
    // The delay equals the time already reached, so the very next update switches, long before
    // idle1's end at 1.0 s.
    skeleton->addAnimation(0, "walk1", false, skeleton->getCurrent()->trackTime);
    step();
    EXPECT_EQ(skeleton->getCurrent()->animationName, "walk1");

    skeleton->addAnimation(0, "idle2", false, 0.25f);
    // The delay counts on the time of the entry now playing. walk1 is at 14 / 60 = 0.233 s here
    // and reaches 0.25 s one frame later, halfway through its own length.
    step(14);
    EXPECT_EQ(skeleton->getCurrent()->animationName, "walk1");
    step(1);
    EXPECT_EQ(skeleton->getCurrent()->animationName, "idle2");
}

// Every figure of a kind shares one read of its files, each at its own scale; a change on disk shows once
// the engine purges its file caches.
TEST_F(SkeletonAnimationTest, FiguresShareOneReadOfTheirFilesUntilAPurge) {
    auto* files = engine::FileUtils::getInstance();
    const std::string folder = files->getWritablePath() + "spine/";
    std::filesystem::create_directories(folder);
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the next load.
    auto writeAnimations = [&folder](const std::string& animations) {
        std::ofstream(folder + "figure.json") << R"({"bounds": [-10, 0, 20, 30], "animations": [)" << animations << "]}";
    };
    std::ofstream(folder + "figure.atlas") << "figure.png\n";
    writeAnimations(R"(["idle1", 1.0])");
    files->addSearchPath(folder, true);
    // The counter may already stand above zero from earlier loads, so only the difference from
    // here is compared.
    const unsigned long long filesRead = engine::debug::skeletonFilesRead();

    auto* first = SkeletonAnimation::createWithJsonFile("figure.json", "figure.atlas");
    // Changed between the two loads on purpose: a second read would give two animations, while
    // shared data still gives one.
    writeAnimations(R"(["idle1", 1.0], ["walk1", 0.5])");
    auto* doubled = SkeletonAnimation::createWithJsonFile("figure.json", "figure.atlas", 2.f);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(doubled, nullptr);
    EXPECT_EQ(doubled->getAnimations().size(), 1u);
    EXPECT_TRUE(first->getBounds().equals(engine::Rect(-10, 0, 20, 30)));
    // Twice the file's values: -10 becomes -20, 20 x 30 becomes 40 x 60. The first figure's bounds
    // stay as they were, so scaling must not write into the shared data.
    EXPECT_TRUE(doubled->getBounds().equals(engine::Rect(-20, 0, 40, 60)));
    // The JSON and atlas pair counts as one read, and the second figure adds none.
    EXPECT_EQ(engine::debug::skeletonFilesRead(), filesRead + 1);

    files->purgeCachedEntries();
    auto* after = SkeletonAnimation::createWithJsonFile("figure.json", "figure.atlas");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->getAnimations().size(), 2u);
    EXPECT_TRUE(after->getBounds().equals(engine::Rect(-10, 0, 20, 30)));
}
