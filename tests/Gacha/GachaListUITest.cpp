// A machine's probability list: rows of four prizes for lists of 4, 5 and 8, each prize's picture, name and
// chance by its kind, the toy ball's grade frame and buttons, and the letter of a gacha-ticket mail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/GachaInfo.h"
#include "Gacha/GachaListCell.h"
#include "Gacha/GachaListItem.h"
#include "Gacha/GachaListUI.h"
#include "Mail/MailDetailUI.h"
#include "Mail/MailInfo.h"
#include "Mail/MailMgr.h"
#include "UI/CommonToyballInfoPopup.h"
#include "UI/KovaTableView.h"
#include "UI/LayersAndTags.h"
#include "engine/extensions/TableViewCell.h"
#include "tests/Gacha/GachaScreensFixture.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace gacha_test {
namespace {

// Opens lists over the stage of the base fixture. Rows, slots and screens are looked up by what is
// on the stage at that moment, so a test that opens several lists has to close each before the
// next.
class GachaListUITest : public GachaScreensFixture {
protected:
    // The list of the only machine offered, added over the town and open.
    GachaListUI* openList(const std::vector<Prize>& prizes) {
        // The table is offered first, because the list is then given the machine that DataMgr
        // finds under 101. A list that cannot be built gives null.
        offer({machine(101, 1, 1, "", 100, prizes)});
        GachaListUI* list = GachaListUI::createByCCB();
        if (!list) return nullptr;
        stage->addScreen(list, ZLayer::kPopup);
        list->setGachaInfo(DataMgr::instance()->getGachaInfoById(101));
        list->open();
        return list;
    }
    // Tolerates a null list, so it can be chained straight onto openList(); a missing table, cell
    // or row, or a child of another type, also ends in null.
    static GachaListCell* row(GachaListUI* list, int cell) {
        engine::TableViewCell* found = list && list->getTableView() ? list->getTableView()->cellAtIndex(cell) : nullptr;
        return found ? dynamic_cast<GachaListCell*>(found->getChildByTag(GachaListUI::kRowTag)) : nullptr;
    }
    // The one prize shown, in the first slot of the first row.
    GachaListItem* onlyPrize(const Prize& prize) {
        GachaListCell* first = row(openList({prize}), 0);
        return first ? first->getSlot(0) : nullptr;
    }
    static int visibleSlots(GachaListCell* cell) {
        int count = 0;
        // Adds each slot's visibility as 0 or 1, so this is a count wherever the visible slots sit
        // in the row.
        for (int slot = 0; slot < GachaListCell::kSlots; ++slot) count += cell->getSlot(slot)->isVisible();
        return count;
    }
    template <class Screen>
    Screen* newest() const {
        // Each match replaces the one before, so the last in child order is returned; null tells
        // that no such screen is left on the stage.
        Screen* found = nullptr;
        for (engine::Node* child : stage->getChildren())
            if (auto* screen = dynamic_cast<Screen*>(child)) found = screen;
        return found;
    }
};

TEST_F(GachaListUITest, PrizesFillRowsOfFourAndASpacerRowEndsTheList) {
    struct Case {
        int prizes;
        std::vector<int> slotsPerRow;  // the spacer row not counted
    };
    // Rows are the prize count divided by four, rounded up: 5 prizes give a full row and a row
    // with one slot. The table reports one cell more for the spacer, so 2 rows make 3 cells.
    const Case cases[] = {{4, {4}}, {5, {4, 1}}, {8, {4, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prizes);
        GachaListUI* list = openList(coinPrizes(c.prizes));
        ASSERT_NE(list, nullptr);
        ASSERT_NE(list->getTableView(), nullptr);
        const int rows = static_cast<int>(c.slotsPerRow.size());
        ASSERT_EQ(list->numberOfCellsInTableView(nullptr), rows + 1);
        for (int i = 0; i < rows; ++i) {
            GachaListCell* cell = row(list, i);
            ASSERT_NE(cell, nullptr) << i;
            EXPECT_TRUE(cell->isVisible());
            EXPECT_EQ(visibleSlots(cell), c.slotsPerRow[i]) << i;
            // Checks that the rows go on where the last one ended: row 0 starts with prize 1 and
            // reads "1%", row 1 starts with prize 5 and reads "5%".
            EXPECT_EQ(testkit::labelText(cell->getSlot(0), "prob"), std::to_string(i * 4 + 1) + "%") << "list order";
        }
        // Asked of the list directly instead of through row(), since the test needs the cell at
        // that index whether or not the table has it in view. The spacer still carries a row node,
        // only hidden.
        engine::TableViewCell* spacer = list->tableCellAtIndex(list->getTableView(), rows);
        ASSERT_NE(spacer->getChildByTag(GachaListUI::kRowTag), nullptr);
        EXPECT_FALSE(spacer->getChildByTag(GachaListUI::kRowTag)->isVisible());
        EXPECT_FLOAT_EQ(list->tableCellSizeForIndex(nullptr, rows).height, 40.f) << "the spacer";
        // A list with one row has no second prize row to compare the height with.
        if (rows > 1) {
            EXPECT_FLOAT_EQ(list->tableCellSizeForIndex(nullptr, 0).height, list->tableCellSizeForIndex(nullptr, 1).height + 10.f)
                << "the first row is 10 higher";
        }
        // Closed so that the next case starts without an older list on the stage.
        list->close();
    }
}

TEST_F(GachaListUITest, TheTitleAndTheInformationLineNameTheMachine) {
    GachaListUI* list = openList(coinPrizes(1));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(testkit::labelText(list, "lbl_name"), "Gem Toy Box");
    EXPECT_EQ(testkit::labelText(list, "message"), "Each draw gives 3 prizes. Chances per prize:");
}

TEST_F(GachaListUITest, EachKindOfPrizeShowsItsOwnPictureNameAndChance) {
    struct Case {
        const char* name;
        Prize prize;
        const char* picture;  // the sprite shown; null: none
        const char* file;
        // The beginning the shown name must have, not the whole of it.
        std::string label;
        bool gradeFrame;  // the toy ball's frame group instead of the plain one
    };
    // The first two cases are both coins and differ in picture by rank. In the third the prize's
    // rank is A while the toy is of grade S, which separates the two grades when the frame is
    // checked.
    const Case cases[] = {
        {"coins of rank B", {"CURRENCY", 2, 100, "B", "12.5"}, "item_icon", "coin_2_icon.png", "100 ", false},
        {"coins of rank S", {"CURRENCY", 2, 300, "S", "1"}, "item_icon", "coin_1_icon.png", "300 ", false},
        {"three toy balls of an S toy", {"ITEM", kRedBall, 3, "A", "5"}, "toy_icon", "toy_red_lv3_icon.png", " x3", true},
        {"an item that is no toy ball", {"ITEM", kShovel, 1, "C", "50"}, "item_icon", "common_icon_map_expand.png", "", false},
        {"one decoration", {"OBJECT", kLamp, 1, "B", "30"}, "deco_icon", "deco_lamp_icon.png", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GachaListItem* prize = onlyPrize(c.prize);
        ASSERT_NE(prize, nullptr);
        EXPECT_EQ(testkit::labelText(prize, "prob"), c.prize.prob + "%");
        EXPECT_TRUE(showsPicture(prize, c.picture, c.file));
        // A prize shows one picture at most, so the two slots that are not its own must be hidden.
        for (const char* slot : {"toy_icon", "item_icon", "deco_icon"}) {
            if (std::string(slot) == c.picture) continue;
            EXPECT_FALSE(testkit::shown(prize, slot)) << slot;
        }
        const std::string name = testkit::labelText(prize, "normal_name");
        // The name is written to the plain and the framed label alike; which one is seen depends
        // only on the group made visible below.
        EXPECT_EQ(testkit::labelText(prize, "grade_name"), name);
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(name.rfind(c.label, 0), 0u) << name;
        // A count such as " x3" is three characters and must end the name, so it is found at the
        // size less 3. Coins carry no such count even at 100, and neither does a single item.
        EXPECT_EQ(name.find(" x"), c.prize.value > 1 && c.prize.type != "CURRENCY" ? name.size() - 3 : std::string::npos)
            << "a count only above one: " << name;
        EXPECT_EQ(testkit::shown(prize, "grade_parent"), c.gradeFrame);
        EXPECT_EQ(testkit::shown(prize, "normal"), !c.gradeFrame);
        EXPECT_EQ(testkit::shown(prize, "btn_objectInfo"), c.gradeFrame);
        EXPECT_EQ(testkit::shown(prize, "btn_toyBall"), c.gradeFrame);
        if (c.gradeFrame) {
            // The S frame for a prize of rank A: the frame follows the toy's grade and not the
            // rank in the prize list.
            EXPECT_TRUE(showsPicture(prize, "grade_frame", "toy_gacha_item_list_bg_item_s.png"));
        }
        newest<GachaListUI>()->close();
    }
}

TEST_F(GachaListUITest, TheToyBallButtonsSwapTheToysPictureAndTheInfoButtonOpensTheBallsPopup) {
    GachaListItem* prize = onlyPrize({"ITEM", kRedBall, 1, "S", "5"});
    ASSERT_NE(prize, nullptr);
    // The handlers are called directly. Each button hides itself and shows the other, so exactly
    // one of the two can be seen at a time, and the toy's picture is visible only while
    // btn_toyBall is.
    prize->onToyBall(nullptr);
    EXPECT_FALSE(testkit::shown(prize, "toy_icon"));
    EXPECT_FALSE(testkit::shown(prize, "btn_toyBall"));
    EXPECT_TRUE(testkit::shown(prize, "btn_toy"));
    prize->onToy(nullptr);
    EXPECT_TRUE(testkit::shown(prize, "toy_icon"));
    EXPECT_TRUE(testkit::shown(prize, "btn_toyBall"));
    EXPECT_FALSE(testkit::shown(prize, "btn_toy"));

    prize->onInfo(nullptr);
    auto* popup = dynamic_cast<CommonToyballInfoPopup*>(stage->getChildByTag(StageTag::kInfoPopup));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isOpen());
}

TEST_F(GachaListUITest, APrizeOfUnknownKindOrMissingFromTheTablesShowsOnlyItsChance) {
    struct Case {
        const char* name;
        Prize prize;
        // An id missing from the tables is passed over silently; only a kind the list does not
        // know writes to the log.
        bool logged;
    };
    // Nothing in the loop clears the engine log, so the case that writes the line stays last,
    // after those that expect it to be absent.
    const Case cases[] = {
        {"an unknown item", {"ITEM", 9999, 1, "S", "2"}, false},
        {"an unknown decoration", {"OBJECT", 9999, 1, "S", "2"}, false},
        {"a toy", {"TOY", 31, 1, "S", "2"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GachaListItem* prize = onlyPrize(c.prize);
        ASSERT_NE(prize, nullptr);
        EXPECT_EQ(testkit::labelText(prize, "prob"), "2%");
        for (const char* slot : {"toy_icon", "item_icon", "deco_icon", "btn_toyBall", "btn_toy"})
            EXPECT_FALSE(testkit::shown(prize, slot)) << slot;
        EXPECT_EQ(engineLogContains("UnKnow Box Gacha Prob Type."), c.logged);
        newest<GachaListUI>()->close();
    }
}

TEST_F(GachaListUITest, TheCloseButtonAndATapOutsideTheBoardCloseTheList) {
    GachaListUI* list = openList(coinPrizes(4));
    ASSERT_NE(list, nullptr);
    list->onClose(nullptr);
    // Checked with no frame in between, so the close handler has to take the list off the stage at
    // once.
    EXPECT_EQ(newest<GachaListUI>(), nullptr) << "removed and destroyed";

    ASSERT_NE(openList(coinPrizes(4)), nullptr);
    // A point in the corner of the screen, outside the board; the tap is given two frames to take
    // effect before the list is looked for.
    testkit::tapAt(engine::Vec2(2.f, 2.f));
    step(2);
    EXPECT_EQ(newest<GachaListUI>(), nullptr);
}

class MailDetailGachaListTest : public GachaListUITest {
protected:
    void SetUp() override {
        GachaListUITest::SetUp();
        // Ticket 1 lists its prizes with order_seq 2 before 1, so table order and order_seq give
        // opposite results, and its entries carry no chance. Ticket 2 exists but has an empty
        // prize list.
        DataMgr::instance()->setGachaTicketListInfo(testkit::json(R"([{"gacha_ticket_id": 1, "ticket_number": 1,
            "gacha_ticket_type": "BLOCK_GAME_CENTER", "prob_info": {"prob_list": [
            {"order_seq": 2, "rare": 1, "product": {"type": "CURRENCY", "id": 2, "value": 100}},
            {"order_seq": 1, "rare": 4, "product": {"type": "ITEM", "id": 501, "value": 1}}]}},
            {"gacha_ticket_id": 2, "ticket_number": 1, "gacha_ticket_type": "BOX", "prob_info": {"prob_list": []}}])"));
    }
    // The letter of a mail whose attachment names that ticket, over the town, and its list button tapped.
    void tapListOfTicket(int64_t ticketId) {
        // The ticket is known to the letter only through the attachment's id, which is 64 bits
        // wide.
        MailInfo mail;
        mail.mailId = 7;
        mail.attach.type = "GACHA_MAIL";
        mail.attach.id = ticketId;
        // Emptied first, because the same mail id 7 is used again each time a test calls this.
        MailMgr::instance()->clear();
        MailMgr::instance()->insertMailInfo(mail);
        MailDetailUI* letter = MailDetailUI::createByCCB(MailMgr::instance()->getMailInfoById(7));
        ASSERT_NE(letter, nullptr);
        stage->addScreen(letter, ZLayer::kPopup, StageTag::kMailDetail);
        letter->open();
        engine::Node* button = CommonUtil::getChildByName<engine::Node>(letter, "gacha_list_btn");
        ASSERT_NE(button, nullptr);
        testkit::tap(button);
        // Frames for the button to call back after its release and for the list to open.
        step(2);
    }
};

TEST_F(MailDetailGachaListTest, ATicketsListShowsItsPrizesInTheTicketTablesOrderEachChanceAlone) {
    tapListOfTicket(1);
    GachaListUI* list = newest<GachaListUI>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isOpen());
    EXPECT_EQ(list->getLocalZOrder(), ZLayer::kPopup);
    GachaListCell* first = row(list, 0);
    ASSERT_NE(first, nullptr);
    // Two prizes fill two of the four slots, and the others stay hidden.
    EXPECT_EQ(visibleSlots(first), 2);
    EXPECT_TRUE(showsPicture(first->getSlot(0), "item_icon", "coin_1_icon.png")) << "table order, not order_seq";
    EXPECT_TRUE(showsPicture(first->getSlot(1), "toy_icon", "toy_red_lv3_icon.png"));
    // With no chance in the ticket's entries, the label is left with the percent sign alone.
    EXPECT_EQ(testkit::labelText(first->getSlot(0), "prob"), "%");
    EXPECT_EQ(testkit::labelText(first->getSlot(1), "prob"), "%");
}

TEST_F(MailDetailGachaListTest, ATicketThatIsUnknownOrHasNoPrizesOpensNothing) {
    // Ticket 2 has no prizes and 3 is not in the table. The last id is 4294967297, whose lower 32
    // bits are 1: cut down to 32 bits it would match ticket 1 and open that list, so the lookup
    // must compare the full width.
    for (int64_t id : {int64_t{2}, int64_t{3}, int64_t{1} + (int64_t{1} << 32)}) {
        SCOPED_TRACE(id);
        tapListOfTicket(id);
        EXPECT_EQ(newest<GachaListUI>(), nullptr);
        // The letter may still be open when no list came up; it is closed so that the next id does
        // not tap through a stack of letters.
        if (auto* letter = dynamic_cast<MailDetailUI*>(stage->getChildByTag(StageTag::kMailDetail))) letter->close();
    }
}

}  // namespace
}  // namespace gacha_test
