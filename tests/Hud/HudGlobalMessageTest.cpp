// The global-message ticker on its own: what it takes from the queue, when it opens, replaces and closes,
// whose town its button visits, and the queue's bound.
#include "Hud/HudGlobalMessage.h"

#include <gtest/gtest.h>

#include <string>

#include "Frame/EnvMgr.h"
#include "Town/StageTown.h"
#include "engine/core/Scene.h"
#include "tests/Hud/GlobalMessageTicker.h"
#include "tests/Hud/HudTest.h"

namespace hud_test {
namespace {

class HudGlobalMessageTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        tickerData(2, 1);
        HudGlobalMessage::clearMsg();
        ticker = readTicker();
        ASSERT_NE(ticker, nullptr);
        scene()->addChild(ticker);
    }
    void TearDown() override {
        HudGlobalMessage::clearMsg();
        HudTest::TearDown();
    }

    // Seconds in frames of a tenth.
    void seconds(double s) { step(static_cast<int>(s * 10 + 0.5), 0.1f); }

    HudGlobalMessage* ticker = nullptr;
};

TEST_F(HudGlobalMessageTest, HiddenOnEnteringAndLaidOutRightAlignedWhenShown) {
    EXPECT_FALSE(ticker->isVisible());
    HudGlobalMessage::insertMsg(2001, "Mira", 11);
    ticker->showMsg();
    EXPECT_TRUE(ticker->isVisible());
    EXPECT_EQ(runningTimeline(ticker->getAnimationManager()), "open");
    EXPECT_EQ(tickerLine(ticker), "Mira got Bear(A) from a toy ball!");
    float widths[4];
    float x[4];
    const char* names[] = {"lbl_msgpart_1", "lbl_msgpart_2", "lbl_msgpart_3", "lbl_msgpart_4"};
    for (int i = 0; i < 4; ++i) {
        const auto* part = CommonUtil::getChildByName<engine::Label>(ticker, names[i]);
        widths[i] = part->getContentSize().width;
        x[i] = part->getPositionX();
        EXPECT_FLOAT_EQ(part->getPositionY(), 10.f);
    }
    EXPECT_FLOAT_EQ(x[3], -widths[3] - 34.f);
    EXPECT_FLOAT_EQ(x[0], -(widths[0] + widths[1] + widths[2] + widths[3]) - 34.f);
    const auto* background = CommonUtil::getChildByName<engine::Node>(ticker, "s9s_msgbg");
    EXPECT_FLOAT_EQ(background->getContentSize().width, widths[0] + 80.f + widths[1] + widths[2] + widths[3] + 34.f);
    EXPECT_FLOAT_EQ(background->getContentSize().height, 20.f);
}

// The parts abut, so each language's texts carry the spaces its sentence needs.
TEST_F(HudGlobalMessageTest, EachLanguageReadsTheLineWithItsOwnSpacing) {
    const struct {
        const char* locale;
        const char* line;
    } cases[] = {
        {"en", "Mira got Bear(A) from a toy ball!"},
        {"ko", "Mira님이 Bear(A)을(를) 토이볼에서 얻었습니다!"},
        {"th", "Mira ได้รับ Bear(A) จากลูกบอลของเล่น!"},
        {"ja", "MiraさんがBear(A)をトイボールから手に入れました！"},
        {"zh-tw", "Mira從玩具球獲得了Bear(A)！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        STR::g_locale = c.locale;
        tickerData(2, 1);
        HudGlobalMessage::insertMsg(2001, "Mira", 11);
        ticker->showMsg();
        EXPECT_EQ(tickerLine(ticker), c.line);
        HudGlobalMessage::clearMsg();
    }
    STR::g_locale = "en";
}

// A message it cannot show neither names the visited town nor leaves the last text standing.
TEST_F(HudGlobalMessageTest, ChainEndingOnAMessageItCannotShowClosesAndKeepsTheShownVisit) {
    struct Case {
        const char* name;
        int64_t userId;
        int toyId;
        int showSeconds;
        const char* failure;  // the failed check, or none
    };
    const Case cases[] = {
        {"user id 0", 0, 12, 2, "Assert failed: userId is invalid."},
        {"no such toy", 2002, 99, 2, "Assert failed: toyId is invalid."},
        {"no show time", 2002, 12, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnvMgr::instance()->setUserId(1001);
        HudGlobalMessage::insertMsg(2001, "Mira", 11);
        ticker->showMsg();
        HudGlobalMessage::insertMsg(c.userId, "Tobin", c.toyId);
        HudGlobalMessage::insertMsg(2003, "Wren", 12);  // waits for the next answer
        DataMgr::instance()->getTbFactor()->globalMessageShowTime = c.showSeconds;
        seconds(3.2);  // the show time and the pause: the second message is taken and refused
        if (c.failure) {
            EXPECT_TRUE(engineLogContains(c.failure));
        }
        EXPECT_EQ(tickerLine(ticker), "Mira got Bear(A) from a toy ball!");
        EXPECT_EQ(runningTimeline(ticker->getAnimationManager()), "close");
        seconds(0.5);
        EXPECT_FALSE(ticker->isVisible());
        ASSERT_EQ(HudGlobalMessage::g_msgList.size(), 1u);
        EXPECT_EQ(HudGlobalMessage::g_msgList.front().userId, 2003);
        // The button visits the town shown last; without a stage it does nothing.
        EXPECT_EQ(ticker->getVisitTarget(), 2001);
        ticker->onVisit(nullptr);
        EXPECT_EQ(EnvMgr::instance()->getUserId(), 1001);
        HudGlobalMessage::clearMsg();
        DataMgr::instance()->getTbFactor()->globalMessageShowTime = 2;
    }
}

TEST_F(HudGlobalMessageTest, NothingIsTakenWhileTheOptionIsOffAndTheOldestShowsFirstAfter) {
    EnvMgr::instance()->setPushGlobalMessage(false);
    HudGlobalMessage::insertMsg(2001, "Mira", 11);
    ticker->showMsg();
    HudGlobalMessage::insertMsg(2002, "Tobin", 12);
    ticker->showMsg();
    EXPECT_FALSE(ticker->isVisible());
    EXPECT_EQ(HudGlobalMessage::g_msgList.size(), 2u);
    EnvMgr::instance()->setPushGlobalMessage(true);
    ticker->showMsg();
    EXPECT_EQ(tickerLine(ticker), "Mira got Bear(A) from a toy ball!");
}

TEST_F(HudGlobalMessageTest, QueueKeepsTheNewestMessagesUpToItsBound) {
    const int extra = 5;
    for (int i = 1; i <= static_cast<int>(HudGlobalMessage::kMaxMessages) + extra; ++i) {
        HudGlobalMessage::insertMsg(i, "player" + std::to_string(i), 11);
    }
    ASSERT_EQ(HudGlobalMessage::g_msgList.size(), HudGlobalMessage::kMaxMessages);
    EXPECT_EQ(HudGlobalMessage::g_msgList.front().userId, extra + 1);
    EXPECT_EQ(HudGlobalMessage::g_msgList.back().userId, static_cast<int64_t>(HudGlobalMessage::kMaxMessages) + extra);
    HudGlobalMessage::clearMsg();
    EXPECT_TRUE(HudGlobalMessage::g_msgList.empty());
}

// A second answer while a message shows replaces the text at once; the ticker closes only after the last
// show time, and a ticker on its way out opens again for a new message.
TEST_F(HudGlobalMessageTest, OverlappingChainsCloseAfterTheLastShowAndReopenWhileClosing) {
    HudGlobalMessage::insertMsg(2001, "Mira", 11);
    ticker->showMsg();
    seconds(1);
    HudGlobalMessage::insertMsg(2002, "Tobin", 12);
    ticker->showMsg();
    EXPECT_EQ(tickerLine(ticker), "Tobin got Cat(B) from a toy ball!");
    seconds(1.2);  // the first show time ends with an empty list while the second runs
    EXPECT_EQ(runningTimeline(ticker->getAnimationManager()), "");
    EXPECT_TRUE(ticker->isVisible());
    seconds(1);
    EXPECT_EQ(runningTimeline(ticker->getAnimationManager()), "close");
    HudGlobalMessage::insertMsg(2001, "Mira", 11);
    ticker->showMsg();
    EXPECT_EQ(runningTimeline(ticker->getAnimationManager()), "open");
    seconds(1);
    EXPECT_TRUE(ticker->isVisible());
    EXPECT_EQ(tickerLine(ticker), "Mira got Bear(A) from a toy ball!");
}

}  // namespace
}  // namespace hud_test
