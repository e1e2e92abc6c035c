// Global messages from the server to the HUD's ticker: the poll, the answer's handler and the ticker the
// messages reach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Comm/Comm.h"
#include "Hud/HudGlobalMessage.h"
#include "devserver/ScriptedReply.h"
#include "engine/core/Scene.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/CommFixture.h"
#include "tests/Hud/GlobalMessageTicker.h"
#include "tests/Hud/HudTest.h"

namespace comm_test {
namespace {

class CommGlobalMessageThread : public CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi/");
        HudGlobalMessage::clearMsg();
    }
    void TearDown() override {
        HudGlobalMessage::clearMsg();
        CommFixture::TearDown();
    }

    static std::vector<int> queuedToys() {
        std::vector<int> toys;
        for (const HudGlobalMessage::Message& message : HudGlobalMessage::g_msgList) toys.push_back(message.toyId);
        return toys;
    }
};

TEST_F(CommGlobalMessageThread, PollAfterTheSkippedFirstRunShowsThreeMessagesInTurnThenCloses) {
    CountingStage* stage = logInAsDeveloper();
    EnvMgr::instance()->setCountryCode("KR");
    DataMgr::instance()->getTbFactor()->globalMessageCallInterval = 30;
    hud_test::tickerData(2, 1);
    server.scriptAction("globalmessage", devserver::ScriptedReply::answer(json(R"([
        {"user_id": 2001, "nickname": "Mira", "value": "11"},
        {"user_id": 2002, "nickname": "Tobin", "value": "12"},
        {"user_id": 2003, "nickname": "Wren", "value": "11"}])")));
    HudGlobalMessage* ticker = hud_test::readTicker();
    ASSERT_NE(ticker, nullptr);
    scene()->addChild(ticker);

    // The end of a town load: the run at the load sends nothing, the one an interval later does.
    stage->resetGlobalMessage();
    stage->getGlobalMessage(0.f);
    const std::string path = "/api/globalmessage/KR/1001";
    step(29, 1.f);
    EXPECT_TRUE(server.requestsTo(path).empty());
    step(1, 1.f);
    ASSERT_TRUE(waitForPosts(path, 1));
    ASSERT_TRUE(tickUntil([] { return HudGlobalMessage::g_msgList.size() == 3; }));
    EXPECT_EQ(queuedToys(), (std::vector<int>{11, 12, 11}));

    // What the bottom HUD does with the stage's call after the answer.
    ticker->showMsg();
    EXPECT_TRUE(ticker->isVisible());
    EXPECT_EQ(hud_test::runningTimeline(ticker->getAnimationManager()), "open");
    EXPECT_EQ(hud_test::tickerLine(ticker), "Mira got Bear(A) from a toy ball!");
    tick(25);  // the show time and half the pause: the text stays
    EXPECT_EQ(hud_test::tickerLine(ticker), "Mira got Bear(A) from a toy ball!");
    tick(7);
    EXPECT_EQ(hud_test::tickerLine(ticker), "Tobin got Cat(B) from a toy ball!");
    EXPECT_EQ(hud_test::runningTimeline(ticker->getAnimationManager()), "");  // replaced without "open"
    tick(30);
    EXPECT_EQ(hud_test::tickerLine(ticker), "Wren got Bear(A) from a toy ball!");
    EXPECT_TRUE(HudGlobalMessage::g_msgList.empty());
    tick(20);
    EXPECT_EQ(hud_test::runningTimeline(ticker->getAnimationManager()), "close");
    tick(4);
    EXPECT_FALSE(ticker->isVisible());
    tick(10);  // the chain's last take finds nothing
    EXPECT_FALSE(ticker->isVisible());
}

// A text that is no number ends the answer, and so does a user id that is no whole number: the messages
// before stay queued, nothing is thrown.
TEST_F(CommGlobalMessageThread, AnswerEndsAtTheFirstMessageItCannotRead) {
    struct Case {
        const char* name;
        const char* data;
        std::vector<int> queued;
        const char* failure;  // the failed check, or none
    };
    const Case cases[] = {
        {"no number", R"([{"user_id": 1, "value": "101"}, {"user_id": 2, "value": "x1"}, {"user_id": 3, "value": "102"}])",
         {101}, "Assert failed: Invalid argument."},
        {"past 32 bits", R"([{"user_id": 1, "value": "2147483648"}, {"user_id": 2, "value": "102"}])", {},
         "Assert failed: Out of range."},
        {"leading number", R"([{"user_id": 1, "value": "-5"}, {"user_id": 2, "value": "12abc"}, {"user_id": 3, "value": " +7"}])",
         {-5, 12, 7}, nullptr},
        {"no value", R"([{"user_id": 1}])", {}, "Assert failed: Invalid argument."},
        {"user id of text", R"([{"user_id": "2001", "value": "11"}, {"user_id": "Mira", "value": "12"}, {"user_id": 3, "value": "11"}])",
         {11}, "Assert failed: Invalid user id."},
        {"user id of a fraction", R"([{"user_id": 1.5, "value": "11"}])", {}, "Assert failed: Invalid user id."},
        {"no user id", R"([{"value": "11"}, {"user_id": 3, "value": "12"}])", {}, "Assert failed: Invalid user id."},
        {"empty list", "[]", {}, nullptr},
        {"no list", "{}", {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::engineLog().clear();
        HudGlobalMessage::clearMsg();
        Json::Value data = json(c.data);
        Comm::instance()->processGetGlobalMessage(data);
        EXPECT_EQ(queuedToys(), c.queued);
        EXPECT_TRUE(logged("processGetGlobalMessage : "));
        if (c.failure) {
            EXPECT_EQ(loggedCount(c.failure), 1);
        } else {
            EXPECT_EQ(loggedCount("Assert failed"), 0);
        }
    }
}

}  // namespace
}  // namespace comm_test
