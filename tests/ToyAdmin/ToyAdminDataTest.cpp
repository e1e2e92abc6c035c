// The toy admin data: which toys are listed, the views by tab, colour and sort, the rows of a view, and the
// count the money HUD shows.
#include <gtest/gtest.h>

#include "SingletonManager.h"
#include "ToyAdmin/ToyAdminUI.h"
#include "tests/ToyAdmin/ToyAdminRecords.h"
#include "tests/support/GameTest.h"

namespace {

using namespace toy_admin_test;
using Data = ToyAdminDataManager;

class ToyAdminDataTest : public AdminDataGame {
protected:
    // The buildings are let go while the base fixture is still up, since its teardown comes after.
    void TearDown() override {
        buildings.clear();
        AdminDataGame::TearDown();
    }

    // Gives the ids of a view in the view's own order, so the expectations check sorting as well
    // as membership. By default it sorts by level and takes every colour.
    std::vector<long> view(Data::TabMenu tab, Data::SortType sort = Data::SORT_LEVEL, COLOR_TYPE color = COLOR_ALL) const {
        return idsOf(data->getToy(tab, sort, color));
    }

    engine::Vector<ToyBuilding*> buildings;
};

TEST_F(ToyAdminDataTest, OnlyToysStoredInAShowcaseTheTownHallOrTheToyBoxAreListed) {
    addToy(1, 31, 3, "SHOWCASE");
    addToy(2, 32, 3, "TOWN_HALL");
    addToy(3, 33, 3, "TOY_BOX");
    addToy(4, 34, 3, "");
    addToy(5, 35, 3, "TOY_FACTORY");
    // the money HUD counts the registry's toys before any screen opened
    EXPECT_EQ(data->getToyCnt(), 3);
    EXPECT_TRUE(view(Data::TAB_ALL).empty()) << "the list is built when a screen attaches";

    data->initToyList();
    EXPECT_EQ(view(Data::TAB_ALL), (std::vector<long>{2, 1, 3})) << "equal levels: the better grade first";
    EXPECT_EQ(data->getToy(4), nullptr);
    EXPECT_EQ(data->getToy(5), nullptr);
    ASSERT_NE(data->getToy(2), nullptr);
    // The lookup takes the toy's own id, while getId gives the id of its definition: toy 2 is of
    // definition 32.
    EXPECT_EQ(data->getToy(2)->getId(), 32);

    // a toy that joins later is counted at once, and listed at the next rebuild
    addToy(6, 34, 1, "SHOWCASE");
    EXPECT_EQ(data->getToyCnt(), 4);
    // The list is a snapshot, so it still holds three toys while the registry already counts four.
    EXPECT_EQ(data->getToyCnt(Data::TAB_ALL, Data::SORT_LEVEL, COLOR_ALL), 3);
}

// The levels fall from 5 to 2 with the ids, so each expected view is in id order.
TEST_F(ToyAdminDataTest, TabsFollowTheBuildingTheToyStandsInNow) {
    ToyBuilding* showcase = building(buildings, kShowcaseId);
    ToyBuilding* hall = building(buildings, kTownHallId);
    ToyBuilding* box = building(buildings, kToyBoxId);
    addToy(1, 31, 5, "SHOWCASE", showcase);
    addToy(2, 32, 4, "TOWN_HALL", hall);
    Toy* moved = addToy(3, 33, 3, "SHOWCASE", showcase);
    addToy(4, 34, 2, "TOY_BOX");  // listed, yet in no building
    data->initToyList();
    // The move comes after the list is built and there is no rebuild, so the tabs must look up the
    // building when asked. Toy 3 came in as a showcase toy and must now appear under the toy box.
    showcase->removeToy(moved);
    box->addToy(moved, false);

    // Toy 4 appears under all toys only, because the tabs go by the building and it stands in
    // none. The last case is a value outside the named tabs, which gives an empty view.
    const struct {
        Data::TabMenu tab;
        std::vector<long> ids;
    } cases[] = {{Data::TAB_ALL, {1, 2, 3, 4}},
                 {Data::TAB_SHOWCASE, {1}},
                 {Data::TAB_TOWN_HALL, {2}},
                 {Data::TAB_TOY_BOX, {3}},
                 {static_cast<Data::TabMenu>(7), {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        EXPECT_EQ(view(c.tab), c.ids);
        EXPECT_EQ(data->getToyCnt(c.tab, Data::SORT_LEVEL, COLOR_ALL), static_cast<int>(c.ids.size()));
    }
}

// A toy listing the filter colour in two slots is still one toy of the view.
TEST_F(ToyAdminDataTest, AColourViewHoldsEachMatchingToyOnce) {
    addToy(1, 31, 5, "SHOWCASE");
    addToy(2, 32, 4, "SHOWCASE");
    addToy(3, 33, 3, "SHOWCASE");
    addToy(4, 34, 2, "SHOWCASE");
    data->initToyList();
    // Toy 4 matches none of the single colours and appears only when there is no filter.
    const struct {
        COLOR_TYPE color;
        std::vector<long> ids;
    } cases[] = {{COLOR_GREEN, {3}}, {COLOR_RED, {1, 2, 3}}, {COLOR_BLUE, {1}}, {COLOR_VIOLET, {}}, {COLOR_ALL, {1, 2, 3, 4}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.color);
        EXPECT_EQ(view(Data::TAB_ALL, Data::SORT_LEVEL, c.color), c.ids);
    }
    // a toy whose definition is gone has no colours
    DataMgr::instance()->setTbToy(json(R"([{"toy_id": 33, "grade": "D", "toy_resource_code": "bear", "color_1": "RED"}])"));
    // The new table defines only 33, so toys 1 and 2 drop out of the red view although the list
    // was not rebuilt.
    EXPECT_EQ(view(Data::TAB_ALL, Data::SORT_LEVEL, COLOR_RED), (std::vector<long>{3}));
}

TEST_F(ToyAdminDataTest, LevelAndGradeOrdersWithTiesAndMissingEntriesLast) {
    // levels 5, 7 and 7 with grades A, B and S; two equal toys; one whose definition is removed below
    addToy(1, 31, 5, "SHOWCASE");
    addToy(2, 34, 7, "SHOWCASE");
    addToy(3, 32, 7, "SHOWCASE");
    addToy(4, 35, 9, "SHOWCASE");
    addToy(5, 34, 7, "SHOWCASE");
    // The list is built while definition 35 still exists, so toy 4 is in it when the definition
    // goes.
    data->initToyList();
    DataMgr::instance()->setTbToy(json(R"([
        {"toy_id": 31, "grade": "A", "toy_resource_code": "bear"},
        {"toy_id": 32, "grade": "S", "toy_resource_code": "bear"},
        {"toy_id": 34, "grade": "B", "toy_resource_code": "bear"}])"));
    // Toys 3, 2 and 5 share level 7: grade S goes before the two Bs, and those two follow their
    // ids. Toy 4 has the highest level, 9, yet comes last because its definition is gone.
    EXPECT_EQ(view(Data::TAB_ALL, Data::SORT_LEVEL), (std::vector<long>{3, 2, 5, 1, 4}));
    // Grades give S, A, B, B. The two Bs share level 7 as well, so the id decides again.
    EXPECT_EQ(view(Data::TAB_ALL, Data::SORT_GRADE), (std::vector<long>{3, 1, 2, 5, 4}));

    std::vector<Toy*> withNull = data->getToy(Data::TAB_ALL, Data::SORT_GRADE, COLOR_ALL);
    // The null goes in second place, so it reaches the end only if the sort moves it there, behind
    // even the toy without a definition. It reads as -1 in the ids.
    withNull.insert(withNull.begin() + 1, nullptr);
    Data::sortBySortTyoe(withNull, Data::SORT_GRADE);
    EXPECT_EQ(idsOf(withNull), (std::vector<long>{3, 1, 2, 5, 4, -1}));
}

TEST_F(ToyAdminDataTest, TheRowOfAToyIsItsPlaceByFiveAndMinusOneWhenAbsent) {
    // Levels run from 19 down to 13, so toy 1 is at place 0 and toy 7 at place 6.
    for (long id = 1; id <= 7; ++id) addToy(id, 32, 20 - static_cast<int>(id), "TOWN_HALL");
    addToy(8, 32, 1, "");
    data->initToyList();
    // Dividing the place by five gives the row: toy 5 at place 4 is in row 0, toy 6 at place 5
    // starts row 1. The row belongs to the view asked for, so toy 1 has one among all colours and
    // none among the green toys.
    const struct {
        long id;
        COLOR_TYPE color;
        int row;
    } cases[] = {{1, COLOR_ALL, 0}, {5, COLOR_ALL, 0}, {6, COLOR_ALL, 1}, {7, COLOR_RED, 1},
                 {8, COLOR_ALL, -1}, {99, COLOR_ALL, -1}, {1, COLOR_GREEN, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(data->getToyCellIndex(Data::TAB_ALL, Data::SORT_LEVEL, c.color, c.id), c.row);
    }
    EXPECT_EQ(data->getToyCellIndex(Data::TAB_SHOWCASE, Data::SORT_LEVEL, COLOR_ALL, 1), -1);
}

TEST_F(ToyAdminDataTest, TheOpenScreenIsAttachedAndReloadsWhenAToyLeaves) {
    addToy(1, 33, 2, "SHOWCASE");
    addToy(2, 31, 9, "TOY_BOX");
    ToyAdminUI* screen = ToyAdminUI::createByCCB();
    ASSERT_NE(screen, nullptr);
    scene()->addChild(screen, 2, StageTag::kToyAdmin);
    ASSERT_TRUE(screen->open());
    EXPECT_EQ(data->getToyAdminUI(), screen);
    EXPECT_EQ(screen->getSelectedClientActionId(), 2) << "the highest level first";
    EXPECT_EQ(view(Data::TAB_ALL), (std::vector<long>{2, 1}));

    // a reload selects the first toy of all toys again
    screen->selectedToy(1, true);
    data->refreshUI();
    EXPECT_EQ(screen->getSelectedClientActionId(), 2);
    // No refresh is called here: the removal alone must reach the open screen, which then falls
    // back to the toy that is left.
    ToyMgr::instance()->removeToy(ToyMgr::instance()->getToyFromClientActionId(2));  // the registry reports it
    EXPECT_EQ(screen->getSelectedClientActionId(), 1);
    EXPECT_EQ(view(Data::TAB_ALL), (std::vector<long>{1}));

    ASSERT_TRUE(screen->close());
    EXPECT_EQ(data->getToyAdminUI(), nullptr);
    data->refreshUI();  // nothing attached: nothing to reload
}

TEST_F(ToyAdminDataTest, AScreenGoneWithItsSceneLeavesNothingAttached) {
    ToyAdminUI* screen = ToyAdminUI::createByCCB();
    ASSERT_NE(screen, nullptr);
    scene()->addChild(screen, 2, StageTag::kToyAdmin);
    ASSERT_TRUE(screen->open());
    // The screen is never closed here, so detaching cannot depend on close being called.
    scene()->removeAllChildren();
    step(2);
    EXPECT_EQ(data->getToyAdminUI(), nullptr);
}

}  // namespace
