// A toy box's slot bought through the real client and the development server: the posted record of
// "tb_object_slot_extend", its answer handled; short of gems nothing is posted; a refused purchase ends at
// the title.
#include <gtest/gtest.h>

#include <string>

#include "Data/InventoryMgr.h"
#include "Title/Start.h"
#include "ToyBox/ToyBox.h"
#include "ToyBox/ToyBoxSlotExpandPopup.h"
#include "Town/TownMapLayer.h"
#include "UI/LayersAndTags.h"
#include "devserver/ScriptedReply.h"
#include "tests/support/CommFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/MapObjects.h"

namespace {

// Takes a slot purchase past the queue to the development server and back. SetUp() logs in and
// puts a box of four slots on the town map, with a price for slot 5 alone; buyWith() confirms the
// offer and flushes the queue. Posts and answers arrive over later ticks, so the tests wait with
// tickUntil() before they read the posted records or the log.
constexpr int kBoxObject = 14;
// The client action id of the placed box, not its object id, which is kBoxObject; the posted
// record carries both.
constexpr int64_t kBoxId = 300031;
constexpr int64_t kNow = 1700000000;

class ToyBoxSlotServerThread : public comm_test::CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        packagedContent();
        stage = logInAsDeveloper();
        EnvMgr::instance()->setUserId(EnvMgr::instance()->getLoginId());
        EnvMgr::instance()->setCurrentTime(kNow);
        DataMgr* data = DataMgr::instance();
        data->setTbObject(json(R"([{"object_id": 14, "object_type": "TOY_BOX", "object_resource_code": "test_box"}])"));
        data->setTbObjectSlotPrice(json(R"([
            {"object_id": 14, "slot_number": 5, "currency_type_id": 1, "currency_value": 100}])"));
        Json::Value factors;
        factors["USER_MAX_CURRENCY"] = 1000000;
        data->loadFactor(factors);
        // Registered under the resource code of the object row above. Layout and row both have to
        // be in place before addMapObject() builds the box.
        testkit::addMapObjectLayout("test_box", "toy_box", 2, 2);
        MapObject* object = stage->getTownMapLayer()->addMapObject(data->getTbObject(kBoxObject), 1);
        box = dynamic_cast<ToyBox*>(object);
        ASSERT_NE(box, nullptr);
        Json::Value record = testkit::placedAt(kBoxId, 10, 10);
        // Four slots make slot 5 the next one, the only slot with a price here.
        record["slot_count"] = 4;
        box->deserialize(record);
        ASSERT_EQ(box->getSlotCount(), 4);
    }

    // Confirmed with that many gems.
    void buyWith(int gems) {
        InventoryMgr::instance()->setCurrency(CURRENCY_GEM, gems, 0);
        ToyBoxSlotExpandPopup* popup = ToyBoxSlotExpandPopup::createByCCB();
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_NE(popup, nullptr);
        popup->setToyBox(box);
        stage->addChild(popup, ZLayer::kPopup);
        ASSERT_TRUE(popup->open());
        popup->onOk(nullptr);
        Comm::instance()->flush();
    }

    comm_test::CountingStage* stage = nullptr;
    ToyBox* box = nullptr;
};

TEST_F(ToyBoxSlotServerThread, AHundredGemsBuySlotFive) {
    buyWith(100);
    ASSERT_TRUE(tickUntil([this] { return !postedActions("tb_object_slot_extend").empty(); }));
    const Json::Value record = postedActions("tb_object_slot_extend")[0]["data"]["object_list"][0];
    EXPECT_EQ(SafeJson::getInt64(record, "client_action_id"), kBoxId);
    EXPECT_EQ(SafeJson::getInt(record, "object_id"), kBoxObject);
    EXPECT_EQ(SafeJson::getInt(record, "slot_number"), 5);
    // A lower bound, so a clock that has moved on from kNow still passes.
    EXPECT_GE(SafeJson::getInt64(record, "request_time"), kNow);
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_GEM), 0);
    EXPECT_EQ(box->getSlotCount(), 5);
    EXPECT_TRUE(tickUntil([this] { return logged("processTbObjectSlotExtend : "); }));
    // An accepted purchase leaves the player on the same stage, where a refused one ends at the
    // title.
    EXPECT_EQ(StageTown::instance(), stage);
}

TEST_F(ToyBoxSlotServerThread, NinetyNineGemsPostNothing) {
    buyWith(99);
    // Anything queued would go with the next post; a marker action shows the queue was sent.
    Comm::instance()->tbObjectSell(kBoxId + 1);
    Comm::instance()->flush();
    ASSERT_TRUE(tickUntil([this] { return !postedActions("tb_object_sell").empty(); }));
    // Means something only after the marker was posted; before that, an empty list could just be a
    // post still on its way.
    EXPECT_TRUE(postedActions("tb_object_slot_extend").empty());
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_GEM), 99);
    EXPECT_EQ(box->getSlotCount(), 4);
}

TEST_F(ToyBoxSlotServerThread, ARefusedPurchaseEndsAtTheTitle) {
    // Scripted before buyWith(), which already flushes the request.
    server.scriptAction("tb_object_slot_extend", devserver::ScriptedReply::refusal("REFUSED"));
    buyWith(100);
    ASSERT_TRUE(tickUntil([this] { return logged("ERRMSG CLIENT:TbObjectSlotExtend failure."); }));
    EXPECT_TRUE(logged("ERRMSG SERVER:REFUSED"));
    // Waits for both, as the title being up does not by itself show that the town is gone.
    ASSERT_TRUE(tickUntil([] { return Start::g_start != nullptr && StageTown::instance() == nullptr; }));
}

}  // namespace
