// The toy choice over a town stage: the popup read from its content layout, its titles, tabs, orders and
// filter, the grid's rows and cards with their greying, the open show that locks dragging, and a choice
// that moves the toy into the target building.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <json/value.h>

#include "Comm/Comm.h"
#include "Data/DataMgr.h"
#include "Frame/STR.h"
#include "Frame/SafeJson.h"
#include "Showcase/Showcase.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "ToyBox/ToyBox.h"
#include "TownHall/TownHall.h"
#include "Town/StageTown.h"
#include "UI/CommonToySelectPopup.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "engine/core/Director.h"
#include "engine/events/Touch.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "engine/menu/MenuItem.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "tests/Town/StageFixture.h"
#include "tests/UI/ToySelectRecords.h"
#include "tests/support/MapObjects.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

using namespace toy_select_test;
using Tab = CommonToySelectTable::TabMenu;

// Exercises the toy picker over a town stage that holds a showcase, a town hall and a toy box.
// Some tests call the static getToys to check order and selection; the others open the popup for a
// target and drive it through its handlers, table reloads, stepped frames or a tap. The target
// building is static state of the popup class, so it is set before opening and cleared in
// TearDown. A successful choice shows in two places: the toy's building and a request in Comm's
// view queue.
std::vector<long> idsOf(const std::vector<Toy*>& toys) {
    std::vector<long> ids;
    for (const Toy* toy : toys) ids.push_back(static_cast<long>(toy->getClientActionId()));
    return ids;
}

std::string text(engine::Node* root, const char* name) {
    auto* label = dynamic_cast<engine::Label*>(root ? root->getChildByName(name) : nullptr);
    if (!label && root) {
        for (engine::Node* child : root->getChildren()) {
            if (auto* found = dynamic_cast<engine::Label*>(child->getChildByName(name))) label = found;
        }
    }
    return label ? label->getString() : std::string("<none>");
}

// Searches depth first, the root included, and returns the first match. A null root gives null, so
// a failed lookup can be passed straight in.
engine::Node* findNamed(engine::Node* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->getName() == name) return root;
    for (engine::Node* child : root->getChildren())
        if (engine::Node* found = findNamed(child, name)) return found;
    return nullptr;
}

// Reads the part's own flag and not its parents': a part inside a hidden node can still count as
// shown. A missing part counts as hidden.
bool shown(engine::Node* root, const std::string& name) {
    engine::Node* node = findNamed(root, name);
    return node && node->isVisible();
}

class CommonToySelectPopupTest : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        loadToyRecords();
        stage = townStage(false);
        // googletest skips the test body after a fatal failure in SetUp, so no test runs with the
        // building pointers still null.
        ASSERT_NE(stage->getTownMapLayer(), nullptr);
        showcase = building<Showcase>(stage, kShowcaseId, 5, 901, 20);
        hall = building<TownHall>(stage, kTownHallId, 5, 902, 24);
        box = building<ToyBox>(stage, kToyBoxId, 5, 903, 28);
    }
    void TearDown() override {
        // The target is static and would otherwise carry over into the next test.
        CommonToySelectPopup::setBuilding(nullptr);
        StageFixture::TearDown();
    }

    // As the empty-slot buttons open it: the target set, on the stage under its tag, opened.
    CommonToySelectPopup* openFor(ToyBuilding* target) {
        CommonToySelectPopup* popup = CommonToySelectPopup::createByCCB();
        if (!popup) return nullptr;
        // The target comes before open(), because the title and the hidden tab depend on it. Null
        // is a valid target and leaves the layout's title.
        CommonToySelectPopup::setBuilding(target);
        stage->addChild(popup, 7, StageTag::kCommonToySelect);
        popup->open();
        return popup;
    }

    // Opened, with every card of the open show in view.
    CommonToySelectPopup* openShown(ToyBuilding* target) {
        CommonToySelectPopup* popup = openFor(target);
        // Cards appear 0.02 s apart, so half a second covers the first 26; card 25, counted from
        // 0, is due at 0.50 s.
        stepSeconds(0.5);
        return popup;
    }

    static CommonToySelectTableView* viewOf(CommonToySelectPopup* popup) {
        return popup && popup->getTable() ? popup->getTable()->getTableView() : nullptr;
    }
    // The table's cell is a plain container; the row with the cards is its child under tag 0.
    static CommonToySelectCell* rowOf(engine::TableViewCell* cell) {
        return cell ? dynamic_cast<CommonToySelectCell*>(cell->getChildByTag(0)) : nullptr;
    }
    // The card at that place of the grid, among the rows in use.
    static CommonToySelectItem* card(CommonToySelectPopup* popup, int row, int position) {
        // Finds a card only while its row is among the cells in use. A row scrolled out of view
        // gives null, as does a missing popup or table.
        CommonToySelectTableView* view = viewOf(popup);
        if (!view) return nullptr;
        for (engine::TableViewCell* cell : view->getUsedCell())
            if (cell->getIdx() == row && rowOf(cell)) return rowOf(cell)->getItem(position);
        return nullptr;
    }
    // Turns "no timeline running" into an empty string, so that the result can go straight into a
    // string comparison. The popup itself must not be null.
    static const char* running(CommonToySelectPopup* popup) {
        engine::AnimationManager* manager = popup->getAnimationManager();
        return manager && manager->getRunningSequenceName() ? manager->getRunningSequenceName() : "";
    }
    MsgBox* messageBox() const { return testkit::firstChildOf<MsgBox>(stage); }
    CommonToySelectPopup* pickerOnStage() const {
        return dynamic_cast<CommonToySelectPopup*>(stage->getChildByTag(StageTag::kCommonToySelect));
    }

    StageTown* stage = nullptr;
    Showcase* showcase = nullptr;
    TownHall* hall = nullptr;
    ToyBox* box = nullptr;
};

// --- listing ---------------------------------------------------------------------------------------------------

TEST_F(CommonToySelectPopupTest, OrdersByLevelOrByRank) {
    struct Made {
        long clientActionId;
        int toyId;
        int level;
    };
    // Each case makes its toys from one set of records and may list them under another, which is
    // how a toy comes to have no record.
    struct Case {
        const char* name;
        const char* records;  // the toy records the toys are made with; null for the tests' own
        std::vector<Made> toys;
        bool listedWithOwnRecords;  // the tests' own records back before listing
        std::vector<long> byLevel;
        std::vector<long> byRank;
    } const cases[] = {
        // A level 10 D, a level 9 S, two level 10 toys of A and B, and a level 1 C.
        {"level: level first, then grade, then toy id; rank: grade first, then level", nullptr,
         {{1, 33, 10}, {2, 32, 9}, {3, 34, 10}, {4, 31, 10}, {5, 35, 1}}, false, {4, 3, 1, 2, 5}, {2, 4, 3, 5, 1}},
        {"same level and grade: the lower toy id first",
         R"([{"toy_id": 31, "grade": "A", "toy_resource_code": "bear"}, {"toy_id": 30, "grade": "A", "toy_resource_code": "bear"}])",
         {{6, 31, 12}, {7, 30, 12}}, false, {7, 6}, {7, 6}},
        // Toys 98 and 99 lose their records once made (a toy is made from its record's skeleton); the orders
        // stay total around them: within a level after the known toys, by rank after every known toy.
        {"toys without a record last of their level and last by rank",
         R"([{"toy_id": 31, "grade": "A", "toy_resource_code": "bear"}, {"toy_id": 33, "grade": "D", "toy_resource_code": "bear"},
             {"toy_id": 98, "toy_resource_code": "bear"}, {"toy_id": 99, "toy_resource_code": "bear"}])",
         {{1, 99, 10}, {2, 33, 10}, {3, 98, 12}, {4, 31, 9}, {5, 99, 9}}, true, {3, 2, 1, 4, 5}, {4, 2, 3, 1, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // getToys lists whatever ToyMgr holds, so the toys of the previous case have to go first.
        ToyMgr::instance()->clearAll();
        loadToyRecords();
        if (c.records) DataMgr::instance()->setTbToy(json(c.records));
        for (const Made& toy : c.toys) ASSERT_NE(addToy(toy.clientActionId, toy.toyId, toy.level), nullptr);
        // The tests' own records have no entry for 98 and 99, so this reload strips those toys of
        // theirs. In the third case the levels 12, 10, 10, 9, 9 then give 3, 2, 1, 4, 5: toy 2
        // precedes toy 1 at level 10 because its record is known.
        if (c.listedWithOwnRecords) loadToyRecords();
        // In the first case toys 4, 3 and 1 tie at level 10 and follow their grades A, B and D;
        // toy 2 comes after them at level 9 despite its S.
        EXPECT_EQ(idsOf(CommonToySelectPopup::getToys(CommonToySelectTable::TAB_ALL, CommonToySelectTable::SORT_LEVEL, COLOR_ALL)),
                  c.byLevel);
        // By rank the same toys start with 2 for its S, and toy 5, a level 1 C, passes toy 1, a
        // level 10 D. In the third case the known toys 4 (A) and 2 (D) lead, and the unknown ones
        // follow by level: 12, 10, 9.
        EXPECT_EQ(idsOf(CommonToySelectPopup::getToys(CommonToySelectTable::TAB_ALL, CommonToySelectTable::SORT_RANK, COLOR_ALL)),
                  c.byRank);
    }
}

TEST_F(CommonToySelectPopupTest, TabsAndColoursChooseTheToys) {
    addToy(1, 31, 5, showcase);
    addToy(2, 32, 4, box);
    addToy(3, 33, 3, hall);
    // Toy 4 stands in no building, so it appears under the "all" tab and under none of the
    // building tabs.
    addToy(4, 34, 2);
    // The tab is kept as an int so that a case can also use 4, which matches none of the tabs
    // tried before it.
    struct Case {
        const char* name;
        int tab;
        COLOR_TYPE color;
        std::vector<long> ids;
    } const cases[] = {
        {"all", 0, COLOR_ALL, {1, 2, 3, 4}},
        {"showcase", 1, COLOR_ALL, {1}},
        {"toy box", 2, COLOR_ALL, {2}},
        {"town hall", 3, COLOR_ALL, {3}},
        {"another tab lists nothing", 4, COLOR_ALL, {}},
        {"red: a toy red twice is listed twice", 0, COLOR_RED, {1, 2, 3, 3}},
        {"blue", 0, COLOR_BLUE, {1}},
        {"violet: none", 0, COLOR_VIOLET, {}},
        {"green in the town hall", 3, COLOR_GREEN, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Levels fall from 5 to 2 as the ids rise, so the level order returns ascending ids and
        // the cases test the selection alone. Toy 3 appears twice under red because its record
        // names red twice.
        EXPECT_EQ(idsOf(CommonToySelectPopup::getToys(static_cast<Tab>(c.tab), CommonToySelectTable::SORT_LEVEL, c.color)),
                  c.ids);
    }
    // A toy without a record is dropped by a colour filter only.
    addToy(5, 31, 1)->setId(99);
    // Toy 5 is made from record 31 and then renumbered to 99, which has no record. Without a
    // colour filter it stays in the list, at its end when sorted by rank.
    EXPECT_EQ(CommonToySelectPopup::getToys(CommonToySelectTable::TAB_ALL, CommonToySelectTable::SORT_RANK, COLOR_ALL).back()->getId(),
              99);
    // The four entries are toys 1, 2 and 3, with 3 counted twice. Toy 5 would have been a fifth if
    // it were still red through record 31.
    EXPECT_EQ(CommonToySelectPopup::getToys(CommonToySelectTable::TAB_ALL, CommonToySelectTable::SORT_LEVEL, COLOR_RED).size(), 4u);
}

// --- the popup -------------------------------------------------------------------------------------------------

TEST_F(CommonToySelectPopupTest, OpensWithTheTitleAndTabsOfTheTarget) {
    // One toy is enough to make the popup play "open"; with none it would play "open_empty".
    addToy(1, 31, 5, showcase);
    struct Case {
        const char* name;
        ToyBuilding* target;
        std::string title;
        bool toyBoxTab;
        bool townHallTab;
    } const cases[] = {
        {"town hall", hall, "For the town hall", true, false},
        {"toy box", box, "For the toy box", false, true},
        {"showcase: the layout's title, every tab", showcase, "Choose a toy", true, true},
        {"no target", nullptr, "Choose a toy", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommonToySelectPopup* popup = openFor(c.target);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(text(popup, "lbl_title"), c.title);
        // A tab consists of a button, an icon and a label, which have to disappear together. The
        // toy box and the town hall each hide the tab of their own kind; a showcase hides neither
        // of the two.
        for (const char* name : {"btn_toybox", "icon_off_toybox", "lbl_off_toybox"}) EXPECT_EQ(shown(popup, name), c.toyBoxTab) << name;
        for (const char* name : {"btn_townhall", "icon_off_townhall", "lbl_off_townhall"})
            EXPECT_EQ(shown(popup, name), c.townHallTab) << name;
        EXPECT_STREQ(running(popup), "open");
        EXPECT_EQ(text(popup, "tx_align_type"), "Level");
        EXPECT_EQ(popup->getTable()->getParent(), popup) << "the grid answers to the popup";
        EXPECT_FALSE(popup->open()) << "already open";
        // Takes the popup off the stage before the next case adds its own under the same tag.
        popup->removeFromParent();
    }
}

TEST_F(CommonToySelectPopupTest, TabsSortAndFilterRefreshTheGrid) {
    CommonToySelectPopup* empty = openFor(hall);
    ASSERT_NE(empty, nullptr);
    // The empty list has a timeline of its own. This popup is opened before any toy is added,
    // which is the one moment in this test when "all" is empty.
    EXPECT_STREQ(running(empty), "open_empty") << "no toys at all";
    ASSERT_NE(viewOf(empty), nullptr);
    EXPECT_EQ(empty->getTable()->numberOfCellsInTableView(viewOf(empty)), 0);
    empty->removeFromParent();

    addToy(1, 31, 5, showcase);
    addToy(2, 33, 7, box);
    CommonToySelectPopup* popup = openFor(hall);
    ASSERT_NE(popup, nullptr);
    auto* all = dynamic_cast<engine::MenuItem*>(findNamed(popup, "btn_all"));
    auto* cases = dynamic_cast<engine::MenuItem*>(findNamed(popup, "btn_showcase"));
    ASSERT_NE(all, nullptr);
    ASSERT_NE(cases, nullptr);
    // The current tab is marked by a disabled button with its "on" label visible. Choosing another
    // tab has to move both signs, as the checks after onShowcase show.
    EXPECT_FALSE(all->isEnabled()) << "the current tab";
    EXPECT_TRUE(shown(all, "lbl_on_all"));
    EXPECT_TRUE(cases->isEnabled());
    EXPECT_FALSE(shown(cases, "lbl_on_showcase"));

    popup->onTownHall(nullptr);
    EXPECT_STREQ(running(popup), "default_empty") << "no toy in a town hall";
    // An empty tab has no cells at all, not even the empty row that closes a filled list.
    EXPECT_EQ(viewOf(popup)->getUsedCell().size(), 0u);
    popup->onShowcase(nullptr);
    EXPECT_STREQ(running(popup), "default");
    EXPECT_FALSE(cases->isEnabled());
    EXPECT_TRUE(shown(cases, "lbl_on_showcase"));
    EXPECT_TRUE(all->isEnabled());
    EXPECT_EQ(card(popup, 0, 0)->getToy()->getClientActionId(), 1);
    popup->changeAnimation("");
    popup->onShowcase(nullptr);
    EXPECT_STREQ(running(popup), "default") << "the same tab refreshes nothing";

    popup->onAll(nullptr);
    // onAlign switches between the two orders. Toy 1 is a level 5 A and toy 2 a level 7 D, so the
    // first card changes with each call.
    popup->onAlign(nullptr);
    EXPECT_EQ(text(popup, "tx_align_type"), "Rank");
    EXPECT_EQ(card(popup, 0, 0)->getToy()->getClientActionId(), 1) << "A before D";
    popup->onAlign(nullptr);
    EXPECT_EQ(text(popup, "tx_align_type"), "Level");
    EXPECT_EQ(card(popup, 0, 0)->getToy()->getClientActionId(), 2) << "level 7 before level 5";

    popup->selectToyballAttribute(COLOR_GREEN);
    EXPECT_TRUE(shown(popup, "node_selectedFilter"));
    auto* mark = dynamic_cast<engine::Sprite*>(findNamed(popup, "sp_selectedFilterColor"));
    ASSERT_NE(mark, nullptr);
    // Pictures are compared by texture pointer, which relies on the cache handing out the same
    // texture for the same file name.
    EXPECT_EQ(mark->getTexture(), engine::Director::getInstance()->getTextureCache()->addImage("mark_green_icon.png"));
    // Toy 2 comes from record 33, the one with green in it. Toy 1 is red and blue and drops out,
    // so the second place has to be hidden.
    EXPECT_EQ(idsOf({card(popup, 0, 0)->getToy()}), std::vector<long>{2});
    EXPECT_FALSE(card(popup, 0, 1)->isVisible());
    popup->selectToyballAttribute(COLOR_VIOLET);
    EXPECT_STREQ(running(popup), "default_empty");
    popup->selectToyballAttribute(COLOR_ALL);
    EXPECT_FALSE(shown(popup, "node_selectedFilter"));
    EXPECT_STREQ(running(popup), "default");
    // Lifting the filter starts a new show, in which the second card has to wait for its turn
    // before it can be seen.
    stepSeconds(0.5);
    EXPECT_TRUE(card(popup, 0, 1)->isVisible()) << "every toy of the tab again";
}

// --- the grid --------------------------------------------------------------------------------------------------

TEST_F(CommonToySelectPopupTest, RowsHoldFiveCardsAndEndWithAnEmptyRow) {
    CommonToySelectPopup* popup = openFor(hall);
    ASSERT_NE(popup, nullptr);
    CommonToySelectTable* table = popup->getTable();
    CommonToySelectTableView* view = viewOf(popup);
    ASSERT_NE(view, nullptr);
    // A filled list needs its toys divided by five and rounded up, plus one empty row: 6 toys give
    // 2 + 1 = 3, 10 also give 3, and 11 give 3 + 1 = 4. No toys give no rows.
    struct Case {
        int toys;
        long rows;
    } const cases[] = {{0, 0}, {5, 2}, {6, 3}, {7, 3}, {10, 3}, {11, 4}};
    // The count carries over between cases, so each case adds just the difference: going from 7 to
    // 10 toys makes three more.
    int added = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toys);
        for (; added < c.toys; ++added) addToy(100 + added, 31, 1);
        table->reloadData(CommonToySelectTable::TAB_ALL, CommonToySelectTable::SORT_LEVEL, COLOR_ALL, false);
        EXPECT_EQ(table->numberOfCellsInTableView(view), c.rows);
        // With no rows, the last index used below would be -1.
        if (c.rows == 0) continue;
        EXPECT_FLOAT_EQ(table->tableCellSizeForIndex(view, c.rows - 1).height, 40.f);
        EXPECT_GT(table->tableCellSizeForIndex(view, 0).height, 40.f);
        // These short lists fit the view, so the last cell in use is also the last row of the
        // list.
        const std::vector<engine::TableViewCell*> used = view->getUsedCell();
        ASSERT_FALSE(used.empty());
        EXPECT_FALSE(rowOf(used.back())->isVisible()) << "the empty row";
    }
    // 6 toys: the second row shows one card and hides four.
    ToyMgr::instance()->clearAll();
    for (int i = 0; i < 6; ++i) addToy(200 + i, 31, 1);
    table->reloadData(CommonToySelectTable::TAB_ALL, CommonToySelectTable::SORT_LEVEL, COLOR_ALL, false);
    // The sixth card is due at 0.10 s and all cards start hidden, so without this wait the visible
    // card would fail the check.
    stepSeconds(0.5);
    EXPECT_TRUE(card(popup, 1, 0)->isVisible());
    for (int p = 1; p < 5; ++p) EXPECT_FALSE(card(popup, 1, p)->isVisible()) << p;
}

TEST_F(CommonToySelectPopupTest, CardsShowTheToyAndGreyThoseThatCannotGo) {
    Toy* inLab = addToy(1, 31, 12, showcase);
    // A toy in the lab keeps its place in the showcase, so its building alone would not grey it;
    // the cross flag does.
    showcase->setToyCross(inLab, true, 0);
    Toy* inHall = addToy(2, 32, 4, hall);
    Toy* inShowcase = addToy(3, 33, 2, showcase);
    CommonToySelectPopup* popup = openShown(hall);
    ASSERT_NE(popup, nullptr);
    // The popup opens sorted by level, so levels 12, 4 and 2 put the cases at places 0, 1 and 2 of
    // the first row.
    struct Case {
        const Toy* toy;
        std::string level;
        std::string name;
        const char* bg;
        bool disabled;
        std::string reason;
        bool crossMark;
        bool hallMark;
        int marks;
    } const cases[] = {
        {inLab, "Lv.12", "Bear", "toy_admin_card_a_bg.png", true, "In the lab", true, false, 2},
        {inHall, "Lv.4", "Star", "toy_admin_card_s_bg.png", true, "In the hall", false, true, 1},
        {inShowcase, "Lv.2", "Duck", "toy_admin_card_d_bg.png", false, "", false, false, 3},
    };
    engine::TextureCache* textures = engine::Director::getInstance()->getTextureCache();
    for (int p = 0; p < 3; ++p) {
        const Case& c = cases[p];
        SCOPED_TRACE(p);
        CommonToySelectItem* item = card(popup, 0, p);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->getToy(), c.toy);
        EXPECT_EQ(text(item, "level"), c.level);
        EXPECT_EQ(text(item, "name"), c.name);
        EXPECT_EQ(text(item, "selected_name"), c.name);
        EXPECT_EQ(dynamic_cast<engine::Sprite*>(findNamed(item, "bg"))->getTexture(), textures->addImage(c.bg));
        EXPECT_EQ(shown(item, "node_disabled"), c.disabled);
        // Reason and marks are compared on greyed cards only; the third case makes no claim about
        // what its hidden part contains.
        if (c.disabled) {
            EXPECT_EQ(text(findNamed(item, "node_disabled"), "lbl_disabled"), c.reason);
            EXPECT_EQ(shown(item, "img_cross"), c.crossMark);
            EXPECT_EQ(shown(item, "img_town_hall"), c.hallMark);
        }
        int marks = 0;
        // Each mark shown adds one. Colour entries count and not distinct colours, so the duck,
        // with red twice and green once, has three marks.
        for (const char* mark : {"sp_toyballColor_1", "sp_toyballColor_2", "sp_toyballColor_3"}) marks += shown(item, mark);
        EXPECT_EQ(marks, c.marks);
    }
    // One mark sits on the centre line.
    auto* one = dynamic_cast<engine::Sprite*>(findNamed(card(popup, 0, 1), "sp_toyballColor_1"));
    EXPECT_NEAR(one->getPositionX(), 10.f, 0.5f);
    EXPECT_EQ(one->getTexture(), textures->addImage("mark_red_icon.png"));

    // These numbers are cast straight to the grade type, and each of them has to give the D
    // background and frame. A grade the lookup does not know thus still gets a picture.
    for (int grade : {-1, 0, 5, 9}) {
        SCOPED_TRACE(grade);
        EXPECT_STREQ(CommonToySelectItem::getBgNameFromGrade(static_cast<TbToy::TbToyGradeType>(grade)), "toy_admin_card_d_bg.png");
        EXPECT_STREQ(CommonToySelectItem::getFrameNameFromGrade(static_cast<TbToy::TbToyGradeType>(grade)),
                     "toy_admin_card_d_frame.png");
    }
}

// A reused row must not keep a former toy on a card whose new toy has no record.
TEST_F(CommonToySelectPopupTest, ACardWithoutARecordForgetsItsToyAndHides) {
    Toy* known = addToy(1, 31, 5, showcase);
    CommonToySelectPopup* popup = openFor(box);
    ASSERT_NE(popup, nullptr);
    CommonToySelectItem* item = card(popup, 0, 0);
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->getToy(), known);
    // Changing the id takes the record away from a toy that is already on a card. The setData call
    // that follows fills the same card again, as a reused row would.
    known->setId(99);
    item->setData(known);
    EXPECT_EQ(item->getToy(), nullptr);
    EXPECT_FALSE(item->isVisible());
    // The press comes while the toy stands in a showcase and the target is a toy box, so a card
    // that still held the toy would move it.
    item->onBtn(nullptr);
    EXPECT_EQ(known->getBuilding(), showcase) << "nothing moves";
    EXPECT_TRUE(Comm::viewQueues().requests.empty());
}

TEST_F(CommonToySelectPopupTest, TheOpenShowLocksDraggingUntilTheLastRowOfCardsIsShown) {
    for (int i = 0; i < 12; ++i) addToy(300 + i, 31, 1);
    CommonToySelectPopup* popup = openFor(box);
    ASSERT_NE(popup, nullptr);
    CommonToySelectTableView* view = viewOf(popup);
    // All four rows fit the view here, so the list's end is visible and the lock lasts until the
    // very last card.
    ASSERT_EQ(view->getUsedCell().size(), 4u) << "5, 5 and 2 cards and the empty row in view";
    EXPECT_TRUE(view->isOpenAnimationLocked());
    EXPECT_FALSE(card(popup, 0, 0)->isVisible()) << "every card waits for its turn";
    engine::Touch* touch = engine::Touch::create();
    touch->retain();  // across the frames below
    touch->setTouchInfo(0, engine::Vec2(200, 100), engine::Vec2(200, 100));
    EXPECT_FALSE(view->onTouchBegan(touch, nullptr)) << "a drag begun during the show is refused";

    const float dt = 0.01f;
    // Card p of row n is due at (5n + p) x 0.02 s. The first card is due at 0 s and appears with
    // the first frame, while card 1 of row 2 has to wait until 11 x 0.02 = 0.22 s.
    stepSeconds(0.01);
    EXPECT_TRUE(card(popup, 0, 0)->isVisible());
    EXPECT_FALSE(card(popup, 2, 1)->isVisible());
    step(19, dt);  // 0.20 s
    EXPECT_TRUE(view->isOpenAnimationLocked());
    EXPECT_FALSE(card(popup, 2, 1)->isVisible());
    step(4, dt);  // 0.24 s: the second card of row 2 came at 0.22 s
    EXPECT_TRUE(card(popup, 2, 1)->isVisible());
    EXPECT_FALSE(view->isOpenAnimationLocked());
    // The same touch that was refused during the show is now accepted, so nothing but the lock can
    // have stopped it.
    EXPECT_TRUE(view->onTouchBegan(touch, nullptr));
    // Ends the drag just begun before the touch is given back; the release matches the retain
    // above.
    view->onTouchCancelled(touch, nullptr);
    touch->release();
}

// Past the end of the view the list unlocks with the row above the last one in view, while the last
// row in view is still being shown.
TEST_F(CommonToySelectPopupTest, ALongListUnlocksWithTheRowAboveTheLastRowInView) {
    // Forty toys give eight rows of cards and the empty row, nine in all, which is why fewer than
    // nine may be in view.
    for (int i = 0; i < 40; ++i) addToy(300 + i, 31, 1);
    CommonToySelectPopup* popup = openFor(box);
    ASSERT_NE(popup, nullptr);
    CommonToySelectTableView* view = viewOf(popup);
    const int inView = static_cast<int>(view->getUsedCell().size());
    ASSERT_GE(inView, 3);
    ASSERT_LT(inView, 9) << "the list's end is out of view";
    // Rows count from 0, so the last one in view is inView - 1 and the one above it, whose last
    // card ends the lock, is inView - 2.
    const int carrier = inView - 2;
    // card p of row n comes at (5n + p) × 0.02 s; the carrier's last card at (5 carrier + 4) × 0.02 s
    const int carrierEndStep = 5 * carrier + 4;
    // With four rows in view, for example, the carrier is row 2 and its last card is step 14, due
    // at 0.28 s. The 27 frames stop at 0.27 s, still locked, and two more reach 0.29 s.
    step(2 * carrierEndStep - 1, 0.01f);
    EXPECT_TRUE(view->isOpenAnimationLocked());
    step(2, 0.01f);
    EXPECT_TRUE(card(popup, carrier, 4)->isVisible());
    EXPECT_FALSE(view->isOpenAnimationLocked());
    // In the same example this card is step 19, due at 0.38 s, well after the list has unlocked.
    EXPECT_FALSE(card(popup, carrier + 1, 4)->isVisible()) << "the last row in view is still on its way";
}

// A reload that cuts the show short: the end of the first show cannot unlock the second one.
TEST_F(CommonToySelectPopupTest, AReloadDuringTheShowKeepsTheLockUntilItsOwnLastCard) {
    // The red toy makes the first show one card longer than the blue one: twelve cards before the
    // filter, eleven after it.
    addToy(320, 32, 1);                                     // red
    for (int i = 0; i < 11; ++i) addToy(300 + i, 31, 1);  // red and blue
    CommonToySelectPopup* popup = openFor(box);
    ASSERT_NE(popup, nullptr);
    CommonToySelectTableView* view = viewOf(popup);
    const float dt = 0.01f;
    step(10, dt);  // 0.10 s into the show of 12 cards, whose last comes at 0.22 s
    popup->getTable()->reloadData(CommonToySelectTable::TAB_ALL, CommonToySelectTable::SORT_LEVEL, COLOR_BLUE, false);
    ASSERT_TRUE(view->isOpenAnimationLocked());
    // The first show would have ended at 0.22 s; the second, started at 0.10 s, ends at 0.30 s. At
    // 0.26 s the list is unlocked only if the old show's end still has an effect.
    step(16, dt);  // 0.26 s: the 11 blue cards' last comes 0.20 s after the reload
    EXPECT_TRUE(view->isOpenAnimationLocked());
    step(6, dt);
    EXPECT_FALSE(view->isOpenAnimationLocked());
}

// Rows are reused: a card emptied by a reload that cuts the show short stays hidden when its old turn comes
// (the reload recycles the rows, which stops their cards' pending reveals).
TEST_F(CommonToySelectPopupTest, ACardEmptiedDuringTheShowStaysHidden) {
    // The two blue toys have the highest levels, so they take the first two places both before and
    // after the filter. Places 2 to 4 of that row lose their red toys.
    addToy(300, 31, 5);                                    // red and blue
    addToy(301, 31, 4);
    for (int i = 0; i < 8; ++i) addToy(310 + i, 32, 1);  // red
    CommonToySelectPopup* popup = openFor(box);
    ASSERT_NE(popup, nullptr);
    const float dt = 0.01f;
    // At 0.03 s the first two cards are out, while the others of the row are due at 0.04, 0.06 and
    // 0.08 s. The reload therefore hits them with their reveals still pending.
    step(3, dt);  // the first row's last card is due at 0.08 s
    popup->getTable()->reloadData(CommonToySelectTable::TAB_ALL, CommonToySelectTable::SORT_LEVEL, COLOR_BLUE, false);
    // Another 0.30 s runs past the turn of each of the ten former cards, the last of which was due
    // at 0.18 s.
    step(30, dt);
    int shown = 0;
    for (engine::TableViewCell* cell : viewOf(popup)->getUsedCell()) {
        CommonToySelectCell* row = rowOf(cell);
        // A hidden row is skipped as a whole, because its cards' own flags do not tell that the
        // row is hidden.
        if (!row || !row->isVisible()) continue;
        for (int p = 0; p < CommonToySelectCell::kCardCount; ++p) {
            if (row->getItem(p) && row->getItem(p)->isVisible()) ++shown;
        }
    }
    EXPECT_EQ(shown, 2) << "the two blue toys only";
    for (int p = 2; p < CommonToySelectCell::kCardCount; ++p) {
        SCOPED_TRACE(p);
        ASSERT_NE(card(popup, 0, p), nullptr);
        EXPECT_FALSE(card(popup, 0, p)->isVisible());
    }
}

TEST_F(CommonToySelectPopupTest, ATutorialStopsDraggingTheGrid) {
    // Thirty toys make seven rows, more than the view holds, so the list has somewhere to scroll.
    for (int i = 0; i < 30; ++i) addToy(400 + i, 31, 1);
    CommonToySelectPopup* popup = openFor(box);
    ASSERT_NE(popup, nullptr);
    // The last of the thirty cards is due at 0.58 s at the latest, so the show's lock is gone and
    // cannot be what holds the grid still.
    stepSeconds(1.0);
    CommonToySelectTableView* view = viewOf(popup);
    // Both passes make the same gesture on the same popup, with the tutorial layer as the one
    // difference.
    for (bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial);
        if (tutorial) ASSERT_NE(stage->createTutorialLayer(), nullptr);
        else stage->removeTutorialLayer();
        const engine::Vec2 before = view->getContentOffset();
        // No frame runs while this touch is in use, so it is not retained as in the test of the
        // open show.
        engine::Touch* touch = engine::Touch::create();
        touch->setTouchInfo(0, engine::Vec2(200, 60), engine::Vec2(200, 60));
        // The touch is accepted even during the tutorial; what the tutorial prevents is the change
        // of offset.
        EXPECT_TRUE(view->onTouchBegan(touch, nullptr));
        touch->setTouchInfo(0, engine::Vec2(200, 160), engine::Vec2(200, 160));
        view->onTouchMoved(touch, nullptr);
        view->onTouchEnded(touch, nullptr);
        EXPECT_EQ(view->getContentOffset() == before, tutorial);
    }
}

// --- choosing ----------------------------------------------------------------------------------------------------

TEST_F(CommonToySelectPopupTest, AChoiceMovesTheToyAndClosesThePopup) {
    Toy* toy = addToy(1, 31, 5, showcase);
    CommonToySelectPopup* popup = openShown(box);
    ASSERT_NE(popup, nullptr);
    CommonToySelectItem* item = card(popup, 0, 0);
    ASSERT_NE(item, nullptr);
    // The tap lands on the button itself, so the touch handling is covered here as well; most
    // other tests call onBtn directly.
    testkit::tap(findNamed(item, "btn_card"));
    EXPECT_EQ(toy->getBuilding(), box);
    ASSERT_EQ(Comm::viewQueues().requests.size(), 1u);
    // Copied out of the queue, whose single entry has to be the move.
    const Json::Value move = Comm::viewQueues().requests.front().action;
    EXPECT_EQ(SafeJson::getString(move, "name"), "tb_toy_map_object_move");
    EXPECT_EQ(pickerOnStage(), nullptr) << "closed, and gone from the stage";
    EXPECT_EQ(CommonToySelectPopup::getBuilding(), nullptr) << "forgotten on close";
}

TEST_F(CommonToySelectPopupTest, ChoicesThatCannotGoDoNothing) {
    Toy* inLab = addToy(1, 31, 5, showcase);
    showcase->setToyCross(inLab, true, 0);
    Toy* inBox = addToy(2, 32, 5, box);
    Toy* free = addToy(3, 33, 5, showcase);
    CommonToySelectPopup* popup = openShown(box);
    ASSERT_NE(popup, nullptr);
    struct Case {
        const char* name;
        const Toy* toy;
    } const cases[] = {{"in the toy lab", inLab}, {"already in a toy box", inBox}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three toys are level 5, so their places follow from their grades: S, A, D. Looking
        // each card up by its toy keeps the test independent of that order.
        for (int p = 0; p < 3; ++p)
            if (card(popup, 0, p)->getToy() == c.toy) card(popup, 0, p)->onBtn(nullptr);
    }
    EXPECT_EQ(inLab->getBuilding(), showcase);
    EXPECT_TRUE(Comm::viewQueues().requests.empty());
    // A refused choice leaves the popup open, so the player can pick another card.
    EXPECT_TRUE(popup->isOpen());

    // A full target: the message, and the popup stays.
    box->setSlotCount(1);
    // The box already holds one toy, so a single slot makes it full. The toy chosen next could go
    // anywhere else, which leaves the lack of room as the one reason to refuse it.
    CommonToySelectItem* freeCard = nullptr;
    for (int p = 0; p < 3; ++p)
        if (card(popup, 0, p)->getToy() == free) freeCard = card(popup, 0, p);
    ASSERT_NE(freeCard, nullptr);
    freeCard->onBtn(nullptr);
    ASSERT_NE(messageBox(), nullptr);
    EXPECT_EQ(messageBox()->getMessage(), "No room there");
    EXPECT_EQ(free->getBuilding(), showcase);
    EXPECT_TRUE(popup->isOpen());
    messageBox()->close();

    // The target went meanwhile: nothing happens.
    box->setSlotCount(5);
    // The box got its slots back first, so this time the refusal can only come from the missing
    // target and not from a full one.
    stage->getTownMapLayer()->removeMapObject(box);
    // The fixture's pointer is dropped along with the building, so nothing can use it after the
    // removal.
    box = nullptr;
    step();
    // The popup forgets a target that has left the map. The press that follows therefore finds
    // none and has to leave toy, queue and popup as they are.
    EXPECT_EQ(CommonToySelectPopup::getBuilding(), nullptr);
    freeCard->onBtn(nullptr);
    EXPECT_EQ(free->getBuilding(), showcase);
    EXPECT_TRUE(Comm::viewQueues().requests.empty());
    EXPECT_TRUE(popup->isOpen());
}

TEST_F(CommonToySelectPopupTest, AToyInNoBuildingClosesTheScreensWithoutMoving) {
    // The toy is made without a building, so a move would have no origin to report.
    Toy* loose = addToy(1, 31, 5);
    CommonToySelectPopup* popup = openShown(hall);
    ASSERT_NE(popup, nullptr);
    // Unlike the refused choices, this press does close the picker, yet it sends nothing and
    // leaves the toy without a building.
    card(popup, 0, 0)->onBtn(nullptr);
    EXPECT_EQ(loose->getBuilding(), nullptr);
    EXPECT_TRUE(Comm::viewQueues().requests.empty());
    EXPECT_EQ(pickerOnStage(), nullptr);
}

}  // namespace

namespace {

// A show whose last row has no card to show still ends, so the list never stays locked.
TEST_F(CommonToySelectPopupTest, AShowWithoutCardsToShowStillUnlocks) {
    // The toys are made from a valid record and then renumbered to 99, so the list still counts
    // them but their cards have nothing to show.
    for (int i = 0; i < 3; ++i) addToy(500 + i, 31, 1)->setId(99);
    CommonToySelectPopup* popup = openFor(box);
    ASSERT_NE(popup, nullptr);
    CommonToySelectTableView* view = viewOf(popup);
    // Three toys fill one row and the empty row follows: rows are counted by toys, whether or not
    // these have records.
    ASSERT_EQ(view->getUsedCell().size(), 2u);
    EXPECT_FALSE(card(popup, 0, 0)->isVisible()) << "toys without records show no card";
    step(2);
    // No card is revealed here whose turn could end the show, so the lock has to come off without
    // one, within two frames.
    EXPECT_FALSE(view->isOpenAnimationLocked());
}

}  // namespace
