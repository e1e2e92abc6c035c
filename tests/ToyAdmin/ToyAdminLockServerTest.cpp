// The toy lock through the real dispatcher and the development server: the exact request, the answer
// applied to the toy, the open views of that toy alone refreshed with one lock message, and a refusal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Hud/StageTownMoneyHud.h"
#include "ToyAdmin/ToyAdminUI.h"
#include "ToyBuilding/ToyBuildingToyPopup.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "devserver/ScriptedReply.h"
#include "engine/label/Label.h"
#include "tests/support/CommFixture.h"
#include "tests/ToyAdmin/ToyAdminRecords.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

using namespace toy_admin_test;

// Its level of 9 against the other toy's 2 puts it first in the list, which is how it becomes the
// selected toy.
constexpr long kShown = 501;  // selected on the screen and shown in the detail popup
constexpr long kOther = 502;

// Each test drives the whole trip: a request goes out through the data manager or a tapped button,
// the development server answers, and the handler changes the toy and the open views. The helpers
// open those views and read back what they show.
class ToyAdminLockServerThread : public comm_test::CommFixture {
protected:
    // The order matters: the records are loaded before the login, and the data manager exists
    // before the toys are added and before a screen can ask for it.
    void SetUp() override {
        CommFixture::SetUp();
        loadRecords();
        stage = logInAsDeveloper();
        Singleton<ToyAdminDataManager>::construct<ToyAdminDataManager>();
        data = ToyAdminDataManager::instance();
        shown = addToy(kShown, 31, 9, "SHOWCASE");
        other = addToy(kOther, 33, 2, "SHOWCASE");
        ASSERT_NE(shown, nullptr);
        ASSERT_NE(other, nullptr);
    }
    void TearDown() override {
        // The manager made in SetUp is destroyed before the base fixture takes down the rest.
        Singleton<ToyAdminDataManager>::destruct();
        CommFixture::TearDown();
    }

    // Gives null when the layout cannot be built, so each caller asserts on the result. The screen
    // joins the stage before it opens.
    ToyAdminUI* openScreen() {
        ToyAdminUI* screen = ToyAdminUI::createByCCB();
        if (!screen) return nullptr;
        stage->addChild(screen, 2, StageTag::kToyAdmin);
        screen->open();
        return screen;
    }
    ToyBuildingToyPopup* openPopup(Toy* toy) {
        ToyBuildingToyPopup* popup = ToyBuildingToyPopup::createByCCB();
        if (!popup) return nullptr;
        // The toy is set before the popup opens; the popup gets no building with it.
        popup->setObject(nullptr, toy);
        stage->addChild(popup, 7, StageTag::kToyBuildingToy);
        popup->open();
        return popup;
    }
    // Counts only open boxes with the lock title, so other messages on the stage do not disturb
    // the number.
    int lockMessages() const {
        int count = 0;
        for (MsgBox* box : testkit::childrenOf<MsgBox>(stage)) {
            count += box->isOpen() && box->getTitle() == STR::getUIText("TOY_LOCK_POPUP_TITLE");
        }
        return count;
    }
    // Each button is named for the state it shows, not for what a tap does: btn_toy_lock is
    // visible on a locked toy, and tapping btn_toy_unlock locks it. The result is also false when
    // either button cannot be found.
    static bool showsLocked(engine::Node* screen) {
        engine::Node* lock = CommonUtil::findNodeByNameRecursive(screen, "btn_toy_lock");
        engine::Node* unlock = CommonUtil::findNodeByNameRecursive(screen, "btn_toy_unlock");
        return lock && unlock && lock->isVisible() && !unlock->isVisible();
    }
    // Waits for the handler's log line. The log has to be cleared before each request, or the line
    // of an earlier answer would end the wait at once.
    void handled() {
        ASSERT_TRUE(tickUntil([&] { return logged("processTbToyLock : "); }));
    }
    void closeMessages() {
        // Walks a copy of the children, because closing a box may change the stage's own list. The
        // frames afterwards let the closed boxes go before the next count.
        for (engine::Node* child : std::vector<engine::Node*>(stage->getChildren().begin(), stage->getChildren().end())) {
            if (auto* box = dynamic_cast<MsgBox*>(child)) box->close();
        }
        step(2);
    }

    comm_test::CountingStage* stage = nullptr;
    ToyAdminDataManager* data = nullptr;
    Toy* shown = nullptr;
    Toy* other = nullptr;
};

TEST_F(ToyAdminLockServerThread, TheAnswerLocksTheToyAndOnlyItsViewsFollowWithOneMessage) {
    ToyAdminUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->getSelectedClientActionId(), kShown);
    ToyBuildingToyPopup* popup = openPopup(shown);
    ASSERT_NE(popup, nullptr);
    ASSERT_FALSE(showsLocked(popup));

    // the popup's own button sends the lock; nothing changes before the answer
    engine::engineLog().clear();
    testkit::tap(CommonUtil::findNodeByNameRecursive(popup, "btn_toy_unlock"));
    // The tap alone must not change the toy; the flag waits for the answer.
    EXPECT_FALSE(shown->isLock());
    handled();
    ASSERT_EQ(postedActions("tb_toy_lock").size(), 1u);
    EXPECT_EQ(postedActions("tb_toy_lock").at(0)["data"],
              json(R"({"toy_client_action_id_list": [{"toy_client_action_id": 501, "toy_id": 31, "is_locked": true}]})"));
    EXPECT_TRUE(shown->isLock());
    EXPECT_TRUE(showsLocked(popup));
    // Two open views show toy 501, so a message from each of them would make 2 here.
    EXPECT_EQ(lockMessages(), 1) << "the popup and the screen show the same toy: one message";
    // Without this the open box would be counted again in the cases below.
    closeMessages();

    struct Case {
        const char* name;
        long toy;
        bool lock;
        bool shownLocked;
        bool otherLocked;
        int messages;
    };
    // The cases run in order and each starts from the state the last one left. Toy 501 is locked
    // when they begin, stays locked through the first, is unlocked by the second and stays so in
    // the third, while toy 502 remains locked from the first on.
    for (const Case& c : {Case{"another toy locks: the views stay", kOther, true, true, true, 0},
                          Case{"the shown toy unlocks: no message", kShown, false, false, true, 0},
                          Case{"a toy the registry lacks changes nothing", 999, true, false, true, 0}}) {
        SCOPED_TRACE(c.name);
        engine::engineLog().clear();
        data->reqToyLock(c.toy, 31, c.lock);
        handled();
        EXPECT_EQ(shown->isLock(), c.shownLocked);
        EXPECT_EQ(other->isLock(), c.otherLocked);
        // The popup shows toy 501 throughout, so it must follow that toy's flag even when the
        // answer is about another.
        EXPECT_EQ(showsLocked(popup), c.shownLocked);
        EXPECT_EQ(lockMessages(), c.messages);
    }
}

// The screen's own buttons: the lock message only once the answer is in, none on the unlock.
TEST_F(ToyAdminLockServerThread, TheScreensLockShowsItsMessageOnlyAfterTheAnswerAndTheUnlockNone) {
    // only a sellable toy has lock buttons on the screen
    DataMgr::instance()->setTbToy(json(R"([
        {"toy_id": 31, "grade": "A", "toy_resource_code": "bear", "color_1": "RED", "is_sellable": true},
        {"toy_id": 33, "grade": "D", "toy_resource_code": "bear", "color_1": "RED"}])"));
    ToyAdminUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->getSelectedClientActionId(), kShown);
    struct Case {
        const char* button;
        bool locked;
        int messages;
    };
    // The second case needs the first: the lock button is visible only once the toy has been
    // locked.
    for (const Case& c : {Case{"btn_toy_unlock", true, 1}, Case{"btn_toy_lock", false, 0}}) {
        SCOPED_TRACE(c.button);
        engine::engineLog().clear();
        // The posted requests add up over the loop, so each round compares with the count before
        // its tap and reads the newest entry.
        const std::size_t sent = postedActions("tb_toy_lock").size();
        screen->selectedToy(kShown, true);
        ASSERT_TRUE(CommonUtil::findNodeByNameRecursive(screen, c.button)->isVisible());
        testkit::tap(CommonUtil::findNodeByNameRecursive(screen, c.button));
        EXPECT_EQ(lockMessages(), 0) << "nothing before the answer";
        // Until the answer arrives the flag is still the opposite of what was asked for.
        EXPECT_EQ(shown->isLock(), !c.locked);
        handled();
        ASSERT_EQ(postedActions("tb_toy_lock").size(), sent + 1);
        EXPECT_EQ(postedActions("tb_toy_lock").back()["data"]["toy_client_action_id_list"][0]["is_locked"].asBool(), c.locked);
        EXPECT_EQ(shown->isLock(), c.locked);
        EXPECT_EQ(showsLocked(screen), c.locked);
        EXPECT_EQ(lockMessages(), c.messages);
        closeMessages();
    }
}

TEST_F(ToyAdminLockServerThread, AnAnswerOfTwoToysLocksBothAndShowsOneMessage) {
    ToyAdminUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    // The popup shows toy 502 while the screen has toy 501 selected, so each of the two locked
    // toys has an open view of its own.
    ToyBuildingToyPopup* popup = openPopup(other);
    ASSERT_NE(popup, nullptr);
    // The answer is set up before the request. It names two toys although the request below asks
    // for one, so the handler must go by the answer's list.
    server.scriptAction("tb_toy_lock", devserver::ScriptedReply::answer(json(R"({"result_list": [
        {"result": true, "toy_client_action_id": 501, "is_locked": true},
        {"result": true, "toy_client_action_id": 502, "is_locked": true}]})")));
    engine::engineLog().clear();
    data->reqToyLock(kShown, 31, true);
    handled();
    EXPECT_TRUE(shown->isLock());
    EXPECT_TRUE(other->isLock());
    EXPECT_TRUE(showsLocked(popup));
    EXPECT_EQ(lockMessages(), 1);
}

TEST_F(ToyAdminLockServerThread, ARefusalRestartsAndTheToyKeepsItsFlag) {
    server.scriptAction("tb_toy_lock", devserver::ScriptedReply::refusal("locked elsewhere"));
    engine::engineLog().clear();
    data->reqToyLock(kShown, 31, true);
    handled();
    // the restart may have emptied the registry already
    const Toy* after = ToyMgr::instance()->getToyFromClientActionId(kShown);
    EXPECT_TRUE(!after || !after->isLock());
    EXPECT_TRUE(logged("ERRMSG CLIENT:processTbToyLock failure."));
    EXPECT_TRUE(logged("locked elsewhere"));
}

// The money HUD's toy count follows the registry from the home's toy list on, before any screen opened.
TEST_F(ToyAdminLockServerThread, TheHudCountsTheHomesToysOnceTheyAreIn) {
    // The money HUD exists only after this call, so it has to come before the label is looked up.
    stage->initUI();
    ASSERT_NE(stage->getMoneyHud(), nullptr);
    auto* count = dynamic_cast<engine::Label*>(CommonUtil::findNodeByNameRecursive(stage->getMoneyHud(), "lbl_toy_count"));
    ASSERT_NE(count, nullptr);
    Json::Value toys = json(R"({"result_list": [{"result": true, "toy_list": [
        {"client_action_id": 601, "toy_id": 31, "toy_level": 1, "map_object_type": "TOWN_HALL"},
        {"client_action_id": 602, "toy_id": 34, "toy_level": 1, "map_object_type": "TOY_BOX"},
        {"client_action_id": 603, "toy_id": 35, "toy_level": 1, "map_object_type": ""}]}]})");
    // The answer is handed straight to its handler, so no request is needed.
    Comm::instance()->processTbToyAllGet(toys);
    step(6);
    // Toy 603 did reach the registry, so its absence from the count comes from the counting rule
    // and not from a failed load.
    ASSERT_NE(ToyMgr::instance()->getToyFromClientActionId(603), nullptr);
    // The two showcase toys from SetUp and the new 601 and 602 make 4. The label and the manager
    // must agree, with no screen opened.
    EXPECT_EQ(count->getString(), "4");
    EXPECT_EQ(data->getToyCnt(), 4);
}

}  // namespace
