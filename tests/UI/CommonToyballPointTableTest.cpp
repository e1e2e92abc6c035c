/*
 * Checks the point table that lists, per collection level, the points a toy of a given grade
 * earns. The fixture supplies the factor rows, a toy of grade A and a small holder layout, and the
 * tests load the table from that layout and hand it the toy. Most checks call the table's cell
 * methods directly, so row count, row size and row content are tested without drawing. The rest
 * work on the scroll offset: where a refresh leaves it, and whether a drag moves it while a
 * tutorial layer exists.
 */
#include <gtest/gtest.h>

#include <json/reader.h>

#include <string>

#include "Data/DataMgr.h"
#include "Data/TbToy.h"
#include "Toy/ToyMgr.h"
#include "UI/CommonInfoPopup.h"
#include "UI/CustomNodeLoaderLibrary.h"
#include "UI/LayoutFile.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "engine/events/Touch.h"
#include "engine/platform/FileUtils.h"
#include "Town/StageTown.h"
#include "tests/support/GameTest.h"
#include "tests/support/JsonText.h"
#include "tests/support/LayoutFiles.h"

namespace {

using testkit::json;

// Holds the data the tests share. The factor rows and the toy must be in place before a table is
// given the toy, because the row count comes from the toy's grade.
class CommonToyballPointTableTest : public testkit::GameTest {
protected:
    void SetUp() override {
        testkit::GameTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi");
        // Five levels for grade A give five rows. Row index is level minus one, so index 2 is
        // level 3 with 150 points.
        DataMgr::instance()->loadJsonFactor(json(R"({"TOY_COLLECT_POINT_TOY_LEVEL": [
            {"grade": "A", "level": 1, "value": 10}, {"grade": "A", "level": 2, "value": 50},
            {"grade": "A", "level": 3, "value": 150}, {"grade": "A", "level": 4, "value": 200},
            {"grade": "A", "level": 5, "value": 300}]})"));
        toy.deserialize(json(R"({"toy_id": 7, "grade": "A"})"));
        // The table is only 70 high, while one row of 39 and four of 30 make 159, so the list is
        // taller than its view and can scroll.
        testkit::addLayoutFile("point_table_holder.ccbi", R"({"layout": 1, "root": {"kind": "Layer", "children": [
            {"kind": "Layer", "class": "CommonToyballInfoPopupPointTable", "name": "table", "size": [200, 70]}]}})");
    }

    // Gives null when the layout cannot be read, or when the child named "table" is missing or of
    // another class, so callers assert on the result before using it.
    CommonToyballInfoPopupPointTable* loadTable() {
        engine::Node* root =
            testkit::readLayout("point_table_holder.ccbi", CustomNodeLoaderLibrary::newCustomNodeLoaderLibrary());
        if (!root) return nullptr;
        scene()->addChild(root);
        return dynamic_cast<CommonToyballInfoPopupPointTable*>(root->getChildByName("table"));
    }

    // Loaded, showing the fixture toy.
    CommonToyballInfoPopupPointTable* shownTable() {
        CommonToyballInfoPopupPointTable* table = loadTable();
        if (!table) return nullptr;
        table->setToy(&toy);
        table->refresh();
        return table;
    }

    // The row is a child of the cell under a fixed tag, not the cell itself. A missing child or
    // one of another class gives null.
    static CommonToyballInfoPopupPointTableItem* rowOf(engine::TableViewCell* cell) {
        return dynamic_cast<CommonToyballInfoPopupPointTableItem*>(
            cell->getChildByTag(CommonToyballInfoPopupPointTableItem::kCellTag));
    }

    static std::string labelText(engine::Node* row, const char* name) {
        auto* label = dynamic_cast<engine::Label*>(row->getChildByName(name));
        return label ? label->getString() : std::string("<none>");
    }

    // A fixture member rather than a local, because tables are given its address and it has to
    // last for the whole test.
    TbToy toy;
};

TEST_F(CommonToyballPointTableTest, RowsFollowTheGradeAndTheFirstIsTaller) {
    CommonToyballInfoPopupPointTable* table = loadTable();
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->getTableView(), nullptr);
    // With no toy set there is no grade to look up, so the table has no rows.
    EXPECT_EQ(table->numberOfCellsInTableView(table->getTableView()), 0);
    table->setToy(&toy);
    EXPECT_EQ(table->numberOfCellsInTableView(table->getTableView()), 5);
    // Index 0 stands for the first row and index 3 for an ordinary one: 39 against 30 high, with
    // equal width.
    const engine::Size first = table->tableCellSizeForIndex(table->getTableView(), 0);
    const engine::Size other = table->tableCellSizeForIndex(table->getTableView(), 3);
    EXPECT_FLOAT_EQ(other.height, 30.f);
    EXPECT_FLOAT_EQ(first.height, other.height + 9.f);
    EXPECT_FLOAT_EQ(first.width, other.width);
}

TEST_F(CommonToyballPointTableTest, RowShowsLevelPointAndEarnedState) {
    CommonToyballInfoPopupPointTable* table = loadTable();
    ASSERT_NE(table, nullptr);
    table->setToy(&toy);
    // Puts a toy with id 7 into the player data, the same id the loop passes when it changes the
    // earned level.
    DataMgr::instance()->setTbToy(json(R"([{"toy_id": 7, "grade": "A"}])"));
    // Row index 2 is level 3, so it turns to "done" once the earned level reaches 3. The values 2
    // and 3 sit on either side of that limit, and 5 shows that higher levels keep it done.
    const struct {
        int earned;
        const char* sequence;
    } cases[] = {{0, "normal"}, {2, "normal"}, {3, "done"}, {5, "done"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.earned);
        ToyMgr::instance()->updateEarnedCollectedPointLevel(7, c.earned);
        // The cell is requested again after each level change, so its state has to come from the
        // current earned level and not from an earlier pass.
        engine::TableViewCell* cell = table->tableCellAtIndex(table->getTableView(), 2);
        ASSERT_NE(cell, nullptr);
        CommonToyballInfoPopupPointTableItem* row = rowOf(cell);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(labelText(row, "lbl_level"), "Lv.3");
        EXPECT_EQ(labelText(row, "lbl_point"), "+150");
        engine::AnimationManager* manager = LayoutFile::animationManagerOf(row);
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(manager->getRunningSequenceName(), nullptr);
        EXPECT_STREQ(manager->getRunningSequenceName(), c.sequence);
    }
}

TEST_F(CommonToyballPointTableTest, RefreshShowsTheFirstRowAgainAndKeepsTheHorizontalOffset) {
    CommonToyballInfoPopupPointTable* table = shownTable();
    ASSERT_NE(table, nullptr);
    CommonToyballInfoPopupPointTableView* view = table->getTableView();
    // The first row is in view at the smallest vertical offset, and the last row at the largest.
    const float top = view->minContainerOffset().y;
    // If both limits were equal the list could not scroll, and the offset check at the end would
    // pass without proving anything.
    ASSERT_LT(top, view->maxContainerOffset().y);
    // Moves to the far end of the list, with a horizontal offset of -4 that the refresh has to
    // leave alone.
    view->setContentOffset(engine::Vec2(-4.f, view->maxContainerOffset().y), false);
    table->refresh();
    EXPECT_FLOAT_EQ(view->getContentOffset().x, -4.f);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, top);
}

// Under a tutorial the list cannot be dragged, but a touch still begins on it.
TEST_F(CommonToyballPointTableTest, TutorialStopsDraggingButNotTouching) {
    CommonToyballInfoPopupPointTable* table = shownTable();
    ASSERT_NE(table, nullptr);
    CommonToyballInfoPopupPointTableView* view = table->getTableView();
    StageTown* stage = StageTown::create();
    ASSERT_NE(stage, nullptr);
    scene()->addChild(stage);
    // The tutorial pass comes first so that the second pass can remove the layer again. The
    // tutorial layer is the only thing that differs between the two.
    for (bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial);
        if (tutorial) ASSERT_NE(stage->createTutorialLayer(), nullptr);
        else stage->removeTutorialLayer();
        // Runs after the layer has changed and before the touch, so the table takes up the new
        // state and both passes start from the first row.
        table->refresh();
        const engine::Vec2 before = view->getContentOffset();
        engine::Touch* touch = engine::Touch::create();
        // Starts inside the 70 high table and then moves up by 40, a clear drag and not a tap.
        touch->setTouchInfo(0, engine::Vec2(100, 10), engine::Vec2(100, 10));
        EXPECT_TRUE(view->onTouchBegan(touch, nullptr));
        touch->setTouchInfo(0, engine::Vec2(100, 50), engine::Vec2(100, 50));
        view->onTouchMoved(touch, nullptr);
        view->onTouchEnded(touch, nullptr);
        // The offset must stay the same under the tutorial and must differ without it, so one
        // comparison covers both passes.
        EXPECT_EQ(view->getContentOffset() == before, tutorial);
    }
}

TEST_F(CommonToyballPointTableTest, RefreshBeforeLoadingDoesNothing) {
    // Made directly and not from a layout, so it has no table view yet. Refreshing must cope with
    // that even when a toy is set.
    CommonToyballInfoPopupPointTable* table = CommonToyballInfoPopupPointTable::create();
    ASSERT_NE(table, nullptr);
    table->setToy(&toy);
    table->refresh();
    EXPECT_EQ(table->getTableView(), nullptr);
}

}  // namespace
