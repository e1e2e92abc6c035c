// The saved portrait choice through the real dispatcher and development server: what is sent, what the
// player's records hold at once, and the one restart of a refusal.
#include <gtest/gtest.h>

#include "PortraitMgr.h"
#include "devserver/ScriptedReply.h"
#include "tests/support/CommFixture.h"

namespace comm_test {
namespace {

// Drives portrait saves through the shared PortraitMgr and checks both ends of the path: the
// EnvMgr picture records and the posted actions. A test logs in, sets the current and the selected
// number, then calls selectImageSave, whose flag picks between the chosen number and the login
// account's picture. Records are read before sendAndHandle, so they show what is held without
// waiting for an answer. Posted actions and log lines are read after it, because the batch has to
// go out and be answered first.
class PortraitChoiceThread : public CommFixture {
protected:
    PortraitMgr* portraits() const { return PortraitMgr::instance(); }
    // The batch with the queued choice goes, and its answer is handled.
    void sendAndHandle() {
        Comm::instance()->flush();
        answerAndTick();
    }
};

TEST_F(PortraitChoiceThread, ANewNumberIsSentAndHeldAtOnce) {
    logInAsDeveloper();
    portraits()->setCurrentID(1);
    portraits()->setSelectID(5);
    portraits()->selectImageSave(false);
    EXPECT_EQ(portraits()->getCurrentID(), 5);
    EXPECT_EQ(EnvMgr::instance()->getUserPictureUrl(), "5");
    EXPECT_EQ(EnvMgr::instance()->getLoginPictureUrl(), "5");
    sendAndHandle();
    const std::vector<Json::Value> sent = postedActions("choice_my_profile_image");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["data"], json(R"({"choice_img_id": 5})"));
    EXPECT_FALSE(logged("ERRMSG"));
}

TEST_F(PortraitChoiceThread, TheSameNumberSendsNothing) {
    logInAsDeveloper();
    // Set by hand so that the last check can tell an untouched record from a rewritten one.
    EnvMgr::instance()->setUserPictureUrl("3");
    portraits()->setCurrentID(3);
    portraits()->setSelectID(3);
    portraits()->selectImageSave(false);
    EXPECT_EQ(Comm::getRequestQueueSize(), 0u);
    EXPECT_EQ(EnvMgr::instance()->getUserPictureUrl(), "3");
}

TEST_F(PortraitChoiceThread, TheLoginAccountsPictureReplacesTheNumber) {
    logInAsDeveloper();
    EnvMgr::instance()->setLoginSNSPictureUrl("https://pictures.example/me.png");
    portraits()->setCurrentID(4);
    // Equal numbers would send nothing with the flag false. With true the request still goes out,
    // and both numbers drop to -1 because no numbered portrait is in use any more.
    portraits()->setSelectID(4);
    portraits()->selectImageSave(true);
    EXPECT_EQ(portraits()->getCurrentID(), -1);
    EXPECT_EQ(portraits()->getSelectID(), -1);
    EXPECT_EQ(EnvMgr::instance()->getUserPictureUrl(), "https://pictures.example/me.png");
    EXPECT_EQ(EnvMgr::instance()->getLoginPictureUrl(), "https://pictures.example/me.png");
    sendAndHandle();
    EXPECT_EQ(postedActions("use_3rdParty_profile_image").size(), 1u);
    EXPECT_FALSE(logged("ERRMSG"));
}

TEST_F(PortraitChoiceThread, ARefusalRestartsOnceWithTheServersMessage) {
    struct Case {
        const char* action;
        const char* failure;
        void (*save)(PortraitMgr*);
    };
    const Case cases[] = {
        {"choice_my_profile_image", "ERRMSG CLIENT:processProfileImgChoice failure.",
         [](PortraitMgr* p) {
             // One above the current number always differs from it, 5 for a current 4, so the save
             // cannot end as the unchanged choice that sends nothing.
             p->setSelectID(p->getCurrentID() + 1);
             p->selectImageSave(false);
         }},
        {"use_3rdParty_profile_image", "ERRMSG CLIENT:processUseProfileURL failure.",
         [](PortraitMgr* p) { p->selectImageSave(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        logInAsDeveloper();
        server.scriptAction(c.action, devserver::ScriptedReply::answer(json(
                                          R"({"result_list": [{"result": false, "message": "NO_IMAGE"},
                                                              {"result": false, "message": "NO_IMAGE_AGAIN"}]})")));
        // Baselines are taken in each pass because both cases run in one test and expect the same
        // server message. Comparing with the count plus one keeps lines from the earlier pass out
        // of the result.
        const int failures = loggedCount(c.failure);
        const int details = loggedCount("ERRMSG SERVER:NO_IMAGE");
        c.save(portraits());
        sendAndHandle();
        EXPECT_EQ(loggedCount(c.failure), failures + 1);
        // The walk stops at the first refusal: its message only.
        EXPECT_EQ(loggedCount("ERRMSG SERVER:NO_IMAGE"), details + 1);
        EXPECT_FALSE(logged("ERRMSG SERVER:NO_IMAGE_AGAIN"));
        // Drops this pass's scripted refusal before the next action is tried.
        server.clearScripts();
    }
}

}  // namespace
}  // namespace comm_test
