// The block gacha's prize list from its content layouts: rows of four, each prize's picture, name and
// chance, the toy ball's frame and picture switch, and what its buttons open.
#include "Gacha/BlockGachaListUI.h"

#include <string>
#include <vector>

#include "Data/DataMgr.h"
#include "Data/GachaInfo.h"
#include "Data/TbItem.h"
#include "Frame/STR.h"
#include "Gacha/BlockGachaListCell.h"
#include "Gacha/BlockGachaListItem.h"
#include "UI/CommonToyballInfoPopup.h"
#include "UI/KovaTableView.h"
#include "UI/LayersAndTags.h"
#include "Util/CommonUtil.h"
#include "Util/make_string.h"
#include "engine/core/Director.h"
#include "engine/extensions/TableViewCell.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "tests/Town/StageFixture.h"
#include "tests/Util/NodeUtilFixtures.h"
#include "tests/support/JsonText.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

using testkit::labelText;
using testkit::shown;

// A toy of grade A whose toy ball is item 503, a block item 701, and the object 3001.
constexpr const char* kItems = R"([{"item_id": 503, "type": "TOY_BALL"}, {"item_id": 701, "type": "BLOCK"}])";
// Grade A is what the toy ball test expects in its frame file, which ends in "_item_a.png". The
// prize there carries rank S, so grade and rank have to stay different for that test to tell which
// of the two picks the frame.
constexpr const char* kToys = R"([{"toy_id": 29, "link_item_id": 503, "grade": "A", "toy_resource_code": "bear"}])";
// The picture test expects mark_block_red_icon_01.png for this block, so a change to its type or
// level has to be checked against that file name.
constexpr const char* kBlocks = R"([{"block_id": 701, "block_type": "RED", "block_level": 1, "block_level_type": "TINY"}])";
// The resource code is the first part of the file name the picture test adds for the object,
// bench_01_icon.png.
constexpr const char* kObjects = R"([{"object_id": 3001, "object_type": "DECORATION", "object_resource_code": "bench",
                                         "deco_category": "DECORATION"}])";

class BlockGachaListTest : public town_test::StageFixture {
protected:
    // Loads only the item, toy, object and block tables. The machine is left out on purpose: each
    // test calls offer() with its own prizes before it builds a list or a row.
    void SetUp() override {
        StageFixture::SetUp();
        DataMgr* data = DataMgr::instance();
        data->setTbItem(testkit::json(kItems));
        data->setTbToy(testkit::json(kToys));
        data->setTbObject(testkit::json(kObjects));
        data->setBlockAssemblyInfo(testkit::json(kBlocks));
    }

    // A block machine of id 201 whose prizes are the given "product" objects, each at 12.5 %.
    static void offer(const std::vector<std::string>& products) {
        // Joins the products into the body of a JSON array, with a comma before every entry but
        // the first. Two products become entries with order_seq 1 and 2, and an empty vector
        // leaves an empty string, so the machine still parses and has a "prob_list" of [].
        std::string list;
        for (size_t i = 0; i < products.size(); ++i) {
            list += (i ? "," : "") + std::string(R"({"order_seq": )") + std::to_string(i + 1) +
                    R"(, "prob_str": "12.5", "product": )" + products[i] + "}";
        }
        // The joined text is a temporary string that lives until the end of the whole statement,
        // so the pointer from c_str() stays valid while the JSON is parsed. The reward_count of 3
        // is the number the title test looks for in the message line.
        DataMgr::instance()->setGachaList(testkit::json(
            (R"([{"gacha_id": 201, "gacha_type": "BLOCK_GAME_CENTER", "reward_count": 3,
                  "price": {"type": "CURRENCY", "id": 6, "value": 1}, "prob_info": {"prob_list": [)" +
             list + "]}}]")
                .c_str()));
    }
    // Looks the machine up anew on each call, so after another offer() a test gets the machine of
    // the current list and not one it kept from before.
    static const GachaInfo* machine() { return DataMgr::instance()->getGachaInfoById(201); }
    // Gives identical prizes for tests that care only about how many there are. A count of 0 gives
    // an empty vector, which offer() turns into a machine without prizes.
    static std::vector<std::string> coins(int count) {
        return std::vector<std::string>(count, R"({"type": "CURRENCY", "id": 2, "value": 300, "rank": "B"})");
    }

    // Attaches the list to the stage, hands it the machine and only then opens it. The result is
    // null when the layout gives no list, so callers assert on it before they go on.
    BlockGachaListUI* openList(StageTown* stage) {
        BlockGachaListUI* list = BlockGachaListUI::createByCCB();
        if (!list) return nullptr;
        stage->addScreen(list, ZLayer::kPopup);
        list->setGachaInfo(machine());
        list->open();
        return list;
    }
    // Reads a row that the table itself holds: the row's node sits inside the table's cell as the
    // child with tag 1. A missing cell, a missing child or a child of another type all give null.
    static BlockGachaListCell* row(BlockGachaListUI* list, int index) {
        engine::TableViewCell* cell = list->getTableView()->cellAtIndex(index);
        return cell ? dynamic_cast<BlockGachaListCell*>(cell->getChildByTag(1)) : nullptr;
    }
    // Reads each slot's own visible flag from left to right. The vector has kSlots entries even
    // when fewer prizes are shown, so it can be compared with a whole row's pattern.
    static std::vector<bool> slotsShown(BlockGachaListCell* cell) {
        std::vector<bool> seen;
        for (int i = 0; i < BlockGachaListCell::kSlots; ++i) seen.push_back(cell->getSlot(i)->isVisible());
        return seen;
    }
    // Compares textures by pointer. The cache hands back the same texture for a file it has
    // already loaded, so equal pointers mean the sprite was given that very file. A missing sprite
    // or a file that yields no texture counts as a mismatch.
    static bool pictures(engine::Node* root, const char* member, const std::string& file) {
        auto* sprite = CommonUtil::getChildByName<engine::Sprite>(root, member);
        engine::Texture2D* texture = engine::Director::getInstance()->getTextureCache()->addImage(file);
        return sprite && texture && sprite->getTexture() == texture;
    }
};

TEST_F(BlockGachaListTest, RowsOfFourWithTheLastRowShowingWhatRemains) {
    // The row count is the prize count divided by four and rounded up: 4 prizes fill one row, 5
    // need a second with one slot shown, and 9 make two full rows plus one slot. The empty pattern
    // for 0 prizes is not read, because there is no last row.
    const struct {
        int prizes;
        int rows;
        std::vector<bool> lastRow;
    } cases[] = {
        {0, 0, {}},
        {4, 1, {true, true, true, true}},
        {5, 2, {true, false, false, false}},
        {9, 3, {true, false, false, false}},
    };
    // One stage serves all cases, so each pass closes its list before the next one is opened over
    // it.
    StageTown* stage = townStage(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prizes);
        offer(coins(c.prizes));
        BlockGachaListUI* list = openList(stage);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->numberOfCellsInTableView(list->getTableView()), c.rows);
        EXPECT_EQ(list->tableCellSizeForIndex(list->getTableView(), 0), engine::Size(102, 122));
        // Without rows the index below would be -1, so the empty machine is checked by its row
        // count and cell size only.
        if (c.rows > 0) {
            // Asks the list directly for the last row instead of going through row(), so the check
            // does not depend on which rows the table has on show.
            engine::TableViewCell* cell = list->tableCellAtIndex(list->getTableView(), c.rows - 1);
            auto* last = dynamic_cast<BlockGachaListCell*>(cell->getChildByTag(1));
            ASSERT_NE(last, nullptr);
            EXPECT_EQ(slotsShown(last), c.lastRow);
        }
        list->close();
    }
}

TEST_F(BlockGachaListTest, TitleAndPrizeCountLineComeFromTheMachine) {
    offer(coins(1));
    BlockGachaListUI* list = openList(townStage(false));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(labelText(list, "lbl_name"), STR::getUIText("gacha_name_201"));
    // The machine has a single prize here but a reward_count of 3, so the expected 3 shows that
    // the line takes its number from the machine and not from the length of the prize list.
    EXPECT_EQ(labelText(list, "message"), make_string::format(STR::getUIText("GACHA_LIST_INFO_TEXT"), 3));

    // This second list is neither added to the stage nor opened. Setting a null machine and asking
    // for the row count must work on it as it stands.
    BlockGachaListUI* empty = BlockGachaListUI::createByCCB();
    ASSERT_NE(empty, nullptr);
    empty->setGachaInfo(nullptr);
    EXPECT_EQ(empty->numberOfCellsInTableView(empty->getTableView()), 0) << "no machine, no rows";
}

TEST_F(BlockGachaListTest, EachKindOfPrizeShowsItsPictureNameAndChance) {
    // The pictures are added before the list is built, so they can be found when the slots ask for
    // them. Their size does not matter, because pictures() compares only which texture is used.
    nodefixtures::addPng("coin_2_icon.png", 4, 4);
    nodefixtures::addPng("bench_01_icon.png", 4, 4);
    // Four prizes fill exactly one row, so slots 0 to 3 of row 0 hold them in the order given
    // here.
    offer({R"({"type": "CURRENCY", "id": 2, "value": 300, "rank": "B"})",
           R"({"type": "ITEM", "id": 701, "value": 2, "rank": "C"})",
           R"({"type": "OBJECT", "id": 3001, "value": 2, "rank": "A"})",
           R"({"type": "TOY", "id": 29, "value": 1, "rank": "S"})"});
    BlockGachaListUI* list = openList(townStage(false));
    ASSERT_NE(list, nullptr);
    BlockGachaListCell* cell = row(list, 0);
    ASSERT_NE(cell, nullptr);

    GachaListItem* coin = cell->getSlot(0);
    EXPECT_EQ(labelText(coin, "prob"), "12.5%");
    // A currency puts its amount before the name, as in "300 " plus the name, while an item puts
    // it behind, as in " x2".
    EXPECT_EQ(labelText(coin, "normal_name"), std::string("300 ") + STR::getCurrencyText(2));
    EXPECT_TRUE(shown(coin, "icon"));
    EXPECT_TRUE(pictures(coin, "icon", "coin_2_icon.png")) << "a coin prize by its rank";

    GachaListItem* block = cell->getSlot(1);
    EXPECT_EQ(labelText(block, "normal_name"), DataMgr::instance()->getTbItem(701)->getName() + " x2");
    EXPECT_EQ(block->getShownItem(), DataMgr::instance()->getTbItem(701));
    EXPECT_FALSE(shown(block, "btn_objectInfo")) << "only a toy ball offers its info";
    EXPECT_TRUE(pictures(block, "icon", "mark_block_red_icon_01.png")) << "an item that is no toy ball shows its own";

    GachaListItem* object = cell->getSlot(2);
    // The object prize also has a value of 2, yet the label is expected to hold no amount.
    EXPECT_EQ(labelText(object, "normal_name"), STR::getObjectNameText(3001)) << "an object by its name alone";
    // An object uses a sprite of its own, and the ordinary icon has to be hidden so the two do not
    // lie over each other.
    EXPECT_TRUE(shown(object, "deco_icon"));
    EXPECT_FALSE(shown(object, "icon"));
    EXPECT_TRUE(pictures(object, "deco_icon", "bench_01_icon.png"));

    GachaListItem* toy = cell->getSlot(3);
    // Toy 29 does exist in the toy table, so it is the prize's type that is refused and not a
    // missing toy. The slot still shows its chance, but it logs the type and keeps no item.
    EXPECT_EQ(labelText(toy, "prob"), "12.5%");
    EXPECT_TRUE(engineLogContains("UnKnow Box Gacha Prob Type.")) << "a toy is no prize kind of this list";
    EXPECT_EQ(toy->getShownItem(), nullptr);
}

TEST_F(BlockGachaListTest, AToyBallShowsItsGradeFrameAndSwitchesPictures) {
    nodefixtures::addPng("toy_gacha_item_list_bg_item_a.png", 4, 4);
    offer({R"({"type": "ITEM", "id": 503, "value": 1, "rank": "S"})"});
    StageTown* stage = townStage(false);
    BlockGachaListUI* list = openList(stage);
    ASSERT_NE(list, nullptr);
    GachaListItem* ball = row(list, 0)->getSlot(0);

    EXPECT_TRUE(pictures(ball, "grade_frame", "toy_gacha_item_list_bg_item_a.png"));
    EXPECT_TRUE(shown(ball, "grade_parent"));
    EXPECT_FALSE(shown(ball, "normal"));
    EXPECT_TRUE(shown(ball, "btn_objectInfo"));
    EXPECT_TRUE(shown(ball, "btn_toyBall"));
    EXPECT_FALSE(shown(ball, "btn_toy"));
    EXPECT_TRUE(shown(ball, "icon")) << "the toy's picture first";
    // A toy ball writes its name under grade_parent's label grade_name and not normal_name, and
    // the amount is written even when it is 1.
    EXPECT_EQ(labelText(ball, "grade_name"), DataMgr::instance()->getTbItem(503)->getName() + " x1");

    // The visible button is the one for the picture not on show. Tapping it swaps both the
    // pictures and the buttons, so afterwards only the way back is offered.
    testkit::tap(CommonUtil::findNodeByNameRecursive(ball, "btn_toyBall"));
    step(2);
    EXPECT_FALSE(shown(ball, "icon"));
    EXPECT_TRUE(shown(ball, "toyball_icon"));
    EXPECT_TRUE(shown(ball, "btn_toy"));
    EXPECT_FALSE(shown(ball, "btn_toyBall"));

    testkit::tap(CommonUtil::findNodeByNameRecursive(ball, "btn_toy"));
    step(2);
    EXPECT_TRUE(shown(ball, "icon"));
    EXPECT_FALSE(shown(ball, "toyball_icon"));

    // The popup is looked up on the stage by its tag, because it is added there and not below the
    // list.
    testkit::tap(CommonUtil::findNodeByNameRecursive(ball, "btn_objectInfo"));
    step(2);
    auto* info = dynamic_cast<CommonToyballInfoPopup*>(stage->getChildByTag(StageTag::kInfoPopup));
    EXPECT_NE(info, nullptr) << "the info button opens the toy ball's popup";
}

TEST_F(BlockGachaListTest, AReusedRowShowsThePrizesOfItsNewIndex) {
    // The values 1 to 5 double as position marks: a label that starts with 5 can only come from
    // the fifth prize.
    offer({R"({"type": "CURRENCY", "id": 2, "value": 1, "rank": "C"})",
           R"({"type": "CURRENCY", "id": 2, "value": 2, "rank": "C"})",
           R"({"type": "CURRENCY", "id": 2, "value": 3, "rank": "C"})",
           R"({"type": "CURRENCY", "id": 2, "value": 4, "rank": "C"})",
           R"({"type": "CURRENCY", "id": 2, "value": 5, "rank": "C"})"});
    // The row is made without a table, so the test can choose the index it is refreshed with and
    // reuse the same object for certain.
    BlockGachaListCell* cell = BlockGachaListCell::createByCCB();
    ASSERT_NE(cell, nullptr);
    cell->setGachaInfo(machine());
    const std::string coin = std::string(" ") + STR::getCurrencyText(2);

    // The index is that of the prize in the first slot, not of the row. With 4 the first slot
    // takes the fifth prize, and the other three have none left and are hidden.
    cell->refresh(4);
    EXPECT_EQ(slotsShown(cell), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(labelText(cell->getSlot(0), "normal_name"), "5" + coin);
    // The short row has to come first. Only then are there hidden slots that the full row must
    // show again; the other way round a slot that stays hidden would go unnoticed.
    cell->refresh(0);
    EXPECT_EQ(slotsShown(cell), (std::vector<bool>{true, true, true, true})) << "hidden slots come back";
    EXPECT_EQ(labelText(cell->getSlot(0), "normal_name"), "1" + coin);
    EXPECT_EQ(labelText(cell->getSlot(3), "normal_name"), "4" + coin);
}

TEST_F(BlockGachaListTest, TheCloseButtonAndATapOutsideTheBoardCloseIt) {
    offer(coins(1));
    StageTown* stage = townStage(false);
    for (const bool outside : {false, true}) {
        SCOPED_TRACE(outside ? "outside the board" : "close button");
        BlockGachaListUI* list = openList(stage);
        ASSERT_NE(list, nullptr);
        bool gone = false;
        // Closing takes the list off the stage, which could drop the last reference to it. The
        // extra one keeps the object alive so its parent can still be read.
        list->retain();
        if (outside) {
            testkit::tapAt(engine::Vec2(10, 10));
        } else {
            testkit::tap(CommonUtil::findNodeByNameRecursive(list, "btn_close"));
        }
        step(2);
        // The result is stored before the release, since the pointer may be invalid after it.
        gone = list->getParent() == nullptr;
        list->release();
        EXPECT_TRUE(gone);
    }
}

}  // namespace
