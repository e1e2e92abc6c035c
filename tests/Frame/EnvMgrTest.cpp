/*
 * Drives the EnvMgr singleton through its setters or through parsed JSON answers, then reads the
 * outcome back from its getters, the engine log, saved files or PortraitMgr. Two ids shape much of
 * the result: the login id is who plays, the user id is whose town is shown, and several tests set
 * both first because names, pictures and collection points depend on whether they match. Time
 * comes from the engine's clock, which a test can step. The last test shares the manager with a
 * second thread.
 */
#include "Frame/EnvMgr.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Frame/FileMgr.h"
#include "Frame/STR.h"
#include "Frame/SafeJson.h"
#include "PortraitMgr.h"
#include "engine/core/TimeSource.h"
#include "engine/platform/FileUtils.h"
#include "platform/activity/FakeActivity.h"
#include "platform/jni/LocalRefs.h"
#include "tests/Frame/FrameTest.h"
#include "tests/support/JsonText.h"

namespace {

using testkit::json;

// Reads the engine's clock, the one that step() moves, so expectations and EnvMgr follow the same
// seconds.
long deviceNow() { return static_cast<long>(engine::TimeSource::getInstance()->getWallSeconds()); }

class EnvMgrTest : public frametest::FrameTest {
protected:
    EnvMgr* env() { return EnvMgr::instance(); }
    // Sets who plays and whose town is shown. Equal ids mean the player is at home.
    void loginAs(long loginId, long userId) {
        env()->setLoginId(loginId);
        env()->setUserId(userId);
    }
};

TEST_F(EnvMgrTest, StartsFromTheInitialValues) {
    EXPECT_EQ(env()->getLoginName(), "MokkoToys");
    EXPECT_FALSE(env()->isGameServerLoggedIn());
    EXPECT_TRUE(env()->isFirstGettingHome());
    EXPECT_TRUE(env()->getPushActivate());
    EXPECT_TRUE(env()->getPushGlobalMessage());
    EXPECT_FALSE(env()->getIsNewAccount());
    EXPECT_EQ(env()->getCurrentTime(), deviceNow());
}

// After step(10, 1.f) the device clock is ten seconds on, so a server time set to device + 1000
// must read device + 1010. Keeping the absolute time instead of the difference would still answer
// device + 1000.
TEST_F(EnvMgrTest, ServerTimeKeepsItsOffsetFromTheDeviceClock) {
    const long device = deviceNow();
    env()->setCurrentTime(device + 1000);
    EXPECT_EQ(env()->getCurrentTime(), device + 1000);
    step(10, 1.f);
    EXPECT_EQ(env()->getCurrentTime(), device + 1010);
}

// Drawing an id returns the value held before the increment: 41 comes out and 42 is kept. Giving
// it back returns the counter to 41, so the same id can be drawn again.
TEST_F(EnvMgrTest, ClientActionIdsAreDrawnAndGivenBack) {
    env()->setClientActionId(41);
    EXPECT_EQ(env()->increaseClientActionId(), 41);
    EXPECT_EQ(env()->getClientActionId(), 42);
    env()->decreaseClientActionId();
    EXPECT_EQ(env()->getClientActionId(), 41);
}

// The assertion only writes to the log. The value is stored all the same, as the 0 read back
// shows.
TEST_F(EnvMgrTest, ActionIdsBelowOneAreReportedAndStored) {
    env()->setClientActionId(0);
    env()->setServerActionId(-3);
    EXPECT_EQ(env()->getClientActionId(), 0);
    EXPECT_TRUE(engineLogContains("Assert failed: ClientActionId is lower than 1."));
    EXPECT_TRUE(engineLogContains("Assert failed: ServerActionId is lower than 1."));
}

// The manager holds the next id it expects. A match returns true and moves on by one, so a second
// 5 fails while 6 passes. A mismatch leaves the counter alone: after the refused 5, the expected 7
// is still accepted.
TEST_F(EnvMgrTest, ServerActionIdCountsOnlyWhenItMatches) {
    env()->setServerActionId(5);
    EXPECT_TRUE(env()->checkAndIncreaseServerActionId(5));
    EXPECT_FALSE(env()->checkAndIncreaseServerActionId(5));
    EXPECT_TRUE(env()->checkAndIncreaseServerActionId(6));
    env()->setServerActionId(7);
    EXPECT_FALSE(env()->checkAndIncreaseServerActionId(5));
    EXPECT_TRUE(env()->checkAndIncreaseServerActionId(7));
}

TEST_F(EnvMgrTest, LoginAnswerSetsTimeIdsAndTheNewAccountFlag) {
    const long device = deviceNow();
    // The server action id is sent as a string on purpose: "20" has to be read as the number 20.
    // The user id of this answer becomes the login id.
    env()->deserialize(json(R"({"server_time": )" + std::to_string(device + 50) +
                            R"(, "client_action_id": 10, "server_action_id": "20", "user_id": 777, "is_new_user": true})"));
    EXPECT_EQ(env()->getCurrentTime(), device + 50);
    EXPECT_EQ(env()->getClientActionId(), 10);
    EXPECT_TRUE(env()->checkAndIncreaseServerActionId(20));
    EXPECT_EQ(env()->getLoginId(), 777);
    EXPECT_TRUE(env()->isGameServerLoggedIn());
    EXPECT_TRUE(env()->getIsNewAccount());

    // Serializing uses the same keys as the answer, so the action id and the server time survive
    // the round trip.
    Json::Value saved;
    env()->serialize(saved);
    EXPECT_EQ(saved["client_action_id"].asInt64(), 10);
    EXPECT_EQ(saved["server_time"].asInt64(), device + 50);
}

TEST_F(EnvMgrTest, MalformedLoginAnswerReadsNeutralValues) {
    // The first text has the right keys with values of the wrong kind, the second is an array
    // where an object is expected. Both must read as id 0 and no new account, without throwing.
    for (const char* text : {R"({"server_time": "soon", "client_action_id": [1], "user_id": {"a": 1}})", "[]"}) {
        env()->deserialize(json(text));
        EXPECT_EQ(env()->getLoginId(), 0) << text;
        EXPECT_FALSE(env()->getIsNewAccount()) << text;
    }
    EXPECT_TRUE(engineLogContains("Assert failed: user id fault."));
}

TEST_F(EnvMgrTest, HomeAndVisitFollowTheUserId) {
    struct Case {
        long loginId;
        long userId;
        bool home;
        bool neighbour;
        bool guide;
    };
    // Town 100 is the guide town and still counts as a neighbour's, so the last row sets both
    // flags.
    const Case cases[] = {{5, 5, true, false, false}, {5, 9, false, true, false}, {5, 100, false, true, true}};
    for (const Case& c : cases) {
        loginAs(c.loginId, c.userId);
        EXPECT_EQ(env()->amIHome(), c.home) << c.userId;
        EXPECT_EQ(env()->amINeighborHome(), c.neighbour) << c.userId;
        EXPECT_EQ(env()->amIGuideTownHome(), c.guide) << c.userId;
    }
}

// With false as the second argument, a record is refused when its id differs from the current user
// id. The refusal must leave the state alone: the user id stays 5 and the town name stays empty.
TEST_F(EnvMgrTest, UserRecordOfAnotherTownIsRefusedWithoutTheFlag) {
    loginAs(5, 5);
    EXPECT_FALSE(env()->setUserInfo(json(R"({"user_id": 9, "nickname": "Other"})"), false));
    EXPECT_EQ(env()->getUserId(), 5);
    EXPECT_EQ(env()->getTownName(), "");
}

// The record's id equals the login id, so its nickname and picture also become those of the login.
// The leading blank in " 12" shows that the portrait id is parsed as a number, 12, while both
// picture getters return the text as it came.
TEST_F(EnvMgrTest, OwnUserRecordNamesTheTownAndSetsThePortrait) {
    env()->setLoginId(5);
    EXPECT_TRUE(env()->setUserInfo(
        json(R"({"user_id": 5, "nickname": "Maple", "img_url": " 12", "house_grade": 3, "review_completed": true})"),
        true));
    EXPECT_EQ(env()->getLoginName(), "Maple");
    EXPECT_EQ(env()->getTownName(), "Maple");
    EXPECT_EQ(PortraitMgr::instance()->getCurrentID(), 12);
    EXPECT_TRUE(env()->getStoreReviewComplete());
    EXPECT_EQ(env()->getUserPictureUrl(), " 12");
    EXPECT_EQ(env()->getLoginPictureUrl(), " 12");
}

// The nickname is a key into the text table, so the overlay has to be in place before
// setLocalLangInfo() loads it. The record belongs to user 100 and not to login 5, hence the login
// name and login picture keep their initial values, and the portrait stays 0.
TEST_F(EnvMgrTest, GuideTownNameIsAUiText) {
    engine::FileUtils::getInstance()->addOverlayFile("str_en.json", R"({"GUIDE_TOWN": "The guide town"})");
    ASSERT_TRUE(STR::setLocalLangInfo());
    env()->setLoginId(5);
    env()->setUserInfo(json(R"({"user_id": 100, "nickname": "GUIDE_TOWN", "img_url": "http://pic"})"), true);
    EXPECT_EQ(env()->getTownName(), "The guide town");
    EXPECT_EQ(env()->getLoginName(), "MokkoToys");
    EXPECT_EQ(env()->getUserPictureUrl(), "http://pic");
    EXPECT_EQ(env()->getLoginPictureUrl(), "");
    EXPECT_EQ(PortraitMgr::instance()->getCurrentID(), 0);
}

TEST_F(EnvMgrTest, PictureFollowsTheLoginType) {
    struct Case {
        int loginType;
        const char* expectedPicture;
    };
    const Case cases[] = {{platform::kLoginGoogle, "sns.png"}, {platform::kLoginGuest, ""}};
    for (const Case& c : cases) {
        platform::FakeActivity activity;
        platform::GamePotAccount account;
        account.loginType = c.loginType;
        activity.setAccount(account);
        // The reset comes before the ids and pictures are set, so that it cannot wipe them and
        // nothing carries over from the previous login type.
        resetGame();
        env()->setLoginId(5);
        env()->setLoginSNSPictureUrl("sns.png");
        // A picture that is already set makes the guest case meaningful: the empty result must
        // come from setUserInfo() clearing it, not from the initial value.
        env()->setUserPictureUrl("before.png");
        // Counted after the setup, so the later comparison covers only setUserInfo() and the
        // picture getter.
        const std::size_t references = platform::jni::localRefCount();
        env()->setUserInfo(json(R"({"user_id": 5, "nickname": "Maple", "img_url": ""})"), true);
        EXPECT_EQ(env()->getUserPictureUrl(), c.expectedPicture) << c.loginType;
        // Asking the activity leaves no local reference behind.
        EXPECT_EQ(platform::jni::localRefCount(), references);
    }
}

// The total of 5000000000 does not fit in 32 bits, so a narrower read on the way would change it.
TEST_F(EnvMgrTest, VisitorCountsComeFromTheProfile) {
    EXPECT_TRUE(env()->setUserProfile(json(R"({"visitor_count_cur": 4, "visitor_count_total": 5000000000})")));
    EXPECT_EQ(env()->getTodayVisitorCount(), 4);
    EXPECT_EQ(env()->getTotalVisitorCount(), 5000000000L);
}

// One setter serves two values, chosen by where the player is: 30 set at home is the player's own,
// 70 set on a visit belongs to the town. The own value must still read 30 during the visit.
TEST_F(EnvMgrTest, CollectionPointIsTheOwnOnlyAtHome) {
    loginAs(5, 5);
    env()->setToyCollectionPoint(30);
    loginAs(5, 9);
    env()->setToyCollectionPoint(70);
    EXPECT_EQ(env()->getToyCollectionPoint(), 30);
    EXPECT_EQ(env()->getTownCollectionPoint(), 70);
}

TEST_F(EnvMgrTest, ExperienceGaugeFillsBetweenTwoLevels) {
    DataMgr::instance()->setLevels(json(R"([{"total_exp": 100}, {"total_exp": 300}, {"total_exp": 300}])"));
    struct Case {
        int level;
        int64_t exp;
        float scale;
    };
    // The gauge runs from the previous level's total to the level's own. Level 1 spans 0 to 100,
    // so 50 gives 0.5; level 2 spans 100 to 300, so 200 gives (200 - 100) / 200 = 0.5. Experience
    // outside the span is clamped, as with 150 on level 1 and 50 on level 2.
    const Case cases[] = {
        {1, 0, 0.f},    {1, 50, 0.5f}, {1, 150, 1.f},  {2, 200, 0.5f}, {2, 50, 0.f},
        // A level whose figure does not grow is full; a level past the end of the table fills nothing.
        {3, 300, 1.f},  {4, 500, 0.f},
    };
    for (const Case& c : cases) {
        InventoryMgr::instance()->setLevel(c.level);
        InventoryMgr::instance()->setExp(c.exp);
        EXPECT_FLOAT_EQ(env()->getExpGaugeScale(), c.scale) << c.level << " " << c.exp;
    }
}

// The getter does not follow the setter: it answers true even after false was passed.
TEST_F(EnvMgrTest, TutorialIsAlwaysOn) {
    env()->setTutorialOn(false);
    EXPECT_TRUE(env()->getTutorialOn());
}

// The marker is read back through FileMgr, which ties its name and its content to the file on
// disk.
TEST_F(EnvMgrTest, GuestMarkerIsAFileOfOneByte) {
    EXPECT_FALSE(env()->isGuestDdrEnabledPermenently());
    env()->enableGuestDdrPermanently();
    EXPECT_TRUE(env()->isGuestDdrEnabledPermenently());
    std::string marker;
    ASSERT_TRUE(FileMgr::loadFile("guest_ddr_enabled", marker));
    EXPECT_EQ(marker, "1");
}

TEST_F(EnvMgrTest, DeveloperPatternsComeFromTheBuildsContent) {
    // Without the patterns file the answer is an empty list, not an error.
    EXPECT_TRUE(env()->getStaticUserPassword(650).empty());
    engine::FileUtils::getInstance()->addOverlayFile("dev_login_patterns.json",
                                                     R"({"six_dot": [1, 2, 3, 6, 9, 8], "five_dot": [7, 4, 1, 2, 3]})");
    EXPECT_EQ(env()->getStaticUserPassword(650), (std::vector<int>{1, 2, 3, 6, 9, 8}));
    EXPECT_EQ(env()->getStaticUserPassword(5), (std::vector<int>{7, 4, 1, 2, 3}));
    // This overlay replaces the first and must take effect on the next call. Each list breaks one
    // rule, a repeated dot in the first and a dot 0 in the second, and a list that breaks a rule
    // is dropped whole.
    engine::FileUtils::getInstance()->addOverlayFile("dev_login_patterns.json",
                                                     R"({"six_dot": [1, 1, 2, 3, 4, 5], "five_dot": [0, 1, 2, 3, 4]})");
    EXPECT_TRUE(env()->getStaticUserPassword(650).empty());
    EXPECT_TRUE(env()->getStaticUserPassword(5).empty());
}

TEST_F(EnvMgrTest, WorkerThreadReadsTheCountryCodeWhileItChanges) {
    // Made on the main thread at start-up, long before the worker runs.
    EnvMgr* shared = env();
    std::atomic<bool> done{false};
    std::thread worker([shared, &done] {
        while (!done.load()) {
            const std::string code = shared->getCountryCode();
            // Empty is allowed because the worker may read before the first change. Anything else
            // must be one complete code; a half-written string would fail here.
            EXPECT_TRUE(code.empty() || code == "KR" || code == "JP");
            EXPECT_GE(shared->getBaseinfoVersion(), 0);
        }
    });
    // The last round has i = 1999, which is odd, so the code ends as "KR" for the final check.
    for (int i = 0; i < 2000; ++i) {
        shared->setCountryCode(i % 2 ? "KR" : "JP");
        shared->setBaseinfoVersion(i);
    }
    // The flag has to be set before join(), or the worker would loop on and join() would never
    // return. Joining here also keeps the flag, captured by reference, alive for as long as the
    // worker uses it.
    done.store(true);
    worker.join();
    EXPECT_EQ(env()->getCountryCode(), "KR");
}

}  // namespace
