// One cross through the real client and the development server, from the crossing screen the lab opens:
// two bears chosen, the preview's six results, the cross and its colour balls, the skip paid at exactly
// its price (and refused one gem short), the ball received into a toy factory. The stored pair makes a
// repeated cross, and a refused preview restarts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Adjust/AdjustCaller.h"
#include "Data/InventoryMgr.h"
#include "Title/Start.h"
#include "ToyLab/ToyLab.h"
#include "ToyLab/ToyLabCrossColorballAni.h"
#include "ToyLab/ToyLabCrossPreviewPopup.h"
#include "ToyLab/ToyLabCrossPreviewTable.h"
#include "ToyLab/ToyLabCrossSkipConfirmPopup.h"
#include "ToyLab/ToyLabCrossTable.h"
#include "ToyLab/ToyLabCrossTableItem.h"
#include "ToyLab/ToyLabCrossUI.h"
#include "ToyLab/ToyLabMgr.h"
#include "Showcase/Showcase.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "Town/TownMapLayer.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "devserver/ScriptedReply.h"
#include "engine/platform/UserDefault.h"
#include "platform/sdk/attribution/AttributionRecorder.h"
#include "tests/ToyLab/ToyLabFixture.h"
#include "tests/support/CommFixture.h"
#include "tests/support/MapObjects.h"
#include "tests/support/MessageBoxButtons.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

using toylab_test::kLabId;
using toylab_test::kNow;
// These ids live beside the fixture's, and the two using-declarations above bring in just kLabId
// and kNow. An unqualified kFactoryId in this file is therefore 200010, not
// toylab_test::kFactoryId, which is 200003.
constexpr int64_t kShowcaseId = 200001;
constexpr int64_t kFactoryId = 200010;
// The digit in the name is the level SetUp gives the bear. Both bears are toy 11, so these ids are
// what tells them apart in the records sent.
constexpr int64_t kBear6 = 300010;
constexpr int64_t kBear7 = 300011;

// Builds its own scene on the fixture's login: the bears stand in a showcase, from where a cross
// takes them and emptyLab puts them back.
class ToyLabCrossServerThread : public toylab_test::ToyLabFixture {
protected:
    // Replaces ToyLabFixture::SetUp without calling it, so the login has to be made here first,
    // and the 15 gems and the edit bars of the base are absent. The tests that pay set the wallet
    // themselves.
    void SetUp() override {
        logInOnPackagedData();
        lab = dynamic_cast<ToyLab*>(place(9201, kLabId, 10));
        showcase = dynamic_cast<Showcase*>(place(1001, kShowcaseId, 14));
        place(2001, kFactoryId, 18);
        // place hands back null when the map takes no object, and dynamic_cast passes that null
        // on. Stopping here keeps the showcase from being used through a null pointer in the loop.
        ASSERT_TRUE(lab && showcase);
        for (const auto& [id, level] : {std::pair<int64_t, int>{kBear6, 6}, {kBear7, 7}}) {
            Toy* bear = ToyMgr::instance()->addToy(id, 11, 0, level, -1, 0, 0, 0, 0, 0, 0);
            ASSERT_NE(bear, nullptr);
            showcase->addToy(bear, false);
        }
    }

    // Hides the fixture's four-argument place. The row is fixed at 10, so the callers keep their
    // objects apart by column alone: 10, 14 and 18.
    MapObject* place(int objectId, int64_t clientActionId, int column) {
        MapObject* object = stage->getTownMapLayer()->addMapObject(DataMgr::instance()->getTbObject(objectId), 1);
        Json::Value record = testkit::placedAt(clientActionId, column, 10);
        // Written into the record before deserialize reads it, where the fixture's placeFactory
        // sets the slots on the finished object instead.
        record["slot_count"] = 5;
        if (object) object->deserialize(record);
        return object;
    }

    // Looked up by tag on each call and never kept, because the screen comes and goes during a
    // test. Null means it is closed, which the end of the skip waits for.
    ToyLabCrossUI* screen() const {
        return dynamic_cast<ToyLabCrossUI*>(stage->getChildByTag(StageTag::kToyLabCross));
    }

    // A real tap on the toy's cell in the list of that side.
    void tapToy(bool left, int64_t clientActionId) {
        ToyLabCrossTable* table = screen()->getTable(left);
        // The list is scrolled first, so that the row is in view when its item is fetched and the
        // tap meets its button.
        table->setCellPositionOnTop(table->rowOfToy(clientActionId));
        ToyLabCrossTableItem* item = table->getItemForIdx(table->rowOfToy(clientActionId));
        testkit::tap(CommonUtil::findNodeByNameRecursive(item, "btn_select"));
    }

    void tapNamed(engine::Node* root, const char* name) { testkit::tap(CommonUtil::findNodeByNameRecursive(root, name)); }

    // The pair chosen and crossed from a fresh screen; true once the screen shows the crossing state.
    bool cross(int64_t left, int64_t right) {
        lab->showCrossUI(false);
        if (!screen()) return false;
        tapToy(true, left);
        tapToy(false, right);
        // Posted actions add up over the whole test, so a second cross is recognised by one more
        // than before, not by the list being non-empty.
        const std::size_t crosses = postedActions("toy_composite").size();
        tapNamed(screen(), "btn_cross");
        // Both conditions are needed: a posted action says just that the request left, while the
        // crossing state comes with the server's answer.
        return tickUntil([this, crosses] {
            return postedActions("toy_composite").size() == crosses + 1 && lab->getState() == TOYLAB_STATE_CROSSING;
        });
    }

    // The lab empty and the bears back in the showcase, as after a receive; the screen closed.
    void emptyLab() {
        // An empty ToyCrossInfo followed by refresh leaves the lab without a cross. The bears must
        // also be taken out of the cross in the showcase, or the next cross could not choose them
        // again.
        lab->setCrossInfo(ToyCrossInfo());
        lab->refresh();
        for (int64_t id : {kBear6, kBear7}) showcase->setToyCross(ToyMgr::instance()->getToyFromClientActionId(id), false, kNow);
        // The screen may have closed already, hence the check. The step afterwards lets the
        // closing play before the next opening.
        if (screen()) screen()->onClose(nullptr);
        step(1);
    }

    // Counts the recorded events carrying the token of this event type. The count runs on through
    // a test, so callers compare it with an earlier reading unless they start from none.
    std::size_t adjustEvents(int type) const {
        return platform::attributionRecorder().eventsWithToken(AdjustCaller::instance()->gameEventToken(type)).size();
    }

    Showcase* showcase = nullptr;
};

// The stages depend on each other: the pair chosen first serves both preview and cross, the skip
// needs the crossing lab and the receive the finished one. Conditions a later stage relies on are
// therefore ASSERTs.
TEST_F(ToyLabCrossServerThread, OneCrossFromChoiceToTheBallInAToyFactory) {
    lab->showCrossUI(false);
    ToyLabCrossUI* crossing = screen();
    ASSERT_NE(crossing, nullptr);
    // The higher id goes to the left, so a mix-up of the sides would show in the ids sent and in
    // the stored pair.
    tapToy(true, kBear7);
    tapToy(false, kBear6);

    // The preview asks the server for the pair's results and pages the six of them.
    tapNamed(crossing, "btn_possibleCross");
    auto* preview = dynamic_cast<ToyLabCrossPreviewPopup*>(crossing->getChildByTag(ToyLabCrossUI::kPreviewPopupTag));
    ASSERT_NE(preview, nullptr);
    // The popup stands before its answer is in. Its last page becoming 1 is the sign that the
    // results have arrived and been paged.
    ASSERT_TRUE(tickUntil([preview] { return preview->getLastPage() == 1; }));
    const Json::Value pair = postedActions("toy_composite_combination_get").at(0)["data"]["list"][0];
    // The preview asks by kind of toy, so two bears give 11 twice. The cross further down names
    // the individual toys by client action id.
    EXPECT_EQ(SafeJson::getInt(pair, "toy_id1"), 11);
    EXPECT_EQ(SafeJson::getInt(pair, "toy_id2"), 11);
    EXPECT_EQ(ToyLabMgr::instance()->getPossibleCrossToyInfosSize(), 6);
    EXPECT_TRUE(preview->getTable()->isVisible());
    preview->onClose(nullptr);

    // The cross: the lab's record, then the colour balls behind the wait layer, then the crossing state.
    tapNamed(crossing, "btn_cross");
    ASSERT_TRUE(tickUntil([this] { return lab->getState() == TOYLAB_STATE_CROSSING; }));
    const Json::Value sent = postedActions("toy_composite").at(0)["data"]["list"][0];
    EXPECT_EQ(SafeJson::getInt64(sent, "client_action_id"), kLabId);
    EXPECT_EQ(SafeJson::getInt(sent, "object_id"), 9201);
    EXPECT_EQ(SafeJson::getInt64(sent, "toy_client_action_id1"), kBear7);
    EXPECT_EQ(SafeJson::getInt64(sent, "toy_client_action_id2"), kBear6);
    // The pair is kept as decimal text, one key for each side: 300011 is kBear7 on the left and
    // 300010 is kBear6 on the right.
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(ToyLabCrossUI::kRepeatLeftKey), "300011");
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(ToyLabCrossUI::kRepeatRightKey), "300010");
    EXPECT_EQ(adjustEvents(3), 1u);
    ToyLabCrossColorballAni* balls = testkit::lastChildOf<ToyLabCrossColorballAni>(crossing);
    ASSERT_NE(balls, nullptr);
    EXPECT_TRUE(testkit::shown(balls, "node_left_color_group_2"));  // the bear is red and blue
    EXPECT_TRUE(testkit::shown(balls, "node_right_color_group_2"));
    // Long enough for the colour balls to play out. They are hidden afterwards but remain a child
    // of the screen, so the pointer can still be read.
    stepSeconds(1.2);
    EXPECT_FALSE(balls->isVisible());
    EXPECT_STREQ(crossing->getAnimationManager()->getLastCompletedSequenceName().c_str(), "ing");

    // The skip at exactly its price; one gem short sends nothing and takes nothing.
    ASSERT_TRUE(testkit::shown(crossing, "btn_skip"));
    tapNamed(crossing, "btn_skip");
    ToyLabCrossSkipConfirmPopup* skip = testkit::lastChildOf<ToyLabCrossSkipConfirmPopup>(crossing);
    // Read from the popup instead of written down, since the price depends on the time the cross
    // has left. At least 1 is required so that one gem short is not a negative wallet.
    const int price = skip->getShownPrice();
    ASSERT_GE(price, 1);
    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, price - 1, 0);
    skip->onBuy(nullptr);
    // Flushing and ticking push out whatever might be queued. Without them an empty list could
    // just mean that the action was still waiting.
    Comm::instance()->flush();
    tick(3);
    EXPECT_TRUE(postedActions("toy_composite_complete_cost").empty());
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_GEM), price - 1);
    EXPECT_EQ(lab->getState(), TOYLAB_STATE_CROSSING);
    MsgBox* shortfall = testkit::lastChildOf<MsgBox>(stage);  // the gems missing are offered
    ASSERT_NE(shortfall, nullptr);
    testkit::tap(testkit::messageBoxButton(shortfall, 1));
    step(1);

    InventoryMgr::instance()->setCurrency(CURRENCY_GEM, price, 0);
    crossing = screen();
    ASSERT_NE(crossing, nullptr);
    tapNamed(crossing, "btn_skip");
    skip = testkit::lastChildOf<ToyLabCrossSkipConfirmPopup>(crossing);
    ASSERT_NE(skip, nullptr);
    // The wallet was filled with the first price, so the second popup must still ask the same. Had
    // it fallen meanwhile, gems would be left over and the zero below would fail.
    ASSERT_EQ(skip->getShownPrice(), price);
    skip->onBuy(nullptr);
    ASSERT_TRUE(tickUntil([this] { return !postedActions("toy_composite_complete_cost").empty(); }));
    EXPECT_EQ(SafeJson::getInt(postedActions("toy_composite_complete_cost")[0]["data"]["list"][0], "complete_gem"), price);
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_GEM), 0);
    // Finishing by the skip also closes the crossing screen, so the two are awaited together.
    ASSERT_TRUE(tickUntil([this] { return screen() == nullptr && lab->getState() == TOYLAB_STATE_FINISHED; }));

    // The finished lab sends its ball to the toy factory.
    lab->onIconTouch();
    // Two actions belong to the receive: one tells the server where the ball goes, the other
    // starts the toy in that factory.
    ASSERT_TRUE(tickUntil([this] {
        return !postedActions("toy_composite_receive_locate").empty() && !postedActions("tb_map_toy_make").empty();
    }));
    EXPECT_EQ(SafeJson::getInt64(postedActions("toy_composite_receive_locate")[0]["data"]["list"][0],
                                 "target_client_action_id"),
              kFactoryId);
    EXPECT_EQ(lab->getState(), TOYLAB_STATE_NONE);
    // A refused action restarts the client and takes the town stage away, as
    // ARefusedPreviewRestarts shows. The same stage at the end means no restart happened on the
    // way.
    EXPECT_EQ(StageTown::instance(), stage);
}

TEST_F(ToyLabCrossServerThread, TheSamePairOnTheSameSidesIsARepeatAndSwappedItIsNot) {
    engine::UserDefault::getInstance()->setStringForKey(ToyLabCrossUI::kRepeatLeftKey, "300011");
    engine::UserDefault::getInstance()->setStringForKey(ToyLabCrossUI::kRepeatRightKey, "300010");
    // Event 4 reports a repeat and event 3 any other pair. The stored pair is 300011 and 300010,
    // so the first two rows match it side by side, while the third has the same bears swapped and
    // counts as new.
    struct Case {
        int64_t left;
        int64_t right;
        int event;
    } const cases[] = {{kBear7, kBear6, 4}, {kBear7, kBear6, 4}, {kBear6, kBear7, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        const std::size_t before = adjustEvents(c.event);
        ASSERT_TRUE(cross(c.left, c.right));
        EXPECT_EQ(adjustEvents(c.event), before + 1);
        emptyLab();  // while the balls play: their wait layer goes with the screen
        EXPECT_FALSE(stage->isPacketLoadingVisible());
    }
    // The swapped cross overwrote the stored pair, so the left side is now kBear6.
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey(ToyLabCrossUI::kRepeatLeftKey), "300010");
}

TEST_F(ToyLabCrossServerThread, ARepeatOpeningChoosesTheLastPair) {
    ASSERT_TRUE(cross(kBear6, kBear7));
    // The bears have to be free again before the screen can choose them for the repeat.
    emptyLab();
    // With true the screen fills both sides from the stored pair, so no toy is tapped here.
    lab->showCrossUI(true);
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(screen()->getSelectToy(true)->getClientActionId(), kBear6);
    EXPECT_EQ(screen()->getSelectToy(false)->getClientActionId(), kBear7);
    EXPECT_TRUE(screen()->isRepeat());
}

TEST_F(ToyLabCrossServerThread, ARefusedPreviewRestarts) {
    server.scriptAction("toy_composite_combination_get", devserver::ScriptedReply::refusal("REFUSED"));
    lab->showCrossUI(false);
    ASSERT_NE(screen(), nullptr);
    tapToy(true, kBear7);
    tapToy(false, kBear6);
    tapNamed(screen(), "btn_possibleCross");
    ASSERT_TRUE(tickUntil([this] { return logged("ERRMSG CLIENT:toy_composite_combination_get failure."); }));
    EXPECT_TRUE(logged("ERRMSG SERVER:REFUSED"));
    // A refusal leaves no results behind for a later preview to show.
    EXPECT_EQ(ToyLabMgr::instance()->getPossibleCrossToyInfosSize(), 0);
    // The restart ends at the title with the town stage gone, so stage and lab must not be touched
    // after this wait.
    ASSERT_TRUE(tickUntil([] { return Start::g_start != nullptr && StageTown::instance() == nullptr; }));
}

// Logged out, or in a friend's town, a cross sends nothing, stores no pair and reports nothing.
TEST_F(ToyLabCrossServerThread, LoggedOutOrVisitingACrossSendsAndStoresNothing) {
    // Being at home means that the user id equals the login id, here 1001. A login id of 0 is
    // logged out, and a user id of 2002 is somebody else's town.
    struct Case {
        const char* name;
        long loginId;
        long userId;
    } const cases[] = {{"logged out", 0, 1001}, {"visiting", 1001, 2002}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lab->showCrossUI(false);
        ASSERT_NE(screen(), nullptr);
        tapToy(true, kBear7);
        tapToy(false, kBear6);
        // The ids change after both toys are chosen, so the complete pair is ready and the login
        // state alone holds the cross back.
        EnvMgr::instance()->setLoginId(c.loginId);
        EnvMgr::instance()->setUserId(c.userId);
        tapNamed(screen(), "btn_cross");
        tick(3);
        EXPECT_TRUE(postedActions("toy_composite").empty());
        // A key that was never stored reads as 0, which shows that the refused cross wrote
        // nothing.
        EXPECT_EQ(ToyLabCrossUI::readStoredToyId(ToyLabCrossUI::kRepeatLeftKey), 0);
        EXPECT_EQ(adjustEvents(3), 0u);
        EXPECT_FALSE(stage->isPacketLoadingVisible());
        // Put back before closing, so that the next case opens its screen and chooses its toys at
        // home.
        EnvMgr::instance()->setLoginId(1001);
        EnvMgr::instance()->setUserId(1001);
        screen()->onClose(nullptr);
        step(1);
    }
}

}  // namespace
