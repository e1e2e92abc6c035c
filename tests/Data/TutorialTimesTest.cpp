/*
 * Checks that a running "TOWN" tutorial replaces the stored build and make times of the rows its
 * constants name, and that other rows and other tutorial states leave the times alone. It also
 * covers how tutorial sequences and saved progress are refused or dropped. Two further tests cover
 * answers that combine several tables: whether a toy is had, and which picture an item shows. The
 * tutorial fixture loads its tables in prepareGame, and the tests then start a tutorial and read
 * the times through the ordinary getters.
 */
#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "Data/TbItem.h"
#include "Data/TbObject.h"
#include "Data/TbTownRecords.h"
#include "Data/TbToy.h"
#include "Frame/FileMgr.h"
#include "Toy/ToyMgr.h"
#include "Tutorial/TutorialMgr.h"
#include "tests/support/RunningTutorial.h"
#include "engine/base/Log.h"
#include "tests/Data/DataTest.h"

namespace data_test {
namespace {

class TutorialTimesTest : public DataTest {
protected:
    // The base set-up comes first because prepareGame already loads tables through data().
    void SetUp() override {
        DataTest::SetUp();
        prepareGame();
    }
    void prepareGame() override {
        // The constants name objects 10 and 11, item 501 and candy 301. Object 12, item 502 and
        // candy 302 are rows of the same kinds that no constant names, so they show that the
        // shortening does not spread.
        data()->loadFactor(json(R"({"TUTORIAL_PROCESS_TIME": 5, "TUTORIAL_MAKE_OBJECT_ID_01": 10,
            "TUTORIAL_MAKE_OBJECT_ID_02": 11, "TUTORIAL_MAKE_ITEM_ID_01": 501, "TUTORIAL_MAKE_CANDY_ID_01": 301})"));
        data()->setTbObject(json(R"([{"object_id": 10, "object_type": "SHOWCASE", "build_time": 600},
            {"object_id": 11, "object_type": "SHOWCASE", "build_time": 700},
            {"object_id": 12, "object_type": "SHOWCASE", "build_time": 800}])"));
        data()->setTbItem(json(R"([{"item_id": 501, "type": "TOY_BALL", "make_time": 3600},
            {"item_id": 502, "type": "TOY_BALL", "make_time": 7200}])"));
        data()->setTbCandyProductList(json(R"([{"product_id": 301, "make_time": 900},
            {"product_id": 302, "make_time": 1800}])"));
    }
    // Reads through the getters, since the shortened time appears there while the loaded rows keep
    // their own values. The order must match the expected vectors, and all seven rows must be
    // loaded because each lookup is dereferenced directly.
    static std::vector<int64_t> times() {
        return {data()->getTbObject(10)->getBuildTime(), data()->getTbObject(11)->getBuildTime(),
                data()->getTbObject(12)->getBuildTime(), data()->getTbItem(501)->getMakeTime(),
                data()->getTbItem(502)->getMakeTime(), data()->getTbCandyProductList(301)->getMakeTime(),
                data()->getTbCandyProductList(302)->getMakeTime()};
    }
};

struct TutorialStateCase {
    const char* name;
    // When false, no tutorial is started and the category in the same row goes unused.
    bool tutorialsLoaded;
    // An empty string also means that no tutorial is started.
    const char* runningCategory;
    std::vector<int64_t> expected;  // objects 10, 11, 12, items 501, 502, candies 301, 302
};

TEST_F(TutorialTimesTest, OnlyTheRunningTownTutorialShortensItsOwnObjectsItemAndCandy) {
    const std::vector<int64_t> stored{600, 700, 800, 3600, 7200, 900, 1800};
    const TutorialStateCase cases[] = {
        {"town tutorial runs", true, "TOWN", {5, 5, 800, 5, 7200, 5, 1800}},
        {"no tutorial runs", true, "", stored},
        {"another category runs", true, "SHOP", stored},
        {"no tutorial loaded", false, "TOWN", stored},
    };
    for (const TutorialStateCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh game for each row keeps the tutorial started by one case from still running in
        // the next: the first row runs "TOWN" and the second expects no tutorial.
        relaunch();
        if (c.tutorialsLoaded && *c.runningCategory) testkit::startTutorial(c.runningCategory, 1, 0);
        // Changed times double as the expected flag, since "TOWN" runs only in the row whose times
        // differ from the stored ones. A new row that runs "TOWN" but expects stored times would
        // need a flag of its own.
        EXPECT_EQ(TutorialMgr::isCurFlag("TOWN"), c.expected != stored);
        EXPECT_EQ(times(), c.expected);
    }
}

TEST_F(TutorialTimesTest, WithoutConstantsTheIdZeroIsNoTutorialId) {
    // Loads the process time without any id constant. An absent constant must not match the object
    // whose id really is 0, so 600 stays although "TOWN" is running.
    data()->loadFactor(json(R"({"TUTORIAL_PROCESS_TIME": 5})"));
    data()->setTbObject(json(R"([{"object_id": 0, "object_type": "SHOWCASE", "build_time": 600}])"));
    ASSERT_TRUE(testkit::startTutorial("TOWN", 1, 0));
    EXPECT_EQ(data()->getTbObject(0)->getBuildTime(), 600);
}

TEST_F(TutorialTimesTest, BaseDocumentLoadsTheSequencesAndAClearDropsThemWithTheLocalProgress) {
    TutorialMgr* tutorial = TutorialMgr::instance();
    // Neither an empty array nor a lone story object is accepted as a base document, and a refusal
    // leaves no data behind for that kind.
    EXPECT_FALSE(tutorial->setData(TutorialMgr::TUTORIAL_STORY, json("[]")));
    EXPECT_FALSE(tutorial->setData(TutorialMgr::TUTORIAL_STORY, json(R"({"story_id": 1})")));
    EXPECT_FALSE(tutorial->existData(TutorialMgr::TUTORIAL_STORY));
    ASSERT_TRUE(testkit::startTutorial("TOWN", 1, 2));
    const std::string progress = "{}";
    // The file has to exist before the clear, otherwise its absence afterwards would prove
    // nothing.
    ASSERT_TRUE(FileMgr::saveFile("tutorial_save_data.json", progress.data(), progress.size()));
    data()->clear();
    EXPECT_FALSE(tutorial->existData(TutorialMgr::TUTORIAL_TUTORIAL));
    EXPECT_FALSE(TutorialMgr::isCurFlag("TOWN"));
    int id = -1;
    int step = -1;
    EXPECT_FALSE(tutorial->getCurTutorialEvent("TOWN", id, step));
    EXPECT_FALSE(FileMgr::isExist("", "tutorial_save_data.json", false));
}

using ToyItemLookupsTest = DataTest;

TEST_F(ToyItemLookupsTest, ToyIsHadThroughItsToyBallOrAnOwnedToy) {
    engine::FileUtils::getInstance()->addSearchPath("ccbi");  // the toys' skeletons
    data()->setTbToy(json(R"([{"toy_id": 11, "link_item_id": 501}, {"toy_id": 12, "link_item_id": 502, "toy_resource_code": "bear"},
        {"toy_id": 13, "link_item_id": 503}])"));
    data()->setTbItem(json(R"([{"item_id": 501, "type": "TOY_BALL"}, {"item_id": 502, "type": "TOY_BALL"},
        {"item_id": 503, "type": "TOY_BALL"}])"));
    // Each toy tests one route: 11 is had through its ball in the inventory, 12 through an owned
    // toy although its ball 502 was never added, and 13 has neither.
    inv()->increaseItemCount(501, 1);
    ASSERT_NE(ToyMgr::instance()->addToy(1, 12, 0, 1, 0, 0, 0, 0, 0, 0, 0), nullptr);
    EXPECT_TRUE(data()->getTbToy(11)->isHave());
    EXPECT_TRUE(data()->getTbToy(12)->isHave());
    EXPECT_FALSE(data()->getTbToy(13)->isHave());
}

TEST_F(ToyItemLookupsTest, ItemPictureByTypeAndAFailedCheckWhereThereIsNone) {
    data()->setTbToy(json(R"([{"toy_id": 11, "toy_resource_code": "bear", "link_item_id": 501}])"));
    data()->setTbItem(json(R"([{"item_id": 501, "type": "TOY_BALL"}, {"item_id": 502, "type": "TOY_BALL"},
        {"item_id": 2001, "type": "EXPAND"}, {"item_id": 601, "type": "BLOCK"}, {"item_id": 602, "type": "BLOCK"},
        {"item_id": 701, "type": "GIFT"}])"));
    data()->setBlockAssemblyInfo(
        json(R"([{"block_id": 601, "block_type": "BLUE", "block_level": 3, "block_level_type": "MEDIUM"}])"));
    // The picture's source depends on the type. A toy ball takes the code of the toy linked to it,
    // an expansion has a fixed name, and a block builds its name from its assembly row: BLUE at
    // level 3 gives "blue" and "03".
    EXPECT_EQ(data()->getTbItem(501)->getResourceCode(), "bear");
    EXPECT_EQ(data()->getTbItem(2001)->getResourceCode(), "common_icon_map_expand.png");
    EXPECT_EQ(data()->getTbItem(601)->getResourceCode(), "mark_block_blue_icon_03.png");
    // Three ways to have no picture: 502 has no toy linked to it, 602 has no assembly row, and 701
    // is of a type without one.
    for (int itemId : {502, 602, 701}) {
        // Cleared for each item, so that a message logged for the previous one cannot satisfy the
        // check.
        engine::engineLog().clear();
        EXPECT_EQ(data()->getTbItem(itemId)->getResourceCode(), "") << itemId;
        EXPECT_TRUE(engineLogContains("Assert failed: Unknown item in TbItem::getResourceCode.")) << itemId;
    }
}

}  // namespace
}  // namespace data_test
