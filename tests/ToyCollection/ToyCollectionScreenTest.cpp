// The collection book screen over the development server's books: tabs, filters and counters, the list's
// rows and its touch lock, the set rows, and a set reward taken by tapping the row's take button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/DataMgr.h"
#include "Mail/MailMgr.h"
#include "Toy/Toy.h"
#include "ToyCollection/ToyCollectionCell.h"
#include "ToyCollection/ToyCollectionItem.h"
#include "ToyCollection/ToyCollectionSetCell.h"
#include "ToyCollection/ToyCollectionTable.h"
#include "Util/CommonUtil.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprites/Sprite.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "tests/ToyCollection/BooksServerTest.h"
#include "tests/support/TouchInjector.h"

namespace {

using toy_collection_test::Books;
using toy_collection_test::kNeighbour;

// Drives the whole screen against the development server and judges it mostly by the nodes it
// shows. A usual test loads the books, opens the screen, lets the opening finish, presses
// something and reads labels, buttons and rows by node name.
class ToyCollectionScreenThread : public toy_collection_test::BooksServerTest {
protected:
    static engine::Node* named(engine::Node* root, const char* name) { return CommonUtil::findNodeByNameRecursive(root, name); }
    // A missing label, or a node of another type, reads as a marker text instead of an empty
    // string, so it cannot pass for a label that is merely empty.
    static std::string text(engine::Node* root, const char* name) {
        auto* label = dynamic_cast<engine::Label*>(named(root, name));
        return label ? label->getString() : "<none>";
    }
    // False also covers a missing node or one that is no menu item; a check for a disabled button
    // does not show by itself that the button exists.
    static bool enabled(engine::Node* root, const char* name) {
        auto* item = dynamic_cast<engine::MenuItem*>(named(root, name));
        return item && item->isEnabled();
    }
    static bool visible(engine::Node* root, const char* name) {
        engine::Node* node = named(root, name);
        return node && node->isVisible();
    }
    static std::vector<engine::TableViewCell*> rows(ToyCollectionUI* screen) {
        return screen->getTable()->getTableView()->getUsedCell();
    }
    // A set row is a tagged child of its table cell. Cells without one give a null cast and are
    // passed over, and a set that has no cell in use yields null.
    static ToyCollectionSetCell* setRow(ToyCollectionUI* screen, int setId) {
        for (engine::TableViewCell* cell : rows(screen)) {
            auto* row = dynamic_cast<ToyCollectionSetCell*>(cell->getChildByTag(ToyCollectionTable::kSetRowTag));
            if (row && row->getCollectionId() == setId) return row;
        }
        return nullptr;
    }
    // The set book request of the opening is answered before the test goes on.
    ToyCollectionUI* openAndSettle(ToyCollectionUI::TabMenu tab = ToyCollectionUI::TAB_TOY_BOOK) {
        engine::engineLog().clear();
        ToyCollectionUI* screen = openScreen(tab);
        // The screen asks for the set book only at home. In a friend's town no request goes out,
        // so there would be no answer to wait for.
        if (screen && EnvMgr::instance()->amIHome()) handled("processTbToyCollectionGet");
        // A second is more than the opening reveal takes, so tests start with the touch lock
        // released.
        stepSeconds(1.0);
        return screen;
    }
};

TEST_F(ToyCollectionScreenThread, TheCountersFollowTheTabAndTheFilterAndTheSetBookCountsCompletedSets) {
    loadBooks();
    ToyCollectionUI* screen = openAndSettle();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text(screen, "lbl_cur_count"), "5");
    EXPECT_EQ(text(screen, "lbl_total_count"), "10");
    // The button of the tab on show is disabled, so the open tab can be read from the two buttons.
    EXPECT_FALSE(enabled(screen, "btn_toybook"));
    EXPECT_TRUE(enabled(screen, "btn_setbook"));
    EXPECT_EQ(text(screen, "tx_own_on"), "Owned");
    EXPECT_EQ(text(screen, "tx_not_own_off"), "Not owned");
    // the tab already shown: no reload, no timeline
    screen->onTabToyBook(nullptr);
    EXPECT_EQ(screen->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(screen->getTable()->getTableView()->isOpenAnimationLocked());

    struct Case {
        const char* name;
        void (ToyCollectionUI::*press)(engine::Ref*);
        const char* owned;
        const char* total;
    };
    // The cases build on each other, as filter and tab persist from press to press. The first
    // number is the owned count within the filter, so the not owned toys give 0 of 5; in the set
    // book the numbers count sets instead of toys.
    const Case cases[] = {
        {"not owned", &ToyCollectionUI::onNotOwned, "0", "5"},
        {"owned", &ToyCollectionUI::onOwned, "5", "5"},
        {"all", &ToyCollectionUI::onAll, "5", "10"},
        // one of the two sets is complete
        {"set book", &ToyCollectionUI::onTabSetbook, "1", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (screen->*c.press)(nullptr);
        EXPECT_EQ(text(screen, "lbl_cur_count"), c.owned);
        EXPECT_EQ(text(screen, "lbl_total_count"), c.total);
        EXPECT_EQ(text(screen, "lbl_cur_count1"), c.owned);
    }
    EXPECT_TRUE(enabled(screen, "btn_toybook"));
    EXPECT_FALSE(enabled(screen, "btn_setbook"));
    EXPECT_TRUE(visible(screen, "new_cnt_setbook")) << "one set reward is ready";

    // A colour, then all colours again: the holders follow, the list reloads unfiltered.
    screen->onTabToyBook(nullptr);
    screen->selectToyballAttribute(COLOR_RED);
    EXPECT_TRUE(visible(screen, "node_selectedFilter"));
    screen->selectToyballAttribute(COLOR_ALL);
    EXPECT_FALSE(visible(screen, "node_selectedFilter"));
    EXPECT_FALSE(visible(screen, "node_selectedFilter1"));
    // Counts toys, not table rows: ten toys take up three rows together with the extra one.
    EXPECT_EQ(screen->getTable()->getCellDetaCount(), 10);
    screen->close();
}

TEST_F(ToyCollectionScreenThread, InAFriendsTownTheBookOpensOnOwnedToysWithoutSetBookOrBadge) {
    // Set before the books load and the screen opens, because the opening depends on whose town
    // this is.
    EnvMgr::instance()->setUserId(kNeighbour);
    loadBooks();
    // Taken after loading, as a baseline: only requests made from the opening on count against the
    // test.
    const std::size_t requests = posted("tb_toy_collection_get").size();
    ToyCollectionUI* screen = openAndSettle();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getFilter(), Books::SORT_OWNED);
    EXPECT_FALSE(enabled(screen, "btn_owned"));
    EXPECT_TRUE(visible(screen, "img_own_on"));
    EXPECT_FALSE(visible(screen, "new_cnt_setbook"));
    // The badge has to stay hidden through a change of filter too, not just in the state the
    // screen opens with.
    screen->onAll(nullptr);
    EXPECT_FALSE(visible(screen, "new_cnt_setbook"));
    tick(3);
    EXPECT_EQ(posted("tb_toy_collection_get").size(), requests) << "no set book request";
    screen->close();
}

TEST_F(ToyCollectionScreenThread, TheListTakesTouchesAgainOnceTheRevealHasEndedShortRowsToo) {
    struct Case {
        const char* name;
        const char* setBook;  // scripted set book answer; null keeps the fixture's
        ToyCollectionUI::TabMenu tab;
        void (*filter)(ToyCollectionUI*);
        int rows;
        bool cards;
    };
    auto all = [](ToyCollectionUI* screen) { screen->onAll(nullptr); };
    auto owned = [](ToyCollectionUI* screen) { screen->onOwned(nullptr); };
    // the one violet toy is owned
    auto none = [](ToyCollectionUI* screen) {
        screen->onNotOwned(nullptr);
        screen->selectToyballAttribute(COLOR_VIOLET);
    };
    // Row numbers follow from seven cards to a row: ten toys make 7 + 3, two rows and the extra
    // one; five owned toys make one row and the extra one. In the set book each set takes a row,
    // so two sets make three. With four toys above one, the last row need not be the last to
    // finish its reveal.
    const Case cases[] = {
        {"toy book, two rows", nullptr, ToyCollectionUI::TAB_TOY_BOOK, all, 3, true},
        {"toy book, one short row", nullptr, ToyCollectionUI::TAB_TOY_BOOK, owned, 2, true},
        {"toy book, empty", nullptr, ToyCollectionUI::TAB_TOY_BOOK, none, 1, false},
        {"set book, a long row before a short one",
         R"({"result_list": [{"result": true, "collection_type": "SET_BOOK", "collection_list": [
             {"collection_id": 5, "toy_id": 21, "status": "GET"}, {"collection_id": 5, "toy_id": 22, "status": "GET"},
             {"collection_id": 5, "toy_id": 23, "status": "GET"}, {"collection_id": 5, "toy_id": 24, "status": "GET"},
             {"collection_id": 6, "toy_id": 25, "status": "NONE"}],
             "collection_reward_list": []}]})",
         ToyCollectionUI::TAB_SET_BOOK, all, 3, true},
        {"set book, one set of one toy",
         R"({"result_list": [{"result": true, "collection_type": "SET_BOOK", "collection_list": [
             {"collection_id": 7, "toy_id": 21, "status": "GET"}], "collection_reward_list": []}]})",
         ToyCollectionUI::TAB_SET_BOOK, all, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadBooks();
        // Scripted after the books are loaded and before the screen opens, so that the opening's
        // own request receives this answer.
        if (c.setBook) server.scriptAction("tb_toy_collection_get", devserver::ScriptedReply::answer(json(c.setBook)));
        ToyCollectionUI* screen = openAndSettle(c.tab);
        ASSERT_NE(screen, nullptr);
        // The opening's reveal has already ended in openAndSettle; this press reloads the list and
        // starts the reveal being tested.
        c.filter(screen);
        ToyCollectionTableView* view = screen->getTable()->getTableView();
        EXPECT_EQ(rows(screen).size(), static_cast<std::size_t>(c.rows));
        // only a list with cards to reveal is locked at all
        EXPECT_EQ(view->isOpenAnimationLocked(), c.cards);
        // In the toy book the second row's last card is due after 13 steps of 0.02 s, 0.26 s, so
        // 0.6 s leaves room.
        stepSeconds(0.6);
        EXPECT_FALSE(view->isOpenAnimationLocked());
        screen->close();
        // Dropped so that no scripted answer is left over for the next case.
        server.clearScripts();
        step(2);
    }
}

TEST_F(ToyCollectionScreenThread, RowsHaveTheMeasuredSizeTheFirstTallerAndTheLastShort) {
    loadBooks();
    ToyCollectionUI* screen = openAndSettle();
    ASSERT_NE(screen, nullptr);
    ToyCollectionTable* table = screen->getTable();
    ToyCollectionTableView* view = table->getTableView();
    // Heights are compared with the size measured from the layout, so the test does not depend on
    // that size; only the 10 added to the first row and the 40 of the extra row are fixed.
    const float measured = table->getRowRect(true).size.height;
    ASSERT_GT(measured, 0.f);
    // 10 toys: a full row, a row of three, the extra row
    ASSERT_EQ(table->numberOfCellsInTableView(view), 3);
    EXPECT_FLOAT_EQ(table->tableCellSizeForIndex(view, 0).height, measured + 10.f);
    EXPECT_FLOAT_EQ(table->tableCellSizeForIndex(view, 1).height, measured);
    EXPECT_FLOAT_EQ(table->tableCellSizeForIndex(view, 2).height, 40.f);
    auto* second = dynamic_cast<ToyCollectionCell*>(rows(screen).at(1)->getChildByTag(ToyCollectionTable::kToyRowTag));
    ASSERT_NE(second, nullptr);
    // Seven of the ten toys fill the first row, which leaves columns 0 to 2 of this one in use.
    EXPECT_TRUE(second->getItem(2)->isVisible());
    EXPECT_FALSE(second->getItem(3)->isVisible());

    screen->onTabSetbook(nullptr);
    stepSeconds(0.6);
    EXPECT_EQ(table->numberOfCellsInTableView(view), 3);
    EXPECT_FALSE(rows(screen).back()->isVisible()) << "the extra row";
    EXPECT_EQ(table->getIndexForId(2), 1);
    // An unknown set id falls back to the first row instead of a negative index.
    EXPECT_EQ(table->getIndexForId(99), 0);
    screen->close();
}

TEST_F(ToyCollectionScreenThread, SetRowsShowProgressRewardAndTakeButtonByRewardStatus) {
    loadBooks();
    ToyCollectionUI* screen = openAndSettle(ToyCollectionUI::TAB_SET_BOOK);
    ASSERT_NE(screen, nullptr);
    struct Case {
        int setId;
        const char* owned;
        const char* total;
        const char* amount;
        bool take;
        int visibleCards;
    };
    // Set 1 has both its toys and a reward waiting, so it can be taken; set 2 has one of three, so
    // its button stays disabled.
    for (const Case& c : {Case{1, "2", "2", "+5", true, 2}, Case{2, "1", "3", "+100", false, 3}}) {
        SCOPED_TRACE(c.setId);
        ToyCollectionSetCell* row = setRow(screen, c.setId);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(text(row, "tx_cur_count"), c.owned);
        EXPECT_EQ(text(row, "tx_total_count"), c.total);
        EXPECT_EQ(text(row, "tx_reward_count"), c.amount);
        EXPECT_EQ(text(row, "tx_receive"), "Take");
        EXPECT_EQ(enabled(row, "btn_receive"), c.take);
        EXPECT_TRUE(visible(row, "icon_currency"));
        // The row has a fixed number of cards; those past the size of the set stay hidden.
        for (int card = 0; card < ToyCollectionSetCell::kCards; ++card) {
            EXPECT_EQ(row->getItem(card)->isVisible(), card < c.visibleCards) << card;
        }
    }
    screen->close();
}

TEST_F(ToyCollectionScreenThread, ADoubleTapOnTakeSendsOneClaimAndTheAnswerStampsTheRowAndBringsTheMail) {
    loadBooks();
    ToyCollectionUI* screen = openAndSettle(ToyCollectionUI::TAB_SET_BOOK);
    ASSERT_NE(screen, nullptr);
    ToyCollectionSetCell* row = setRow(screen, 1);
    ASSERT_NE(row, nullptr);
    engine::Node* take = named(row, "btn_receive");
    ASSERT_NE(take, nullptr);
    // Mailbox and recorder may hold entries from before, so the checks look at the increase by
    // one.
    const int mails = MailMgr::instance()->getMailViewCount();
    const std::size_t analytics = platform::analyticsRecorder().eventsNamed("te_toy_collection").size();

    engine::engineLog().clear();
    // The button acts on the frame after its tap; the second tap comes after the first has acted.
    testkit::tap(take);
    step();
    // The press disables the button at once, before the answer has been handled. That keeps the
    // second tap from sending another claim.
    EXPECT_FALSE(enabled(row, "btn_receive"));
    testkit::tap(take);
    step();
    handled("processTbToyCollectionGetReward");
    tick(3);
    const std::vector<Json::Value> claims = posted("tb_toy_collection_get_reward");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0]["data"], json(R"({"collection_id_list": [1]})"));
    EXPECT_FALSE(stage->isPacketLoadingVisible());
    EXPECT_EQ(books->getRewardInfo(1)->m_status, 2);
    EXPECT_EQ(MailMgr::instance()->getMailViewCount(), mails + 1);
    const auto events = platform::analyticsRecorder().eventsNamed("te_toy_collection");
    ASSERT_EQ(events.size(), analytics + 1);
    EXPECT_EQ(events.back()["properties"]["setbook_id"].asInt(), 1);
    EXPECT_FALSE(visible(screen, "new_cnt_setbook")) << "no reward left to take";
    stepSeconds(1.0);
    EXPECT_TRUE(visible(row, "img_complete")) << "the row stays on its received timeline";

    // The screen goes: a later answer reaches no screen (the sanitizer build sees a stale one).
    screen->close();
    step(2);
    engine::engineLog().clear();
    // Sent through the data manager with no screen open: the answer has to be handled without a
    // screen to update and still has to take down the loading display.
    books->reqGetReward(2);
    handled("processTbToyCollectionGetReward");
    EXPECT_FALSE(stage->isPacketLoadingVisible());
}

TEST_F(ToyCollectionScreenThread, AToyBallRewardShowsItsToyUntilTakenThenItsIcon) {
    Json::Value baseInfo;
    SafeJson::parse(engine::FileUtils::getInstance()->getStringFromFile("server/base_info.json"), baseInfo);
    // The reward names item 501, so the item table is filled from the server's own data before the
    // books load.
    DataMgr::instance()->setTbItem(baseInfo["tb_base_item"]);
    loadBooks();
    // toy 11's ball is item 501
    server.scriptAction("tb_toy_collection_get", devserver::ScriptedReply::answer(json(R"({"result_list": [
        {"result": true, "collection_type": "SET_BOOK",
         "collection_list": [{"collection_id": 8, "toy_id": 11, "status": "GET"}],
         "collection_reward_list": [{"collection_id": 8, "status": "COMPLETE", "reward_type": "ITEM", "reward_id": 501,
                                     "reward_value": 1}]}]})")));
    ToyCollectionUI* screen = openAndSettle(ToyCollectionUI::TAB_SET_BOOK);
    ASSERT_NE(screen, nullptr);
    // Pressing the tab already on show does not reload, so the test goes by way of the toy book to
    // have the set rows built anew.
    screen->onTabToyBook(nullptr);
    screen->onTabSetbook(nullptr);  // rebuilt from the scripted set book
    stepSeconds(0.6);
    ToyCollectionSetCell* row = setRow(screen, 8);
    ASSERT_NE(row, nullptr);
    engine::Node* figureHolder = named(row, "node_toy");
    ASSERT_NE(figureHolder, nullptr);
    auto* figure = dynamic_cast<Toy*>(figureHolder->getChildByTag(ToyCollectionSetCell::kToyTag));
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->getLevel(), 10);
    EXPECT_TRUE(visible(row, "img_toy_grade"));
    // For a toy ball the figure and its grade picture take the place of the amount and the icon.
    EXPECT_FALSE(visible(row, "node_reward_count"));
    EXPECT_FALSE(visible(row, "icon_toy"));

    // Called directly instead of by a tap. The checks before the answer is handled show that the
    // row swaps the figure for the icon at once, not when the server replies.
    row->onTake(nullptr);
    EXPECT_EQ(figureHolder->getChildByTag(ToyCollectionSetCell::kToyTag), nullptr);
    EXPECT_FALSE(figureHolder->isVisible());
    EXPECT_TRUE(visible(row, "icon_toy"));
    handled("processTbToyCollectionGetReward");
    screen->close();
    server.clearScripts();
}

TEST_F(ToyCollectionScreenThread, TheColourChooserOpensOnceUnderTheSearchButtonAndAllColoursClearTheMark) {
    loadBooks();
    ToyCollectionUI* screen = openAndSettle();
    ASSERT_NE(screen, nullptr);
    screen->showToyballAttributePopup();
    auto* popup = dynamic_cast<ToyCollectionAttributePopup*>(screen->getChildByTag(ToyCollectionUI::kAttributePopupTag));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isOpen());
    // The two nodes sit in different parts of the tree, so their own origins are turned into world
    // coordinates before they are compared.
    const engine::Vec2 anchor = named(screen, "node_search")->convertToWorldSpace(engine::Vec2::ZERO);
    const engine::Vec2 placed = named(popup, "main_node")->convertToWorldSpace(engine::Vec2::ZERO);
    EXPECT_FLOAT_EQ(placed.x, anchor.x);
    EXPECT_FLOAT_EQ(placed.y, anchor.y);
    screen->showToyballAttributePopup();
    EXPECT_EQ(screen->getChildByTag(ToyCollectionUI::kAttributePopupTag), popup) << "the open one is reused";

    popup->onSelectB(nullptr);
    step();
    EXPECT_EQ(screen->getColour(), COLOR_BLUE);
    EXPECT_TRUE(visible(screen, "node_selectedFilter1"));
    EXPECT_EQ(screen->getChildByTag(ToyCollectionUI::kAttributePopupTag), nullptr) << "a choice closes it";
    const int blue = static_cast<int>(books->getAllInfo(true, COLOR_BLUE)->m_collectionList.size());
    // The bounds keep the next comparison meaningful: with 0 or 10 blue toys an empty or
    // unfiltered list would pass as well.
    EXPECT_GT(blue, 0);
    EXPECT_LT(blue, 10);
    EXPECT_EQ(screen->getTable()->getCellDetaCount(), blue) << "the blue toys only";

    screen->showToyballAttributePopup();
    dynamic_cast<ToyCollectionAttributePopup*>(screen->getChildByTag(ToyCollectionUI::kAttributePopupTag))->onSelectAll(nullptr);
    step();
    EXPECT_EQ(screen->getColour(), COLOR_ALL);
    EXPECT_FALSE(visible(screen, "node_selectedFilter"));
    EXPECT_EQ(screen->getTable()->getCellDetaCount(), 10);
    screen->close();
}

TEST_F(ToyCollectionScreenThread, TheWelcomeProgrammeOpensTheSetBookAtTheSetAndReusesAnOpenScreen) {
    loadBooks();
    // No screen is open yet, so this call creates one and puts it on the stage under its tag; that
    // is where the later call finds it again.
    ToyCollectionUI* screen = ToyCollectionUI::showSetBook(2);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(stage->getChildByTag(StageTag::kToyCollection), screen);
    EXPECT_EQ(screen->getTab(), ToyCollectionUI::TAB_SET_BOOK);
    handled("processTbToyCollectionGet");
    // Leaves the set book, so that the second call has to switch the tab back and not only return
    // the screen.
    screen->onTabToyBook(nullptr);
    EXPECT_EQ(ToyCollectionUI::showSetBook(1), screen) << "the open screen is reused";
    EXPECT_EQ(screen->getTab(), ToyCollectionUI::TAB_SET_BOOK);
    screen->close();
    // No frame runs in between: close takes the screen off the stage at once.
    EXPECT_EQ(stage->getChildByTag(StageTag::kToyCollection), nullptr);
}

}  // namespace
