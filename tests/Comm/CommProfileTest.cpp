// The profile card of a user: the request the stage sends and the answer that opens the card.
#include <gtest/gtest.h>

#include "Frame/STR.h"
#include "Profile/ProfilePopup.h"
#include "UI/LayersAndTags.h"
#include "devserver/ScriptedReply.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/CommFixture.h"
#include "tests/support/NodeReads.h"

namespace comm_test {
namespace {

class CommProfileThread : public CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        // The card's layout is looked up through this search path, so it is added before any test
        // opens a card.
        engine::FileUtils::getInstance()->addSearchPath("ccbi");
    }
    // Gives null both when no child has the profile tag and when the child is of another type, so
    // a null check covers either.
    static ProfilePopup* profileOn(StageTown* stage) {
        return dynamic_cast<ProfilePopup*>(stage->getChildByTag(StageTag::kProfile));
    }
};

TEST_F(CommProfileThread, TheOwnersProfileIsAskedForUnderDataAndItsAnswerOpensTheCard) {
    CountingStage* stage = logInAsDeveloper();
    EnvMgr::instance()->setUserId(1001);
    // The login may have posted actions already, so the wait below is for one post more than were
    // there before.
    const std::size_t before = bodiesTo("/api/actions").size();
    stage->openProfilePopup();
    EXPECT_TRUE(stage->isPacketLoadingVisible());
    ASSERT_TRUE(waitForPosts("/api/actions", before + 1));
    // The request may share a body with other actions, so every posted body is searched and the
    // last match kept. If there is none, the value stays null and the comparison below fails.
    Json::Value posted;
    for (const Json::Value& body : bodiesTo("/api/actions")) {
        for (const Json::Value& action : body["actions"]) {
            if (action["name"].asString() == "user_profile_get") posted = action;
        }
    }
    // The user id sits under a second "data" inside the action's own data.
    EXPECT_EQ(posted["data"], json(R"({"data": 1001})"));

    answerAndTick();  // the fixture's card of user 1001
    ProfilePopup* card = profileOn(stage);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isOpen());
    EXPECT_EQ(card->getLocalZOrder(), ZLayer::kPopup);
    EXPECT_EQ(card->getUserId(), 1001);
    EXPECT_EQ(testkit::labelText(card, "lbl_title"), STR::getUIText("MY_PROFILE"));
    EXPECT_EQ(testkit::labelText(card, "lbl_name"), "Dev");
    EXPECT_EQ(testkit::labelText(card, "lbl_level"), "Lv.3");
    EXPECT_FALSE(stage->isPacketLoadingVisible());
}

TEST_F(CommProfileThread, AnotherUsersCardIsTheirsWithTheRelationTheServerGives) {
    CountingStage* stage = logInAsDeveloper();
    EnvMgr::instance()->setUserId(1001);
    // Set to a known value first, so that the check at the end can tell whether the other user's
    // card changed it.
    EnvMgr::instance()->setToyCollectionPoint(7);
    stage->openProfilePopupUserId(2001);
    answerAndTick();  // Mira's card: a bookmarked friend
    ProfilePopup* card = profileOn(stage);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getUserId(), 2001);
    EXPECT_EQ(card->getProfileInfo().friendStatus, FriendInfo::FRIEND);
    EXPECT_EQ(testkit::labelText(card, "lbl_title"), STR::getUIText("PROFILE"));
    EXPECT_EQ(testkit::labelText(card, "lbl_name"), "Mira");
    EXPECT_TRUE(logged("ProfilePopup of user 2001: open_friend"));
    EXPECT_EQ(EnvMgr::instance()->getTownCollectionPoint(), 7) << "another user's points stay off the HUD";
}

// One owner of an answered card and the collection points the town must show afterwards.
struct ProfileCase {
    const char* name;
    int64_t cardUser;
    int pointsAfter;  // the shown town's collection points
};

TEST_F(CommProfileThread, OnlyTheShownTownsOwnerCardMovesItsCollectionPoints) {
    const ProfileCase cases[] = {
        {"the shown town's owner", 1001, 40},
        {"another user", 2002, 7},
    };
    CountingStage* stage = logInAsDeveloper();
    for (const ProfileCase& c : cases) {
        SCOPED_TRACE(c.name);
        // User and points are set again for each case: the first one moves the points from 7 to
        // 40, and without the reset the second would start from 40 and miss its expected 7.
        EnvMgr::instance()->setUserId(1001);
        EnvMgr::instance()->setToyCollectionPoint(7);
        Json::Value answer = json(R"({"result_list": [{"result": true, "status": {}, "toy_collection_point": 40}]})");
        // The cast names jsoncpp's own 64-bit type, which keeps the choice among its integer
        // constructors unambiguous on platforms where int64_t is another type.
        answer["result_list"][0]["status"]["user_id"] = Json::Int64(c.cardUser);
        Comm::instance()->processGetUserProfile(answer);
        ProfilePopup* card = profileOn(stage);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->getUserId(), c.cardUser);
        EXPECT_EQ(EnvMgr::instance()->getTownCollectionPoint(), c.pointsAfter);
        // The card is closed so that the lookup in the next case does not find this one.
        card->close();
    }
}

TEST_F(CommProfileThread, ARefusedProfileRestartsWithoutACard) {
    CountingStage* stage = logInAsDeveloper();
    Json::Value refused = json(R"({"result_list": [{"result": false, "message": "NO_USER"}]})");
    // The handler is called directly, without a request, so the refusal is all it has to work on.
    Comm::instance()->processGetUserProfile(refused);
    EXPECT_TRUE(logged("ERRMSG CLIENT:user_profile_get failure."));
    EXPECT_TRUE(logged("ERRMSG SERVER:NO_USER"));
    EXPECT_EQ(profileOn(stage), nullptr);
}

}  // namespace
}  // namespace comm_test
