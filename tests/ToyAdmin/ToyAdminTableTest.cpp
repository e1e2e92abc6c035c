// The toy admin list: its rows of five cards from the data manager's views, the staggered reveal after every
// reload and its touch lock, the selection kept by the list, the cards and the screen, and the scroll to a
// row.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "SingletonManager.h"
#include "ToyAdmin/ToyAdminTable.h"
#include "ToyAdmin/ToyAdminUI.h"
#include "Frame/STR.h"
#include "Util/GameReset.h"
#include "engine/actions/ActionInstant.h"
#include "engine/core/Director.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/label/Label.h"
#include "tests/ToyAdmin/ToyAdminRecords.h"
#include "tests/support/GameTest.h"

namespace {

using namespace toy_admin_test;
using Data = ToyAdminDataManager;

engine::Node* findNamed(engine::Node* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->getName() == name) return root;
    for (engine::Node* child : root->getChildren()) {
        if (engine::Node* found = findNamed(child, name)) return found;
    }
    return nullptr;
}

bool shown(engine::Node* root, const std::string& name) {
    engine::Node* node = findNamed(root, name);
    return node && node->isVisible();
}

class ToyAdminTableTest : public AdminDataGame {
protected:
    void SetUp() override {
        AdminDataGame::SetUp();
        table = ToyAdminTable::create();
        ASSERT_NE(table, nullptr);
        // three full rows in view
        table->setContentSize(engine::Size(420.f, 210.f));
        table->onNodeLoaded(table, nullptr);
        scene()->addChild(table);
        ASSERT_NE(table->getTableView(), nullptr);
        ASSERT_GT(table->getCellRect().size.height, 0.f);
    }

    // A game without toys, the list as it was.
    void restart() {
        Singleton<ToyAdminDataManager>::destruct();
        GameReset::run();
        loadRecords();
        Singleton<ToyAdminDataManager>::construct<ToyAdminDataManager>();
        data = Data::instance();
    }
    // Every card that holds a toy is out, in the shown rows of the first `rows` in view (all by default).
    bool allRevealed(std::size_t rows = SIZE_MAX) const {
        const std::vector<engine::TableViewCell*> used = view()->getUsedCell();
        for (std::size_t k = 0; k < used.size() && k < rows; ++k) {
            engine::TableViewCell* cell = used[k];
            auto* r = dynamic_cast<ToyAdminCell*>(cell->getChildByTag(ToyAdminTable::kRowTag));
            if (!r || !r->isVisible()) continue;
            for (int c = 0; c < ToyAdminCell::kColumns; ++c) {
                ToyAdminItem* item = r->getItem(c);
                const bool holds = static_cast<std::size_t>(cell->getIdx() * ToyAdminCell::kColumns + c) < data->getToy(Data::TAB_ALL, Data::SORT_LEVEL, COLOR_ALL).size();
                if (holds && !item->isVisible()) return false;
            }
        }
        return true;
    }
    // `count` showcase toys of the record 31, levels descending so the view keeps their order.
    void addToys(int count) {
        for (int i = 0; i < count; ++i) addToy(100 + i, 31, 50 - i, "SHOWCASE");
        data->initToyList();
    }
    void reload(COLOR_TYPE color = COLOR_ALL) { table->reloadData(Data::TAB_ALL, Data::SORT_LEVEL, color, false); }

    ToyAdminTableView* view() const { return table->getTableView(); }
    // The row of the view's row index among the rows in use; null when that row is not in use.
    ToyAdminCell* row(ssize_t index) const {
        for (engine::TableViewCell* cell : view()->getUsedCell()) {
            if (cell->getIdx() == index) return dynamic_cast<ToyAdminCell*>(cell->getChildByTag(ToyAdminTable::kRowTag));
        }
        return nullptr;
    }
    ToyAdminItem* card(ssize_t rowIndex, int column) const {
        ToyAdminCell* cell = row(rowIndex);
        return cell ? cell->getItem(column) : nullptr;
    }
    std::vector<long> shownToys() const {
        std::vector<Toy*> toys;
        for (ssize_t r = 0; r < table->numberOfCellsInTableView(view()); ++r) {
            ToyAdminCell* cell = row(r);
            if (!cell || !cell->isVisible()) continue;
            for (int c = 0; c < ToyAdminCell::kColumns; ++c) {
                if (cell->getItem(c) && cell->getItem(c)->isVisible()) toys.push_back(cell->getItem(c)->getToy());
            }
        }
        return idsOf(toys);
    }

    ToyAdminTable* table = nullptr;
};

TEST_F(ToyAdminTableTest, RowsOfFiveWithAnExtraShortRowAndNoneWithoutToys) {
    struct Case {
        int toys;
        int rows;
        int cardsInSecondRow;  // -1: the second row is the extra one
    };
    const Case cases[] = {{0, 0, -1}, {1, 2, -1}, {5, 2, -1}, {6, 3, 1}, {10, 3, 5}, {11, 4, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toys);
        restart();
        addToys(c.toys);
        reload();
        ASSERT_EQ(table->numberOfCellsInTableView(view()), c.rows);
        if (c.rows == 0) {
            EXPECT_EQ(table->getSelectedClientActionId(), 0) << "nothing selected";
            EXPECT_FALSE(view()->isOpenAnimationLocked());
            continue;
        }
        const float measured = table->getCellRect().size.height;
        EXPECT_FLOAT_EQ(table->tableCellSizeForIndex(view(), 0).height, measured);
        EXPECT_FLOAT_EQ(table->tableCellSizeForIndex(view(), c.rows - 1).height, 40.f);
        // the extra row, when in view
        if (ToyAdminCell* extra = row(c.rows - 1)) {
            EXPECT_FALSE(extra->isVisible());
        }
        EXPECT_TRUE(c.rows > 3 || row(c.rows - 1));
        stepSeconds(0.6);
        if (c.cardsInSecondRow >= 0) {
            int cards = 0;
            for (int col = 0; col < ToyAdminCell::kColumns; ++col) cards += card(1, col)->isVisible() ? 1 : 0;
            EXPECT_EQ(cards, c.cardsInSecondRow);
        }
        std::vector<long> expected;
        for (int i = 0; i < c.toys; ++i) expected.push_back(100 + i);
        EXPECT_EQ(shownToys(), expected);
        EXPECT_EQ(table->getSelectedClientActionId(), 100) << "a reload selects the view's first toy";
    }
}

TEST_F(ToyAdminTableTest, CardsAreRevealedEveryTwentiethOfASecondRowAfterRow) {
    addToys(7);  // rows: five, two, the extra row
    reload();
    // Card c of running row k shows (k * 5 + c) * 0.02 s after the start; checked frame by frame, away from
    // the frame edges.
    for (int frame = 0; frame <= 12; ++frame) {
        const double now = frame * static_cast<double>(testkit::kFrameDt);
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < (r == 0 ? 5 : 2); ++c) {
                SCOPED_TRACE(testing::Message() << "frame " << frame << " row " << r << " card " << c);
                const double due = (r * 5 + c) * 0.02;
                ASSERT_NE(card(r, c), nullptr);
                if (due < now - 0.005) {
                    EXPECT_TRUE(card(r, c)->isVisible());
                }
                if (due > now + 0.005 || frame == 0) {
                    EXPECT_FALSE(card(r, c)->isVisible());
                }
            }
        }
        step(1);
    }
    stepSeconds(0.5);
    EXPECT_FALSE(card(1, 2)->isVisible()) << "empty places stay hidden";
}

// The lock rides on the last card of the row above the last row in view: with the list's end in view that is
// the last row of cards (a short row too); a longer list is free while its last row in view still comes out.
TEST_F(ToyAdminTableTest, TheTouchLockClearsWithTheRowAboveTheLastRowInView) {
    for (int toys : {1, 3, 5, 6, 9, 10, 12, 14, 40}) {
        SCOPED_TRACE(toys);
        restart();
        addToys(toys);
        reload();
        const std::size_t inView = view()->getUsedCell().size();
        ASSERT_GE(inView, 2u);
        EXPECT_TRUE(view()->isOpenAnimationLocked());
        int frames = 0;
        while (!allRevealed(inView - 1) && frames < 120) {
            EXPECT_TRUE(view()->isOpenAnimationLocked()) << "frame " << frames;
            step(1);
            ++frames;
        }
        EXPECT_GT(frames, 0);
        EXPECT_FALSE(view()->isOpenAnimationLocked()) << "free in the frame the row's last card came out";
        if (toys == 40) {
            EXPECT_FALSE(allRevealed()) << "the last row in view is still coming out";
        }
    }
}

TEST_F(ToyAdminTableTest, AReloadCutShortKeepsTheListLockedUntilTheNewRevealEnds) {
    addToys(12);
    reload();
    stepSeconds(0.05);
    // the second reload's last card comes later than the first's would have
    table->setCellPositionOnTop(0, false);
    reload();
    stepSeconds(0.1);
    EXPECT_TRUE(view()->isOpenAnimationLocked());
    stepSeconds(0.6);
    EXPECT_FALSE(view()->isOpenAnimationLocked());
}

// Rows are reused: a card emptied by a reload that cuts the reveal short stays hidden when its old turn comes
// (the reload recycles the rows, which stops their cards' pending reveals).
TEST_F(ToyAdminTableTest, ACardEmptiedDuringTheRevealStaysHidden) {
    addToy(100, 31, 50, "SHOWCASE");  // red and blue
    addToy(101, 31, 49, "SHOWCASE");
    for (int i = 0; i < 8; ++i) addToy(110 + i, 32, 40 - i, "SHOWCASE");  // red
    data->initToyList();
    reload();
    stepSeconds(0.03);  // the first row's last card is due at 0.08 s
    reload(COLOR_BLUE);
    stepSeconds(0.3);
    for (int c = 2; c < ToyAdminCell::kColumns; ++c) {
        SCOPED_TRACE(c);
        ASSERT_NE(card(0, c), nullptr);
        EXPECT_FALSE(card(0, c)->isVisible());
    }
    EXPECT_EQ(shownToys(), (std::vector<long>{100, 101}));
}

// Selling the last-listed toy (the lowest level, the usual one to sell) empties its card; the card forgets the
// toy, so the reload's selection and the reveal's end read no freed toy (ASan).
TEST_F(ToyAdminTableTest, ACardEmptiedByASaleForgetsTheSoldToy) {
    struct Case {
        int toys;  // 6: the sold toy's card empties; 5: its whole row becomes the hidden extra row
    };
    for (const Case& c : {Case{6}, Case{5}}) {
        SCOPED_TRACE(c.toys);
        restart();
        addToys(c.toys);
        reload();
        stepSeconds(0.6);
        Toy* last = ToyMgr::instance()->getToys().back();
        ASSERT_EQ(last->getClientActionId(), 100 + c.toys - 1);
        ToyMgr::instance()->removeToy(last);  // the registry's was the last hold: the toy is freed
        data->initToyList();
        reload();
        stepSeconds(0.6);
        table->selectedToy(100);
        std::vector<long> expected;
        for (int i = 0; i + 1 < c.toys; ++i) expected.push_back(100 + i);
        EXPECT_EQ(shownToys(), expected);
        for (engine::TableViewCell* cell : view()->getUsedCell()) {
            auto* r = dynamic_cast<ToyAdminCell*>(cell->getChildByTag(ToyAdminTable::kRowTag));
            for (int col = 0; r && col < ToyAdminCell::kColumns; ++col) {
                if (!r->isVisible() || !r->getItem(col)->isVisible()) {
                    EXPECT_EQ(r->getItem(col)->getToy(), nullptr);
                }
            }
        }
    }
}

TEST_F(ToyAdminTableTest, AToyOfTheColourTwiceIsListedOnce) {
    addToy(1, 33, 5, "SHOWCASE");  // red twice and green
    addToy(2, 32, 4, "TOWN_HALL");  // red
    addToy(3, 34, 3, "TOY_BOX");
    data->initToyList();
    table->reloadData(Data::TAB_ALL, Data::SORT_LEVEL, COLOR_RED, false);
    stepSeconds(0.6);
    EXPECT_EQ(table->numberOfCellsInTableView(view()), 2);
    EXPECT_EQ(shownToys(), (std::vector<long>{1, 2}));
}

TEST_F(ToyAdminTableTest, TouchingACardSelectsItsToyInTheCardsAndTheScreen) {
    ToyAdminUI* screen = ToyAdminUI::create();
    ASSERT_NE(screen, nullptr);
    scene()->addChild(screen);
    table->setParent(screen);
    addToys(7);
    Toy* inLab = data->getToy(int64_t{106});
    ASSERT_NE(inLab, nullptr);
    inLab->setInToyLab(true);
    reload();
    stepSeconds(0.6);
    EXPECT_EQ(screen->getSelectedClientActionId(), 100);
    ToyAdminItem* first = card(0, 0);
    EXPECT_TRUE(first->isSelected());
    EXPECT_TRUE(shown(first, "selected_name"));
    EXPECT_TRUE(shown(first, "selected"));
    EXPECT_FALSE(shown(first, "name"));
    EXPECT_FALSE(shown(first, "node_disabled"));

    ToyAdminItem* lab = card(1, 1);
    ASSERT_EQ(lab->getToy(), inLab);
    EXPECT_TRUE(shown(lab, "node_disabled"));
    EXPECT_TRUE(shown(lab, "img_cross"));
    auto* label = dynamic_cast<engine::Label*>(findNamed(lab, "lbl_disabled"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), STR::getUIText("CROSS"));

    // a toy in the toy lab can still be selected
    lab->onBtn(nullptr);
    EXPECT_EQ(table->getSelectedClientActionId(), 106);
    EXPECT_EQ(screen->getSelectedClientActionId(), 106);
    EXPECT_TRUE(lab->isSelected());
    EXPECT_TRUE(shown(lab, "selected_name"));
    EXPECT_FALSE(first->isSelected());
    EXPECT_TRUE(shown(first, "name"));
    EXPECT_FALSE(shown(first, "selected_name"));
    EXPECT_FALSE(shown(first, "selected"));
}

TEST_F(ToyAdminTableTest, ScrollsARowToTheTopAndStopsAtTheEnd) {
    addToys(40);
    reload();
    stepSeconds(0.6);
    const float minY = view()->minContainerOffset().y;
    const float rowHeight = table->getCellRect().size.height;
    int scrolls = 0;
    table->setOnDidScroll(engine::CallFunc::create([&scrolls] { ++scrolls; }));
    table->setOnDidScroll(nullptr);  // keeps the call
    table->setCellPositionOnTop(2, false);
    EXPECT_GT(scrolls, 0) << "every scroll runs the kept call";
    EXPECT_FLOAT_EQ(view()->getContentOffset().y, minY + rowHeight * 2);
    table->setCellPositionOnTop(100, false);
    EXPECT_FLOAT_EQ(view()->getContentOffset().y, 0.f) << "past the end: the end of the list";

    // the selected toy's row comes to the top; -1 (not in the view) gives the first row
    table->selectedToy(100 + 5 * 4);
    table->reloadAndFocusSelcetedToy();
    EXPECT_FLOAT_EQ(view()->getContentOffset().y, minY + rowHeight * 4);
    table->selectedToy(9999);
    table->reloadAndFocusSelcetedToy();
    EXPECT_FLOAT_EQ(view()->getContentOffset().y, minY - rowHeight);
}

TEST_F(ToyAdminTableTest, NothingHappensBeforeTheViewOrWithoutTheDataManager) {
    ToyAdminTable* bare = ToyAdminTable::create();
    ASSERT_NE(bare, nullptr);
    addToys(3);
    bare->reloadData(Data::TAB_ALL, Data::SORT_LEVEL, COLOR_ALL, false);
    bare->reloadData();
    bare->selectedToy(100);
    bare->reloadAndFocusSelcetedToy();
    bare->setCellPositionOnTop(1, true);
    bare->runOpenAction();
    EXPECT_EQ(bare->getSelectedClientActionId(), 0);

    reload();
    const ssize_t rows = table->numberOfCellsInTableView(view());
    Singleton<ToyAdminDataManager>::destruct();
    table->reloadData(Data::TAB_ALL, Data::SORT_LEVEL, COLOR_RED, false);
    table->selectedToy(101);
    EXPECT_EQ(table->numberOfCellsInTableView(view()), rows) << "a reload without the data manager changes nothing";
    Singleton<ToyAdminDataManager>::construct<ToyAdminDataManager>();
}

TEST_F(ToyAdminTableTest, CardPicturesByGrade) {
    struct Case {
        TbToy::TbToyGradeType grade;
        const char* bg;
        const char* frame;
    };
    const Case cases[] = {{TbToy::GRADE_S, "toy_admin_card_s_bg.png", "toy_admin_card_s_frame.png"},
                          {TbToy::GRADE_A, "toy_admin_card_a_bg.png", "toy_admin_card_a_frame.png"},
                          {TbToy::GRADE_B, "toy_admin_card_b_bg.png", "toy_admin_card_b_frame.png"},
                          {TbToy::GRADE_C, "toy_admin_card_c_bg.png", "toy_admin_card_c_frame.png"},
                          {TbToy::GRADE_D, "toy_admin_card_d_bg.png", "toy_admin_card_d_frame.png"},
                          {TbToy::GRADE_NONE, "toy_admin_card_d_bg.png", "toy_admin_card_d_frame.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        EXPECT_STREQ(ToyAdminItem::getBgNameFromGrade(c.grade), c.bg);
        EXPECT_STREQ(ToyAdminItem::getFrameNameFromGrade(c.grade), c.frame);
    }
}

}  // namespace
