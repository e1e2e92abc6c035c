// The lucky-cross event popup over the town, read from its packaged layouts with the packaged base data:
// the cards it lists (never an ended event), their countdowns, the purchase of an event's ball and its
// answer, and the hint popup's colour rows and toy cards. The records it shows are its own copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Comm/Comm.h"
#include "Data/InventoryMgr.h"
#include "Event/EventMgr.h"
#include "Data/TbToy.h"
#include "Frame/STR.h"
#include "Shop/ShopPurchasePopup.h"
#include "ToyLab/ToyLabCrossEventHintPopup.h"
#include "ToyLab/ToyLabCrossEventPopup.h"
#include "ToyLab/ToyLabCrossEventTable.h"
#include "ToyLab/ToyLabCrossEventTableItem.h"
#include "ToyLab/ToyLabCrossEventTableView.h"
#include "ToyLab/ToyLabMgr.h"
#include "UI/LayersAndTags.h"
#include "UI/LayoutAnimated.h"
#include "Util/CommonUtil.h"
#include "Util/TimeUtil.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "engine/render/TextureCache.h"
#include "engine/core/Director.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"
#include "tests/ToyLab/ToyLabFixture.h"
#include "tests/support/NodeReads.h"

namespace toylab_test {
namespace {

constexpr int kStarBear = 29;  // its ball 503 needs level 5

// A colour event of the toy for the colours, ending `endsIn` seconds from now.
Json::Value colourEvent(int64_t id, int toyId, int64_t endsIn, const std::vector<std::string>& colours = {"RED"}) {
    Json::Value event(Json::objectValue);
    event["event_id"] = static_cast<Json::Int64>(id);
    event["event_toy_id"] = toyId;
    // Events are listed by start date, so the last digit of the id puts 801 one second before 802
    // and card indexes follow the ids. The start stays at least 91 seconds in the past.
    event["start_date"] = static_cast<Json::Int64>(kNow - 100 + id % 10);
    // A negative endsIn makes an event that has already ended.
    event["end_date"] = static_cast<Json::Int64>(kNow + endsIn);
    event["color_list"] = Json::Value(Json::arrayValue);
    for (const std::string& colour : colours) event["color_list"].append(colour);
    return event;
}

// Takes the ids and dates of a colour event and replaces its colour list with the two toys to
// cross.
Json::Value toyEvent(int64_t id, int toyId, int64_t endsIn, int toy1, int toy2) {
    Json::Value event = colourEvent(id, toyId, endsIn);
    event.removeMember("color_list");
    event["toy_id1"] = toy1;
    event["toy_id2"] = toy2;
    return event;
}

// Every popup goes on a real town stage with 1000 coins, so purchases and closing run the same way
// as in the game.
class ToyLabCrossEventPopupTest : public ToyLabFixture {
protected:
    void SetUp() override {
        ToyLabFixture::SetUp();
        InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 1000, 0);
        // Short texts of the test's own; the %s in the first two lets a test see which toy's name
        // the hint puts in.
        STR::setLangInfo(json(R"({"langinfo": [
            {"id": "LUCKY_CROSS_HINT_POPUP_TEXT_01", "name": "Cross for %s", "type": "UI"},
            {"id": "LUCKY_CROSS_HINT_POPUP_TEXT_02", "name": "Colours for %s", "type": "UI"},
            {"id": "TOYBALL_STORE_POPUP_TEXT_NO_SLOT", "name": "Stored.", "type": "UI"}]})"));
    }
    // Both arrays are present even when empty, and the whole set is replaced, so setEvents({})
    // leaves the manager without events.
    static void setEvents(const std::vector<Json::Value>& colours, const std::vector<Json::Value>& toys = {}) {
        Json::Value element(Json::objectValue);
        element["color"] = Json::Value(Json::arrayValue);
        element["toy"] = Json::Value(Json::arrayValue);
        for (const Json::Value& event : colours) element["color"].append(event);
        for (const Json::Value& event : toys) element["toy"].append(event);
        ToyLabMgr::instance()->setCrossEventInfo(element);
    }
    // As the HUD's event icon opens it.
    ToyLabCrossEventPopup* openPopup() {
        // Returns null if the layout cannot be built or the stage refuses the screen, so the tests
        // check the result before using it.
        ToyLabCrossEventPopup* popup = ToyLabCrossEventPopup::createByCCB();
        if (!popup || !stage->addScreen(popup, ZLayer::kPopup, StageTag::kToyLabCrossEvent)) return nullptr;
        popup->open();
        return popup;
    }
    static ToyLabCrossEventTable* table(ToyLabCrossEventPopup* popup) {
        return dynamic_cast<ToyLabCrossEventTable*>(CommonUtil::findNodeByNameRecursive(popup, "table"));
    }
    // Null when the table has no cell at that index. The cell is only a holder; the card is its
    // child under kCardTag. A cell can be rebuilt, so tests fetch the card again after the list
    // may have changed.
    static ToyLabCrossEventTableItem* card(ToyLabCrossEventPopup* popup, ssize_t index) {
        engine::TableViewCell* cell = table(popup)->getTableView()->cellAtIndex(index);
        return cell ? dynamic_cast<ToyLabCrossEventTableItem*>(cell->getChildByTag(ToyLabCrossEventTable::kCardTag))
                    : nullptr;
    }
    static std::string running(const LayoutAnimated* layer) {
        // With no manager or no running timeline the name is null, and building a string from null
        // is undefined, so it becomes an empty string.
        const char* name = layer->getAnimationManager() ? layer->getAnimationManager()->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
    static std::string text(engine::Node* root, const char* name) {
        auto* label = dynamic_cast<engine::Label*>(CommonUtil::findNodeByNameRecursive(root, name));
        // The marker tells a label that is missing apart from one that is there with no text.
        return label ? label->getString() : "<none>";
    }
    // The cache hands back one texture per file, so equal pointers mean the sprite shows that very
    // image. A hidden sprite does not count as showing it.
    static bool shows(engine::Node* root, const std::string& name, const std::string& file) {
        auto* sprite = dynamic_cast<engine::Sprite*>(CommonUtil::findNodeByNameRecursive(root, name));
        engine::Texture2D* image = engine::Director::getInstance()->getTextureCache()->addImage(file);
        return sprite && sprite->isVisible() && image && sprite->getTexture() == image;
    }
    static bool visible(engine::Node* root, const std::string& name) {
        engine::Node* node = CommonUtil::findNodeByNameRecursive(root, name);
        return node && node->isVisible();
    }
    // The actions of that name the server received, once every queued one went out.
    std::vector<Json::Value> queued(const std::string& name) {
        // The result holds every action of that name posted since the test began. A test that buys
        // more than once therefore takes the count beforehand and compares with it.
        Comm::instance()->flush();
        tickUntil([] { return Comm::getRequestQueueSize() == 0; });
        return postedActions(name);
    }
    static int coins() { return InventoryMgr::instance()->getCurrency(CURRENCY_COIN); }
};

TEST_F(ToyLabCrossEventPopupTest, TheNumberOfListedEventsPicksTheOpeningAndTheBoardAndEndedOnesAreNotListed) {
    struct Case {
        int running;
        const char* timeline;
        const char* frame;
    };
    // Zero to two cards share one opening and board, three have their own, and from four on the
    // largest board is used, with the fifth card simply making the row longer.
    for (const Case& c : {Case{0, "open_card_1,2", "board_1_2"}, Case{1, "open_card_1,2", "board_1_2"},
                          Case{2, "open_card_1,2", "board_1_2"}, Case{3, "open_card_3", "board_3"},
                          Case{4, "open", "board_4"}, Case{5, "open", "board_4"}}) {
        SCOPED_TRACE(c.running);
        std::vector<Json::Value> events;
        for (int i = 0; i < c.running; ++i) events.push_back(colourEvent(800 + i, kBear, 3600));
        // Always added on top of the running ones, so every round shows that the board is picked
        // by listed events: with two running, three are known but the two-card board opens.
        events.push_back(colourEvent(899, kBear, -1));  // ended a second ago
        setEvents(events);
        ToyLabCrossEventPopup* popup = openPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(running(popup), c.timeline);
        EXPECT_TRUE(visible(popup, c.frame));
        EXPECT_EQ(popup->getEvents().size(), static_cast<std::size_t>(c.running));
        EXPECT_EQ(table(popup)->numberOfCellsInTableView(nullptr), c.running);
        EXPECT_TRUE(EventMgr::instance()->isEnteredEvent(899)) << "seen, though not listed";
        // Entered marks stay from round to round, so each event's mark is really proven in the
        // first round that contains it.
        for (int i = 0; i < c.running; ++i) EXPECT_TRUE(EventMgr::instance()->isEnteredEvent(800 + i));
        EXPECT_FALSE(popup->open()) << "a second open is refused";
        // Each round opens its own popup under the same stage tag, so this one has to leave first.
        popup->close();
    }
}

TEST_F(ToyLabCrossEventPopupTest, CardsNarrowerThanTheTableSitCentredAndDoNotScroll) {
    setEvents({colourEvent(801, kBear, 3600), colourEvent(802, kBear, 3600)});
    ToyLabCrossEventPopup* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    ToyLabCrossEventTable* row = table(popup);
    // The card width is read from the table, so the cases below hold whatever size the layout
    // gives a card.
    const float cell = row->tableCellSizeForIndex(nullptr, 0).width;
    ASSERT_GT(cell, 0.f);
    struct Case {
        float width;
        bool locked;
        float x;
    };
    // With two cards and 100 to spare, half of the rest goes to each side, so the row starts at 50
    // and is locked. An exact fit leaves no offset and does not lock, and a table one card wide
    // starts at 0 and scrolls.
    for (const Case& c : {Case{2 * cell + 100.f, true, 50.f}, Case{2 * cell, false, 0.f}, Case{cell, false, 0.f}}) {
        SCOPED_TRACE(c.width);
        row->setContentSize(engine::Size(c.width, row->getContentSize().height));
        // The size was changed by hand, so the alignment has to be worked out again explicitly.
        row->adjustAlign();
        EXPECT_EQ(row->getTableView()->isTouchLocked(), c.locked);
        EXPECT_FLOAT_EQ(row->getTableView()->getPositionX(), c.x);
    }
}

TEST_F(ToyLabCrossEventPopupTest, ACardShowsThePriceOrTheLevelThatUnlocksTheBall) {
    // Two cards side by side: the bear's ball is open to the player, the star bear's ball is not
    // at the fixture's starting level.
    setEvents({colourEvent(801, kBear, 3600), colourEvent(802, kStarBear, 3600)});
    ToyLabCrossEventPopup* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    ToyLabCrossEventTableItem* bear = card(popup, 0);
    ToyLabCrossEventTableItem* star = card(popup, 1);
    ASSERT_NE(bear, nullptr);
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(running(bear), "normal");
    EXPECT_EQ(text(bear, "lbl_price"), "50");
    EXPECT_TRUE(shows(bear, "sp_price_icon", "common_icon_small_coin.png"));
    EXPECT_TRUE(shows(bear, "sp_card_bg", "toy_lab_lucky_cross_card_bg_rank_a.png"));
    EXPECT_TRUE(shows(bear, "sp_color_1", "mark_red_icon.png"));
    EXPECT_TRUE(shows(bear, "sp_color_2", "mark_blue_icon.png"));
    EXPECT_FALSE(visible(bear, "sp_color_3")) << "the bear has two colours";
    EXPECT_EQ(running(star), "lock");
    EXPECT_EQ(text(star, "tx_unlock_level"), "Lv.5");
    // Level 5 is exactly what the ball asks for, so the lock must open at the limit and not only
    // above it. The card is refreshed by hand to take up the new level.
    InventoryMgr::instance()->setUserStatus(json(R"({"user_id": 1001, "level": 5})"));
    star->refresh();
    EXPECT_EQ(running(star), "normal");
}

TEST_F(ToyLabCrossEventPopupTest, TheCountdownWidensItsBackgroundAndAnEndedEventLeavesTheList) {
    // The first event has one second left; the second only shows that the rest of the list
    // survives.
    setEvents({colourEvent(801, kBear, 1), colourEvent(802, kBear, 3600)});
    ToyLabCrossEventPopup* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    ToyLabCrossEventTableItem* first = card(popup, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(text(first, "lbl_event_time"), TimeUtil::toString(1));
    auto* background = dynamic_cast<engine::Scale9Sprite*>(CommonUtil::findNodeByNameRecursive(first, "sp_event_time_bg"));
    ASSERT_NE(background, nullptr);
    // The background follows the width of the countdown text but never shrinks below this minimum,
    // which a text as short as one second's would otherwise undercut.
    EXPECT_GE(background->getPreferredSize().width, ToyLabCrossEventTableItem::kMinTimeWidth);
    // The clock passes the first event's end by one second. Moving it alone changes nothing on
    // screen; the steps after it let the popup notice. The card held in first is not read again,
    // as the list is rebuilt.
    EnvMgr::instance()->setCurrentTime(kNow + 2);
    step(2, 1.f);
    ASSERT_EQ(popup->getEvents().size(), 1u);
    EXPECT_EQ(popup->getEvents()[0]->eventId, 802);
    EXPECT_EQ(table(popup)->numberOfCellsInTableView(nullptr), 1);
}

// An event answer while the popup and its hint are open replaces the manager's records only.
TEST_F(ToyLabCrossEventPopupTest, ANewEventAnswerUnderTheOpenPopupsReadsNoFreedRecord) {
    setEvents({colourEvent(801, kBear, 3600, {"RED", "BLUE"})});
    ToyLabCrossEventPopup* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    // The hint opens as a child of the popup, so it is found under the popup's own tag and not on
    // the stage.
    card(popup, 0)->onHint(nullptr);
    auto* hint = dynamic_cast<ToyLabCrossEventHintPopup*>(popup->getChildByTag(ToyLabCrossEventPopup::kHintTag));
    ASSERT_NE(hint, nullptr);
    // Empties the manager while both popups are open. Whatever they show from here on has to come
    // from records they hold themselves.
    setEvents({});
    step(2, 1.f);
    // Both refreshes read the event again, which is where a pointer into the manager's old records
    // would fail. Event 801 and its blue mark must still be there.
    hint->refresh();
    card(popup, 0)->refresh();
    EXPECT_EQ(card(popup, 0)->getInfo()->eventId, 801);
    EXPECT_TRUE(shows(hint, "sp_hint_color_2", "mark_blue_icon.png"));
}

// Through the development server: the ball lands where the purchase said, and the answer closes the popup.
TEST_F(ToyLabCrossEventPopupTest, BuyingABallQueuesItsActionFirstAndTakesThePriceShown) {
    ToyFactory* factory = placeFactory();
    ASSERT_NE(factory, nullptr);
    struct Case {
        const char* label;
        bool discount;
        bool factoryFree;
        const char* action;
        int price;
    };
    // The discount is 20 percent of 50, so 10 coins come off and 40 are paid. A discounted
    // purchase also goes out under a different action name.
    const Case cases[] = {
        {"listed price into the free factory", false, true, "item_make_cost", 50},
        {"no factory free: storage", false, false, "item_make_cost", 50},
        {"discounted", true, true, "item_discount_make_cost", 40},
    };
    setEvents({colourEvent(801, kBear, 3600)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Clears the message of the round before, so the text read at the end belongs to this
        // purchase.
        closeMessages();
        // Zero slots leave the factory on the map but with no room, which sends the ball to
        // storage.
        factory->setSlotCount(c.factoryFree ? 2 : 0);
        // The round without a discount loads an empty event list, so no discount can carry over
        // from another round.
        EventMgr::instance()->initInfo(json(c.discount ? R"({"eventinfo": {"ITEM_DISCOUNT": [
            {"event_id": 46, "device_type": ["android"], "start_time": 0, "end_time": 4102444800,
             "event_detail": [{"condition": {"item_id": 501, "item_discount": {"0": 20}}}]}]}})"
                                                       : R"({"eventinfo": {}})"));
        InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 1000, 0);
        // Counts are taken before the purchase because posted actions and stored balls add up over
        // the rounds.
        const std::size_t before = queued(c.action).size();
        const std::size_t made = postedActions("tb_map_toy_make").size();
        const int stored = InventoryMgr::instance()->getItemCount(kBearBall);
        ToyLabCrossEventPopup* popup = openPopup();
        ASSERT_NE(popup, nullptr);
        card(popup, 0)->onBuy(nullptr);
        // Buying on the card only opens a confirmation. Nothing is queued or paid until its own
        // buy button is pressed.
        ShopPurchasePopup* confirmation = testkit::lastChildOf<ShopPurchasePopup>(popup);
        ASSERT_NE(confirmation, nullptr);
        EXPECT_EQ(text(confirmation, "lbl_price"), std::to_string(c.price));
        confirmation->onBuy(nullptr);
        // Read before the queue is flushed, so the coins are seen to go when the action is queued
        // and not when the answer arrives.
        EXPECT_EQ(coins(), 1000 - c.price) << "taken once queued";
        const std::vector<Json::Value> purchases = queued(c.action);
        ASSERT_EQ(purchases.size(), before + 1);
        EXPECT_EQ(purchases.back()["data"]["item_list"][0]["item_id"].asInt(), kBearBall);
        // The purchase names its event only when the price came from one.
        EXPECT_EQ(purchases.back()["data"]["item_list"][0].isMember("event_id"), c.discount);
        // The popup closes on the server's answer and not on the press, so the test has to tick
        // until it is gone.
        ASSERT_TRUE(tickUntil([this] { return stage->getChildByTag(StageTag::kToyLabCrossEvent) == nullptr; }));
        // A free factory starts on the ball at once, with a second request that names the factory.
        // Otherwise the ball is counted in storage and the player is told so.
        if (c.factoryFree) {
            const std::vector<Json::Value> makes = queued("tb_map_toy_make");
            ASSERT_EQ(makes.size(), made + 1);
            EXPECT_EQ(makes.back()["data"]["map_toy_list"][0]["map_object_client_action_id"].asInt64(), kFactoryId);
        } else {
            EXPECT_EQ(InventoryMgr::instance()->getItemCount(kBearBall), stored + 1);
            EXPECT_EQ(messageShown(), "Stored.");
        }
        EXPECT_FALSE(logged("ERRMSG CLIENT:"));
    }
}

TEST_F(ToyLabCrossEventPopupTest, ALockedBallOrAPurchaseThatCannotBeQueuedTakesNothing) {
    setEvents({colourEvent(801, kStarBear, 3600)});
    ToyLabCrossEventPopup* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    // Calls the purchase directly, past the card and the confirmation, to show that the level is
    // checked here as well.
    popup->doToyballPurchase(DataMgr::instance()->getTbItem(kHighBall), 0);
    EXPECT_TRUE(queued("item_make_cost").empty());
    EXPECT_EQ(coins(), 1000);
    // Without a login id the action cannot be queued. The balance must stay at 1000, because the
    // price is taken only after queueing succeeds.
    EnvMgr::instance()->setLoginId(0);
    popup->doToyballPurchase(DataMgr::instance()->getTbItem(kBearBall), 0);
    EXPECT_TRUE(queued("item_make_cost").empty());
    EXPECT_EQ(coins(), 1000);
}

TEST_F(ToyLabCrossEventPopupTest, ThePurchaseAnswerPlacesTheBallAndClosesThePopup) {
    struct Case {
        const char* label;
        int64_t target;
        int stored;
        const char* message;
    };
    placeFactory();
    // The id 999 belongs to no factory on the map, so the ball goes to storage with a message.
    // With the real factory nothing is stored and no message appears.
    for (const Case& c : {Case{"the asking factory", kFactoryId, 0, ""}, Case{"a factory gone", 999, 1, "Stored."}}) {
        SCOPED_TRACE(c.label);
        closeMessages();
        setEvents({colourEvent(801, kBear, 3600)});
        ToyLabCrossEventPopup* popup = openPopup();
        ASSERT_NE(popup, nullptr);
        const int before = InventoryMgr::instance()->getItemCount(kBearBall);
        Json::Value data = json(R"({"result_list": [{"result": true, "item_id": 501}]})");
        // The attachment is an array whose first entry names the factory that asked. It comes back
        // with the answer, and that is how the ball finds its place.
        data["attachment"].append(Json::Value(Json::objectValue));
        data["attachment"][0]["attachClientActionId"] = static_cast<Json::Int64>(c.target);
        // The answer is handed over directly, so no server and no ticking are needed, and the
        // popup must be gone as soon as the call returns.
        Comm::instance()->processItemMakeCost(data);
        EXPECT_EQ(InventoryMgr::instance()->getItemCount(kBearBall) - before, c.stored);
        EXPECT_EQ(messageShown(), c.message);
        EXPECT_EQ(stage->getChildByTag(StageTag::kToyLabCrossEvent), nullptr);
    }
}

TEST_F(ToyLabCrossEventPopupTest, ARefusedPurchaseRestartsBeforePlacingAnything) {
    setEvents({colourEvent(801, kBear, 3600)});
    ASSERT_NE(openPopup(), nullptr);
    const int before = InventoryMgr::instance()->getItemCount(kBearBall);
    Json::Value data = json(R"({"result_list": [{"result": false, "message": "NO_COIN"}]})");
    // The logged error shows that the refusal was taken up, and the unchanged count that handling
    // stopped before a ball was placed.
    Comm::instance()->processItemMakeCost(data);
    EXPECT_TRUE(logged("ERRMSG CLIENT:processItemMakeCost failure."));
    EXPECT_EQ(InventoryMgr::instance()->getItemCount(kBearBall), before);
}

// The colours of a colour event: up to three in one row, two rows from four, at most six.
TEST_F(ToyLabCrossEventPopupTest, TheHintShowsTheColoursInOneOrTwoRows) {
    const std::vector<std::string> all = {"RED", "ORANGE", "YELLOW", "GREEN", "BLUE", "INDIGO", "VIOLET"};
    struct Case {
        int colours;
        std::vector<int> shownMarks;  // 1-based
    };
    // Marks 1 to 3 are the upper row and 4 to 6 the lower. Four colours split two and two, so mark
    // 3 stays empty and the lower row starts at 4; five split three and two. A seventh colour has
    // no mark and is left out.
    const Case cases[] = {{1, {1}}, {2, {1, 2}}, {3, {1, 2, 3}}, {4, {1, 2, 4, 5}},
                          {5, {1, 2, 3, 4, 5}}, {6, {1, 2, 3, 4, 5, 6}}, {7, {1, 2, 3, 4, 5, 6}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colours);
        setEvents({colourEvent(801, kBear, 3600, std::vector<std::string>(all.begin(), all.begin() + c.colours))});
        ToyLabCrossEventPopup* popup = openPopup();
        ASSERT_NE(popup, nullptr);
        card(popup, 0)->onHint(nullptr);
        auto* hint = dynamic_cast<ToyLabCrossEventHintPopup*>(popup->getChildByTag(ToyLabCrossEventPopup::kHintTag));
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(running(hint), "hint_attribute");
        // All six marks are checked each time, so one that stays visible without a colour fails as
        // well.
        for (int mark = 1; mark <= 6; ++mark) {
            const bool expected = std::find(c.shownMarks.begin(), c.shownMarks.end(), mark) != c.shownMarks.end();
            EXPECT_EQ(visible(hint, "sp_hint_color_" + std::to_string(mark)), expected) << mark;
        }
        EXPECT_TRUE(shows(hint, "sp_hint_color_1", "mark_red_icon.png"));
        EXPECT_EQ(text(hint, "lbl_info"), "Colours for " + DataMgr::instance()->getTbToy(kBear)->getName());
        popup->close();
    }
}

TEST_F(ToyLabCrossEventPopupTest, AColourOutsideTheSevenTakesNoPlaceInItsRow) {
    // The unknown colour sits between two known ones: blue must move up to the second mark instead
    // of leaving a gap.
    setEvents({colourEvent(801, kBear, 3600, {"RED", "PINK", "BLUE"})});
    ToyLabCrossEventPopup* popup = openPopup();
    ASSERT_NE(popup, nullptr);
    card(popup, 0)->onHint(nullptr);
    auto* hint = dynamic_cast<ToyLabCrossEventHintPopup*>(popup->getChildByTag(ToyLabCrossEventPopup::kHintTag));
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(shows(hint, "sp_hint_color_1", "mark_red_icon.png"));
    EXPECT_TRUE(shows(hint, "sp_hint_color_2", "mark_blue_icon.png"));
    EXPECT_FALSE(visible(hint, "sp_hint_color_3"));
    engine::Node* left = CommonUtil::findNodeByNameRecursive(hint, "sp_hint_color_1");
    engine::Node* right = CommonUtil::findNodeByNameRecursive(hint, "sp_hint_color_2");
    // Opposite positions around zero mean that the row was laid out for two marks, not for three
    // with one hidden.
    EXPECT_FLOAT_EQ(left->getPositionX(), -right->getPositionX()) << "the two marks are centred";
}

TEST_F(ToyLabCrossEventPopupTest, AToyEventsHintShowsBothToysAndTheGoToLabButtonUnlessTheCrossingScreenIsOpen) {
    // Both materials are the same toy, so each of the two cards must show the bear, while the text
    // names the toy the cross is for.
    setEvents({}, {toyEvent(802, kStarBear, 3600, kBear, kBear)});
    // The round without the crossing screen has to come first, because the screen added in the
    // second stays on the stage.
    for (bool crossing : {false, true}) {
        SCOPED_TRACE(crossing);
        if (crossing) {
            // A plain modal layer is enough here: what counts is that something is open under the
            // crossing screen's tag.
            UILayerModal* screen = UILayerModal::create();
            stage->addScreen(screen, ZLayer::kPopup, StageTag::kToyLabCross);
            screen->open();
        }
        ToyLabCrossEventPopup* popup = openPopup();
        ASSERT_NE(popup, nullptr);
        card(popup, 0)->onHint(nullptr);
        auto* hint = dynamic_cast<ToyLabCrossEventHintPopup*>(popup->getChildByTag(ToyLabCrossEventPopup::kHintTag));
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(running(hint), "hint_toy");
        const std::string bear = DataMgr::instance()->getTbToy(kBear)->getName();
        EXPECT_EQ(text(hint, "lbl_name_1"), bear);
        EXPECT_EQ(text(hint, "lbl_name_2"), bear);
        EXPECT_EQ(text(hint, "lbl_info"), "Cross for " + DataMgr::instance()->getTbToy(kStarBear)->getName());
        EXPECT_EQ(visible(hint, "node_toylab_move"), !crossing);
        engine::Node* panel = CommonUtil::findNodeByNameRecursive(hint, "node_popup");
        // Read from a second hint that is never opened, so it gives the position in the layout
        // before any shift.
        const float layoutY = CommonUtil::findNodeByNameRecursive(ToyLabCrossEventHintPopup::createByCCB(), "node_popup")
                                  ->getPositionY();
        // Without the button the panel moves by 19 from its layout position; with it the panel
        // stays where the layout puts it.
        EXPECT_FLOAT_EQ(panel->getPositionY(), crossing ? layoutY - 19.f : layoutY);
        popup->close();
    }
}

}  // namespace
}  // namespace toylab_test
