// The energy answers through the real dispatcher and the development server: the energy state with the
// money HUD's countdown, and energy purchases, accepted, refused or without their shop entry.
#include <gtest/gtest.h>

#include <string>

#include "Data/TbFactor.h"
#include "Data/TbSocialRecords.h"
#include "Hud/StageTownMoneyHud.h"
#include "UI/MsgBox.h"
#include "Util/make_string.h"
#include "engine/label/Label.h"
#include "engine/platform/FileUtils.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "tests/support/CommFixture.h"
#include "tests/support/NodeReads.h"

namespace {

// In seconds; a full interval reads "05:00" in the countdown.
constexpr int64_t kInterval = 300;
constexpr int64_t kLoginTime = 1700000000;  // the login fixture's server time

// Logs in and builds the real money HUD, because the countdown under test is the text of its
// label.
class CommEnergyTest : public comm_test::CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        // Has to come before initUI(), which loads the HUD from its layout files.
        engine::FileUtils::getInstance()->addSearchPath("ccbi/");
        DataMgr::instance()->getTbFactor()->energyChargingInterval = kInterval;
        DataMgr::instance()->getTbFactor()->maxCurrency = 2000000000;
        stage = logInAsDeveloper();
        TutorialMgr::instance()->setOpeningCompleted(true);
        // The player's own town, as its home answer would make it: a visited town's HUD asks for its owner.
        EnvMgr::instance()->setUserId(EnvMgr::instance()->getLoginId());
        stage->initUI();
        // The home HUD asks for the lucky-cross events; their answer takes a tick of its own.
        ASSERT_TRUE(handleUntil([this] { return logged("processToyCompositeEventGet : "); }));
    }

    // A missing label gives a text that no countdown equals, so the comparison fails readably and
    // nothing is dereferenced.
    std::string countdown() const {
        auto* label = dynamic_cast<engine::Label*>(stage->getMoneyHud()->getHeldMember("lbl_energy_time"));
        return label ? label->getString() : "<none>";
    }
    static int energy() { return InventoryMgr::instance()->getCurrency(CURRENCY_ENERGY); }
    // The box on top of the stage, or null.
    const MsgBox* messageBox() const { return testkit::firstChildOf<MsgBox>(stage); }
    // Counts actions and not requests, since one posted body can carry several. The comparison
    // adds 1 for a match and 0 otherwise.
    int postedEnergyRequests() const {
        int count = 0;
        for (const Json::Value& body : bodiesTo("/api/actions")) {
            for (const Json::Value& posted : body["actions"]) count += posted["name"].asString() == "tb_energy_get";
        }
        return count;
    }

    comm_test::CountingStage* stage = nullptr;
};

TEST_F(CommEnergyTest, TheServersEnergyStartsTheCountdownAndThePointArrivesOnTime) {
    ASSERT_NE(stage->getMoneyHud(), nullptr);
    Comm::instance()->tbEnergyGet();
    answerAndTick();
    EXPECT_EQ(energy(), 12);
    EXPECT_EQ(InventoryMgr::instance()->getMaxEnergy(), 20);
    // The charge began 280 s before the login's time, so the next point is due at 1700000020, 20 s
    // after it.
    const int64_t due = 1699999720 + kInterval;
    EXPECT_EQ(InventoryMgr::instance()->getEnergyChargingTime(), due);
    // Computed from the present clock because waiting for the answer may have moved it. With 20 s
    // left the label would read "00:20".
    const int64_t left = due - EnvMgr::instance()->getCurrentTime();
    ASSERT_GT(left, 0) << "a point due soon after the login's time";
    EXPECT_EQ(countdown(), make_string::format("%02d:%02d", static_cast<int>(left / 60), static_cast<int>(left % 60)));

    EnvMgr::instance()->setCurrentTime(due);
    // A step of zero length runs the update without moving the clock past the due time.
    step(1, 0.f);
    EXPECT_EQ(energy(), 13);
    // The point is granted and the next charge begins in the same step, with the whole 300 s
    // ahead.
    EXPECT_EQ(countdown(), "05:00");
}

TEST_F(CommEnergyTest, AChargeStartOfZeroMeansNoChargeRunning) {
    struct Case {
        int64_t start;
        int64_t stored;
    };
    // A start of 0 is stored as 0 and not as 0 + 300. A real start is stored as the time when the
    // point is due, here 1700000300, even with the energy full.
    for (const Case& c : {Case{0, 0}, Case{kLoginTime, kLoginTime + kInterval}}) {
        SCOPED_TRACE(c.start);
        Json::Value element(Json::objectValue);
        element["result"] = true;
        element["energy"] = 20;
        element["max_energy"] = 20;
        element["energy_charge_start_time"] = static_cast<Json::Int64>(c.start);
        Json::Value data(Json::objectValue);
        data["result_list"].append(element);
        server.scriptAction("tb_energy_get", devserver::ScriptedReply::answer(data));
        Comm::instance()->tbEnergyGet();
        answerAndTick();
        EXPECT_EQ(InventoryMgr::instance()->getEnergyChargingTime(), c.stored);
    }
}

TEST_F(CommEnergyTest, AnEnergyUnderZeroIsLoggedAndKeepsTheStoredEnergy) {
    // A value the server does not send, so keeping it can be told from taking over the answer.
    InventoryMgr::instance()->setCurrency(CURRENCY_ENERGY, 7, 0);
    server.scriptAction("tb_energy_get", devserver::ScriptedReply::answer(json(R"({"result_list": [
        {"result": true, "energy": -4, "max_energy": 20, "energy_charge_start_time": 0}]})")));
    Comm::instance()->tbEnergyGet();
    answerAndTick();
    step(2);
    EXPECT_EQ(energy(), 7);
    EXPECT_TRUE(logged("setCurrency: -4 and 0 of currency 3 are under zero; the wallet is kept."));
    EXPECT_FALSE(logged("Currency is under zero."));
}

// The rows share one stage, wallet, log and recorder, so each pass resets or measures them first
// and removes its message box at the end.
TEST_F(CommEnergyTest, EveryPurchaseAnswerTakesTheWaitLayerAwayAndOnlyAKnownAcceptedOneSpends) {
    // Only shop 5 exists, at 30 gems. The purchase of shop 9 is accepted by the server but has no
    // price here.
    Json::Value offers;
    ASSERT_TRUE(SafeJson::parse(R"([{"shop_id": 5, "shop_type": "GCEST_FILL", "max_purchased_count": 3,
        "is_visible": true, "price": {"type": "CURRENCY", "id": 1, "value": 30}}])", offers));
    DataMgr::instance()->setEnergyShopInfos(offers);
    struct Case {
        const char* name;
        bool accepted;
        int shopId;
        int gemsAfter;
        bool boxShown;
        int energyRequests;
    };
    // Accepted: 100 - 30 = 70 gems, a box and a new energy request. Refused: nothing of these.
    // Without its entry: the energy is asked for again, but no gems go and no box appears.
    const Case cases[] = {
        {"accepted", true, 5, 70, true, 1},
        {"refused", false, 5, 100, false, 0},
        {"without its shop entry", true, 9, 100, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InventoryMgr::instance()->setCurrency(CURRENCY_GEM, 100, 0);
        // Starts at 0, so the 12 awaited below can only come from the energy answer of this pass.
        InventoryMgr::instance()->setCurrency(CURRENCY_ENERGY, 0, 0);
        engine::engineLog().clear();
        // Requests and analytics events pile up over the rows, so the checks below compare
        // differences with these counts.
        const int requestsBefore = postedEnergyRequests();
        const std::size_t costsBefore = platform::analyticsRecorder().eventsNamed("resource_cost").size();
        if (c.accepted) {
            Json::Value data;
            ASSERT_TRUE(SafeJson::parse(
                R"({"result_list": [{"result": true, "shop_id": )" + std::to_string(c.shopId) + R"(, "purchased_count": 2}]})",
                data));
            server.scriptAction("tb_energy_shop_buy_cost", devserver::ScriptedReply::answer(data));
        } else {
            server.scriptAction("tb_energy_shop_buy_cost", devserver::ScriptedReply::refusal("no gems"));
        }
        // The purchase is sent through Comm directly, so the layer that its answer must remove is
        // put up by hand.
        stage->showPacketLoading(false, true);
        ASSERT_TRUE(stage->isPacketLoadingVisible());
        Comm::instance()->tbEnergyShopBuyCost(c.shopId);
        answerAndTick();
        EXPECT_FALSE(stage->isPacketLoadingVisible());
        EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_GEM), c.gemsAfter);
        const MsgBox* box = messageBox();
        EXPECT_EQ(box != nullptr, c.boxShown);
        if (box) {
            EXPECT_EQ(box->getMessage(), STR::getUIText("SHOP_BUY_COMPLETE"));
        }
        const auto costs = platform::analyticsRecorder().eventsNamed("resource_cost");
        ASSERT_EQ(costs.size() - costsBefore, c.boxShown ? 1u : 0u);
        if (c.boxShown) {
            // The last event belongs to this pass, as the count has just shown. It reports the
            // price of 30 and the 70 gems left.
            const Json::Value& spent = costs.back()["properties"]["resource_info"][0];
            EXPECT_EQ(spent["change_num"].asInt(), 30);
            EXPECT_EQ(spent["after_num"].asInt(), 70);
        }
        EXPECT_EQ(comm_test::CountingStage::s_loggedInAll, 1) << "nothing restarts";
        EXPECT_EQ(loggedCount("processTbEnergyShopBuyCost failure!"), c.accepted ? 0 : 1);
        // The fixture's energy answer arrives for each energy request.
        if (c.energyRequests > 0) {
            EXPECT_TRUE(tickUntil([] { return energy() == 12; }));
        }
        EXPECT_EQ(postedEnergyRequests() - requestsBefore, c.energyRequests);
        // Left on the stage, the box would be found by messageBox() in the next pass and taken for
        // its own.
        if (const MsgBox* shown = messageBox()) const_cast<MsgBox*>(shown)->removeFromParent();
    }
    // Taken from the accepted answer. The offer came without a purchased count, and the later rows
    // must not change it.
    EXPECT_EQ(DataMgr::instance()->getEnergyShopInfoById(5)->purchasedCount, 2);
}

}  // namespace
