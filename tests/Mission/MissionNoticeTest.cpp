// The mission toasts over a logged-in town: their turns on the one shared delay (the welcome toast's too),
// their title, icon and timeline, and every way one goes giving its turn back exactly once.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Frame/STR.h"
#include "Mission/MissionToast.h"
#include "Util/CommonUtil.h"
#include "WelcomeMission/WelcomeMissionNotice.h"
#include "engine/core/Director.h"
#include "engine/layout/AnimationManager.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "tests/Mission/MissionTownFixture.h"
#include "tests/support/NodeReads.h"

namespace mission_test {
namespace {

using MissionNoticeTest = MissionTownFixture;
// Length of one polled frame. A change is noticed up to one such frame late, which is why the
// expected times below allow 0.15 s.
constexpr float kDt = 0.1f;

MissionMgr* missions() { return MissionMgr::instance(); }

// The timeline a toast plays, running or last finished.
std::string timelineOf(MissionNotice* toast) {
    // Falls back to the last completed timeline because a short one may already be over when a
    // test looks. A null toast, or one without an animation manager, gives an empty string, so a
    // comparison fails instead of crashing.
    engine::AnimationManager* manager = toast ? toast->getAnimationManager() : nullptr;
    if (!manager) return "";
    const char* running = manager->getRunningSequenceName();
    return running ? running : manager->getLastCompletedSequenceName();
}

// Each toast raised adds 1.5 s to the shared delay and takes it off again when it goes. Three in
// one call bring it to 3 x 1.5 = 4.5, while the toasts themselves wait 0, 1.5 and 3.0 s.
TEST_F(MissionNoticeTest, ThreeToastsOfOneFrameOpenOneAndAHalfSecondsApartAndGiveTheirTurnsBack) {
    // All three missions have goal 1 and value 0, so the single update below completes them
    // together.
    setList(MissionInfo::DAILY,
            {definition(1, MissionInfo::FEED_TOY_COUNT, 1), definition(2, MissionInfo::FEED_TOY_COUNT, 2),
             definition(3, MissionInfo::FEED_TOY_COUNT, 3)},
            {entry(1, 1, 1, 0), entry(2, 2, 1, 0), entry(3, 3, 1, 0)});
    missions()->onUpdateMission(MissionInfo::FEED_TOY_COUNT, 1, 0, false);
    const std::vector<MissionNotice*> raised = toasts();
    ASSERT_EQ(raised.size(), 3u);
    EXPECT_FLOAT_EQ(MissionToast::ms_delay, 4.5f);
    // Even the first toast, which has no wait, stays hidden until a frame has run.
    for (MissionNotice* toast : raised) EXPECT_FALSE(toast->isVisible());

    // First visible time by mission id. The time is taken before the step's length is added, so a
    // toast that appears in the first step counts as 0.0.
    std::map<int, double> shownAt;
    std::vector<float> delayAfterEachClose;
    std::size_t left = raised.size();
    // The 8 s limit ends the loop if a toast never closes. The stage's toasts are read afresh
    // after every step, since a pointer in the first list may no longer be valid once its toast
    // has closed.
    for (double at = 0; at < 8.0 && left > 0; at += kDt) {
        step(1, kDt);
        for (MissionNotice* toast : toasts()) {
            if (toast->isVisible() && !shownAt.count(toast->getMissionId())) shownAt[toast->getMissionId()] = at;
        }
        // A smaller count means a toast closed in this step, so the delay read here is what that
        // close left behind: 4.5 - 1.5 = 3.0, then 1.5, then 0.
        if (toasts().size() < left) {
            left = toasts().size();
            delayAfterEachClose.push_back(MissionToast::ms_delay);
        }
    }
    ASSERT_EQ(shownAt.size(), 3u);
    EXPECT_NEAR(shownAt[1], 0.0, 0.15);
    EXPECT_NEAR(shownAt[2], 1.5, 0.15);
    EXPECT_NEAR(shownAt[3], 3.0, 0.15);
    // Vector equality compares floats exactly, which works here because multiples of 1.5 this
    // small have no rounding error.
    EXPECT_EQ(delayAfterEachClose, (std::vector<float>{3.0f, 1.5f, 0.f}));
    EXPECT_TRUE(logged("MissionNotice run 1"));
}

// The list a mission is found in decides the timeline: "open" for the daily list, "open_detail"
// for the achievements and for a mission in neither list.
TEST_F(MissionNoticeTest, ADailyToastPlaysOpenAnyOtherOpenDetailWithItsTitleAndIcon) {
    // Only mission 1 gets a title text, so the other two cases must show an empty title.
    STR::setLangInfo(json(R"({"langinfo": [{"id": "1", "name": "Red collector", "type": "ACHIEVE_TITLE"}]})"));
    setList(MissionInfo::DAILY, {definition(1, MissionInfo::COLLECT_TOY_COLOR_COUNT, 1, "RED")}, {entry(1, 1, 5, 0)});
    setList(MissionInfo::ACHIEVE, {definition(2, MissionInfo::COLLECT_TOY_GRADE_COUNT, 1, "Z")}, {entry(2, 1, 5, 0)});
    MissionData unknown;
    unknown.mission_id = 3;
    struct Case {
        const char* name;
        MissionData* mission;
        const char* timeline;
        const char* title;
        const char* icon;
    };
    const Case cases[] = {
        {"daily", missions()->getMissionData(MissionInfo::DAILY, 1), "open", "Red collector",
         "collect_toy_color_count_red_quest_icon.png"},
        {"achievement, no such picture", missions()->getMissionData(MissionInfo::ACHIEVE, 2), "open_detail", "",
         "default_profile_icon.png"},
        {"in neither list", &unknown, "open_detail", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage->showMissionNotice(c.mission);
        ASSERT_EQ(toasts().size(), 1u);
        MissionNotice* toast = toasts().front();
        EXPECT_EQ(testkit::labelText(toast, "lbl_title"), c.title);
        auto* icon = CommonUtil::getChildByName<engine::Sprite>(toast, "icon");
        ASSERT_NE(icon, nullptr);
        // A null name leaves the picture unchecked, but the icon sprite must exist in every case.
        if (c.icon) {
            EXPECT_EQ(icon->getTexture(), engine::Director::getInstance()->getTextureCache()->getTextureForKey(c.icon));
        }
        // Nothing else holds a turn here, so the toast has no wait and two frames are enough to
        // show it.
        step(2);
        EXPECT_TRUE(toast->isVisible());
        EXPECT_EQ(timelineOf(toast), c.timeline);
        // Long enough for the toast to close by itself. The next case relies on that: it expects
        // exactly one toast on the stage and a delay that starts from zero.
        stepSeconds(2.0);
        EXPECT_TRUE(toasts().empty());
        EXPECT_FLOAT_EQ(MissionToast::ms_delay, 0.f);
    }
}

// A toast's wait is fixed when it is raised. The welcome toast goes early and returns its turn,
// yet the mission toast behind it still waits its full 1.5 s and does not move up.
TEST_F(MissionNoticeTest, AWelcomeToastWaitingDelaysAMissionToastByItsTurn) {
    stage->showWelcomeMissionNotice(nullptr);
    setList(MissionInfo::DAILY, {definition(1, MissionInfo::FEED_TOY_COUNT, 1)}, {entry(1, 1, 1, 0)});
    missions()->onUpdateMission(MissionInfo::FEED_TOY_COUNT, 1, 0, false);
    EXPECT_FLOAT_EQ(MissionToast::ms_delay, 2 * MissionToast::DELAY);
    step(3);
    EXPECT_FLOAT_EQ(MissionToast::ms_delay, MissionToast::DELAY) << "the welcome toast had nothing to show and went";
    ASSERT_EQ(toasts().size(), 1u);
    // 1.2 s is still short of the 1.5 s wait; the further 0.5 s passes it.
    stepSeconds(1.2);
    EXPECT_FALSE(toasts().front()->isVisible());
    stepSeconds(0.5);
    EXPECT_TRUE(toasts().front()->isVisible());
}

TEST_F(MissionNoticeTest, AToastThatGoesWithoutClosingGivesItsTurnBackAndTheTownsEndStartsTheTurnsAgain) {
    setList(MissionInfo::DAILY, {definition(1, MissionInfo::FEED_TOY_COUNT, 1), definition(2, MissionInfo::FEED_TOY_COUNT, 2)},
            {entry(1, 1, 1, 0), entry(2, 2, 1, 0)});
    missions()->onUpdateMission(MissionInfo::FEED_TOY_COUNT, 1, 0, false);
    ASSERT_EQ(toasts().size(), 2u);
    // The newer of the two toasts is taken off the stage before its turn has come, so only the
    // older one's 1.5 s may remain.
    toasts().back()->removeFromParentAndCleanup(true);
    step(1);
    EXPECT_FLOAT_EQ(MissionToast::ms_delay, MissionToast::DELAY);

    // The town goes with its toasts: the turns start again and the old toasts give nothing back.
    engine::RefPtr<MissionNotice> kept(toasts().front());
    // The extra reference keeps this toast alive past the clearing, so its removal comes after the
    // delay was reset. Giving its turn back then would take the delay to -1.5.
    stage->clear();
    EXPECT_FLOAT_EQ(MissionToast::ms_delay, 0.f);
    kept->removeFromParentAndCleanup(true);
    kept = nullptr;
    step(1);
    EXPECT_FLOAT_EQ(MissionToast::ms_delay, 0.f);
}

// The turn comes back in the frame the timeline ends, but the toast leaves the stage one frame
// later, so the animation manager is not destroyed while it is still inside its own callback.
TEST_F(MissionNoticeTest, ATimelineEndingClosesItsToastAfterItsCallbackReturned) {
    setList(MissionInfo::DAILY, {definition(1, MissionInfo::FEED_TOY_COUNT, 1)}, {entry(1, 1, 1, 0)});
    missions()->onUpdateMission(MissionInfo::FEED_TOY_COUNT, 1, 0, false);
    ASSERT_EQ(toasts().size(), 1u);
    MissionNotice* toast = toasts().front();
    step(2);
    ASSERT_EQ(timelineOf(toast), "open");
    // Only bounds the loop below: one second past the timeline's length it gives up, so a timeline
    // that never ends cannot hang the test.
    const double length = toast->getAnimationManager()->getSequenceDuration("open");
    // Frame by frame until the timeline's end: the toast is still there in that frame, gone in the next.
    double at = 0;
    while (toast->getAnimationManager()->getRunningSequenceName() && at < length + 1.0) {
        step(1, kDt);
        at += kDt;
    }
    ASSERT_EQ(toasts().size(), 1u);
    EXPECT_FLOAT_EQ(MissionToast::ms_delay, 0.f) << "its turn given back at its end";
    step(1);
    EXPECT_TRUE(toasts().empty());
}

}  // namespace
}  // namespace mission_test
