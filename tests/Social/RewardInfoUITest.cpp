// The gift box's reward panel read from its content layout: the reward's icon, its bare amount and the
// description, with the opening timeline; nothing for no box, and a refresh that empties the description only.
#include <gtest/gtest.h>

#include "Data/TbSocialRecords.h"
#include "Frame/STR.h"
#include "Social/RewardInfoUI.h"
#include "UI/IconUtil.h"
#include "engine/core/Director.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "tests/support/GameTest.h"
#include "tests/support/NodeReads.h"

namespace {

// The tests build the panel from its layout, hand it a gift and read labels, icon and timeline
// back. The language is set up before any panel exists, because the description comes from the
// text table. No time is stepped, so the opening timeline is still running when it is checked.
class RewardInfoUITest : public testkit::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi/");
        STR::g_locale = "en";
        STR::setLocalLangInfo();
    }

    static SocialGiftInfo gemBox(int amount) {
        SocialGiftInfo gift;
        gift.receiveProductType = "CURRENCY";
        // The second number selects the icon, as in the lookup for "CURRENCY" and 3 below, and the
        // third is the amount shown.
        gift.receivedAmount = {1, 3, amount};
        return gift;
    }
    // Gives an empty name when there is no manager or nothing runs, so the comparison fails with a
    // readable message.
    static const char* running(RewardInfoUI* box) {
        engine::AnimationManager* manager = box->getAnimationManager();
        return manager && manager->getRunningSequenceName() ? manager->getRunningSequenceName() : "";
    }
};

TEST_F(RewardInfoUITest, AGiftBoxShowsItsRewardsIconBareAmountAndTheDescription) {
    RewardInfoUI* box = RewardInfoUI::createByCCB();
    ASSERT_NE(box, nullptr);
    const SocialGiftInfo gift = gemBox(1500);
    box->refreshGiftBox(&gift);
    // 1500 appears with a thousands separator and nothing else around it.
    EXPECT_EQ(testkit::labelText(box, "count"), "1,500");
    EXPECT_EQ(testkit::labelText(box, "desc"), STR::getUIText("GIFT_INFO_TEXT"));
    // Guards the line above, which would also pass if both texts were empty.
    EXPECT_FALSE(testkit::labelText(box, "desc").empty());
    EXPECT_STREQ(running(box), "open");
    EXPECT_EQ(CommonUtil::getChildByName<engine::Sprite>(box, "icon")->getTexture(),
              engine::Director::getInstance()->getTextureCache()->addImage(IconUtil::getFromType("CURRENCY", 3)));
}

TEST_F(RewardInfoUITest, NoBoxLeavesThePanelAndARefreshEmptiesOnlyTheDescription) {
    RewardInfoUI* box = RewardInfoUI::createByCCB();
    ASSERT_NE(box, nullptr);
    const SocialGiftInfo gift = gemBox(20);
    box->refreshGiftBox(&gift);
    // A null gift after a filled one must leave the earlier amount of 20 standing.
    box->refreshGiftBox(nullptr);
    EXPECT_EQ(testkit::labelText(box, "count"), "20");
    // Clears the description while the amount and the running timeline stay as they were.
    box->refresh();
    EXPECT_EQ(testkit::labelText(box, "desc"), "");
    EXPECT_EQ(testkit::labelText(box, "count"), "20");
    EXPECT_STREQ(running(box), "open");
}

}  // namespace
