// The candy products as one scrolling row: one cell per product of the current factory, centred and still
// while they all fit, scrolling from the start otherwise.
#include <gtest/gtest.h>

#include <json/value.h>

#include "CandyFactory/CandyFactoryTable.h"
#include "CandyFactory/CandyFactoryTableItem.h"
#include "CandyFactory/CandyFactoryTableView.h"
#include "CandyFactory/CandyFactoryUI.h"
#include "tests/CandyFactory/CandyScreenFixture.h"

namespace {

// Shared by the placed factory and the server's answer; the product list reaches the current
// factory through this id.
constexpr int64_t kFactoryId = 501;

// The order matters: SetUp() places the factory, offers() gives the manager its products, row()
// builds the table under a screen, and refresh() then lays out the cells from that list.
class CandyFactoryTableTest : public candy_test::CandyScreenFixture {
protected:
    void SetUp() override {
        CandyScreenFixture::SetUp();
        manager->setCurMapObject(placeFactory(2, kFactoryId));
    }
    // The factory's product list as the server answers it, products in that order.
    void offers(std::initializer_list<int> productIds) {
        Json::Value element;
        element["factory_client_action_id"] = static_cast<Json::Int64>(kFactoryId);
        // Set explicitly so that offers({}) still answers with an empty array rather than with no
        // list at all.
        element["candy_product_list"] = Json::Value(Json::arrayValue);
        for (int id : productIds) {
            Json::Value product;
            product["product_id"] = id;
            product["factory_count"] = 1;
            product["is_makeable"] = true;
            product["currency_type"] = "COIN";
            product["currency_value"] = 10 * id;
            element["candy_product_list"].append(product);
        }
        Json::Value answer;
        answer["result_list"].append(element);
        manager->resProductInfo(answer, true);
    }
    // A row of that width on the candy screen, as a layout would leave it.
    CandyFactoryTable* row(float width) {
        // Kept in the member, which stays null until a row is built. The table hangs under this
        // screen because it makes no cells outside one.
        screen = CandyFactoryUI::createByCCB();
        EXPECT_NE(screen, nullptr);
        if (!screen) return nullptr;
        scene()->addChild(screen);
        engine::Node* board = engine::Node::create();
        screen->addChild(board);
        CandyFactoryTable* table = CandyFactoryTable::create();
        table->setContentSize(engine::Size(width, 190.f));
        board->addChild(table);
        // The table is made in code, so the layout's loaded hook is called by hand. The width must
        // be set before it, since the scrolling area is measured from it.
        table->onNodeLoaded(table, nullptr);
        return table;
    }

    CandyFactoryUI* screen = nullptr;
};

TEST_F(CandyFactoryTableTest, ProductsThatFitAreCentredAndStill) {
    offers({1, 2});
    CandyFactoryTable* table = row(600.f);
    ASSERT_NE(table, nullptr);
    table->refresh();
    CandyFactoryTableView* view = table->getTableView();
    ASSERT_NE(view, nullptr);
    const float cell = table->tableCellSizeForIndex(view, 0).width;
    ASSERT_GT(cell, 0.f);
    EXPECT_TRUE(view->isNoScroll());
    // The free width is split evenly: cells 200 wide, for example, would take 400 of 600 and start
    // at 100.
    EXPECT_FLOAT_EQ(view->getPositionX(), (600.f - 2.f * cell) / 2.f);
    EXPECT_EQ(table->numberOfCellsInTableView(view), 2);
    CandyFactoryTableItem* second = table->getItemForId(2);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getItemInfo()->productId, 2);
    // Product 3 exists in the data but was not offered, so the lookup by id answers null.
    EXPECT_EQ(table->getItemForId(3), nullptr);
    // Beyond the list: no cell.
    EXPECT_EQ(table->tableCellAtIndex(view, 2), nullptr);
}

TEST_F(CandyFactoryTableTest, ProductsWiderThanTheRowScrollFromTheStart) {
    // Ids repeat on purpose: cells follow the entries of the list, so five entries make five
    // cells, too wide for a row of 300.
    offers({1, 2, 3, 1, 2});
    CandyFactoryTable* table = row(300.f);
    ASSERT_NE(table, nullptr);
    table->refresh();
    CandyFactoryTableView* view = table->getTableView();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->isNoScroll());
    EXPECT_FLOAT_EQ(view->getPositionX(), 0.f);
    table->offsetToEnd();
    // The smallest allowed offset is the one that brings the last cell to the row's far edge.
    EXPECT_FLOAT_EQ(view->getContentOffset().x, view->minContainerOffset().x);
    // A reload keeps the offset.
    table->reload();
    EXPECT_FLOAT_EQ(view->getContentOffset().x, view->minContainerOffset().x);
}

TEST_F(CandyFactoryTableTest, AFactoryWithoutProductsShowsAnEmptyRow) {
    offers({});
    CandyFactoryTable* table = row(300.f);
    ASSERT_NE(table, nullptr);
    table->refresh();
    ASSERT_NE(table->getTableView(), nullptr);
    EXPECT_EQ(table->numberOfCellsInTableView(table->getTableView()), 0);
    // A row outside any screen gives no cells.
    offers({1});
    // The list now has one product, so the null cell comes from the row having no screen above it
    // and not from an empty list.
    CandyFactoryTable* loose = CandyFactoryTable::create();
    loose->setContentSize(engine::Size(300.f, 190.f));
    loose->onNodeLoaded(loose, nullptr);
    loose->refresh();
    EXPECT_EQ(loose->tableCellAtIndex(loose->getTableView(), 0), nullptr);
}

}  // namespace
