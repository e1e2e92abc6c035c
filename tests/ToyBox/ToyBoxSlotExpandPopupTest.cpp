// The offer of a toy box's next slot: its price and the sequence of its currency, a purchase applied at once
// (paid, one slot more, the request queued, the screen refreshed, the analytics with the highest priced
// slot), the shortage prompt, cancel, and the purchases it refuses.
#include <gtest/gtest.h>

#include <string>

#include "Comm/CommMapObject.h"
#include "Frame/SafeJson.h"
#include "ToyBox/ToyBoxSlotExpandPopup.h"
#include "engine/label/Label.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "tests/ToyBox/ToyBoxFixture.h"
#include "tests/support/NodeReads.h"

namespace toy_box_test {
namespace {

// Follows a slot purchase as far as the queue of requests. The tests open the offer on a box of
// the town map and press ok or cancel, then read the places a purchase touches: the gems, the
// box's slot count, the queue, the toy box screen and the analytics recorder. Refused and
// cancelled offers are held against the same gems, slots and queue, so a partly applied purchase
// would show.
class ToyBoxSlotExpandPopupTest : public ToyBoxFixture {
protected:
    // The box is set before open(), which returns false without one. That result is dropped here,
    // so a box with no next price still gives back a popup whose ok can be pressed.
    ToyBoxSlotExpandPopup* offer(ToyBox* target) {
        ToyBoxSlotExpandPopup* popup = ToyBoxSlotExpandPopup::createByCCB();
        if (!popup) return nullptr;
        popup->setToyBox(target);
        stage->addChild(popup, ZLayer::kPopup);
        popup->open();
        return popup;
    }
    // Unlike the fixture's timelineOf(), this has no fallback to the last completed sequence, so
    // it has to be read while the sequence still runs.
    static std::string timelineOfPopup(ToyBoxSlotExpandPopup* popup) {
        engine::AnimationManager* manager = popup->getAnimationManager();
        const char* running = manager ? manager->getRunningSequenceName() : nullptr;
        return running ? running : "";
    }
    // Compared with a count taken before the press, so requests queued earlier do not matter.
    std::size_t sent() const { return queued(CommMapObject::kTbObjectSlotExtend).size(); }
};

TEST_F(ToyBoxSlotExpandPopupTest, TheOfferShowsThePriceAndPlaysItsCurrency) {
    struct Case {
        const char* name;
        int slots;
        const char* price;
        const char* text;
        const char* timeline;
    };
    // The offer is for the slot after those owned: 4 slots use the price row of slot 5, 7 slots
    // that of slot 8, the one row in coins. The price label groups its thousands and the sentence
    // does not.
    const Case cases[] = {{"slot 5 for 100 gems", 4, "100", "Add one more slot for 100?", "gem+noti tx"},
                          {"slot 8 for 3,000 coins", 7, "3,000", "Add one more slot for 3000?", "coin"}};
    long id = 600;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToyBoxSlotExpandPopup* popup = offer(box(c.slots, ++id));
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->isOpen());
        EXPECT_EQ(testkit::labelText(popup, "price"), c.price);
        EXPECT_EQ(testkit::labelText(popup, "text"), c.text);
        EXPECT_EQ(timelineOfPopup(popup), c.timeline);
        popup->onCancel(nullptr);
    }
    // Built by hand, because offer() always sets a box and drops the result checked here.
    ToyBoxSlotExpandPopup* none = ToyBoxSlotExpandPopup::createByCCB();
    ASSERT_NE(none, nullptr);
    stage->addChild(none, ZLayer::kPopup);
    EXPECT_FALSE(none->open()) << "no box";
}

TEST_F(ToyBoxSlotExpandPopupTest, ABoughtSlotIsPaidQueuedCountedAndArrivesOnTheOpenScreen) {
    // Exactly the price of slot 5: having just enough must be enough, and 0 left means it was paid
    // in full.
    setGems(100);
    ToyBox* target = box(4, 601);
    fill(target, {kToyS});
    ToyBoxUI* screen = openShown(target);
    ASSERT_NE(screen, nullptr);
    // Cleared once the screen is open, so the event counts below cover just the offer and its
    // purchase.
    platform::analyticsRecorder().reset();
    ToyBoxSlotExpandPopup* popup = offer(target);
    ASSERT_NE(popup, nullptr);
    const std::size_t before = sent();

    popup->onOk(nullptr);
    EXPECT_EQ(gems(), 0);
    EXPECT_EQ(target->getSlotCount(), 5);
    ASSERT_EQ(sent(), before + 1);
    const Json::Value record = queued(CommMapObject::kTbObjectSlotExtend).back()["data"]["object_list"][0];
    EXPECT_EQ(SafeJson::getInt64(record, "client_action_id"), 601);
    EXPECT_EQ(SafeJson::getInt(record, "object_id"), kBoxId);
    EXPECT_EQ(SafeJson::getInt(record, "slot_number"), 5);
    EXPECT_EQ(SafeJson::getInt64(record, "request_time"), EnvMgr::instance()->getCurrentTime());
    EXPECT_EQ(popup->getParent(), nullptr) << "closed";

    // No frame is stepped after onOk(), so the screen has to be refreshed within that call.
    // Positions count from 0: position 4 is the bought slot 5, and position 5 now offers slot 6.
    EXPECT_EQ(testkit::labelText(screen, "lbl_total_count"), "5");
    EXPECT_EQ(kindOf(slotOf(screen, 4)), Slot::EMPTY);
    EXPECT_EQ(timelineOf(slotOf(screen, 4)), "open_toy_expand");
    EXPECT_EQ(kindOf(slotOf(screen, 5)), Slot::BUY);

    const std::vector<Json::Value> expand = platform::analyticsRecorder().eventsNamed("te_build_slot_upgrade");
    ASSERT_EQ(expand.size(), 1u);
    EXPECT_EQ(SafeJson::getInt(expand[0]["properties"], "slot_index"), 5);
    // The highest slot number with a price, neither the number of rows (six) nor the box's new
    // count (5).
    EXPECT_EQ(SafeJson::getInt(expand[0]["properties"], "max_slots"), 10) << "rows for slots 5 to 10";
    EXPECT_EQ(SafeJson::getInt(expand[0]["properties"], "currency_amount"), 100);
    EXPECT_EQ(platform::analyticsRecorder().eventsNamed("resource_cost").size(), 1u);
}

TEST_F(ToyBoxSlotExpandPopupTest, ShortOfThePriceThePromptOpensAndNothingChanges) {
    // One gem below the price of 100, which gives the 1 in the prompt.
    setGems(99);
    ToyBox* target = box(4, 602);
    ToyBoxSlotExpandPopup* popup = offer(target);
    ASSERT_NE(popup, nullptr);
    const std::size_t before = sent();
    popup->onOk(nullptr);
    MsgBox* prompt = messageBox();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->getMessage(), "You need 1 more gems. Buy gems?");
    EXPECT_EQ(popup->getParent(), nullptr) << "closed";
    EXPECT_EQ(gems(), 99);
    EXPECT_EQ(target->getSlotCount(), 4);
    EXPECT_EQ(sent(), before);
}

TEST_F(ToyBoxSlotExpandPopupTest, CancelAndAnOfferWithoutAPriceChangeNothing) {
    // Above the dearest gem price of the table, 200, so no refusal below can come from a shortage.
    setGems(500);
    struct Case {
        const char* name;
        int objectId;
        int slots;
        bool cancel;
    };
    // The second box kind has no price rows, and 10 slots of the first ask for slot 11, one past
    // its last row.
    const Case cases[] = {{"cancel", kBoxId, 4, true},
                          {"no price for slot 3", kUnpricedBoxId, 2, false},
                          {"past the last priced slot", kBoxId, 10, false}};
    long id = 610;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToyBox* target = box(c.slots, ++id, c.objectId);
        ToyBoxSlotExpandPopup* popup = offer(target);
        ASSERT_NE(popup, nullptr);
        const std::size_t before = sent();
        if (c.cancel) popup->onCancel(nullptr);
        else popup->onOk(nullptr);
        EXPECT_EQ(popup->getParent(), nullptr) << "closed";
        EXPECT_EQ(gems(), 500);
        EXPECT_EQ(target->getSlotCount(), c.slots);
        EXPECT_EQ(sent(), before);
    }
}

TEST_F(ToyBoxSlotExpandPopupTest, BuyingTheLastPricedSlotTakesTheSlotToBuyOffTheTable) {
    setGems(500);
    // Nine slots make slot 10 the next, the last one with a price. With no slot 11 to offer,
    // position 9 turns from BUY to EMPTY and no new BUY follows it.
    ToyBox* target = box(9, 620);
    ToyBoxUI* screen = openShown(target);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(kindOf(slotOf(screen, 9)), Slot::BUY);
    ToyBoxSlotExpandPopup* popup = offer(target);
    ASSERT_NE(popup, nullptr);
    popup->onOk(nullptr);
    EXPECT_EQ(target->getSlotCount(), 10);
    EXPECT_EQ(kindOf(slotOf(screen, 9)), Slot::EMPTY);
    EXPECT_EQ(kindOf(slotOf(screen, 10)), Slot::HIDDEN);
    EXPECT_FALSE(screen->getTableLayer()->isPurchasableSlot());
}

}  // namespace
}  // namespace toy_box_test
