// A visit to a friend's town: the analytics event, the shown user and a new town stage; no visit without a user.
#include "Town/StageTown.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "tests/App/AppTest.h"

namespace app_test {
namespace {

class VisitThread : public AppTest {};

TEST_F(VisitThread, AVisitNeedsAUserIdAboveZeroAndThenReplacesTheTown) {
    EnvMgr::instance()->setLoginId(1001);
    EnvMgr::instance()->setUserId(1001);
    delegate().gotoTownStage();
    step();
    StageTown* home = StageTown::instance();
    ASSERT_NE(home, nullptr);
    for (int64_t userId : {0, -7}) {
        SCOPED_TRACE(userId);
        home->visitFriendTown(userId, "Nobody");
        step();
        EXPECT_EQ(StageTown::instance(), home);
        EXPECT_EQ(EnvMgr::instance()->getUserId(), 1001);
    }
    EXPECT_TRUE(platform::analyticsRecorder().eventsNamed("te_visit_town").empty());

    home->visitFriendTown(2002, "Friend");
    step();
    EXPECT_EQ(EnvMgr::instance()->getUserId(), 2002);
    ASSERT_NE(StageTown::instance(), nullptr);
    EXPECT_NE(StageTown::instance(), home);
    EXPECT_EQ(platform::analyticsRecorder().eventsNamed("te_visit_town").size(), 1u);
}

}  // namespace
}  // namespace app_test
