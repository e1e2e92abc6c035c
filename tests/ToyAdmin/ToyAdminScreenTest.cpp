// The toy admin screen over a headless town stage: how it opens, its tabs, sort and colour filter, the detail
// panel with its colour marks and lock buttons, the detail popup with its move, the way to the building, and
// the reloads after a removal and a level-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Adjust/AdjustCaller.h"
#include "Data/TbObject.h"
#include "Hud/StageTownMoneyHud.h"
#include "Town/TownMapLayer.h"
#include "ToyAdmin/ToyAdminTable.h"
#include "ToyAdmin/ToyAdminUI.h"
#include "ToyBuilding/ToyBuildingToyPopup.h"
#include "UI/CommonToyballAttributePopup.h"
#include "UI/IconUtil.h"
#include "UI/GuideArrow.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"
#include "engine/label/Label.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprites/Sprite.h"
#include "platform/sdk/attribution/AttributionRecorder.h"
#include "tests/ToyAdmin/ToyAdminRecords.h"
#include "tests/Town/StageFixture.h"
#include "tests/UI/ToySelectRecords.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

using Data = ToyAdminDataManager;
using toy_admin_test::addToy;
using toy_admin_test::json;

// 41 S red, not sellable; 42 A red, blue and green, sellable; 43 B green, sellable; 44 D without colours,
// sellable; 45 C of that resource code.
void loadScreenRecords(const std::string& code45 = "bear") {
    // The shared records load first, since they bring in the building kinds that the buildings on
    // the map are made from; the five toys below are then handed to the data manager as its toy
    // table.
    toy_admin_test::loadRecords();
    Json::Value toys = json(R"([
        {"toy_id": 41, "grade": "S", "toy_resource_code": "bear", "color_1": "RED"},
        {"toy_id": 42, "grade": "A", "toy_resource_code": "bear", "color_1": "RED", "color_2": "BLUE",
         "color_3": "GREEN", "is_sellable": true},
        {"toy_id": 43, "grade": "B", "toy_resource_code": "cat", "color_1": "GREEN", "is_sellable": true},
        {"toy_id": 44, "grade": "D", "toy_resource_code": "bear", "is_sellable": true},
        {"toy_id": 45, "grade": "C"}])");
    // Index 4 is the record of toy 45, the one written without a resource code above, so a record
    // inserted before it would receive the code instead.
    toys[4]["toy_resource_code"] = code45;
    DataMgr::instance()->setTbToy(toys);
}

// Stage, records and data manager for the tests below. SetUp registers no toys, so a test chooses
// its own, through threeToys() or addToy(), before it opens the screen; the empty case depends on
// that.
class ToyAdminScreenTest : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        loadScreenRecords();
        // The manager is built after the records are in place and before the stage, so both are
        // there when a screen opens over the town.
        Singleton<ToyAdminDataManager>::construct<ToyAdminDataManager>();
        data = Data::instance();
        stage = townStage(true);
        // A fatal failure here keeps the test body from running, so the tests use the stage and
        // its HUD without checking them again.
        ASSERT_NE(stage->getMoneyHud(), nullptr);
    }
    void TearDown() override {
        // The scene is emptied while the manager still exists, so a screen left open by a test
        // leaves the stage before its data goes.
        if (engine::Scene* running = scene()) running->removeAllChildren();
        Singleton<ToyAdminDataManager>::destruct();
        StageFixture::TearDown();
    }

    // Puts a building of the given kind on the stage. The caller chooses the client action id and
    // the column: threeToys() takes 900 at 20 and 901 at 26, so a test that adds another takes a
    // new pair, such as 902 at 32.
    template <class Kind>
    Kind* onMap(int objectId, long clientActionId, int column) {
        return toy_select_test::building<Kind>(stage, objectId, 10, clientActionId, column);
    }
    // Three toys: 1 the S in a showcase (level 2), 2 the A in the town hall (level 9), 3 the B in the toy box
    // (level 5).
    void threeToys() {
        // The buildings come before the toys because addToy() puts the toy into the building it is
        // given. Toy 3 gets none and counts as a toy box toy by its stored kind alone. By level
        // the order is 2, 3, 1 (9, 5, 2) and by grade 1, 2, 3 (S, A, B), so the two sorts start
        // with different toys.
        showcase = onMap<ToyBuilding>(toy_admin_test::kShowcaseId, 900, 20);
        hall = onMap<ToyBuilding>(toy_admin_test::kTownHallId, 901, 26);
        addToy(1, 41, 2, "SHOWCASE", showcase);
        addToy(2, 42, 9, "TOWN_HALL", hall);
        addToy(3, 43, 5, "TOY_BOX");
    }
    // Adds the screen to the stage and opens it, and gives null when the layout is missing or
    // open() refuses. Time has moved on by the return, so a test that checks the opening timeline
    // opens the screen by hand instead.
    ToyAdminUI* openScreen() {
        ToyAdminUI* screen = ToyAdminUI::createByCCB();
        if (!screen) return nullptr;
        stage->addChild(screen, ZLayer::kShopScreen, StageTag::kToyAdmin);
        if (!screen->open()) return nullptr;
        stepSeconds(0.6);  // past the reveal
        return screen;
    }

    // The screen's own part before one of the same name in the list's cards.
    template <class T = engine::Node>
    static T* part(engine::Node* screen, const char* name) {
        // A direct child of another type fails the cast as well, so the wider search still runs
        // for it. The result is null when neither finds a match.
        if (auto* own = dynamic_cast<T*>(screen->getChildByName(name))) return own;
        return CommonUtil::getChildByName<T>(screen, name);
    }
    static std::string text(engine::Node* screen, const char* name) {
        auto* label = part<engine::Label>(screen, name);
        return label ? label->getString() : "<none>";
    }
    // A missing node counts as not visible.
    static bool visible(engine::Node* screen, const char* name) {
        engine::Node* node = part(screen, name);
        return node && node->isVisible();
    }
    // Shown with that picture; "" hidden.
    static bool pictured(engine::Node* screen, const char* name, const std::string& file) {
        // A missing sprite gives false even when "" is expected, so a hidden mark must still
        // exist. The picture is compared by texture pointer, which relies on the texture cache
        // giving the same texture for the same file name.
        auto* sprite = part<engine::Sprite>(screen, name);
        if (!sprite) return false;
        if (file.empty()) return !sprite->isVisible();
        return sprite->isVisible() && sprite->getTexture() == engine::Director::getInstance()->getTextureCache()->addImage(file);
    }
    // The running timeline's name, or "" when there is no animation manager or nothing runs; a
    // null name must not reach the std::string.
    static std::string sequence(ToyAdminUI* screen) {
        const char* name = screen->getAnimationManager() ? screen->getAnimationManager()->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
    // Counts table rows, not toys: one, two and three toys give 2 in these tests and no toys give
    // 0. A missing table gives -1, so it can't pass for an empty list.
    int rows(ToyAdminUI* screen) const {
        auto* table = part<ToyAdminTable>(screen, "table_layer");
        return table ? static_cast<int>(table->numberOfCellsInTableView(table->getTableView())) : -1;
    }
    int messages(const std::string& title) const {
        int count = 0;
        for (MsgBox* box : testkit::childrenOf<MsgBox>(stage)) {
            // The bool adds 1 for a box that is open and has this title; a closed box still
            // attached to the stage is not counted.
            count += box->isOpen() && box->getTitle() == title;
        }
        return count;
    }

    // Borrowed from the singleton in SetUp and not refreshed, so a test that destructs the manager
    // must not use it afterwards.
    Data* data = nullptr;
    StageTown* stage = nullptr;
    // Both stay null until threeToys() or the test itself places the buildings.
    ToyBuilding* showcase = nullptr;
    ToyBuilding* hall = nullptr;
};

TEST_F(ToyAdminScreenTest, OpensOnAllToysByLevelWithTheFirstToyInThePanel) {
    threeToys();
    // The recorder may hold earlier events with this token, so the count is taken before opening
    // and compared as one more at the end.
    const size_t eventsBefore = platform::attributionRecorder().eventsWithToken(AdjustCaller::instance()->gameEventToken(19)).size();
    ToyAdminUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(data->getToyAdminUI(), screen);
    EXPECT_EQ(screen->getCurTab(), Data::TAB_ALL);
    EXPECT_EQ(screen->getSortType(), Data::SORT_LEVEL);
    EXPECT_EQ(screen->getColorType(), COLOR_ALL);
    // The selection is kept by client action id, 2 here, which is not the toy id: that toy's
    // record is 42.
    EXPECT_EQ(screen->getSelectedClientActionId(), 2) << "the highest level";
    EXPECT_EQ(screen->getSelectedToyId(), 42);
    EXPECT_EQ(text(screen, "tx_align_type"), "Level");
    EXPECT_EQ(rows(screen), 2) << "a row of three and the short row below";

    // the panel
    EXPECT_EQ(text(screen, "tx_toy_level"), "Lv.9");
    EXPECT_EQ(text(screen, "tx_toy_name"), DataMgr::instance()->getTbToy(42)->getName());
    EXPECT_TRUE(pictured(screen, "img_grade", "common_toy_rank_a.png"));
    Toy* toy = data->getToy(int64_t{2});
    // The expected text is worked out from the same toy, so the test holds whatever the coin rate
    // in the tables is.
    EXPECT_EQ(text(screen, "tx_coin"), make_string::formatNumber(static_cast<int>(toy->calcAutogenCoinPerHour())));
    EXPECT_EQ(text(screen, "tx_location"), DataMgr::instance()->getTbObject(toy_admin_test::kTownHallId)->getName());
    engine::Node* figure = part(screen, "node_toy");
    ASSERT_NE(figure, nullptr);
    // Exactly one child means the selected toy's figure stands alone in the panel.
    ASSERT_EQ(figure->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<Toy*>(figure->getChildren().at(0)), nullptr);

    // the fixed texts, the tabs and the filter
    EXPECT_EQ(text(screen, "tx_showcase1"), STR::getUIText("SHOWCASE"));
    EXPECT_EQ(text(screen, "tx_showcase2"), STR::getUIText("SHOWCASE"));
    EXPECT_EQ(text(screen, "tx_toybox2"), STR::getUIText("TOYBOX"));
    EXPECT_EQ(text(screen, "tx_view"), STR::getUIText("VIEW_DETAIL"));
    EXPECT_EQ(text(screen, "tx_go"), STR::getUIText("GO_LOCATION"));
    EXPECT_EQ(text(screen, "tx_coin_per_hour"), "/ 1h");
    // The current tab's button is disabled and the others stay enabled, so the open tab is the one
    // that can't be pressed.
    EXPECT_FALSE(part<engine::MenuItem>(screen, "btn_all")->isEnabled());
    EXPECT_TRUE(part<engine::MenuItem>(screen, "btn_showcase")->isEnabled());
    EXPECT_TRUE(visible(screen, "img_on_all"));
    EXPECT_FALSE(visible(screen, "img_on_showcase"));
    EXPECT_FALSE(visible(screen, "node_selectedFilter"));

    // over the town: the money HUD's toy layout with the count, and the attribution event
    EXPECT_EQ(stage->getMoneyHud()->getViewType(), StageTownMoneyHud::TOY_ADMIN);
    EXPECT_EQ(text(stage->getMoneyHud(), "lbl_toy_count"), "3");
    EXPECT_EQ(platform::attributionRecorder().eventsWithToken(AdjustCaller::instance()->gameEventToken(19)).size(), eventsBefore + 1);

    ASSERT_TRUE(screen->close());
    // Closing undoes both links made by opening: the manager forgets the screen and the HUD goes
    // back from its toy layout to the home one.
    EXPECT_EQ(data->getToyAdminUI(), nullptr);
    EXPECT_EQ(stage->getMoneyHud()->getViewType(), StageTownMoneyHud::HOME);
}

TEST_F(ToyAdminScreenTest, OpeningWithoutToysPlaysOpenEmptyAndSelectsNothing) {
    addToy(7, 41, 3, "");  // a toy in no toy-holding building is not listed
    // Opened by hand rather than through openScreen(), so the timeline is read right after open()
    // and before time moves on.
    ToyAdminUI* screen = ToyAdminUI::createByCCB();
    ASSERT_NE(screen, nullptr);
    stage->addChild(screen, ZLayer::kShopScreen, StageTag::kToyAdmin);
    ASSERT_TRUE(screen->open());
    EXPECT_EQ(sequence(screen), "open_empty");
    EXPECT_EQ(screen->getSelectedClientActionId(), 0);
    EXPECT_EQ(rows(screen), 0);
    EXPECT_EQ(text(screen, "tx_empty"), STR::getUIText("TOY_MANAGEMENT_EMPTY"));

    ToyAdminUI* withToys = nullptr;
    // The toys arrive while the empty screen still stands, so a second screen is opened after
    // closing it: "open" is the choice made by open() when there are toys.
    threeToys();
    screen->close();
    withToys = ToyAdminUI::createByCCB();
    stage->addChild(withToys, ZLayer::kShopScreen, StageTag::kToyAdmin);
    ASSERT_TRUE(withToys->open());
    EXPECT_EQ(sequence(withToys), "open");
}

TEST_F(ToyAdminScreenTest, EachSortPressReloadsAndSelectsTheFirstToyAndTwoReturnToLevelOrder) {
    threeToys();
    // By level the order is now 4, 2, 3, 1 and by grade 1, 2, 3, 4, so the first toy of one sort
    // is the last of the other and a press that did not sort again would show.
    addToy(4, 44, 12, "TOY_BOX");  // the highest level, the lowest grade
    ToyAdminUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->getSelectedClientActionId(), 4);
    struct Press {
        Data::SortType sort;
        const char* label;
        long first;
    };
    // The screen opens on level order, so the first press gives grade and the second comes back to
    // level.
    for (const Press& p : {Press{Data::SORT_GRADE, "Rank", 1}, Press{Data::SORT_LEVEL, "Level", 4}}) {
        SCOPED_TRACE(p.label);
        screen->onAlign(nullptr);
        EXPECT_EQ(screen->getSortType(), p.sort);
        EXPECT_EQ(text(screen, "tx_align_type"), p.label);
        EXPECT_EQ(sequence(screen), "default");
        EXPECT_EQ(screen->getSelectedClientActionId(), p.first);
        // The table keeps its own selected id for marking the card, and it has to agree with the
        // screen's.
        EXPECT_EQ(part<ToyAdminTable>(screen, "table_layer")->getSelectedClientActionId(), p.first);
        stepSeconds(0.6);
    }
}

TEST_F(ToyAdminScreenTest, TabsShowTheirToysOrTheirEmptyTextAndTheSameTabDoesNothing) {
    hall = onMap<ToyBuilding>(toy_admin_test::kTownHallId, 901, 26);
    // The single toy lives in the town hall, so the town hall and all-toys tabs have a list while
    // the showcase and toy box tabs are empty.
    addToy(2, 42, 9, "TOWN_HALL", hall);
    ToyAdminUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    struct Case {
        void (ToyAdminUI::*press)(engine::Ref*);
        Data::TabMenu tab;
        const char* button;
        const char* sequence;
        const char* emptyKey;
        int rows;
    };
    // The all-toys tab is current on opening, so it comes last: starting with it would press the
    // current tab, which does nothing. Ending on it also sets up the repeat press below.
    for (const Case& c : {Case{&ToyAdminUI::onShowcase, Data::TAB_SHOWCASE, "btn_showcase", "default_empty", "TOY_MANAGEMENT_SHOWCASE_EMPTY", 0},
                          Case{&ToyAdminUI::onTownhall, Data::TAB_TOWN_HALL, "btn_townhall", "default", "TOY_MANAGEMENT_TOWNHALL_EMPTY", 2},
                          Case{&ToyAdminUI::onToyBox, Data::TAB_TOY_BOX, "btn_toybox", "default_empty", "TOY_MANAGEMENT_TOYBOX_EMPTY", 0},
                          Case{&ToyAdminUI::onAll, Data::TAB_ALL, "btn_all", "default", "TOY_MANAGEMENT_EMPTY", 2}}) {
        SCOPED_TRACE(c.button);
        (screen->*c.press)(nullptr);
        EXPECT_EQ(screen->getCurTab(), c.tab);
        EXPECT_EQ(sequence(screen), c.sequence);
        EXPECT_EQ(text(screen, "tx_empty"), STR::getUIText(c.emptyKey));
        EXPECT_EQ(rows(screen), c.rows);
        for (const char* button : {"btn_all", "btn_showcase", "btn_townhall", "btn_toybox"}) {
            const bool current = std::string(button) == c.button;
            EXPECT_EQ(part<engine::MenuItem>(screen, button)->isEnabled(), !current) << button;
            // the item's own pictures follow its state; the named parts follow the tab
            for (engine::Node* child : part(screen, button)->getChildren())
                if (!child->getName().empty()) {
                    EXPECT_EQ(child->isVisible(), current) << child->getName();
                }
        }
        stepSeconds(0.6);
    }
    // the current tab again: no reload, no timeline
    screen->changeAnimation("open");
    // The timeline "open" and the selection 0 are planted as markers. A reload would replace them
    // with "default" and toy 2, so finding both unchanged shows that the press did nothing.
    screen->selectedToy(0, true);
    screen->onAll(nullptr);
    EXPECT_EQ(sequence(screen), "open");
    EXPECT_EQ(screen->getSelectedClientActionId(), 0);
}

TEST_F(ToyAdminScreenTest, ColourMarksFillFromTheLastSpriteAndTheLockButtonsFollowTheRecord) {
    addToy(1, 41, 9, "SHOWCASE");  // one colour, not sellable
    Toy* three = addToy(2, 42, 5, "SHOWCASE");  // three colours, sellable
    addToy(3, 44, 1, "SHOWCASE");  // no colour, sellable
    ToyAdminUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    struct Case {
        long toy;
        const char* marks[3];  // sp_toyballColor_1 to _3, "" hidden
        bool lockBg;
        bool unlockButton;
        bool lockButton;
    };
    // The cases below keep pointers into these strings, so they are named locals that outlive the
    // loop.
    const std::string red = IconUtil::getColorAttributeFromType(COLOR_RED, false, false);
    const std::string blue = IconUtil::getColorAttributeFromType(COLOR_BLUE, false, false);
    const std::string green = IconUtil::getColorAttributeFromType(COLOR_GREEN, false, false);
    // With n colours the first goes to sprite n and the last to sprite 1. Toy 42 is red, blue,
    // green, so red lands in _3, blue in _2 and green in _1; toy 41 has red alone, which lands in
    // _1. The lock parts stay hidden for toy 41, whose record is not sellable.
    for (const Case& c : {Case{1, {red.c_str(), "", ""}, false, false, false},
                          Case{2, {green.c_str(), blue.c_str(), red.c_str()}, true, true, false},
                          Case{3, {"", "", ""}, true, true, false}}) {
        SCOPED_TRACE(c.toy);
        screen->selectedToy(c.toy, true);
        EXPECT_TRUE(pictured(screen, "sp_toyballColor_1", c.marks[0]));
        EXPECT_TRUE(pictured(screen, "sp_toyballColor_2", c.marks[1]));
        EXPECT_TRUE(pictured(screen, "sp_toyballColor_3", c.marks[2]));
        EXPECT_EQ(visible(screen, "img_lock_bg"), c.lockBg);
        EXPECT_EQ(visible(screen, "btn_toy_unlock"), c.unlockButton);
        EXPECT_EQ(visible(screen, "btn_toy_lock"), c.lockButton);
    }
    // a locked toy selected shows its lock button without the message
    three->setLock(true);
    // The toy is selected again because the panel takes the lock state over when a toy is
    // selected.
    screen->selectedToy(2, true);
    EXPECT_TRUE(visible(screen, "btn_toy_lock"));
    EXPECT_FALSE(visible(screen, "btn_toy_unlock"));
    EXPECT_EQ(messages(STR::getUIText("TOY_LOCK_POPUP_TITLE")), 0);
    // a resource code that is no plain name loads no figure: the last one stays, the rest follows
    addToy(4, 45, 7, "SHOWCASE");
    loadScreenRecords("../../bear");  // the registry takes no such toy: the table changes under it
    // The list is built afresh after toy 4 was added and the table changed, before the selection
    // looks that toy up.
    data->initToyList();
    // The figure of the toy selected before is remembered by pointer, so the check below can tell
    // the same node from a new one that looks alike.
    engine::Node* figure = part(screen, "node_toy")->getChildren().at(0);
    // Cleared so that the message found below can only come from the selection that follows.
    engine::engineLog().clear();
    screen->selectedToy(4, true);
    EXPECT_TRUE(engineLogContains("is not a plain name"));
    EXPECT_EQ(part(screen, "node_toy")->getChildren().at(0), figure);
    EXPECT_EQ(text(screen, "tx_toy_level"), "Lv.7");
    // Brings the panel back to a known toy, 42 at level 5, before the id that is not in the list
    // is tried.
    screen->selectedToy(2, true);
    // a toy that left the list leaves the panel as it was
    screen->selectedToy(999, true);
    EXPECT_EQ(screen->getSelectedToyId(), 42);
    EXPECT_EQ(text(screen, "tx_toy_level"), "Lv.5");
}

TEST_F(ToyAdminScreenTest, TheColourFilterListsOnlyThatColourAndAllColoursHidesTheMark) {
    threeToys();
    ToyAdminUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    screen->onSearch(nullptr);
    auto* picker = dynamic_cast<CommonToyballAttributePopup*>(screen->getChildByTag(ToyAdminUI::kAttributePopupTag));
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->isOpen());
    // Green is the third colour of toy 42 and the first of toy 43, so the filter has to look at
    // more than the first colour. Toy 41 is red alone and drops out.
    picker->onSelectG(nullptr);
    stepSeconds(0.6);
    EXPECT_EQ(screen->getColorType(), COLOR_GREEN);
    EXPECT_TRUE(visible(screen, "node_selectedFilter"));
    EXPECT_TRUE(pictured(screen, "sp_selectedFilterColor", IconUtil::getColorAttributeFromType(COLOR_GREEN, false, false)));
    EXPECT_EQ(screen->getSelectedClientActionId(), 2) << "the A (level 9) before the B (level 5)";
    EXPECT_EQ(rows(screen), 2);

    // the picker closed itself; a new one, and the one open again while it stands
    EXPECT_EQ(screen->getChildByTag(ToyAdminUI::kAttributePopupTag), nullptr);
    screen->onSearch(nullptr);
    picker = dynamic_cast<CommonToyballAttributePopup*>(screen->getChildByTag(ToyAdminUI::kAttributePopupTag));
    ASSERT_NE(picker, nullptr);
    screen->onSearch(nullptr);
    // The same pointer means the second press kept the standing picker instead of stacking another
    // under the same tag.
    EXPECT_EQ(screen->getChildByTag(ToyAdminUI::kAttributePopupTag), picker);
    picker->onSelectAll(nullptr);
    EXPECT_EQ(screen->getColorType(), COLOR_ALL);
    EXPECT_FALSE(visible(screen, "node_selectedFilter"));
    EXPECT_EQ(screen->getSelectedClientActionId(), 2);
}

TEST_F(ToyAdminScreenTest, TheDetailPopupMovesTheToyThroughTheGuideArrowsAndClosesTheScreen) {
    threeToys();
    // A second showcase besides the one from threeToys(), with room for the toy, so the move has a
    // building other than the toy's own to point an arrow at.
    ToyBuilding* spare = onMap<ToyBuilding>(toy_admin_test::kShowcaseId, 902, 32);
    ToyAdminUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    screen->onView(nullptr);
    // The popup hangs on the stage and not on the screen, so it is looked up there by its own tag.
    auto* popup = dynamic_cast<ToyBuildingToyPopup*>(stage->getChildByTag(StageTag::kToyBuildingToy));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), ZLayer::kPopup);
    EXPECT_EQ(popup->getToy(), data->getToy(int64_t{2}));
    EXPECT_TRUE(screen->isOpen()) << "the screen stays beneath";

    // Closing takes the screen off the stage and drops the stage's reference; this one keeps the
    // object alive so isOpen() can still be read.
    engine::RefPtr<ToyAdminUI> held(screen);
    testkit::tap(part(popup, "btn_move"));
    step(2);
    EXPECT_EQ(stage->getChildByTag(StageTag::kToyBuildingToy), nullptr);
    EXPECT_FALSE(held->isOpen());
    EXPECT_EQ(stage->getChildByTag(StageTag::kToyAdmin), nullptr);
    // The arrow on a possible destination stores where the toy comes from, the hall, together with
    // the toy's client action id.
    EXPECT_EQ(spare->getGuideArrowTarget().building, hall);
    EXPECT_EQ(spare->getGuideArrowTarget().toyClientActionId, 2);
    EXPECT_EQ(hall->getGuideArrowTarget().building, nullptr) << "not the toy's own building";
}

// The detail popup's stored actions: the move runs the move action then the close action; a plain close runs
// neither; a null move action changes nothing and a null close action keeps the stored one.
TEST_F(ToyAdminScreenTest, TheDetailPopupRunsItsOpenersActionsOnlyOnTheMove) {
    // No admin screen is opened here: the popup gets recording actions in place of a screen's, so
    // their order can be read from a string.
    threeToys();
    struct Case {
        const char* name;
        bool replaceWithNullMove;
        bool replaceWithNullClose;
        bool move;
        std::string calls;
    };
    // The third case passes a null move with "close 2", and neither is taken, so the first pair
    // runs. The fourth passes "move 2" with a null close: the move is replaced and "close 1"
    // stays.
    for (const Case& c : {Case{"move", false, false, true, "move 1, close 1"},
                          Case{"close", false, false, false, ""},
                          Case{"a null move action changes nothing", true, false, true, "move 1, close 1"},
                          Case{"a null close action keeps the stored one", false, true, true, "move 2, close 1"}}) {
        SCOPED_TRACE(c.name);
        std::string calls;
        auto record = [&calls](const char* what) {
            // Appends the name, with a comma once something is there: "move 1" and then "close 1"
            // give "move 1, close 1". The string is captured by reference, so it has to outlive
            // the popup's run within this case.
            return engine::CallFunc::create([&calls, what] { calls += calls.empty() ? what : std::string(", ") + what; });
        };
        ToyBuildingToyPopup* popup = ToyBuildingToyPopup::createByCCB();
        ASSERT_NE(popup, nullptr);
        popup->setObject(hall, data->getToy(int64_t{2}));
        // The actions are stored before the popup opens, and the replacing calls come after this
        // one because they test what happens to a pair already held.
        popup->setSelector(record("move 1"), record("close 1"));
        if (c.replaceWithNullMove) popup->setSelector(nullptr, record("close 2"));
        if (c.replaceWithNullClose) popup->setSelector(record("move 2"), nullptr);
        stage->addChild(popup, ZLayer::kPopup, StageTag::kToyBuildingToy);
        popup->open();
        testkit::tap(part(popup, c.move ? "btn_move" : "btn_close"));
        step(2);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(stage->getChildByTag(StageTag::kToyBuildingToy), nullptr);
    }
}

TEST_F(ToyAdminScreenTest, ClosingTheDetailPopupKeepsTheScreenAndALevelUpReloadsThePanel) {
    threeToys();
    ToyAdminUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    screen->onView(nullptr);
    auto* popup = dynamic_cast<ToyBuildingToyPopup*>(stage->getChildByTag(StageTag::kToyBuildingToy));
    ASSERT_NE(popup, nullptr);
    testkit::tap(part(popup, "btn_close"));
    step(2);
    EXPECT_EQ(stage->getChildByTag(StageTag::kToyBuildingToy), nullptr);
    EXPECT_TRUE(screen->isOpen());

    // the B levels up past the A: the list reorders, the selection stays
    screen->selectedToy(3, true);
    // The B goes from level 5 to 10, past the A's 9, so the order changes from 2, 3, 1 to 3, 2, 1.
    // The selection follows the client action id and not the place in the list, and the table's
    // own mark must agree.
    data->getToy(int64_t{3})->setLevel(10);
    screen->refreshLevel();
    EXPECT_EQ(screen->getSelectedClientActionId(), 3);
    EXPECT_EQ(text(screen, "tx_toy_level"), "Lv.10");
    EXPECT_EQ(part<ToyAdminTable>(screen, "table_layer")->getSelectedClientActionId(), 3);
}

TEST_F(ToyAdminScreenTest, GoSelectsTheBuildingOnTheMapAndClosesEvenWhenTheToyOrItsBuildingIsGone) {
    struct Case {
        const char* name;
        bool removeToy;
        bool removeBuilding;
    };
    for (const Case& c : {Case{"the toy and its building", false, false}, Case{"the toy left the registry", true, false},
                          Case{"the toy has no building", false, true}}) {
        SCOPED_TRACE(c.name);
        // The cases share one stage and registry, so the toys of the last round are cleared and
        // the manager's list rebuilt before a new toy 11 is added.
        ToyMgr::instance()->clearAll();
        data->initToyList();
        ToyBuilding* building = onMap<ToyBuilding>(toy_admin_test::kShowcaseId, 910, 20);
        Toy* toy = addToy(11, 43, 4, "SHOWCASE", building);
        ASSERT_NE(toy, nullptr);
        ToyAdminUI* screen = openScreen();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->getSelectedClientActionId(), 11);
        // The toy leaves its building before it leaves the registry, so the building does not go
        // on holding a toy that is gone.
        if (c.removeToy || c.removeBuilding) building->removeToy(toy);
        if (c.removeToy) ToyMgr::instance()->removeToy(toy);
        // This toy stays in the registry and the list but points to no building, which is a
        // different case from a toy that can't be found.
        if (c.removeBuilding) toy->setBuilding(nullptr);
        // onGo() closes the screen in all three cases, so a reference is held to read its state
        // afterwards.
        engine::RefPtr<ToyAdminUI> held(screen);
        screen->onGo(nullptr);
        EXPECT_FALSE(held->isOpen());
        EXPECT_EQ(data->getToyAdminUI(), nullptr);
        // Just the first case still has both toy and building, so there the building becomes
        // movable and takes the stage's focus; in the other two it is left alone.
        const bool selects = !c.removeToy && !c.removeBuilding;
        EXPECT_EQ(building->inMovable(), selects);
        EXPECT_EQ(stage->getFocusedLayer() == building, selects);
        // Movable state and focus are undone before the building leaves the map, because the next
        // round puts a new one with the same id, 910, in the same column.
        if (building->inMovable()) building->resetMovable();
        stage->resetFocusedLayer();
        building->removeFromMap();
        step(2);
    }
}

TEST_F(ToyAdminScreenTest, ARemovalLeavingToysOnlyInOtherTabsEmptiesTheTabAndShowsTheFirstOfAll) {
    threeToys();
    ToyAdminUI* screen = openScreen();
    ASSERT_NE(screen, nullptr);
    screen->onShowcase(nullptr);
    stepSeconds(0.6);
    ASSERT_EQ(screen->getSelectedClientActionId(), 1);
    ASSERT_EQ(rows(screen), 2);
    Toy* sold = data->getToy(int64_t{1});
    showcase->removeToy(sold);
    // No refresh is called on the screen: the removal from the registry is what makes it reload.
    // The building lets go of the toy first, as the registry call ends its life in the game.
    ToyMgr::instance()->removeToy(sold);  // the registry reports it
    EXPECT_EQ(screen->getCurTab(), Data::TAB_SHOWCASE);
    EXPECT_EQ(rows(screen), 0);
    // The tab and the panel part ways here: the showcase tab stays current with no rows, while the
    // panel moves from the removed toy 1 to toy 2, the highest level of those left.
    EXPECT_EQ(screen->getSelectedClientActionId(), 2) << "the first toy of all toys";
    EXPECT_EQ(text(screen, "tx_toy_level"), "Lv.9");

    // the last toys gone: "open_empty"
    hall->removeToy(data->getToy(int64_t{2}));
    ToyMgr::instance()->removeToy(data->getToy(int64_t{2}));
    // Toy 3 sits in no building, so the registry is the one place it has to leave.
    ToyMgr::instance()->removeToy(data->getToy(int64_t{3}));
    // With no toys left at all the timeline is "open_empty"; a tab that is empty while other tabs
    // have toys plays "default_empty" when it is pressed.
    EXPECT_EQ(sequence(screen), "open_empty");
}

TEST_F(ToyAdminScreenTest, WithoutItsLayoutOrItsDataThereIsNoScreen) {
    useLayouts(false);
    EXPECT_EQ(ToyAdminUI::createByCCB(), nullptr);
    // The layouts come back so that the second half tests the missing manager alone.
    useLayouts(true);
    Singleton<ToyAdminDataManager>::destruct();
    // Created by hand because openScreen() would return null when open() refuses, and the calls
    // below need the screen itself.
    ToyAdminUI* screen = ToyAdminUI::createByCCB();
    ASSERT_NE(screen, nullptr);
    stage->addChild(screen, ZLayer::kShopScreen, StageTag::kToyAdmin);
    // Creating the screen needs the layout but not the manager; it is open() that refuses without
    // the data.
    EXPECT_FALSE(screen->open());
    screen->onToyUnlock(nullptr);  // no data: nothing
    screen->refresh(false);
    // TearDown destructs the manager, so the test puts one back before it ends.
    Singleton<ToyAdminDataManager>::construct<ToyAdminDataManager>();
}

}  // namespace
