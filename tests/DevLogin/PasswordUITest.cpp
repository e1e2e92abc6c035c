// The pattern lock as a row of the developer login screen opens it, over the development server: strokes
// drawn with real touches across its dots, checked against the pattern the content configures, and the
// login a correct one sends.
#ifdef PELLMOOR_DEVELOPER_SCREENS
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/layout/AnimationManager.h"
#include "tests/DevLogin/DevLoginFixture.h"

namespace comm_test {
namespace {

constexpr ssize_t kTest7Row = 37;  // test7, id 10007

class PasswordUITest : public DevLoginFixture {
protected:
    void SetUp() override {
        DevLoginFixture::SetUp();
        ASSERT_NE(screen, nullptr);
        screen->getTableView()->setContentOffset(
            engine::Vec2(0.f, screen->getTableView()->minContainerOffset().y + kTest7Row * LoginLayer::kRowHeight));
        step();
        tapRowLogin(kTest7Row);
        ASSERT_NE(lock(), nullptr);
        ASSERT_EQ(EnvMgr::instance()->getLoginId(), 10007);
        expected = EnvMgr::instance()->getStaticUserPassword(10007);
        ASSERT_EQ(expected.size(), 5u);
        lock()->getAnimationManager()->runAnimationsForSequenceNamed("window_open");
        step(30);  // the opening has played
    }

    bool dotSelected(int number) const {
        engine::Node* dot = CommonUtil::getChildByName<engine::Node>(lock(), "password_" + std::to_string(number));
        auto* manager = dot ? dynamic_cast<engine::AnimationManager*>(dot->getUserObject()) : nullptr;
        const char* running = manager ? manager->getRunningSequenceName() : nullptr;
        const std::string last = manager ? manager->getLastCompletedSequenceName() : "";
        return (running && std::string(running) == "change") || (!running && last == "change");
    }
    bool anyDotSelected() const {
        for (int number = 1; number <= PasswordUI::kDotCount; ++number) {
            if (dotSelected(number)) return true;
        }
        return false;
    }
    bool openingReplayed() const {
        const char* running = lock()->getAnimationManager()->getRunningSequenceName();
        return running && std::string(running) == "window_open";
    }
    // Halfway between two dots, on neither.
    engine::Vec2 between(int a, int b) const { return (dotCentre(a) + dotCentre(b)) * 0.5f; }

    std::vector<int> expected;
};

TEST_F(PasswordUITest, AStrokeRecordsEachDotOnceInTheOrderItCrossesThem) {
    // Back and forth over one dot, then across a row and a gap, finger still down.
    stroke({dotCentre(5), between(5, 6), dotCentre(5), between(4, 5), dotCentre(5)}, false);
    EXPECT_EQ(lock()->getPattern(), std::vector<int>({5}));
    EXPECT_TRUE(dotSelected(5));
    testkit::touchCancel(0);
    stroke({dotCentre(1), dotCentre(2), dotCentre(3)}, false);
    EXPECT_EQ(lock()->getPattern(), std::vector<int>({1, 2, 3}));
    testkit::touchCancel(0);
    stroke({dotCentre(3), dotCentre(2), dotCentre(1)}, false);
    EXPECT_EQ(lock()->getPattern(), std::vector<int>({3, 2, 1}));
    testkit::touchCancel(0);
    stroke({dotCentre(expected.front())}, false);
    EXPECT_EQ(lock()->getPattern(), std::vector<int>({expected.front()}));
    testkit::touchCancel(0);
    // Between the dots nothing is selected; lifting still checks the empty stroke.
    stroke({between(1, 2), between(2, 5), between(5, 6)}, false);
    EXPECT_TRUE(lock()->getPattern().empty());
    EXPECT_FALSE(anyDotSelected());
    testkit::touchUp(0);
    step();
    EXPECT_TRUE(openingReplayed());
}

TEST_F(PasswordUITest, AWrongStrokeResetsTheDotsReplaysTheOpeningAndStartsOver) {
    std::vector<int> reversed(expected.rbegin(), expected.rend());
    const std::vector<int> prefix(expected.begin(), expected.end() - 1);
    struct Case {
        const char* name;
        std::vector<engine::Vec2> points;
    };
    const Case cases[] = {
        {"reversed", through(reversed)},
        {"a correct prefix", through(prefix)},
        {"a single tap on the first dot", through({expected.front()})},
        {"between the dots", {between(1, 2)}},
        {"the pattern and one dot more",
         [&] {
             std::vector<int> longer = expected;
             for (int n = 1; n <= 9; ++n) {
                 if (std::find(longer.begin(), longer.end(), n) == longer.end()) {
                     longer.push_back(n);
                     break;
                 }
             }
             return through(longer);
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        step(30);
        stroke(c.points);
        EXPECT_TRUE(lock()->getPattern().empty());
        EXPECT_FALSE(anyDotSelected());
        EXPECT_TRUE(openingReplayed());
        EXPECT_NE(stage->getLoginUI(), nullptr);
    }
    EXPECT_TRUE(server.requestsTo("/api/login").empty());
    EXPECT_EQ(stored(LoginLayer::kLastLoginFile), "");
}

TEST_F(PasswordUITest, ACancelledStrokeResetsWithoutACheck) {
    stroke(through(expected), false);
    EXPECT_EQ(lock()->getPattern(), expected);
    testkit::touchCancel(0);
    step();
    EXPECT_TRUE(lock()->getPattern().empty());
    EXPECT_FALSE(anyDotSelected());
    EXPECT_FALSE(openingReplayed());
    EXPECT_TRUE(server.requestsTo("/api/login").empty());
}

TEST_F(PasswordUITest, TheConfiguredPatternLogsInAsTheRowsAccountWithTheDeveloperTicket) {
    // Sliding back over a dot already crossed changes nothing.
    std::vector<engine::Vec2> points = through(expected);
    points.insert(points.begin() + 2, dotCentre(expected.front()));
    stroke(points);
    EXPECT_EQ(lock(), nullptr);
    EXPECT_EQ(stage->getLoginUI(), nullptr);
    EXPECT_TRUE(stage->isLoading());
    EXPECT_TRUE(logged("LOGIN ID : 10007, test7"));
    EXPECT_EQ(stored(LoginLayer::kLastLoginFile), "10007");
    ASSERT_TRUE(waitForPosts("/api/login", 1));
    const std::string cookie = server.requestsTo("/api/login").front().cookie;
    EXPECT_NE(cookie.find("user_id=10007;"), std::string::npos) << cookie;
    EXPECT_NE(cookie.find("user_ticket=" + LoginLayer::developerTicket() + ";"), std::string::npos) << cookie;
    EXPECT_TRUE(handleUntil([this] { return stage->loggedIn == 1; }));
    // The next opening's last-account login goes to the same account.
    stage->hideLoading(true);
    stage->openLoginUI();
    step();
    ASSERT_NE(stage->getLoginUI(), nullptr);
    testkit::tap(CommonUtil::getChildByName<engine::Node>(stage->getLoginUI(), "btn_last_login"));
    ASSERT_TRUE(waitForPosts("/api/login", 2));
    EXPECT_NE(server.requestsTo("/api/login").back().cookie.find("user_id=10007;"), std::string::npos);
}

TEST_F(PasswordUITest, WithoutAConfiguredPatternNoStrokeOpensTheLock) {
    engine::FileUtils::getInstance()->addOverlayFile("ccbi/dev_login_patterns.json", "{}");
    stroke({between(1, 2)});
    stroke(through(expected));
    EXPECT_NE(lock(), nullptr);
    EXPECT_TRUE(server.requestsTo("/api/login").empty());
}

TEST_F(PasswordUITest, TheCloseButtonRemovesTheLockAndLeavesTheScreen) {
    testkit::tap(CommonUtil::getChildByName<engine::Node>(lock(), "btn_close"));
    step();
    EXPECT_EQ(lock(), nullptr);
    EXPECT_EQ(stage->getLoginUI(), screen);
    tapRowLogin(kTest7Row);
    EXPECT_NE(lock(), nullptr);
}

}  // namespace
}  // namespace comm_test
#endif
