// The toy-ball exchanger through real taps, on the packaged layouts and base data: the offer row and its
// cards, the exchange popup's requirements, an exchange answered by the development server (and its
// refusal's restart), the completion popup, the colour filter and the jump to the block combine screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/BlockExchangeInfo.h"
#include "Data/TbToy.h"
#include "Exchanger/BlockExchangerInfoPopup.h"
#include "Exchanger/BlockExchangerUI.h"
#include "Exchanger/ExchangerCompletePopup.h"
#include "Exchanger/ExchangerDataManager.h"
#include "Exchanger/ExchangerTable.h"
#include "Exchanger/ExchangerTableView.h"
#include "Exchanger/ToyExchangerTableItem.h"
#include "Exchanger/ToyExchangerUI.h"
#include "Exchanger/ToyballExchangerControl.h"
#include "Exchanger/ToyballExchangerPopup.h"
#include "Hud/StageTownMoneyHud.h"
#include "Title/Start.h"
#include "Toy/Toy.h"
#include "UI/CommonToyballAttributePopup.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "devserver/ScriptedReply.h"
#include "engine/core/Director.h"
#include "engine/extensions/TableViewCell.h"
#include "tests/support/CommFixture.h"
#include "tests/support/MessageBoxButtons.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace comm_test {
namespace {

using testkit::labelText;
using testkit::shown;

// These ids have to match the packaged base data. Tests that replace the offer table reuse them,
// so the items and toys behind them stay real even where the offers do not.
constexpr int kBear = 501;      // the offer of 702 x1 and 711 x5; its toy is a bear
constexpr int kNoToy = 601;     // an offer of 701 x2 whose item opens no toy
constexpr int kSmallRed = 701;  // the smallest red block, which no combine makes
constexpr int kRed2 = 702;
constexpr int kTinyBlue = 711;

// Drives the real screens by taps on a logged-in stage. Inventory counts are set on the client
// alone, while an exchange is answered from the development server's own home, so a count after an
// answer is the server's figure and not the client's sum.
class ToyExchangerTest : public CommFixture {
protected:
    void SetUp() override {
        CommFixture::SetUp();
        // Kept as a member because offerBalls builds longer item and toy tables from it.
        baseInfo = packagedContent();
        DataMgr* data = DataMgr::instance();
        data->setTbItem(baseInfo["tb_base_item"]);
        data->setTbToy(baseInfo["toy_list"]);
        Singleton<ExchangerDataManager>::construct<ExchangerDataManager>();
        data->setBlockAssemblyInfo(baseInfo["tb_block_assembly_list"]);
        data->setBlockExchangeInfo(baseInfo["tb_block_exchange_list"]);
        stage = logInAsDeveloper();
    }
    void TearDown() override {
        // The exchanger goes before the base fixture, in the reverse of the order in SetUp.
        Singleton<ExchangerDataManager>::destruct();
        CommFixture::TearDown();
    }
    // Changes the client's inventory only; the development server is not told.
    static void hold(int itemId, int count) { InventoryMgr::instance()->setItemCount(itemId, count, 0); }
    static int held(int itemId) { return InventoryMgr::instance()->getItemCount(itemId); }

    // Opened as the centre menu opens it; the cards have landed.
    ToyExchangerUI* openScreen() {
        ToyExchangerUI* screen = ToyExchangerUI::createByCCB();
        // The screen is put on the stage before it is opened, and null is returned if it could not
        // be made or added, so callers check for null first.
        if (!screen || !stage->addScreen(screen, ZLayer::kShopScreen, StageTag::kToyExchanger)) return nullptr;
        screen->open();
        // The row refuses drags until its cards have landed, and one second of frames covers that.
        stepSeconds(1.0);
        return screen;
    }
    // The table is looked up by its name in the layout, so a renamed layer would make this come
    // back null.
    static ExchangerTable* tableOf(ToyExchangerUI* screen) {
        return CommonUtil::getChildByName<ExchangerTable>(screen, "table_layer");
    }
    // The card that shows the offer of that item, in the row's cells in use.
    static ToyExchangerTableItem* cardOf(ToyExchangerUI* screen, int itemId) {
        ExchangerTable* table = tableOf(screen);
        if (!table || !table->getTableView()) return nullptr;
        // Only cells in use are searched, so a card scrolled out of the row is not found. With two
        // offers for one item, the first one met wins.
        for (engine::TableViewCell* cell : table->getTableView()->getUsedCell()) {
            // A cell without a card gives a null pointer here, which the test below passes over.
            auto* card = dynamic_cast<ToyExchangerTableItem*>(cell->getChildByTag(ExchangerTable::kItemTag));
            if (card && card->getExchangeInfo() && card->getExchangeInfo()->itemId == itemId) return card;
        }
        return nullptr;
    }
    // A tap through the dispatcher, then the frames of an elastic button's bounce before it acts.
    void press(engine::Node* button) {
        // The button acts only after its bounce, so a check made straight after the tap would come
        // too early. Half a second of frames lets the action run.
        testkit::tap(button);
        stepSeconds(0.5);
    }
    void press(engine::Node* root, const char* name) { press(CommonUtil::getChildByName<engine::Node>(root, name)); }
    ToyballExchangerPopup* openPopupFromCard(ToyExchangerUI* screen, int itemId) {
        ToyExchangerTableItem* card = cardOf(screen, itemId);
        if (!card) return nullptr;
        // A card shows one of two buttons, depending on whether its offer can be paid. Either one
        // opens the popup, so the visible one is tapped.
        const char* face = shown(card, "btn_exchange") ? "btn_exchange" : "btn_not_exchange";
        press(card, face);
        // Null when no popup opened, as when the item has no card in the row.
        return testkit::firstChildOf<ToyballExchangerPopup>(screen);
    }
    static bool atTitle() {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        // The running scene may be missing for a moment while scenes change, so null counts as not
        // at the title.
        return running && testkit::firstChildOf<Start>(running);
    }
    // The frames of a press have played the screen's short timelines out.
    static std::string lastTimeline(LayoutAnimated* screen) {
        // This is the last timeline to have finished, not one still playing, so callers step
        // enough frames before they ask.
        return screen->getAnimationManager() ? screen->getAnimationManager()->getLastCompletedSequenceName() : "";
    }
    // The item must be linked to a toy, because the result of the lookup is used unchecked. That
    // rules out kNoToy.
    static std::string toyName(int itemId) { return DataMgr::instance()->getTbToyLinkItemId(itemId)->getName(); }

    Json::Value baseInfo;
    CountingStage* stage = nullptr;
};

// The exchange the issue asks to see: both blocks held (5 of 5 tiny blue), two boxes, one request, the popup
// gone before the answer, the answer's counts and the completion popup with the bear.
TEST_F(ToyExchangerTest, AnExchangeOfTwoHeldBlocksGoesOutOnceAndEndsInTheCompletionPopup) {
    // Exactly what the offer asks for, one 702 and five 711, so the card must show its payable
    // face and no block is left over.
    hold(kRed2, 1);
    hold(kTinyBlue, 5);
    ToyExchangerUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(labelText(screen, "lbl_block_exchanger"), STR::getUIText("BLOCK_GAME_CENTER_EXCHANGE_TITLE"));
    EXPECT_FALSE(shown(screen, "node_empty"));
    ToyExchangerTableItem* card = cardOf(screen, kBear);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(shown(card, "btn_exchange"));
    EXPECT_FALSE(shown(card, "btn_not_exchange"));
    EXPECT_EQ(labelText(card, "lbl_toyballName"), toyName(kBear));
    EXPECT_EQ(labelText(card, "lbl_change"), "교환하기");

    ToyballExchangerPopup* popup = openPopupFromCard(screen, kBear);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(lastTimeline(popup), "open_2box");
    // The controls stand in the order of the offer's blocks, so index 0 is 702 and index 1 is 711.
    const auto& controls = popup->getControls();
    EXPECT_EQ(labelText(controls[1], "lbl_num1"), "5");
    EXPECT_EQ(labelText(controls[1], "lbl_num2"), "5");
    EXPECT_TRUE(shown(controls[1], "img_block_get"));
    EXPECT_FALSE(shown(controls[1], "img_block_more"));
    EXPECT_EQ(labelText(popup, "lbl_title"), toyName(kBear));
    EXPECT_TRUE(shown(popup, "btn_exchange"));
    EXPECT_TRUE(shown(popup, "btn_cancel"));
    EXPECT_FALSE(shown(popup, "btn_ok"));
    EXPECT_EQ(labelText(popup, "lbl_bottom"), STR::getUIText("BLOCK_GAME_CENTER_TOYBALL_EXCHANGE_CHECK"));

    // A bare tap instead of press. Stepping one frame at a time stops at the frame in which the
    // popup goes, so the wait layer can be seen while the answer is still outstanding. The limit
    // of 60 frames keeps a popup that never closes from hanging the test.
    testkit::tap(CommonUtil::getChildByName<engine::Node>(popup, "btn_exchange"));
    for (int frame = 0; frame < 60 && testkit::firstChildOf<ToyballExchangerPopup>(screen); ++frame) step();
    EXPECT_EQ(testkit::firstChildOf<ToyballExchangerPopup>(screen), nullptr);
    EXPECT_TRUE(stage->isPacketLoadingVisible()) << "the popup closes before the answer";
    ASSERT_TRUE(tickUntil([this] { return !stage->isPacketLoadingVisible(); }));
    ASSERT_EQ(postedActions("tb_block_exchange").size(), 1u);
    // The request names only the item; the blocks to be paid are not part of it.
    EXPECT_EQ(postedActions("tb_block_exchange")[0]["data"], json(R"({"block_exchange_list": [{"item_id": 501}]})"));
    // Item 501 was never loaded on the client, so a result of 4 shows that the answer's count
    // replaces the held one. Adding one to the client's zero would have given 1.
    EXPECT_EQ(held(kBear), 4);  // the served home's three and the one exchanged
    EXPECT_EQ(held(kTinyBlue), 0);

    auto* complete = testkit::firstChildOf<ExchangerCompletePopup>(screen);
    ASSERT_NE(complete, nullptr);
    EXPECT_TRUE(complete->isOpen());
    EXPECT_EQ(labelText(complete, "lbl_name"), toyName(kBear));
    EXPECT_EQ(labelText(complete, "lbl_desc"), STR::getUIText("BLOCK_GAME_CENTER_TOYBALL_EXCHANGE_COMPLETE"));
    // The toy must hang under the popup's own holder; a Toy elsewhere on the screen, such as the
    // one on a card, would not count.
    EXPECT_NE(testkit::firstChildOf<Toy>(CommonUtil::getChildByName<engine::Node>(complete, "node_toy")), nullptr);
    press(complete, "btn_buy");
    EXPECT_EQ(testkit::firstChildOf<ExchangerCompletePopup>(screen), nullptr);
    EXPECT_FALSE(atTitle());
}

// A refused exchange restarts the game; nothing reached the inventory and no completion popup opened.
TEST_F(ToyExchangerTest, ARefusedExchangeRestartsWithoutTheCompletionPopup) {
    hold(kRed2, 1);
    // Holding the full price makes the popup offer the exchange button, so the request really goes
    // out and the refusal comes from the server.
    hold(kTinyBlue, 5);
    server.scriptAction("tb_block_exchange", devserver::ScriptedReply::refusal("refused"));
    ToyExchangerUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    ToyballExchangerPopup* popup = openPopupFromCard(screen, kBear);
    ASSERT_NE(popup, nullptr);
    int completions = 0;
    // Takes the screen's place as the listener and only counts completions, so the test need not
    // touch a screen that the restart may have destroyed.
    struct Watch : ExchangerDataManager::ExchangeScreen {
        int* count;
        void showCompletePopup(int) override { ++*count; }
    };
    // The press comes before the watch is registered, so the request leaves through the real popup
    // and only the listener is exchanged.
    press(popup, "btn_exchange");
    Watch watch;
    watch.count = &completions;
    ExchangerDataManager::instance()->setToyExchangerUILayer(&watch);  // the screen goes with the restart
    ASSERT_TRUE(tickUntil([] { return atTitle(); }));
    EXPECT_TRUE(logged("ERRMSG SERVER:refused"));
    EXPECT_EQ(completions, 0);
    // The inventory was not loaded either, so item 501 stays at 0 and the five tiny blue blocks
    // are still those set above.
    EXPECT_EQ(held(kBear), 0);
    EXPECT_EQ(held(kTinyBlue), 5);
    // The watch is a local, so its link is cleared before it goes out of scope and TearDown runs.
    ExchangerDataManager::instance()->setToyExchangerUILayer(nullptr);
}

// One offer for the bear, the blocks held against it, and what the popup must then show. Blocks
// left out of holdings count as zero, and the length of controls says how many requirement boxes
// are expected.
struct Requirements {
    const char* what;
    const char* offer;  // a row of "tb_block_exchange_list" for the bear
    const char* timeline;
    std::vector<std::pair<int, int>> holdings;  // block, count
    std::vector<std::vector<std::string>> controls;  // per control: held shown, required, "get" or "more"
    bool payable;
};

// The held figure is capped at the required one: 12 of 5 reads 5 and 5, and 1500 of 1000 reads
// 1,000 and 1,000. Figures from a thousand up are grouped with a comma. In the last row 1999 of
// 2000 is one short, and that alone makes the whole offer unpayable. An offer without blocks is
// payable as it stands.
const Requirements kRequirements[] = {
    {"none", R"({"item_id": 501, "is_visible": true})", "open_0box", {}, {}, true},
    {"twelve of five shows five of five", R"({"item_id": 501, "block_id_1": 711, "block_count_1": 5, "is_visible": true})",
     "open_1box", {{711, 12}}, {{"5", "5", "get"}}, true},
    {"none of three", R"({"item_id": 501, "block_id_1": 702, "block_count_1": 3, "block_id_2": 711, "block_count_2": 1,
       "is_visible": true})",
     "open_2box", {{711, 1}}, {{"0", "3", "more"}, {"1", "1", "get"}}, false},
    {"thousands", R"({"item_id": 501, "block_id_1": 701, "block_count_1": 1000, "block_id_2": 702, "block_count_2": 1,
       "block_id_3": 711, "block_count_3": 2000, "is_visible": true})",
     "open_3box", {{701, 1500}, {702, 1}, {711, 1999}}, {{"1,000", "1,000", "get"}, {"1", "1", "get"}, {"1,999", "2,000", "more"}},
     false},
};

TEST_F(ToyExchangerTest, ThePopupShowsEachRequirementCappedAtItsCountAndOffersTheExchangeOnlyWhenAllAreHeld) {
    for (const Requirements& c : kRequirements) {
        SCOPED_TRACE(c.what);
        // The whole offer table is replaced by this one row, so the bear's card can only come from
        // the offer under test.
        Json::Value table(Json::arrayValue);
        table.append(json(c.offer));
        DataMgr::instance()->setBlockExchangeInfo(table);
        // Holdings outlast a case, so all three blocks are cleared before this one's are set. The
        // 1500 of one row must not pay for another.
        for (int block : {kSmallRed, kRed2, kTinyBlue}) hold(block, 0);
        for (const auto& [block, count] : c.holdings) hold(block, count);
        ToyExchangerUI* screen = openScreen();
        ASSERT_NE(screen, nullptr);
        ToyballExchangerPopup* popup = openPopupFromCard(screen, kBear);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(lastTimeline(popup), c.timeline);
        for (std::size_t i = 0; i < c.controls.size(); ++i) {
            SCOPED_TRACE(i);
            // The same index serves the popup's control and the expected row, which relies on the
            // controls following block_id_1 to block_id_3.
            ToyballExchangerControl* control = popup->getControls()[i];
            EXPECT_EQ(labelText(control, "lbl_num1"), c.controls[i][0]);
            EXPECT_EQ(labelText(control, "lbl_num2"), c.controls[i][1]);
            EXPECT_EQ(shown(control, "img_block_get"), c.controls[i][2] == "get");
            EXPECT_EQ(shown(control, "img_block_more"), c.controls[i][2] == "more");
        }
        // The popup keeps its full set of controls whatever the offer needs. Those beyond the
        // requirements must still have block id 0, so nothing was filled in for a box the timeline
        // does not open.
        for (std::size_t i = c.controls.size(); i < popup->getControls().size(); ++i)
            EXPECT_EQ(popup->getControls()[i]->getBlockId(), 0) << "a control past the requirements is not touched";
        EXPECT_EQ(shown(popup, "btn_exchange"), c.payable);
        // The exchange and OK buttons exclude each other: OK stands alone when there is nothing to
        // confirm.
        EXPECT_EQ(shown(popup, "btn_ok"), !c.payable);
        EXPECT_EQ(labelText(popup, "lbl_bottom"), STR::getUIText(c.payable ? "BLOCK_GAME_CENTER_TOYBALL_EXCHANGE_CHECK"
                                                                           : "BLOCK_GAME_CENTER_TOYBALL_TEXT_03"));
        // The screen is closed and a frame stepped before the next case opens another under the
        // same stage tag, since later lookups go by tag and by first child.
        screen->close();
        step();
    }
}

// A card the row recycles for an offer that opens no toy keeps nothing of the toy it showed before.
TEST_F(ToyExchangerTest, ARecycledCardIsEmptiedBeforeItShowsAnOfferWithoutAToy) {
    // Exactly the two blocks that the offer without a toy asks for. The bear's blocks are not
    // held, so the button must change when the offer does.
    hold(kSmallRed, 2);
    // The card is made outside any row, so the test can hand it a second offer itself instead of
    // scrolling until a cell is reused.
    ToyExchangerTableItem* card = ExchangerTable::createItem();
    ASSERT_NE(card, nullptr);
    scene()->addChild(card);
    const BlockExchangeInfo* bear = DataMgr::instance()->getBlockExchangeInfo(kBear);
    const BlockExchangeInfo* noToy = DataMgr::instance()->getBlockExchangeInfo(kNoToy);
    // The bear comes first to fill the card with a toy, a name, colours and a grade. Without it,
    // the checks after the second offer would pass on a card that had always been empty.
    card->setExchangeInfo(bear);
    engine::Node* holder = CommonUtil::getChildByName<engine::Node>(card, "node_toyball");
    ASSERT_NE(holder->getChildByTag(ToyExchangerTableItem::kToyTag), nullptr);
    EXPECT_TRUE(shown(card, "btn_not_exchange"));
    EXPECT_EQ(labelText(card, "lbl_toyballName"), toyName(kBear));

    card->setExchangeInfo(noToy);
    EXPECT_EQ(holder->getChildByTag(ToyExchangerTableItem::kToyTag), nullptr);
    EXPECT_EQ(labelText(card, "lbl_toyballName"), "");
    // These parts are set from a toy. An offer without one has nothing to overwrite them with, so
    // they have to be hidden outright.
    for (const char* part : {"sp_grade", "sp_grade_bg", "node_grade_s", "node_light_eff", "sp_toyballColor_1",
                             "sp_toyballColor_2", "sp_toyballColor_3"}) {
        EXPECT_FALSE(shown(card, part)) << part;
    }
    EXPECT_TRUE(shown(card, "btn_exchange")) << "the face is the new offer's: two small red blocks are held";
    EXPECT_FALSE(shown(card, "btn_not_exchange"));
}

TEST_F(ToyExchangerTest, AColourWithoutOffersShowsTheEmptyMarkAndAllListsEveryVisibleOffer) {
    ToyExchangerUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    ExchangerTable* table = tableOf(screen);
    EXPECT_EQ(table->getOffers().size(), 2u) << "the invisible offer is not listed";

    press(screen, "btn_attribute");
    // The chooser sits on the screen under tag 0. The cast makes the lookup null if something else
    // has that tag.
    auto* chooser = dynamic_cast<CommonToyballAttributePopup*>(screen->getChildByTag(0));
    ASSERT_NE(chooser, nullptr);
    // The handler is called directly, so this test depends on the result of a choice and not on
    // where the violet button lies.
    chooser->onSelectV(nullptr);
    step();
    EXPECT_EQ(screen->getSelectedColour(), COLOR_VIOLET);
    EXPECT_TRUE(table->getOffers().empty());
    EXPECT_TRUE(shown(screen, "node_empty"));
    EXPECT_TRUE(shown(screen, "node_selectedFilter"));
    // The row itself must be empty as well; cells left from the former colour would show cards
    // behind the empty mark.
    EXPECT_TRUE(table->getTableView()->getUsedCell().empty());

    press(screen, "btn_attribute");
    // Looked up again instead of reusing the old pointer, because the choice above may have closed
    // and freed the first chooser.
    chooser = dynamic_cast<CommonToyballAttributePopup*>(screen->getChildByTag(0));
    ASSERT_NE(chooser, nullptr);
    // A second request while the chooser is up must return the same node under tag 0. A new one
    // would leave two choosers stacked.
    screen->showToyballAttributePopup();
    EXPECT_EQ(screen->getChildByTag(0), chooser) << "a chooser still on the screen is opened again, not made twice";
    chooser->onSelectAll(nullptr);
    step();
    EXPECT_EQ(table->getOffers().size(), 2u);
    EXPECT_FALSE(shown(screen, "node_empty"));
    EXPECT_FALSE(shown(screen, "node_selectedFilter"));
}

TEST_F(ToyExchangerTest, AShortRowIsCentredAndRefusesDragsUntilACardHasLanded) {
    ToyExchangerUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    ExchangerTable* table = tableOf(screen);
    ExchangerTableView* view = table->getTableView();
    // Index 1 is measured because the first and last cells are the ones that can carry a pad; in a
    // longer row this gives the bare width of a card.
    const float card = table->tableCellSizeForIndex(view, 1).width;
    ASSERT_GT(card, 0.f);
    EXPECT_FLOAT_EQ(table->tableCellSizeForIndex(view, 0).width, card) << "no end pads on a row that fits";
    // Half of the space the two cards leave goes on each side. With a list 1000 wide and cards 300
    // wide, that is (1000 - 600) / 2 = 200.
    EXPECT_FLOAT_EQ(view->getPositionX(), (table->getContentSize().width - 2.f * card) / 2.f);
    EXPECT_FALSE(view->isTouchLocked()) << "landed";
    // The lock is checked with no frame stepped in between, so it must be set by reload itself;
    // otherwise a drag could catch cards that are still flying in.
    table->reload(COLOR_ALL);
    EXPECT_TRUE(view->isTouchLocked());
    stepSeconds(1.0);
    EXPECT_FALSE(view->isTouchLocked());
}

// Offers of `count` toy balls of their own, each the bear's ball again under a new id.
void offerBalls(const Json::Value& baseInfo, int count) {
    Json::Value items = baseInfo["tb_base_item"];
    Json::Value toys = baseInfo["toy_list"];
    Json::Value ball, bear;
    // The bear's item and toy rows are copied whole as templates, so the new balls differ from it
    // only in the fields set below and have a grade, colours and a toy that can be drawn.
    for (const Json::Value& item : items)
        if (SafeJson::getInt(item, "item_id") == kBear) ball = item;
    for (const Json::Value& toy : toys)
        if (SafeJson::getInt(toy, "link_item_id") == kBear) bear = toy;
    Json::Value offers(Json::arrayValue);
    for (int i = 0; i < count; ++i) {
        // Item and toy get new ids, and the toy's link_item_id must be the new item's, since a
        // card finds its toy through that link. Offer 3, for example, joins item 58003 to toy
        // 88003.
        ball["item_id"] = 58000 + i;
        ball["item_code"] = "toyball_row_" + std::to_string(i);
        items.append(ball);
        bear["toy_id"] = 88000 + i;
        bear["link_item_id"] = 58000 + i;
        toys.append(bear);
        offers.append(testkit::json(R"({"block_id_1": 711, "block_count_1": 1, "is_visible": true})"));
        // The row was appended just before, so index i is its place; the id is filled in here
        // because the text above is the same for every offer.
        offers[i]["item_id"] = 58000 + i;
    }
    // Items and toys are extended tables, while the offers replace the packaged ones. The row is
    // therefore exactly count cards long.
    DataMgr::instance()->setTbItem(items);
    DataMgr::instance()->setTbToy(toys);
    DataMgr::instance()->setBlockExchangeInfo(offers);
}

// A row longer than the list starts at its left edge, its end cells padded and its first card moved in.
TEST_F(ToyExchangerTest, ALongRowStartsAtTheLeftEdgeWithBothEndCellsPadded) {
    // Must run before the screen opens, because the row is built from the tables as they are then.
    offerBalls(baseInfo, 8);
    ToyExchangerUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    ExchangerTable* table = tableOf(screen);
    ExchangerTableView* view = table->getTableView();
    ASSERT_EQ(table->getOffers().size(), 8u);
    const float card = table->tableCellSizeForIndex(view, 1).width;
    // Guards the premise: if eight cards fitted into the list, the row would be centred and the
    // figures below would not apply.
    ASSERT_GT(8.f * card, table->getContentSize().width) << "the row overflows";
    EXPECT_FLOAT_EQ(table->tableCellSizeForIndex(view, 0).width, card + ExchangerTable::kRowEndPad);
    EXPECT_FLOAT_EQ(table->tableCellSizeForIndex(view, 7).width, card + ExchangerTable::kRowEndPad);
    // A row that overflows gets no centring offset; eight cards would otherwise make it negative
    // and hide the first ones.
    EXPECT_FLOAT_EQ(view->getPositionX(), 0.f);
    ToyExchangerTableItem* first = cardOf(screen, 58000);
    ASSERT_NE(first, nullptr);
    // The extra width of the first cell lies to the left of its card, so that card moves in by the
    // pad. The second cell has no pad and its card stays at 0.
    EXPECT_FLOAT_EQ(first->getPositionX(), ExchangerTable::kRowEndPad);
    EXPECT_FLOAT_EQ(cardOf(screen, 58001)->getPositionX(), 0.f);
    EXPECT_FALSE(view->isTouchLocked()) << "the cards have landed";
}

// The jump from a missing block: its box, then the popup and the screen close and the combine screen opens
// on that block; a block of the smallest size only explains. The screen and popup that close run on (ASan).
TEST_F(ToyExchangerTest, AMissingCombinedBlockJumpsToTheCombineScreenOnItAndASmallestOneOnlyExplains) {
    // Only the blue requirement is met. Control 0, the red 702, is therefore the missing one, and
    // control 1 the held one.
    hold(kTinyBlue, 5);
    ToyExchangerUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    ToyballExchangerPopup* popup = openPopupFromCard(screen, kBear);
    ASSERT_NE(popup, nullptr);

    press(popup->getControls()[1], "btn_block");
    EXPECT_EQ(testkit::firstChildOf<MsgBox>(stage), nullptr) << "a held requirement does nothing";

    press(popup->getControls()[0], "btn_block");
    MsgBox* jump = testkit::firstChildOf<MsgBox>(stage);
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(jump->getType(), MsgBox::TYPE_OK_CANCEL);
    EXPECT_EQ(jump->getMessage(), STR::getUIText("BLOCK_GAME_CENTER_TOYBALL_TEXT_01"));
    // Button 1 of the box is cancel and button 0 is OK; both presses below depend on that order.
    press(testkit::messageBoxButton(jump, 1));
    EXPECT_EQ(testkit::firstChildOf<ToyballExchangerPopup>(screen), popup) << "cancel leaves the popup open";
    EXPECT_EQ(stage->getChildByTag(StageTag::kToyExchanger), screen);

    // Cancelling removed the first box, so the block is pressed again and the new box looked up
    // afresh.
    press(popup->getControls()[0], "btn_block");
    jump = testkit::firstChildOf<MsgBox>(stage);
    ASSERT_NE(jump, nullptr);
    press(testkit::messageBoxButton(jump, 0));
    // From here on the stage is asked by tag, since the old screen and popup pointers may no
    // longer point at living nodes.
    EXPECT_EQ(stage->getChildByTag(StageTag::kToyExchanger), nullptr);
    auto* combine = dynamic_cast<BlockExchangerUI*>(stage->getChildByTag(StageTag::kBlockExchanger));
    ASSERT_NE(combine, nullptr);
    EXPECT_TRUE(combine->isOpen());
    EXPECT_EQ(combine->getColorType(), COLOR_RED);
    // Slots count from 0, so block 702, of level 2, is in slot 1.
    EXPECT_EQ(combine->getSelectedSlot(), 1) << "the second red size, the missing block";
}

TEST_F(ToyExchangerTest, AMissingBlockOfTheSmallestSizeOnlyExplainsWhereItComesFrom) {
    // The only requirement is 701, of which nothing is held. No combine makes it, so a jump to the
    // combine screen could not help the player.
    Json::Value table(Json::arrayValue);
    table.append(json(R"({"item_id": 501, "block_id_1": 701, "block_count_1": 1, "is_visible": true})"));
    DataMgr::instance()->setBlockExchangeInfo(table);
    ToyExchangerUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    ToyballExchangerPopup* popup = openPopupFromCard(screen, kBear);
    ASSERT_NE(popup, nullptr);
    press(popup->getControls()[0], "btn_block");
    MsgBox* box = testkit::firstChildOf<MsgBox>(stage);
    ASSERT_NE(box, nullptr);
    // A box with OK alone, since there is no jump to confirm or cancel.
    EXPECT_EQ(box->getType(), MsgBox::TYPE_OK);
    EXPECT_EQ(box->getMessage(), STR::getUIText("BLOCK_GAME_CENTER_TOYBALL_TEXT_04"));
    press(testkit::messageBoxButton(box, 0));
    EXPECT_EQ(testkit::firstChildOf<ToyballExchangerPopup>(screen), popup);
    // Pressing OK must change nothing else: the popup is still open and no combine screen has
    // appeared.
    EXPECT_EQ(stage->getChildByTag(StageTag::kBlockExchanger), nullptr);
}

// A colour whose table has fewer than four sizes: the jump to its largest block opens the combine screen
// without reading past the colour's rows.
TEST_F(ToyExchangerTest, TheJumpToABlockOfAColourWithFewerThanFourSizesStaysInsideItsRows) {
    // Green has just two sizes here, so its valid slots are 0 and 1. Block 722, the larger, sits
    // in the last of them, the place where a fixed count of four would read on past the end.
    DataMgr::instance()->setBlockAssemblyInfo(json(R"([
        {"block_id": 721, "block_type": "GREEN", "block_level": 1, "block_level_type": "TINY"},
        {"block_id": 722, "block_type": "GREEN", "block_level": 2, "block_level_type": "SMALL",
         "combine_sub_block_count": 3, "combine_currency_type": "COIN", "combine_currency_type_id": 2,
         "combine_currency_value": 100}])"));
    Json::Value table(Json::arrayValue);
    table.append(json(R"({"item_id": 501, "block_id_1": 722, "block_count_1": 1, "is_visible": true})"));
    DataMgr::instance()->setBlockExchangeInfo(table);
    ToyExchangerUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    ToyballExchangerPopup* popup = openPopupFromCard(screen, kBear);
    ASSERT_NE(popup, nullptr);
    // Called directly, without the tap and the message box, because only the opening of the
    // combine screen matters here. Two frames let the screens change over.
    popup->onBlock(722);
    step(2);
    auto* combine = dynamic_cast<BlockExchangerUI*>(stage->getChildByTag(StageTag::kBlockExchanger));
    ASSERT_NE(combine, nullptr);
    EXPECT_EQ(combine->getColorType(), COLOR_GREEN);
    EXPECT_EQ(combine->getSelectedSlot(), 1);
}

TEST_F(ToyExchangerTest, GoBlockOpensTheCombineScreenWithNoBlockChosen) {
    ToyExchangerUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    // Unlike the jump from a missing block, this button names no block, so the combine screen
    // opens with its own default colour.
    press(screen, "btn_goBlock");
    EXPECT_EQ(stage->getChildByTag(StageTag::kToyExchanger), nullptr);
    auto* combine = dynamic_cast<BlockExchangerUI*>(stage->getChildByTag(StageTag::kBlockExchanger));
    ASSERT_NE(combine, nullptr);
    EXPECT_EQ(combine->getColorType(), COLOR_RED) << "the combine screen's own start";
}

TEST_F(ToyExchangerTest, TheScreenLinksItselfToTheExchangerOnlyWhileItLives) {
    ToyExchangerUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(ExchangerDataManager::instance()->getToyExchangerUILayer(), screen);
    // Closing must clear the link as well as remove the node; an exchange answered later would
    // otherwise be reported to a screen that is gone.
    press(screen, "btn_close");
    EXPECT_EQ(stage->getChildByTag(StageTag::kToyExchanger), nullptr);
    EXPECT_EQ(ExchangerDataManager::instance()->getToyExchangerUILayer(), nullptr);
}

TEST_F(ToyExchangerTest, ClosingReturnsTheMoneyHudToTheCentresView) {
    // The HUD is fetched only after initUI, and it has to exist before the exchanger opens, or
    // there would be nothing to move aside.
    stage->initUI();
    StageTownMoneyHud* hud = stage->getMoneyHud();
    ASSERT_NE(hud, nullptr);
    ToyExchangerUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(lastTimeline(hud), "home_out") << "the HUD steps aside while the exchanger is open";
    press(screen, "btn_close");
    // Both the view type and the finished timeline are checked, so the HUD has to have played its
    // way back and not just changed its state.
    EXPECT_EQ(hud->getViewType(), StageTownMoneyHud::BLOCK_MAIN);
    EXPECT_EQ(lastTimeline(hud), "block_main");
}

TEST_F(ToyExchangerTest, TheCombineHelpShowsItsTwoTextsAndClosesOnOk) {
    BlockExchangerInfoPopup* help = BlockExchangerInfoPopup::createByCCB();
    ASSERT_NE(help, nullptr);
    // The popup is placed under its own stage tag, and the last check uses that tag, so the popup
    // is not touched again after it has closed.
    ASSERT_TRUE(stage->addScreen(help, ZLayer::kPopup, StageTag::kBlockExchangerInfo));
    help->open();
    // Half a second lets the opening timeline finish; lastTimeline reports only completed ones.
    stepSeconds(0.5);
    EXPECT_EQ(lastTimeline(help), "open");
    EXPECT_EQ(labelText(help, "title"), STR::getUIText("BLOCK_GAME_CENTER_EXCHANGE_TEXT_02"));
    EXPECT_EQ(labelText(help, "lbl_name"), STR::getUIText("BLOCK_GAME_CENTER_EXCHANGE_TEXT_03"));
    press(help, "btn_ok");
    EXPECT_EQ(stage->getChildByTag(StageTag::kBlockExchangerInfo), nullptr);
}

}  // namespace
}  // namespace comm_test
