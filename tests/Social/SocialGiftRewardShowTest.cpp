// The stamp card's reward show over a town with its HUD: the count it writes, the first second in which taps
// do nothing (nor reach the gift screen beneath), the close by a tap or by itself after 3 s, and what a close
// does once: the icon flying to the HUD, the mail asked again and the gift screen closing after it.
#include <gtest/gtest.h>

#include <string>

#include "Comm/Comm.h"
#include "Frame/SafeJson.h"
#include "Social/SocialGiftRewardShow.h"
#include "Social/SocialGiftUI.h"
#include "UI/LayersAndTags.h"
#include "Hud/OutputIcon.h"
#include "tests/Town/HudLayouts.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

// Beside the show's board and the gift screen's.
const engine::Vec2 kBackground(12.f, 12.f);

// The helpers read results off the stage itself: which screens are still its children, how many
// icons are flying and what waits in the request queue. Time moves only when a test steps it.
class SocialGiftRewardShowTest : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        // The layouts have to be there before the stage is made, since the HUD comes with it; the
        // assertion below stops the test early if it does not.
        town_test::addHudLayouts();
        stage = townStage(true);
        ASSERT_NE(stage->getHud(), nullptr);
    }

    // The reward is set before the show opens, so the count is written by the time a caller reads
    // it. Null means that the show could not be created, and callers assert on that.
    SocialGiftRewardShow* openShow(const char* type, int id, int amount) {
        SocialGiftRewardShow* show = SocialGiftRewardShow::createByCCB();
        if (!show) return nullptr;
        show->setReward(type, id, amount);
        stage->addScreen(show, ZLayer::kPopup);
        show->open();
        return show;
    }
    SocialGiftUI* giftScreen() const { return dynamic_cast<SocialGiftUI*>(stage->getChildByTag(StageTag::kSocialGift)); }
    bool showOnStage() const { return testkit::firstChildOf<SocialGiftRewardShow>(stage) != nullptr; }
    int flyingIcons() const { return static_cast<int>(testkit::childrenOf<OutputIcon>(stage).size()); }
    // Counts the mail requests still waiting in the queue. It is a running total, so tests compare
    // it with a reading taken before the show.
    static int mailAsked() {
        int asked = 0;
        for (const _INPUT_DATA& queued : Comm::viewQueues().requests)
            asked += SafeJson::getString(queued.action, "name") == "tb_mail_get" ? 1 : 0;
        return asked;
    }

    StageTown* stage = nullptr;
};

TEST_F(SocialGiftRewardShowTest, ACurrencyCountsWithAPlusAndAnythingElseWithTimes) {
    struct Case {
        const char* type;
        int amount;
        const char* count;
    };
    // Only the type CURRENCY takes the plus; an unknown type falls to the same form as an item.
    // The thousands are separated in both forms, as 12000 becoming x12,000 shows.
    for (const Case& c : {Case{"CURRENCY", 1000, "+1,000"}, Case{"ITEM", 3, "x3"}, Case{"NO_SUCH_KIND", 12000, "x12,000"}}) {
        SCOPED_TRACE(c.type);
        SocialGiftRewardShow* show = openShow(c.type, 1, c.amount);
        ASSERT_NE(show, nullptr);
        EXPECT_EQ(testkit::labelText(show, "count"), c.count);
        show->close();
    }
}

TEST_F(SocialGiftRewardShowTest, TapsOfTheFirstSecondDoNothingThenABackgroundTapClosesOnce) {
    // The gift screen opens first and so lies under the show, where a tap that was let through
    // would reach it.
    stage->openSocialGiftUI(true);
    ASSERT_NE(giftScreen(), nullptr);
    const int askedBefore = mailAsked();
    SocialGiftRewardShow* show = openShow("CURRENCY", 1, 1000);
    ASSERT_NE(show, nullptr);
    EXPECT_FALSE(show->open()) << "an open show starts nothing again";

    // Taps at 0 s and 0.5 s fall inside the deaf first second; the one after another 0.6 s comes
    // at 1.1 s and is taken.
    testkit::tapAt(kBackground);
    stepSeconds(0.5);
    testkit::tapAt(kBackground);
    EXPECT_TRUE(show->isOpen());
    ASSERT_NE(giftScreen(), nullptr);
    EXPECT_TRUE(giftScreen()->isOpen()) << "the tap went through to the gift screen";

    stepSeconds(0.6);
    testkit::tapAt(kBackground);
    EXPECT_FALSE(showOnStage());
    EXPECT_EQ(flyingIcons(), 1);
    EXPECT_EQ(mailAsked(), askedBefore + 1);
    // Runs to about 4.1 s after the opening, past both the show's own 3 s close and the gift
    // screen's later one. A close still pending after the tap would ask for the mail a second
    // time.
    stepSeconds(3.0);
    EXPECT_EQ(mailAsked(), askedBefore + 1) << "the 3 s close ran after the tap";
    EXPECT_EQ(giftScreen(), nullptr) << "the gift screen closes after the show";
}

TEST_F(SocialGiftRewardShowTest, LeftAloneTheShowClosesAfterThreeSecondsAndTheGiftScreenAfterIt) {
    stage->openSocialGiftUI(true);
    const int askedBefore = mailAsked();
    SocialGiftRewardShow* show = openShow("CURRENCY", 1, 50);
    ASSERT_NE(show, nullptr);
    // The two steps bracket the limit: still open at 2.9 s, gone at 3.1 s.
    stepSeconds(2.9);
    EXPECT_TRUE(showOnStage());
    stepSeconds(0.2);
    EXPECT_FALSE(showOnStage());
    EXPECT_EQ(flyingIcons(), 1);
    EXPECT_EQ(mailAsked(), askedBefore + 1);
    // The gift screen outlives the show and closes about a second later, so the two must not be
    // expected to vanish in the same step.
    ASSERT_NE(giftScreen(), nullptr);
    stepSeconds(1.1);
    EXPECT_EQ(giftScreen(), nullptr);
}

TEST_F(SocialGiftRewardShowTest, WithoutAGiftScreenTheShowClosesAlone) {
    // With no gift screen to close afterwards, the show must still end by itself and send its icon
    // to the HUD.
    SocialGiftRewardShow* show = openShow("ITEM", 3, 2);
    ASSERT_NE(show, nullptr);
    stepSeconds(3.1);
    EXPECT_FALSE(showOnStage());
    EXPECT_EQ(flyingIcons(), 1);
}

}  // namespace
