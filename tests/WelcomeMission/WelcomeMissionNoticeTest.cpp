// The welcome missions' toast: the mission's title over the layout's icon, "open", queued on the one
// delay the mission toasts share, and gone with its turn given back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/TbToy.h"
#include "Frame/STR.h"
#include "Mission/MissionData.h"
#include "Mission/MissionNotice.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "tests/WelcomeMission/WelcomeProgrammeFixture.h"
#include "tests/support/NodeReads.h"

namespace welcome_test {
namespace {

// Raises toasts on a town stage, either by collecting a toy or by calling the stage directly, then
// steps frames and reads which are visible. MissionToast::ms_delay is static and shared by both
// kinds of toast: one raised adds 1.5 s and gives it back when it goes. The exact sums checked
// here therefore hold only when a test starts with the delay at 0. Events must be started before
// player data is set, because the data is written into the event found by its id.
class WelcomeMissionNoticeTest : public WelcomeProgrammeTest {
protected:
    // A toast without the label yields "(none)", so the comparison fails with a readable value
    // instead of a null dereference.
    static std::string titleOf(engine::Node* toast) {
        auto* title = CommonUtil::getChildByName<engine::Label>(toast, "lbl_title");
        return title ? title->getString() : "(none)";
    }
};

TEST_F(WelcomeMissionNoticeTest, TwoMissionsReachedByOneToyToastOneAndAHalfSecondsApartThenGiveTheirTurnsBack) {
    STR::setLangInfo(testkit::json(R"({"langinfo": [{"id": "703", "name": "Grade B toys", "type": "ACHIEVE_TITLE"},
                                                   {"id": "704", "name": "Red toys", "type": "ACHIEVE_TITLE"}]})"));
    StageTown* stage = townStage(false);
    startEvent();
    playerData(R"({"703": 1, "704": 1})");
    TbToy toy;
    // Both missions stand at 1 of 2, and this one toy matches grade B and colour RED, so each
    // reaches 2 in the same call.
    toy.deserialize(testkit::json(R"({"toy_id": 1, "grade": "B", "color_1": "RED"})"));
    manager()->onToyCollect(&toy);

    const std::vector<WelcomeMissionNotice*> toasts = testkit::childrenOf<WelcomeMissionNotice>(stage);
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(titleOf(toasts[0]), "Grade B toys");
    EXPECT_EQ(titleOf(toasts[1]), "Red toys");
    auto* icon = CommonUtil::getChildByName<engine::Sprite>(toasts[1], "icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_NE(icon->getTexture(), nullptr) << "the layout's own picture";
    // Two toasts at 1.5 s each: 0 + 1.5 + 1.5 = 3.
    EXPECT_FLOAT_EQ(MissionToast::ms_delay, 3.f);

    step(2);
    EXPECT_TRUE(toasts[0]->isVisible());
    EXPECT_FALSE(toasts[1]->isVisible());
    EXPECT_EQ(toasts[0]->getAnimationManager()->getRunningSequenceName(), std::string("open"));
    stepSeconds(1.5);
    EXPECT_TRUE(toasts[1]->isVisible());
    // About 4 s after the raise both have left, so the second stays open for less than 2.5 s.
    stepSeconds(2.5);
    EXPECT_TRUE(testkit::childrenOf<WelcomeMissionNotice>(stage).empty());
    EXPECT_FLOAT_EQ(MissionToast::ms_delay, 0.f);
}

TEST_F(WelcomeMissionNoticeTest, AWelcomeToastAndAMissionToastRaisedTogetherOpenInTheOrderRaised) {
    StageTown* stage = townStage(false);
    startEvent();
    playerData("{}");
    MissionData daily;
    daily.mission_id = 201;
    stage->showWelcomeMissionNotice(mission(701));
    // Raised second, so it waits out the 1.5 s the welcome toast has put on the shared delay.
    stage->showMissionNotice(&daily);
    step(2);
    ASSERT_EQ(testkit::childrenOf<WelcomeMissionNotice>(stage).size(), 1u);
    ASSERT_EQ(testkit::childrenOf<MissionNotice>(stage).size(), 1u);
    EXPECT_TRUE(testkit::childrenOf<WelcomeMissionNotice>(stage)[0]->isVisible());
    EXPECT_FALSE(testkit::childrenOf<MissionNotice>(stage)[0]->isVisible());
    stepSeconds(1.5);
    EXPECT_TRUE(testkit::childrenOf<MissionNotice>(stage)[0]->isVisible());
}

TEST_F(WelcomeMissionNoticeTest, AToastWithoutAMissionGoesAtItsTurnAndGivesItBack) {
    StageTown* stage = townStage(false);
    stage->showWelcomeMissionNotice(nullptr);
    EXPECT_FLOAT_EQ(MissionToast::ms_delay, 1.5f);
    // Three frames are far less than a shown toast's stay, so the empty toast leaves without
    // playing through.
    step(3);
    EXPECT_TRUE(testkit::childrenOf<WelcomeMissionNotice>(stage).empty());
    EXPECT_FLOAT_EQ(MissionToast::ms_delay, 0.f);
}

}  // namespace
}  // namespace welcome_test
