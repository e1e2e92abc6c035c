// The candy factory screen as the stage opens it: pages of three products, the page of the factory's level,
// arrows, the upgrade view on a locked page, the mode buttons with their drop-in, the upgrade hand-over, the
// guide story; and purchases confirmed by the development server, charged per started factory.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <json/value.h>

#include "CandyFactory/CandyFactory.h"
#include "CandyFactory/CandyFactoryScrollLayer.h"
#include "CandyFactory/CandyFactoryTableItem.h"
#include "CandyFactory/CandyFactoryUI.h"
#include "CandyFactory/CandyFactoryUpgradePopup.h"
#include "Data/InventoryMgr.h"
#include "Data/MissionInfo.h"
#include "Tutorial/TutorialMgr.h"
#include "UI/CommonGuidePopup.h"
#include "UI/JellButton.h"
#include "UI/LayersAndTags.h"
#include "UI/PagedScrollLayer.h"
#include "Util/CommonUtil.h"
#include "devserver/ScriptedReply.h"
#include "engine/label/Label.h"
#include "platform/sdk/analytics/AnalyticsRecorder.h"
#include "tests/CandyFactory/CandyScreenFixture.h"
#include "tests/CandyFactory/CandyServerFixture.h"
#include "tests/support/MapObjects.h"
#include "tests/support/NodeReads.h"
#include "tests/support/OpeningStory.h"
#include "tests/support/TouchInjector.h"
#include "tests/support/MissionProgress.h"

namespace {

using Manager = CandyFactoryDataManager;

// The same id goes to placeFactory() and into the product list answer, so the answer belongs to
// the factory the manager holds as current.
constexpr int64_t kFactoryId = 501;
// The drop-in's longest delay and move, with room.
constexpr double kDropInSeconds = 0.6;

// A product list answer for one factory: the first `count` products, each made by `factoryCount` factories;
// the first product of each page in `batchPages` may be made in batch.
Json::Value productList(int64_t factoryId, const std::vector<int>& productIds, int factoryCount,
                        const std::set<int>& batchPages) {
    Json::Value element;
    element["factory_client_action_id"] = static_cast<Json::Int64>(factoryId);
    element["candy_product_list"] = Json::Value(Json::arrayValue);
    for (std::size_t i = 0; i < productIds.size(); ++i) {
        const int id = productIds[i];
        // An id without a table record still makes a valid product, priced at 0 COIN, so the list
        // can be built from ids the table does not hold.
        const tbCandyProduct* record = DataMgr::instance()->getTbCandyProductList(id);
        Json::Value product;
        product["product_id"] = id;
        product["factory_count"] = factoryCount;
        product["is_makeable"] = true;
        // The index picks both the slot and the page: with batchPages {1, 2} and six products,
        // index 0 (page 1) and index 3 (page 2) are marked, since 3 % 3 == 0 and 3 / 3 + 1 == 2.
        // Index 4 is a second slot and stays false.
        product["is_batch_possible"] = i % 3 == 0 && batchPages.count(static_cast<int>(i / 3) + 1) > 0;
        product["currency_type"] = record ? record->currencyType : std::string("COIN");
        product["currency_value"] = record ? record->currencyValue : 0;
        element["candy_product_list"].append(product);
    }
    Json::Value answer;
    answer["result_list"].append(element);
    return answer;
}

// Tests on hand-made product lists, without a server answer. A test calls factoryWith() first,
// then open(), and then acts through press(), swipe() or the screen's own handlers. The stage and
// the manager come from the base fixture.
class CandyFactoryUITest : public candy_test::CandyScreenFixture {
protected:
    void SetUp() override {
        CandyScreenFixture::SetUp();
        // Products 1-3 from level 1, 4-6 from level 2, 7 from level 3; 100 coins each.
        Json::Value table(Json::arrayValue);
        for (int id = 1; id <= 7; ++id) {
            Json::Value product;
            product["product_id"] = id;
            product["product_code"] = "candy_" + std::to_string(id);
            product["candy_amount"] = 10 * id;
            product["make_time"] = 60 * id;
            // Integer division groups the ids as the pages do, three at a time: 3 gives 2 / 3 + 1
            // = 1 and 4 gives 3 / 3 + 1 = 2. So page n is unlocked by factory level n.
            product["unlock_factory_level"] = (id - 1) / 3 + 1;
            product["currency_type"] = "COIN";
            product["currency_value"] = 100;
            table.append(product);
        }
        DataMgr::instance()->setTbCandyProductList(table);
    }

    // The current factory, of that level, offering products 1..count.
    void factoryWith(int level, int count, const std::set<int>& batchPages = {}, int factoryCount = 1) {
        MapObject* factory = placeFactory(level, kFactoryId);
        // A fatal assertion returns from this helper alone, not from the test that called it; the
        // tests therefore check the opened screen again themselves.
        ASSERT_NE(factory, nullptr);
        // The stage's open call takes no arguments: the screen finds its factory and products
        // through the manager, so both must be set before open().
        manager->setCurMapObject(factory);
        std::vector<int> ids;
        for (int id = 1; id <= count; ++id) ids.push_back(id);
        manager->resProductInfo(productList(kFactoryId, ids, factoryCount, batchPages), true);
    }
    // Opened through the stage, its drop-in over.
    CandyFactoryUI* open() {
        stage->openCandyFactoryUI();
        // The stage hands out a screen object even when opening was refused, so a non-null result
        // does not prove that the screen is open; isOpen() tells that.
        CandyFactoryUI* screen = stage->getCandyFactoryUI();
        stepSeconds(kDropInSeconds);
        return screen;
    }

    template <class T = engine::Node>
    static T* part(CandyFactoryUI* screen, const char* name) {
        return CommonUtil::getChildByName<T>(screen, name);
    }
    static bool shown(CandyFactoryUI* screen, const char* name) {
        // A part that is missing counts as not shown, so the result is a plain yes or no without a
        // null dereference.
        engine::Node* node = part(screen, name);
        return node && node->isVisible();
    }
    static bool enabled(CandyFactoryUI* screen, const char* name) {
        // Asking for a JellButton makes a missing button read as disabled, in the same way as
        // shown().
        auto* button = part<JellButton>(screen, name);
        return button && button->isEnabled();
    }
    // The products of page `page` (1-based), by id.
    static std::vector<int> productsOn(CandyFactoryUI* screen, int page) {
        std::vector<int> ids;
        // Pages are numbered from 1 but stored from 0: page 2 is read at index 1. The ids come
        // back in the order of the page's slots.
        for (const Manager::BaseInfo* info : screen->getPages().at(static_cast<std::size_t>(page - 1))->getBaseInfo()) {
            ids.push_back(info->productId);
        }
        return ids;
    }
    // A tap on an elastic button, which calls back a frame after the release.
    void press(CandyFactoryUI* screen, const char* name) {
        testkit::tap(part(screen, name));
        // The frame lasts a single millisecond, so a test can look at the screen right after the
        // callback, before the drop-in has taken any noticeable time.
        step(1, 0.001f);
    }
    static PagedScrollLayer* pages(CandyFactoryUI* screen) { return part<PagedScrollLayer>(screen, "layer_scroll"); }
    // A swipe across the board; a negative dx turns to the next page. The move settles.
    void swipe(float dx) {
        // The drag starts at x 284 and keeps its height: -200 ends at 84 and 200 at 484, a purely
        // horizontal move.
        testkit::drag(engine::Vec2(284.f, 130.f), engine::Vec2(284.f + dx, 130.f));
        stepSeconds(0.3);
    }
};

TEST_F(CandyFactoryUITest, ThreeProductsMakeAPage) {
    struct Case {
        int products;
        std::vector<std::vector<int>> pages;
    };
    // The counts sit on both sides of a full page: 6 must not add an empty third page, 7 puts a
    // lone product on its own page, and 2 leaves the single page short.
    const Case cases[] = {{6, {{1, 2, 3}, {4, 5, 6}}}, {7, {{1, 2, 3}, {4, 5, 6}, {7}}}, {2, {{1, 2}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.products);
        factoryWith(3, c.products);
        CandyFactoryUI* screen = open();
        ASSERT_NE(screen, nullptr);
        ASSERT_EQ(screen->getPageCount(), static_cast<int>(c.pages.size()));
        // The screen and its scroll layer keep separate page counts; both are checked because
        // turning pages relies on them agreeing.
        ASSERT_EQ(pages(screen)->getPageCount(), static_cast<int>(c.pages.size()));
        for (std::size_t page = 0; page < c.pages.size(); ++page) {
            EXPECT_EQ(productsOn(screen, static_cast<int>(page) + 1), c.pages[page]);
            EXPECT_EQ(screen->getPages().at(page)->getPageNumber(), static_cast<int>(page) + 1);
        }
        screen->close();
        // factoryWith() places a factory with the same id in the next round, so this one leaves
        // the map first. The screen is closed before its factory goes.
        stage->getTownMapLayer()->removeMapObject(manager->getCurMapObject());
    }
}

TEST_F(CandyFactoryUITest, OpensAtThePageOfTheFactorysLevel) {
    struct Case {
        const char* name;
        int level;
        int products;
        int page;
        bool upgrade;
        bool left;
        bool right;
    };
    // The page opened is the smaller of the level and the page count. Seven products make three
    // pages, so levels 1 to 3 open pages 1 to 3, while level 3 with three products has one page
    // and stays there. The left arrow needs a page before the current one, the right arrow a page
    // after it. At level 3 the upgrade button is off in both cases.
    const Case cases[] = {
        {"level 1", 1, 7, 1, true, false, true},
        {"level 2", 2, 7, 2, true, true, true},
        {"level 3", 3, 7, 3, false, true, false},
        {"more levels than pages", 3, 3, 1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        factoryWith(c.level, c.products);
        CandyFactoryUI* screen = open();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->isOpen());
        EXPECT_EQ(screen->getCurrentPage(), c.page);
        // The scroll layer must stand at the page the screen reports, or the arrows would describe
        // a page other than the one on view.
        EXPECT_EQ(pages(screen)->getCurrentPage(), c.page);
        EXPECT_EQ(screen->getUIType(), Manager::SINGLE) << "every page up to the level is unlocked";
        EXPECT_EQ(manager->getCurUIType(), Manager::SINGLE);
        EXPECT_EQ(enabled(screen, "btnUpgrade"), c.upgrade);
        EXPECT_EQ(shown(screen, "btnLeft"), c.left);
        EXPECT_EQ(shown(screen, "btnRight"), c.right);
        EXPECT_EQ(stage->getChildByTag(StageTag::kCandyFactory), screen);
        screen->close();
        stage->getTownMapLayer()->removeMapObject(manager->getCurMapObject());
    }
}

TEST_F(CandyFactoryUITest, WithoutAManagerOrFactoryTheScreenOpensNothing) {
    // No factoryWith() came before, so the manager has no current factory. The stage still yields
    // a screen, but one with no pages.
    stage->openCandyFactoryUI();
    CandyFactoryUI* screen = stage->getCandyFactoryUI();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getPageCount(), 0);
    screen->close();
    EXPECT_FALSE(screen->open()) << "no current factory";
    // Closing after a refused open is part of the test: it must be harmless, and it leaves the
    // screen ready for the next attempt.
    screen->close();
    Singleton<CandyFactoryDataManager>::destruct();
    EXPECT_FALSE(screen->open()) << "no production manager";
    screen->close();
    // The singleton is built again and the fixture's pointer fetched anew, because the old pointer
    // refers to the destroyed manager and would be used by whatever runs after this test.
    Singleton<CandyFactoryDataManager>::construct<CandyFactoryDataManager>();
    manager = CandyFactoryDataManager::instance();
}

TEST_F(CandyFactoryUITest, ArrowsShowWherePagesAreAndTurnThem) {
    factoryWith(3, 7, {1});
    CandyFactoryUI* screen = open();
    ASSERT_NE(screen, nullptr);
    // A level 3 factory with seven products opens at page 3, so two turns to the left reach page
    // 1. The handler is called directly, twice in a row, without waiting for the first drop-in.
    screen->onBtnLeft(nullptr);
    screen->onBtnLeft(nullptr);
    stepSeconds(kDropInSeconds);
    ASSERT_EQ(screen->getCurrentPage(), 1);
    struct Step {
        const char* button;
        int page;
        bool left;
        bool right;
        bool batch;
    };
    // Only page 1's first product may be made in batch.
    const Step steps[] = {{"btnRight", 2, true, true, false}, {"btnRight", 3, true, false, false},
                          {"btnLeft", 2, true, true, false}, {"btnLeft", 1, false, true, true}};
    // Page 1 is checked before the loop, since the steps begin by leaving it and come back to it
    // at the end.
    EXPECT_TRUE(enabled(screen, "btnBatch"));
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.button) + " to " + std::to_string(s.page));
        // A plain tap is used here, not press(): the checks on the next lines expect both arrows
        // to be hidden already, with no extra frame in between.
        testkit::tap(part(screen, s.button));
        EXPECT_FALSE(shown(screen, "btnLeft")) << "hidden while the items drop in";
        EXPECT_FALSE(shown(screen, "btnRight"));
        stepSeconds(kDropInSeconds);
        EXPECT_EQ(screen->getCurrentPage(), s.page);
        EXPECT_EQ(shown(screen, "btnLeft"), s.left);
        EXPECT_EQ(shown(screen, "btnRight"), s.right);
        // The batch button follows the page on view, not the factory as a whole: it goes off on
        // pages 2 and 3 and must come on again when page 1 returns.
        EXPECT_EQ(enabled(screen, "btnBatch"), s.batch);
    }
}

TEST_F(CandyFactoryUITest, ALockedPageTurnsToTheUpgradeViewWithoutRebuildingAndBack) {
    // Each mode has its own upgrade type, and that is how the way back is known: from
    // UPGRADE_FROM_BATCH the screen returns to BATCH, from UPGRADE_FROM_SINGLE to SINGLE.
    struct Case {
        const char* name;
        Manager::UIType mode;
        Manager::UIType upgrade;
        const char* modeMark;
    };
    const Case cases[] = {{"single", Manager::SINGLE, Manager::UPGRADE_FROM_SINGLE, "mark_single"},
                          {"batch", Manager::BATCH, Manager::UPGRADE_FROM_BATCH, "mark_batch"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Level 1 with six products gives two pages, of which page 2 needs level 2 and is
        // therefore locked. Page 1 must allow batch, or the batch case could not enter its mode.
        factoryWith(1, 6, {1}, 2);
        CandyFactoryUI* screen = open();
        ASSERT_NE(screen, nullptr);
        if (c.mode == Manager::BATCH) {
            press(screen, "btnBatch");
            stepSeconds(kDropInSeconds);
        }
        ASSERT_EQ(screen->getUIType(), c.mode);
        // The layer pointers are copied now and compared after each swipe; equal pointers in equal
        // order show that the same pages are still in use.
        const std::vector<CandyFactoryScrollLayer*> built = screen->getPages().data();

        swipe(-200.f);
        EXPECT_EQ(screen->getCurrentPage(), 2);
        EXPECT_EQ(screen->getUIType(), c.upgrade);
        // The type is held by the screen and by the manager, and the two must change together.
        EXPECT_EQ(manager->getCurUIType(), c.upgrade);
        EXPECT_TRUE(shown(screen, "mark_upgrade"));
        EXPECT_FALSE(shown(screen, c.modeMark));
        EXPECT_EQ(screen->getPages().data(), built) << "the view changes, the pages stay";

        swipe(200.f);
        EXPECT_EQ(screen->getCurrentPage(), 1);
        EXPECT_EQ(screen->getUIType(), c.mode);
        EXPECT_TRUE(shown(screen, c.modeMark));
        EXPECT_FALSE(shown(screen, "mark_upgrade"));
        EXPECT_EQ(screen->getPages().data(), built);
        screen->close();
        stage->getTownMapLayer()->removeMapObject(manager->getCurMapObject());
    }
}

TEST_F(CandyFactoryUITest, TheBatchButtonRebuildsAtTheSamePageAndDropsTheItemsInTurn) {
    factoryWith(2, 6, {1, 2}, 3);
    CandyFactoryUI* screen = open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->getCurrentPage(), 2);
    // Kept for the opposite check of the locked page test: after a change of mode the pointers
    // must differ.
    const std::vector<CandyFactoryScrollLayer*> before = screen->getPages().data();
    ASSERT_TRUE(enabled(screen, "btnBatch"));

    press(screen, "btnBatch");
    // The names look swapped but are as expected: they match the mode being left. Entering BATCH
    // runs "single", and going back to SINGLE below runs "package".
    EXPECT_EQ(running(screen), "single");
    EXPECT_EQ(screen->getUIType(), Manager::BATCH);
    EXPECT_EQ(manager->getCurUIType(), Manager::BATCH);
    EXPECT_EQ(screen->getCurrentPage(), 2);
    EXPECT_EQ(pages(screen)->getCurrentPage(), 2);
    EXPECT_NE(screen->getPages().data(), before) << "rebuilt";
    // Scrolling is off while the items fall and is expected on again once they have landed.
    EXPECT_FALSE(pages(screen)->isTouchEnabled());

    CandyFactoryScrollLayer* page = screen->getPages().at(1);
    // The resting places of the three slots. The items start 200 above them, at the same x, and
    // must end exactly on them.
    const std::vector<engine::Vec2> places = page->getItemPositions();
    ASSERT_EQ(places.size(), 3u);
    // An item counts as moving once it is below its start height, however little; whether it has
    // landed is checked separately at the end.
    auto dropped = [&](int slot) { return page->getTableItem(slot)->getPositionY() < places[slot].y + 200.f; };
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_FLOAT_EQ(page->getTableItem(slot)->getPositionY(), places[slot].y + 200.f) << slot;
        EXPECT_FLOAT_EQ(page->getTableItem(slot)->getPositionX(), places[slot].x) << slot;
    }
    // Items start 0, 0.06 and 0.12 s after the press.
    struct Moment {
        int hundredths;
        bool moving[3];
    };
    // Each moment lies 0.05 s after one item's start and 0.01 s before the next one's: at 0.05 s
    // slot 1 (0.06) still waits, at 0.11 s slot 2 (0.12) still waits, and at 0.17 s all three have
    // left their start.
    const Moment moments[] = {{5, {true, false, false}}, {11, {true, true, false}}, {17, {true, true, true}}};
    int elapsed = 0;
    for (const Moment& m : moments) {
        // The moments are counted from the press, so the loop steps just the difference: 5 frames,
        // then 11 - 5 = 6, then 17 - 11 = 6, of 0.01 s each.
        step(m.hundredths - elapsed, 0.01f);
        elapsed = m.hundredths;
        for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(dropped(slot), m.moving[slot]) << m.hundredths << " slot " << slot;
    }
    stepSeconds(kDropInSeconds);
    for (int slot = 0; slot < 3; ++slot) EXPECT_FLOAT_EQ(page->getTableItem(slot)->getPositionY(), places[slot].y);
    EXPECT_TRUE(pages(screen)->isTouchEnabled());
    // Page 2 of 2 is still on view after the rebuild, so there is a page to the left and none to
    // the right.
    EXPECT_TRUE(shown(screen, "btnLeft"));
    EXPECT_FALSE(shown(screen, "btnRight"));

    press(screen, "btnSingle");
    EXPECT_EQ(running(screen), "package");
    EXPECT_EQ(screen->getUIType(), Manager::SINGLE);
}

TEST_F(CandyFactoryUITest, TheFactoryCountTextIsADownloadedFormatWithOneNumber) {
    struct Case {
        const char* format;
        const char* shown;
    };
    // The first text takes the factory count of 3. The second asks for a string and a write
    // through a pointer, neither of which fits one number; handed to a printf-style call it would
    // be undefined behaviour, so it has to appear unchanged.
    const Case cases[] = {{"%d idle factories", "3 idle factories"}, {"%s%n", "%s%n"}};
    factoryWith(2, 4, {}, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        Json::Value lang;
        Json::Value entry;
        entry["id"] = "CANDY_FACTORY_INFO_2";
        entry["name"] = c.format;
        entry["type"] = "UI";
        lang["langinfo"].append(entry);
        // The text is replaced before the screen opens, and each case opens it again, so the label
        // is filled from the new entry.
        STR::setLangInfo(lang);
        CandyFactoryUI* screen = open();
        ASSERT_NE(screen, nullptr);
        auto* text = part<engine::Label>(screen, "tx_single");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), c.shown);
        screen->close();
    }
}

TEST_F(CandyFactoryUITest, TheUpgradeButtonHandsTheFactoryToOneKeptUpgradePopup) {
    testkit::addLayoutFile(CandyFactoryUpgradePopup::kLayoutFile,
                           R"({"layout": 1, "root": {"kind": "Layer", "class": "CandyFactoryUpgradePopup", "size": [568, 320],
                               "children": [{"kind": "Scale9Sprite", "member": "board", "texture": "dummy.png",
                                             "position": [284, 160], "size": [300, 200]}]}})");
    // A next level to offer: without one the popup closes as it opens.
    DataMgr::instance()->setTbObjectUpgrade(testkit::json(R"([{"object_id": 21, "object_level": 2, "upgrade_time": 600,
                                                                "currency_type_id": 2, "currency_value": 100,
                                                                "flash_upgrade_gem": 5, "unlock_level": 1}])"));
    // Level 1 matches the table row above, which offers level 2.
    factoryWith(1, 3);
    // Remembers the popup of the first round; the second round must find the same object under the
    // tag instead of a new one.
    CandyFactoryUpgradePopup* first = nullptr;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        CandyFactoryUI* screen = open();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(enabled(screen, "btnUpgrade"));
        press(screen, "btnUpgrade");
        // The cast gives null both when nothing carries the tag and when another kind of popup
        // does, so the next line covers both.
        auto* popup = dynamic_cast<CandyFactoryUpgradePopup*>(stage->getChildByTag(StageTag::kUpgradePopup));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getLocalZOrder(), ZLayer::kPopup);
        EXPECT_TRUE(popup->isOpen());
        EXPECT_FALSE(screen->isOpen());
        // The hand-over also takes the screen off the stage. The next round's open() has to bring
        // it back, which makes that path part of the test.
        EXPECT_EQ(screen->getParent(), nullptr);
        if (first) {
            EXPECT_EQ(popup, first) << "created once";
        }
        first = popup;
        // The popup is closed and a frame passes before the next round, so that the second press
        // has to open it again and cannot pass on a popup left open.
        popup->close();
        step();
    }
}

TEST_F(CandyFactoryUITest, TheGuideStoryRunsAfterTheOpeningUntilClearedAndItsEndOpensTheGuide) {
    TutorialMgr* tutorial = TutorialMgr::instance();
    factoryWith(1, 3);
    for (const testkit::OpeningStoryCase& c : testkit::openingStoryCases()) {
        SCOPED_TRACE(c.name);
        // The story's state is prepared before open(), because opening the screen is what may
        // start the story.
        testkit::prepareOpeningStory(10003, c);
        CandyFactoryUI* screen = open();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(tutorial->isPlay(), c.plays);
        if (c.plays) {
            // One click event is enough to bring this story to its end, and the guide must then be
            // on the stage at once, with no frame in between.
            tutorial->actionEventClick();
            CommonGuidePopup* guide = testkit::lastChildOf<CommonGuidePopup>(stage);
            ASSERT_NE(guide, nullptr);
            EXPECT_EQ(guide->getLocalZOrder(), ZLayer::kPopup);
            EXPECT_TRUE(guide->isOpen());
            EXPECT_EQ(guide->getPageCount(), 2);
            // The guide opened on top of the screen is closed first, then the screen itself, so
            // the next case starts with neither.
            guide->close();
        }
        screen->close();
    }
}

TEST_F(CandyFactoryUITest, TheTutorialPointsAtAProductsBuyButton) {
    factoryWith(3, 5);
    CandyFactoryUI* screen = open();
    ASSERT_NE(screen, nullptr);
    // Five products make the pages 1-3 and 4-5, so index 1, slot 1 is product 5.
    CandyFactoryTableItem* item = screen->getPages().at(1)->getTableItem(1);
    EXPECT_EQ(item->getItemInfo()->productId, 5);
    const engine::Vec2 at = screen->getTableItemBuyBtnPos(5);
    EXPECT_FLOAT_EQ(at.x, item->getBuyBtnPos().x);
    EXPECT_FLOAT_EQ(at.y, item->getBuyBtnPos().y);
    // A position of (0, 0) is the answer for a product without an item, as the lookup of 6 below
    // shows; a found button must therefore not lie there.
    EXPECT_FALSE(at.x == 0.f && at.y == 0.f);
    // Product 6 is in the table but not in this factory's list of five, so no item exists for it.
    const engine::Vec2 none = screen->getTableItemBuyBtnPos(6);
    EXPECT_FLOAT_EQ(none.x, 0.f);
    EXPECT_FLOAT_EQ(none.y, 0.f);
}

TEST_F(CandyFactoryUITest, TheTutorialPurchaseChargesOneUnitAtOnceAndRefusesWhatCannotBePaid) {
    // Three factories make the product, yet the tutorial purchase pays for one: 250 - 100 = 150
    // and not 250 - 300.
    factoryWith(1, 3, {}, 3);
    struct Case {
        const char* name;
        CURRENCY_TYPE currency;
        int coins;
        int coinsAfter;
        bool closes;
    };
    // 99 coins is one short of the price of 100, the nearest balance that must be refused. A
    // refusal keeps both the coins and the screen.
    const Case cases[] = {{"paid in coins", CURRENCY_COIN, 250, 150, true},
                          {"no currency", CURRENCY_NONE, 250, 250, false},
                          {"too few coins", CURRENCY_COIN, 99, 99, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InventoryMgr::instance()->setCurrency(CURRENCY_COIN, c.coins, 0);
        CandyFactoryUI* screen = open();
        ASSERT_NE(screen, nullptr);
        // The log is emptied for each case, since the checks below would otherwise match lines of
        // the case before.
        engine::engineLog().clear();
        screen->doCandyPurchased(manager->getProductInfo(kFactoryId, 1), c.currency);
        EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), c.coinsAfter);
        EXPECT_EQ(screen->isOpen(), !c.closes);
        // A purchase leaves the input line and a refusal leaves the doCandyPurchased line;
        // comparing with closes also demands that the other one is absent.
        EXPECT_EQ(engineLogContains("StageTown::showInput 2 -100 after 0.5 s"), c.closes);
        EXPECT_EQ(engineLogContains("doCandyPurchased: product 1"), !c.closes);
        if (screen->isOpen()) screen->close();
    }
}

TEST_F(CandyFactoryUITest, ABuyPressTheCoinsDoNotCoverClosesTheScreenFromItsOwnItemAndReopeningRebuilds) {
    factoryWith(1, 3);
    InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 50, 0);
    CandyFactoryUI* screen = open();
    ASSERT_NE(screen, nullptr);
    // Closing the screen from this item's own button empties the pages, so the pointer serves for
    // the tap and is not used afterwards.
    const CandyFactoryTableItem* item = screen->getPages().at(0)->getTableItem(0);
    testkit::tap(CommonUtil::getChildByName<JellButton>(const_cast<CandyFactoryTableItem*>(item), "btnBuy"));
    // Two frames cover the elastic button's callback, which comes a frame after the release.
    step(2);
    EXPECT_FALSE(screen->isOpen());
    EXPECT_EQ(screen->getPageCount(), 0);
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), 50);
    // A product list answer while closed reads no page.
    manager->resProductInfo(productList(kFactoryId, {1, 2}, 1, {}), true);
    EXPECT_EQ(screen->getPageCount(), 0);
    screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getPageCount(), 1);
    // The answer that arrived while the screen was closed was kept by the manager: the reopened
    // page shows its two products, not the three of the first opening.
    EXPECT_EQ(productsOn(screen, 1), (std::vector<int>{1, 2}));
}

// --- purchases confirmed by the development server -----------------------------------------------------

constexpr int64_t kDone = 200011;
// In production once the manager has been initialised: it then has a produce state with product
// 302.
constexpr int64_t kWorking = 200012;
// The factory that openScreen() makes current and that the single purchases start.
constexpr int64_t kIdle = 200013;
constexpr int kSmall = 301;  // 20 coins

// Tests in which a buy travels to the development server and is charged when the answer comes
// back. openScreen() prepares the product list by hand, so the purchase is the request under test;
// then a test either waits for the answer with buyAndAnswer() or, where the answer ends in an
// error, ticks until the log names it.
class CandyFactoryUIServerThread : public candy_test::CandyServerFixture {
protected:
    // The candy screen of the idle factory in that mode, its product 301 made by three factories.
    CandyFactoryUI* openScreen(Manager::UIType mode) {
        Manager* manager = Manager::instance();
        manager->setCurMapObject(stage->getTownMapLayer()->getMapObject(kIdle));
        manager->resProductInfo(productList(kIdle, {kSmall}, 3, {1}), true);
        stage->openCandyFactoryUI();
        CandyFactoryUI* screen = stage->getCandyFactoryUI();
        // The mode is changed before the frames below run, so they also cover the drop-in that
        // follows the rebuild.
        if (screen && mode == Manager::BATCH) screen->onBtnPackage(nullptr);
        step(40);
        return screen;
    }
    // The buy press of the product's item, answered.
    bool buyAndAnswer(CandyFactoryUI* screen) {
        // Requests are counted from here, because earlier ones stay in the server's record.
        const std::size_t before = server.requestsTo("/api/actions").size();
        screen->getPages().at(0)->getTableItem(0)->onPurchased(nullptr);
        return tickUntil([&] {
            // Both conditions are needed: a new request alone may still be waiting for its answer,
            // and a hidden loading sign alone could mean that nothing has been sent yet.
            return server.requestsTo("/api/actions").size() > before && !stage->isPacketLoadingVisible();
        });
    }
    // Counts over the whole recorder, so tests compare it with a count taken before the purchase.
    static std::size_t costEvents() { return platform::analyticsRecorder().eventsNamed("resource_cost").size(); }
};

TEST_F(CandyFactoryUIServerThread, AConfirmedPurchaseChargesOneUnitPricePerStartedFactory) {
    const Json::Value batch = allStarted();
    struct Case {
        const char* action;
        Manager::UIType mode;
        int started;
        const char* ids = nullptr;  // the answer's "client_action_id_list", when not the server's own
    };
    // Single mode asks with the product's factory count of 3; the server starts the one factory. An id the
    // answer repeats is one factory started, charged once.
    const Case cases[] = {{"tb_candy_make", Manager::SINGLE, 1},
                          {"tb_candy_make_batch", Manager::BATCH, 3, "[200011, 200012, 200013]"},
                          {"tb_candy_make", Manager::SINGLE, 1, "[200013, 200013]"},
                          {"tb_candy_make", Manager::SINGLE, 1, "[200013, 200013, 200013]"},
                          {"tb_candy_make_batch", Manager::BATCH, 3, "[200011, 200012, 200011, 200013, 200012]"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + (c.ids ? c.ids : ""));
        // A scripted answer of the case before must not reach a case that relies on the server's
        // own answer.
        server.clearScripts();
        if (c.ids) {
            // Works on a copy, so that the id list of one case does not stay in the answer used by
            // the next.
            Json::Value answer = batch;
            answer["result_list"][0]["client_action_id_list"] = json(c.ids);
            server.scriptAction(c.action, devserver::ScriptedReply::answer(answer));
        }
        testkit::watchMission(MissionInfo::MAKE_CANDY_FACTORY_COUNT);
        InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 1000, 0);
        CandyFactoryUI* screen = openScreen(c.mode);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->isOpen());
        const std::size_t costsBefore = costEvents();
        engine::engineLog().clear();

        const std::size_t asked = postedActions(c.action).size();
        ASSERT_TRUE(buyAndAnswer(screen));
        // One buy is one request, also in batch mode, where it starts three factories.
        ASSERT_EQ(postedActions(c.action).size(), asked + 1);
        // The charge follows the distinct ids: [200011, 200012, 200011, 200013, 200012] has five
        // entries but three factories, so 60 coins go and 940 stay; [200013, 200013, 200013] costs
        // 20.
        const int charged = 20 * c.started;
        EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), 1000 - charged);
        const auto costs = platform::analyticsRecorder().eventsNamed("resource_cost");
        // The analytics get a single event with the total, while the stage shows one input of -20
        // per started factory, as checked below: for a batch of three, one event of 60 and three
        // inputs.
        ASSERT_EQ(costs.size(), costsBefore + 1);
        const Json::Value& spent = costs.back()["properties"]["resource_info"][0];
        EXPECT_EQ(spent["item_id"].asString(), "COIN");
        EXPECT_EQ(spent["change_num"].asInt(), charged);
        EXPECT_EQ(spent["after_num"].asInt(), 1000 - charged);
        EXPECT_EQ(loggedCount("StageTown::showInput 2 -20 after 0.5 s"), c.started);
        EXPECT_EQ(testkit::missionProgress(MissionInfo::MAKE_CANDY_FACTORY_COUNT), c.started);
        EXPECT_FALSE(screen->isOpen());
        EXPECT_EQ(screen->getParent(), nullptr);
        // The factories started here are producing now, and the screen does not open for a
        // producing factory, so their records are dropped before the next case.
        for (int64_t id : {kDone, kWorking, kIdle}) Manager::instance()->removeFactory(id);
    }
}

TEST_F(CandyFactoryUIServerThread, AnAcceptedPurchaseWithARefusedCopyChargesNothingAndRestarts) {
    // The first result accepts the purchase and the second refuses it. One refused result is
    // enough to stop the charge for the whole answer.
    server.scriptAction("tb_candy_make", devserver::ScriptedReply::answer(json(R"({"result_list": [
        {"result": true, "client_action_id_list": [200013]}, {"result": false, "message": "refused copy"}]})")));
    InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 1000, 0);
    CandyFactoryUI* screen = openScreen(Manager::SINGLE);
    ASSERT_NE(screen, nullptr);
    const std::size_t costsBefore = costEvents();
    screen->getPages().at(0)->getTableItem(0)->onPurchased(nullptr);
    // Waits for the error line, which carries the server's own message, instead of for the loading
    // sign to go.
    ASSERT_TRUE(tickUntil([this] { return logged("ERRMSG SERVER:refused copy"); }));
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), 1000);
    EXPECT_EQ(costEvents(), costsBefore);
    EXPECT_EQ(loggedCount("StageTown::showInput"), 0);
}

TEST_F(CandyFactoryUIServerThread, AConfirmationTheBalanceNoLongerPaysRestarts) {
    const Json::Value batch = allStarted();
    server.scriptAction("tb_candy_make_batch", devserver::ScriptedReply::answer(batch));
    // Exactly the price of three units of 20, so the buy is affordable when it is pressed and the
    // request goes out.
    InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 60, 0);
    CandyFactoryUI* screen = openScreen(Manager::BATCH);
    ASSERT_NE(screen, nullptr);
    const std::size_t costsBefore = costEvents();
    screen->getPages().at(0)->getTableItem(0)->onPurchased(nullptr);
    // Spent elsewhere before the answer came.
    InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 59, 0);
    // The error is marked CLIENT here, not SERVER: the server agreed, and the client found the
    // balance short. The total counts as a whole: 59 coins would cover two units, but nothing is
    // taken.
    ASSERT_TRUE(tickUntil([this] { return logged("ERRMSG CLIENT:resCandyPurchase"); }));
    EXPECT_TRUE(logged("resCandyPurchase: 60 of currency 2 cannot be paid."));
    EXPECT_EQ(costEvents(), costsBefore) << "nothing was charged";
    EXPECT_EQ(loggedCount("StageTown::showInput"), 0);
}

// A producing factory's buy would replace its production and take the price again: the screen does not
// open for it, and a buy asked for it sends nothing.
TEST_F(CandyFactoryUIServerThread, TheScreenRefusesAFactoryThatIsProducing) {
    Manager* manager = Manager::instance();
    manager->init();
    // The refusal depends on the manager knowing that the factory is producing, so the test waits
    // for that state before it tries to open the screen.
    ASSERT_TRUE(tickUntil([manager] { return manager->getProduceState(kWorking) != nullptr; }));
    InventoryMgr::instance()->setCurrency(CURRENCY_COIN, 1000, 0);
    manager->setCurMapObject(stage->getTownMapLayer()->getMapObject(kWorking));
    stage->openCandyFactoryUI();
    step(2);
    CandyFactoryUI* screen = stage->getCandyFactoryUI();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->isOpen());
    // The screen may be hidden or off the stage; either will do, as long as it is not both visible
    // and attached.
    EXPECT_FALSE(screen->isVisible() && screen->getParent());
    EXPECT_TRUE(logged("CandyFactoryUI: factory 200012 is producing."));
    // Asks the manager directly, past the screen, so its own check is tested apart from the
    // refusal to open.
    manager->reqCandyProduce(kSmall, 1, 60);
    EXPECT_FALSE(stage->isPacketLoadingVisible());
    // Some ticks give a wrongly sent request time to reach the server before the record is
    // expected to be empty.
    tick(5);
    EXPECT_TRUE(postedActions("tb_candy_make").empty());
    EXPECT_EQ(InventoryMgr::instance()->getCurrency(CURRENCY_COIN), 1000);
    EXPECT_EQ(manager->getProduceState(kWorking)->productId, 302) << "the running production stays";
}

}  // namespace
