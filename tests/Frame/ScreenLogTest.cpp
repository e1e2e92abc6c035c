/*
 * Checks the on-screen log overlay: a single node that is attached to a scene, takes messages from
 * any thread and turns them into label rows during a frame. A call to log only queues its message,
 * so tests run step() before they look at the rows. Rows are read back from the overlay's label
 * children, with text, height and colour. The last tests go through GameLog, which also feeds the
 * engine log and, for failed checks, the Android log.
 */
#include "Frame/ScreenLog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "Frame/GameLog.h"
#include "UI/LayersAndTags.h"
#include "engine/core/Director.h"
#include "engine/label/Label.h"
#include "platform/android/log.h"
#include "tests/support/GameTest.h"
#include "tests/support/NodeReads.h"

namespace {

struct Row {
    float y = 0.f;
    engine::Color3B color;
};

// What the overlay shows: each row's text with its height on screen and its colour.
std::map<std::string, Row> shownRows() {
    std::map<std::string, Row> rows;
    // Rows are keyed by their text, so two rows with equal text would count as one. Tests that
    // count rows give each message its own text.
    for (engine::Label* label : testkit::childrenOf<engine::Label>(ScreenLog::instance())) {
        rows[label->getString()] = Row{label->getPositionY(), label->getColor()};
    }
    return rows;
}

class ScreenLogTest : public testkit::GameTest {
protected:
    void attach() { ScreenLog::instance()->attachToScene(scene()); }
};

TEST_F(ScreenLogTest, DetachedLogFormatsAndDrops) {
    EXPECT_EQ(ScreenLog::instance()->log(2, "lost %d", 1), nullptr);
    // Attaching afterwards shows nothing: a message logged while detached is dropped, not held
    // back for later.
    attach();
    step();
    EXPECT_TRUE(shownRows().empty());
}

TEST_F(ScreenLogTest, AttachedOverlaySitsAboveEveryOtherChild) {
    attach();
    EXPECT_EQ(ScreenLog::instance()->getParent(), scene());
    EXPECT_EQ(ScreenLog::instance()->getLocalZOrder(), ZLayer::kScreenLog);
    // A null scene is the way to detach; from then on log returns null again.
    ScreenLog::instance()->attachToScene(nullptr);
    EXPECT_EQ(ScreenLog::instance()->getParent(), nullptr);
    EXPECT_EQ(ScreenLog::instance()->log(16, "after detaching"), nullptr);
}

TEST_F(ScreenLogTest, NullFormatIsIgnored) {
    attach();
    EXPECT_EQ(ScreenLog::instance()->log(2, nullptr), nullptr);
}

TEST_F(ScreenLogTest, MaskDecidesWhatLogQueuesButNotTrace) {
    attach();
    ScreenLog* log = ScreenLog::instance();
    // Level 2 shares no bit with mask 16 and is rejected with null, while trace does not ask the
    // mask.
    log->setLevelMask(16);
    EXPECT_EQ(log->log(2, "error"), nullptr);
    EXPECT_NE(log->log(16, "info"), nullptr);
    EXPECT_NE(log->trace("trace"), nullptr);
    step();
    const auto rows = shownRows();
    EXPECT_EQ(rows.count("error"), 0u);
    EXPECT_EQ(rows.count("info"), 1u);
    EXPECT_EQ(rows.count("trace"), 1u);
}

TEST_F(ScreenLogTest, FortyMessagesLeaveTheNewestThirtyNewestAtTheBottom) {
    attach();
    // Messages 0 to 39 wait together for one frame. Thirty rows remain, 10 to 39, so message 9 is
    // the newest one dropped.
    for (int i = 0; i < 40; ++i) ScreenLog::instance()->log(16, "message %d", i);
    step();
    const auto rows = shownRows();
    ASSERT_EQ(rows.size(), 30u);
    EXPECT_EQ(rows.count("message 9"), 0u);
    EXPECT_FLOAT_EQ(rows.at("message 39").y, 0.f);
    // Each older row stands one row higher than the next newer one.
    EXPECT_GT(rows.at("message 38").y, 0.f);
    // Message 38 stands one row up, so its y is the row height; message 10 is 39 - 10 = 29 rows
    // up.
    EXPECT_FLOAT_EQ(rows.at("message 10").y, 29.f * rows.at("message 38").y);
}

TEST_F(ScreenLogTest, NewRowsPushOlderRowsUp) {
    attach();
    ScreenLog::instance()->log(16, "first");
    step();
    EXPECT_FLOAT_EQ(shownRows().at("first").y, 0.f);
    ScreenLog::instance()->log(16, "second");
    step();
    const auto rows = shownRows();
    EXPECT_FLOAT_EQ(rows.at("second").y, 0.f);
    EXPECT_GT(rows.at("first").y, 0.f);
}

TEST_F(ScreenLogTest, EmptyTextShowsAnUnderscore) {
    attach();
    ScreenLog::instance()->log(16, "%s", "");
    step();
    EXPECT_EQ(shownRows().count("_"), 1u);
}

TEST_F(ScreenLogTest, RowStaysSixtySecondsAndGoesInTheFirstFrameItIsOlder) {
    attach();
    ScreenLog::instance()->log(16, "timed");
    // Sixty frames of one second bring the row's age to exactly 60, which still counts as fresh.
    // The 61st makes it older and removes it.
    step(60, 1.f);
    EXPECT_EQ(shownRows().count("timed"), 1u);
    step(1, 1.f);
    EXPECT_EQ(shownRows().count("timed"), 0u);
}

TEST_F(ScreenLogTest, LongTextIsCutAtTheBufferLimit) {
    attach();
    // 9000 characters exceed kMaxTextLength. The rest is cut off and does not continue in a second
    // row.
    const std::string longText(9000, 'x');
    ScreenLog::instance()->log(16, "%s", longText.c_str());
    step();
    const auto rows = shownRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.begin()->first, std::string(ScreenLog::kMaxTextLength, 'x'));
}

TEST_F(ScreenLogTest, RowColourFollowsTheLevel) {
    struct Case {
        int level;
        engine::Color3B color;
    };
    // Level 6 combines the bits of 2 and 4 and takes the colour of 2, so the lower bit has
    // precedence. Levels 16 and 32 have no colour of their own and show black.
    const Case cases[] = {
        {2, {255, 32, 32}}, {4, {255, 127, 32}}, {8, {32, 255, 32}},
        {16, {0, 0, 0}},    {32, {0, 0, 0}},     {6, {255, 32, 32}},
    };
    attach();
    for (const Case& c : cases) ScreenLog::instance()->log(c.level, "level %d", c.level);
    step();
    const auto rows = shownRows();
    for (const Case& c : cases) {
        const Row& row = rows.at("level " + std::to_string(c.level));
        EXPECT_EQ(row.color, c.color) << "level " << c.level;
    }
}

TEST_F(ScreenLogTest, OverlayOfADestroyedSceneIsDetached) {
    attach();
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    // The swap happens in a frame, and the old scene is destroyed along with it. The overlay
    // outlives that scene, so it must notice the loss and refuse messages until it is attached
    // again.
    step(2);
    EXPECT_EQ(ScreenLog::instance()->log(2, "nobody sees this"), nullptr);
    ScreenLog::instance()->attachToScene(scene());
    EXPECT_NE(ScreenLog::instance()->log(2, "seen again"), nullptr);
}

// The off-screen form, for checks that can fail every frame, leaves only the screen log out.
TEST_F(ScreenLogTest, FailedCheckWritesTheThreeLogsOrAllButTheScreenLog) {
    attach();
    for (bool onScreen : {true, false}) {
        SCOPED_TRACE(onScreen);
        // The two rounds need different texts. The first round's row is still on screen and its
        // line still in the engine log, and either could otherwise answer for the second round.
        const std::string message = onScreen ? "something is missing" : "something is off";
        platform::androidLog().clear();
        GameLog::failedCheck(message.c_str(), "Classes/Frame/Somewhere", "doWork", 42, onScreen);
        step();
        EXPECT_EQ(shownRows().count("Assert failed: " + message), onScreen ? 1u : 0u);
        EXPECT_TRUE(engineLogContains("Assert failed: " + message));
        EXPECT_TRUE(platform::androidLog().contains("Classes/Frame/Somewhere function:doWork line:42"));
    }
}

TEST_F(ScreenLogTest, InfoWritesTheScreenLogAndTheEngineLog) {
    attach();
    GameLog::info("progress %d%%", 50);
    step();
    EXPECT_EQ(shownRows().count("progress 50%"), 1u);
    EXPECT_TRUE(engineLogContains("progress 50%"));
}

TEST_F(ScreenLogTest, ThreadsLogWhileTheMainThreadShowsRows) {
    attach();
    constexpr int kThreads = 4;
    constexpr int kMessagesEach = 200;
    std::atomic<int> finished{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        // The worker number is captured by value because the loop changes it; the counter is
        // shared by reference and stays alive until the threads are joined.
        workers.emplace_back([t, &finished] {
            for (int i = 0; i < kMessagesEach; ++i) ScreenLog::instance()->log(16, "worker %d message %d", t, i);
            finished.fetch_add(1);
        });
    }
    while (finished.load() < kThreads) step();
    // Destroying a std::thread that is still joinable ends the program, so the join comes before
    // the vector goes out of scope.
    for (std::thread& worker : workers) worker.join();
    // Messages queued after the loop's last frame need one more frame to appear. Of the 800 sent,
    // with texts that all differ, kMaxRows remain.
    step();
    const auto rows = shownRows();
    EXPECT_EQ(rows.size(), static_cast<std::size_t>(ScreenLog::kMaxRows));
}

}  // namespace
