/*
 * Drives a toy ball info popup against small in-memory tables and checks the labels, sprites,
 * buttons, timelines and prices it ends up with. The fixture loads one ball linked to one toy plus
 * an item without a toy. Each popup test then adjusts level, visiting state or discount, and opens
 * the popup through one helper. That state sits in singletons the popup reads, so it has to be set
 * before the popup is opened. The last test needs no popup and asks a discount event for its price
 * directly.
 */
#include "UI/CommonToyballInfoPopup.h"

#include <gtest/gtest.h>

#include <string>

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Data/TbItem.h"
#include "Event/EventMgr.h"
#include "Frame/EnvMgr.h"
#include "Frame/STR.h"
#include "Toy/Toy.h"
#include "Toy/ToyMgr.h"
#include "UI/CommonInfoPopup.h"
#include "UI/UILayerMgr.h"
#include "Util/CommonUtil.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/core/Layer.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "engine/menu/MenuItem.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/Sprite.h"
#include "tests/UI/InfoPopupRecords.h"
#include "tests/UI/UILayerFixture.h"
#include "tests/support/TouchInjector.h"

namespace {

// These ids must match the tables loaded in SetUp: toy 11 names item 501 in link_item_id, while no
// toy row links to item 601. kNow is the test clock's start cut to whole seconds, the unit the
// event start and end times are written in.
constexpr int kToyBall = 501;
constexpr int kNoToyItem = 601;
constexpr int kBear = 11;
constexpr int64_t kNow = testkit::kStartWallMicros / 1000000;

using info_popup_test::json;
using info_popup_test::shows;
using info_popup_test::text;

// Every test starts from the same baseline: level 15, which is exactly the ball's unlock level, at
// home, with no discount set here. A test that needs another state changes it before calling
// openPopup.
class CommonToyballInfoPopupTest : public UILayerFixture {
protected:
    void SetUp() override {
        UILayerFixture::SetUp();
        DataMgr* data = DataMgr::instance();
        data->setTbItem(json(R"([
            {"item_id": 501, "type": "TOY_BALL", "is_visible": true, "make_time": 300, "currency_type": "COIN",
             "currency_type_id": 2, "currency_value": 999, "unlock_user_level": 15},
            {"item_id": 601, "type": "EXPAND", "currency_type": "COIN", "currency_value": 30}])"));
        data->setTbToy(json(R"([{"toy_id": 11, "toy_resource_code": "bear", "link_item_id": 501, "grade": "A",
                                 "color_1": "RED", "color_2": "BLUE", "sound": "bear_voice"}])"));
        // 0.1 x 53 coins per weight point, red 100 + blue 100 + grade A 33: 1234.9 coins an hour at level 1.
        data->loadFactor(json(R"({"BALANCE_CONSTANT_COIN_SCALE": 53, "BALANCE_CONSTANT_COIN_PRODUCTION": 0})"));
        // The three collect point rows are chosen so that a sum up to the earned level can be told
        // from a single row or from the whole table. At level 3 the sum is 45 + 12300 = 12345;
        // taking in the level 5 row would give 21345.
        data->loadJsonFactor(json(R"({"TOY_COLOR_WEIGHT": [{"color": "RED", "value": 100}, {"color": "BLUE", "value": 100}],
            "TOY_GRADE_WEIGHT": [{"grade": "A", "value": 33}],
            "TOY_COLLECT_POINT_TOY_LEVEL": [{"grade": "A", "level": 1, "value": 45}, {"grade": "A", "level": 3, "value": 12300},
                                            {"grade": "A", "level": 5, "value": 9000}]})"));
        // Name and text share id 11 and differ only in type, so a lookup that ignored the type
        // could return the wrong string. The two time styles serve the "1h" of the hourly rate and
        // the "5m" of the 300 second make time.
        STR::setLangInfo(json(R"({"langinfo": [{"id": "TIME_STYLE_H", "name": "%dh", "type": "UI"},
            {"id": "TIME_STYLE_M", "name": "%dm", "type": "UI"}, {"id": 11, "name": "Bear", "type": "TOY_NAME"},
            {"id": 11, "name": "Guards the toy box.", "type": "TOY_TEXT"}]})"));
        InventoryMgr::instance()->setLevel(15);
        setVisiting(false);
    }

    // Visiting is expressed by two ids: the logged-in player stays 1001, and the user whose place
    // is shown is either the same id or 2002.
    static void setVisiting(bool visiting) {
        EnvMgr::instance()->setLoginId(1001);
        EnvMgr::instance()->setUserId(visiting ? 2002 : 1001);
    }
    // A running discount of the toy ball at the rate.
    static void setDiscount(int rate) {
        // The window runs from 60 seconds before the clock's start to 3600 after it, so the event
        // is active throughout these short tests. The rate is a percentage stored under key "0",
        // the entry getDiscountPrice reads.
        const std::string doc =
            R"({"eventinfo": {"ITEM_DISCOUNT": [{"event_id": 44, "event_type": "ITEM_DISCOUNT", "device_type": ["android"],
                "start_time": )" + std::to_string(kNow - 60) + R"(, "end_time": )" + std::to_string(kNow + 3600) +
            R"(, "event_detail": [{"condition": {"item_id": 501, "item_discount": {"0": )" + std::to_string(rate) +
            "}}}]}]}}";
        EventMgr::instance()->initInfo(json(doc.c_str()));
    }

    // Read from its layout, added to the scene and opened on the item in the mode.
    CommonToyballInfoPopup* openPopup(int itemId, CommonToyballInfoPopup::POPUP_TYPE type) {
        CommonToyballInfoPopup* popup = CommonToyballInfoPopup::createByCCB();
        if (!popup) return nullptr;
        scene()->addChild(popup);
        popup->setInfo(DataMgr::instance()->getTbItem(itemId), type);
        popup->open();
        return popup;
    }

    template <class T = engine::Node>
    static T* child(engine::Node* popup, const char* name) {
        return CommonUtil::getChildByName<T>(popup, name);
    }
    // A node that is not found counts as hidden, so an expected false is also met by a layout that
    // lacks the node. Only the node's own flag is read, not those of its parents.
    static bool shown(engine::Node* popup, const char* name) {
        engine::Node* node = child(popup, name);
        return node && node->isVisible();
    }
    // Gives an empty string when no timeline is running, which lets tests compare against "" once
    // a timeline has ended.
    static std::string running(CommonToyballInfoPopup* popup) {
        const char* name = popup->getAnimationManager()->getRunningSequenceName();
        return name ? name : "";
    }
    // The actor is looked up by tag under its holder; a missing holder, a missing child or a child
    // of another type all give null.
    static Toy* actorOf(CommonToyballInfoPopup* popup) {
        engine::Node* holder = child(popup, "node_toy");
        return holder ? dynamic_cast<Toy*>(holder->getChildByTag(CommonToyballInfoPopup::kToyTag)) : nullptr;
    }
    static bool enabled(engine::Node* popup, const char* name) {
        auto* item = child<engine::MenuItem>(popup, name);
        return item && item->isEnabled();
    }
};

TEST_F(CommonToyballInfoPopupTest, FillsTheToyTabFromTheLinkedToy) {
    // Set before opening so the fill sees level 3. It drives the level and point labels but not
    // the actor, which is shown at level 10 whatever was earned.
    ToyMgr::instance()->updateEarnedCollectedPointLevel(kBear, 3);
    CommonToyballInfoPopup* popup = openPopup(kToyBall, CommonToyballInfoPopup::STORAGE);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(running(popup), "open_storage");
    EXPECT_EQ(text(popup, "lbl_name"), "Bear");
    EXPECT_EQ(text(popup, "lbl_explain_shop"), "Guards the toy box.");
    EXPECT_EQ(text(popup, "lbl_explain_storage"), "Guards the toy box.");
    // The 1234.9 coins an hour are cut, not rounded, and get a thousands separator. The point
    // label below shows its 12345 without one.
    EXPECT_EQ(text(popup, "lbl_coin"), "1,234");
    EXPECT_EQ(text(popup, "lbl_coin_per_hour"), "/ 1h");
    EXPECT_EQ(text(popup, "lbl_time"), "5m");
    EXPECT_EQ(text(popup, "lbl_level"), "Lv.3");
    EXPECT_EQ(text(popup, "lbl_point"), "12345");
    EXPECT_TRUE(shows(popup, "sp_toyball", "bear_toyball_icon.png"));
    EXPECT_TRUE(shows(popup, "sp_grade", "common_toy_rank_a.png"));
    EXPECT_TRUE(shows(popup, "sp_color_bg", "common_window_toyball_popup_bg_red.png"));
    EXPECT_TRUE(shows(popup, "sp_color_bg_long", "common_window_toyball_popup_bg_big_red.png"));
    // Two colours: two marks, the third hidden.
    EXPECT_TRUE(shown(popup, "sp_toyballColor_1") && shows(popup, "sp_toyballColor_1", "mark_red_icon.png"));
    EXPECT_TRUE(shown(popup, "sp_toyballColor_2") && shows(popup, "sp_toyballColor_2", "mark_blue_icon.png"));
    EXPECT_FALSE(shown(popup, "sp_toyballColor_3"));
    EXPECT_FALSE(shown(popup, "new_mark"));
    // The bear's skeleton is packaged: its actor plays a display animation.
    Toy* actor = actorOf(popup);
    ASSERT_NE(actor, nullptr);
    EXPECT_EQ(actor->getId(), kBear);
    EXPECT_EQ(actor->getLevel(), 10);
    // It keeps posing from the animation set of level 10's grade step.
    for (int second = 0; second < 8; ++second) {
        SCOPED_TRACE(second);
        // Eight steps of one second give the actor time to move on from its first animation, so
        // the prefix is checked on whatever pose follows as well.
        stepSeconds(1.0);
        ASSERT_NE(actor->getSkeleton()->getCurrent(), nullptr);
        // rfind with start 0 can match only at the beginning, so this is a prefix test; any other
        // animation set gives npos.
        EXPECT_EQ(actor->getSkeleton()->getCurrent()->animationName.rfind("grade3_", 0), 0u);
    }
    // The point table shows the grade's rows.
    auto* table = child<CommonToyballInfoPopupPointTable>(popup, "table_point");
    ASSERT_NE(table, nullptr);
    // The table lists all three rows of grade A, including level 5, which the earned level 3 has
    // not reached.
    EXPECT_EQ(table->numberOfCellsInTableView(table->getTableView()), 3);
}

TEST_F(CommonToyballInfoPopupTest, NothingEarnedShowsLevelZeroAndNoPoints) {
    CommonToyballInfoPopup* popup = openPopup(kToyBall, CommonToyballInfoPopup::STORAGE);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup, "lbl_level"), "Lv.0");
    EXPECT_EQ(text(popup, "lbl_point"), "0");
}

TEST_F(CommonToyballInfoPopupTest, ColourMinusOneHidesItsMark) {
    CommonToyballInfoPopup* popup = openPopup(kToyBall, CommonToyballInfoPopup::STORAGE);
    ASSERT_NE(popup, nullptr);
    auto* mark = child<engine::Sprite>(popup, "sp_toyballColor_1");
    ASSERT_TRUE(mark && mark->isVisible());
    // COLOR_ALL stands for "no colour" here. Setting blue afterwards proves that hiding is
    // reversible, and that the sprite's picture changes too, since the mark started out red.
    popup->setColorAttribute(mark, COLOR_ALL);
    EXPECT_FALSE(mark->isVisible());
    popup->setColorAttribute(mark, COLOR_BLUE);
    EXPECT_TRUE(mark->isVisible() && shows(popup, "sp_toyballColor_1", "mark_blue_icon.png"));
}

TEST_F(CommonToyballInfoPopupTest, ShopShowsTheLockBelowTheUnlockLevelAndThePriceFromIt) {
    // The unlock level is inclusive: 14 shows the lock and 15 a price. The lock wins over a
    // discount, so at 14 neither price button appears even with a running event. Exactly one of
    // the three buttons is shown in each case.
    const struct {
        int level;
        bool discount;
        bool price, sale, lock;
    } cases[] = {
        {14, false, false, false, true},
        {14, true, false, false, true},
        {15, false, true, false, false},
        {15, true, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.discount ? ", discount" : ""));
        InventoryMgr::instance()->setLevel(c.level);
        if (c.discount) {
            setDiscount(33);
        } else {
            // Events outlive a round of the loop: without this, the discount of the second case
            // would still run in the third, which expects the plain price.
            EventMgr::instance()->clear();
        }
        CommonToyballInfoPopup* popup = openPopup(kToyBall, CommonToyballInfoPopup::SHOP);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(running(popup), "open_shop");
        EXPECT_EQ(shown(popup, "btn_price"), c.price);
        EXPECT_EQ(shown(popup, "btn_price_sale"), c.sale);
        EXPECT_EQ(shown(popup, "btn_lock"), c.lock);
        if (c.lock) {
            EXPECT_EQ(text(popup, "lbl_lock_lv"), "Lv.15");
        }
        if (c.price) {
            EXPECT_EQ(text(popup, "lbl_price"), "999");
            EXPECT_TRUE(shows(popup, "sp_price_Icon", "common_icon_small_coin.png"));
        }
        // The player has no bear.
        EXPECT_FALSE(shown(popup, "node_haveToy"));
        EXPECT_TRUE(shown(popup, "node_noHaveToy"));
        popup->close();
    }
}

TEST_F(CommonToyballInfoPopupTest, DiscountShowsBothPricesAndStrikesTheSalePrice) {
    setDiscount(33);
    CommonToyballInfoPopup* popup = openPopup(kToyBall, CommonToyballInfoPopup::SHOP);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup, "lbl_price_origin"), "999");
    // 33 percent off 999 leaves 669.33, cut to 669.
    EXPECT_EQ(text(popup, "lbl_price_sale"), "669");
    EXPECT_TRUE(shows(popup, "sp_price_Icon_sale", "common_icon_small_coin.png"));
    auto* sale = child<engine::Label>(popup, "lbl_price_sale");
    auto* line = child<engine::Layer>(popup, "l_sale_line");
    ASSERT_TRUE(sale && line);
    // Both positions are compared below as raw x values, which is meaningful only when the two
    // nodes share a parent.
    ASSERT_EQ(line->getParent(), sale->getParent());
    const float width = sale->getContentSize().width;
    ASSERT_GT(width, 0.f);
    // The bar overhangs the text by one point on each side. Its x is its left edge, so adding half
    // its width must land on the label's x: a text 20 wide gives a bar 22 wide that starts 11 to
    // the left.
    EXPECT_FLOAT_EQ(line->getContentSize().width, width + 2.f);
    EXPECT_FLOAT_EQ(line->getPositionX() + line->getContentSize().width / 2.f, sale->getPositionX());
    EXPECT_EQ(child(popup, "node_price_sale")->getContentSize(), engine::Size(0.f, 0.f));
    // A view change puts the bar back where the price put it.
    const float barX = line->getPositionX();
    // Moved away first, so that finding it at barX again shows that onChange positioned it and did
    // not merely leave it alone.
    line->setPositionX(barX + 30.f);
    popup->onChange(nullptr);
    EXPECT_FLOAT_EQ(line->getPositionX(), barX);
}

TEST_F(CommonToyballInfoPopupTest, TabsAreHiddenWhileVisiting) {
    for (bool visiting : {false, true}) {
        SCOPED_TRACE(visiting ? "visiting" : "at home");
        setVisiting(visiting);
        CommonToyballInfoPopup* popup = openPopup(kToyBall, CommonToyballInfoPopup::TOY_COLLECTION);
        ASSERT_NE(popup, nullptr);
        // Level 15 satisfies the unlock in both rounds, so the buy button checked further down can
        // only differ because of visiting.
        EXPECT_EQ(shown(popup, "btn_tab_toy"), !visiting);
        EXPECT_EQ(shown(popup, "btn_tab_point"), !visiting);
        // The toy tab is the selected one: disabled.
        EXPECT_FALSE(enabled(popup, "btn_tab_toy"));
        EXPECT_TRUE(enabled(popup, "btn_tab_point"));
        EXPECT_EQ(shown(popup, "btn_collection_buy"), !visiting);
        popup->close();
    }
}

TEST_F(CommonToyballInfoPopupTest, CollectionBuyNeedsAVisibleUnlockedItemAtHome) {
    const struct {
        const char* name;
        int level;
        bool shown;
    } cases[] = {{"unlocked", 15, true}, {"locked", 14, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InventoryMgr::instance()->setLevel(c.level);
        CommonToyballInfoPopup* popup = openPopup(kToyBall, CommonToyballInfoPopup::TOY_COLLECTION);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(running(popup), "open_toy_collection");
        EXPECT_EQ(shown(popup, "btn_collection_buy"), c.shown);
        popup->close();
    }
}

TEST_F(CommonToyballInfoPopupTest, TabsAndViewsPlayTheirTimelines) {
    CommonToyballInfoPopup* popup = openPopup(kToyBall, CommonToyballInfoPopup::STORAGE);
    ASSERT_NE(popup, nullptr);
    // Lets the opening timeline end. From here an empty name means nothing is playing, so a tab
    // press that wrongly started a timeline would show.
    stepSeconds(0.5);
    // The toy tab while it is current does nothing.
    popup->onToy(nullptr);
    EXPECT_EQ(running(popup), "");

    popup->onPoint(nullptr);
    EXPECT_EQ(running(popup), "collect_point_toy");
    EXPECT_TRUE(popup->isPointTab());
    EXPECT_TRUE(enabled(popup, "btn_tab_toy"));
    EXPECT_FALSE(enabled(popup, "btn_tab_point"));
    stepSeconds(0.5);
    popup->onPoint(nullptr);
    EXPECT_EQ(running(popup), "") << "the point tab twice plays its timeline once";

    popup->onChange(nullptr);
    EXPECT_EQ(running(popup), "collect_point_toy_ball");
    EXPECT_TRUE(shown(popup, "sp_toyball"));
    popup->onChange(nullptr);
    EXPECT_EQ(running(popup), "collect_point_toy");
    // This third switch leaves the ball as the current view, which is why returning to the toy tab
    // plays storage_toy_ball and not storage_toy.
    popup->onChange(nullptr);

    // Back on the toy tab, the mode's timeline of the view then current.
    popup->onToy(nullptr);
    EXPECT_EQ(running(popup), "storage_toy_ball");
    EXPECT_FALSE(popup->isPointTab());
    EXPECT_FALSE(enabled(popup, "btn_tab_toy"));
    EXPECT_TRUE(enabled(popup, "btn_tab_point"));
    popup->onChange(nullptr);
    EXPECT_EQ(running(popup), "storage_toy");
    EXPECT_FALSE(shown(popup, "sp_toyball"));
}

TEST_F(CommonToyballInfoPopupTest, AnItemWithoutAToyKeepsTheLayoutAndItsSwitchesDoNothing) {
    CommonToyballInfoPopup* popup = openPopup(kNoToyItem, CommonToyballInfoPopup::SHOP);
    ASSERT_NE(popup, nullptr);
    stepSeconds(0.5);
    EXPECT_EQ(text(popup, "lbl_name"), "");
    // The item costs 30, so the 0 is the layout's own text: the fill did not get as far as the
    // price.
    EXPECT_EQ(text(popup, "lbl_price"), "0");
    EXPECT_EQ(actorOf(popup), nullptr);
    // Opening the popup may already have logged sounds; clearing here ties the click found below
    // to onChange or onPoint.
    engine::SimpleAudioEngine::getInstance()->clearCallLog();
    popup->onChange(nullptr);
    popup->onPoint(nullptr);
    EXPECT_EQ(running(popup), "");
    EXPECT_FALSE(popup->isPointTab());
    // The switch still clicks.
    bool clicked = false;
    for (const std::string& call : engine::SimpleAudioEngine::getInstance()->getCallLog())
        clicked = clicked || call.rfind("playEffect(ui_button.mp3", 0) == 0;
    EXPECT_TRUE(clicked);
}

TEST_F(CommonToyballInfoPopupTest, ATapOnTheToyPlaysItsClickAndVoiceAndReachesThePopup) {
    CommonToyballInfoPopup* popup = openPopup(kToyBall, CommonToyballInfoPopup::STORAGE);
    ASSERT_NE(popup, nullptr);
    step();
    Toy* actor = actorOf(popup);
    ASSERT_NE(actor, nullptr);
    engine::SimpleAudioEngine::getInstance()->clearCallLog();
    // The bear's box spans 100 x 70 points above the holder's point.
    const engine::Vec2 onToy = child(popup, "node_toy")->convertToWorldSpace(engine::Vec2(10.f, 30.f));
    testkit::tapAt(onToy);
    ASSERT_NE(actor->getSkeleton()->getCurrent(), nullptr);
    EXPECT_EQ(actor->getSkeleton()->getCurrent()->animationName, "grade3_click") << "level 10 is grade step 3";
    bool voiced = false;
    for (const std::string& call : engine::SimpleAudioEngine::getInstance()->getCallLog())
        voiced = voiced || call.find("character_touch.mp3") != std::string::npos;
    EXPECT_TRUE(voiced);
    // The tap landed on the board: the popup stays.
    EXPECT_TRUE(popup->isOpen());

    // Beside the toy nothing plays.
    actor->getSkeleton()->setAnimation(0, "grade3_idle1", true);
    // The idle set just before replaces the click animation left by the first tap, so a second
    // reaction would be visible as a change of name.
    testkit::tapAt(child(popup, "node_toy")->convertToWorldSpace(engine::Vec2(80.f, 30.f)));
    EXPECT_EQ(actor->getSkeleton()->getCurrent()->animationName, "grade3_idle1");
}

TEST_F(CommonToyballInfoPopupTest, BuyButtonsOnlyCloseOutsideTheTown) {
    for (auto handler : {&CommonToyballInfoPopup::onBuy, &CommonToyballInfoPopup::onCollectionBuy}) {
        // close() takes the popup out of its parent, so this reference keeps it alive for the
        // checks that follow the handler.
        engine::RefPtr<CommonToyballInfoPopup> popup = openPopup(kToyBall, CommonToyballInfoPopup::SHOP);
        ASSERT_TRUE(popup);
        ((*popup).*handler)(nullptr);
        EXPECT_FALSE(popup->isOpen());
        EXPECT_EQ(popup->getParent(), nullptr);
        EXPECT_FALSE(UILayerMgr::instance()->contains(popup.get()));
    }
}

// Each missing piece of the sale button stops the fill with its message; what came before stays.
TEST_F(CommonToyballInfoPopupTest, DiscountStopsAtTheFirstMissingPiece) {
    setDiscount(33);
    // The pieces are added in the order the fill asks for them, so each case gets one step further
    // than the one before. In the last, the node is given under "name" and not "member": the
    // priceNode message is passed and m_nodePriceSale is reported instead.
    const std::string origin = R"({"kind": "Label", "name": "lbl_price_origin", "systemFont": "Helvetica", "fontSize": 11})";
    const std::string sale = R"(, {"kind": "Label", "name": "lbl_price_sale", "systemFont": "Helvetica", "fontSize": 11})";
    const std::string line = R"(, {"kind": "LayerColor", "member": "l_sale_line", "size": [10, 2]})";
    const std::string node = R"(, {"kind": "Node", "name": "node_price_sale"})";
    const struct {
        const char* message;
        std::string children;
    } cases[] = {
        {"discountPriceText is null.", origin},
        {"m_saleCancelLine is null.", origin + sale},
        {"priceNode is null.", origin + sale + line},
        {"m_nodePriceSale is null.", origin + sale + line + node},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Registered before the popup is created, since createByCCB reads the layout; each round
        // replaces the one before.
        testkit::addLayoutFile(CommonToyballInfoPopup::kLayoutFile,
                               popupLayout(CommonToyballInfoPopup::kClassName, ", " + c.children));
        CommonToyballInfoPopup* popup = openPopup(kToyBall, CommonToyballInfoPopup::SHOP);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(engineLogContains(c.message));
        EXPECT_EQ(text(popup, "lbl_price_origin"), "999");
        popup->close();
    }
}

TEST_F(CommonToyballInfoPopupTest, DiscountPriceCutsTowardsZeroAndAnUnknownItemIsMinusOne) {
    ItemDiscountEvent event;
    event.item_id = kToyBall;
    // The fraction is dropped: 50 percent of 999 is 499.5 and gives 499. The two ends are covered
    // as well, 0 leaving the full price and 100 giving 0.
    const struct {
        int rate;
        int price;
    } cases[] = {{0, 999}, {33, 669}, {50, 499}, {100, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        // Only the entry under key 0 is the rate.
        event.discounts = {{1, 90}, {0, c.rate}};
        EXPECT_EQ(event.getDiscountPrice(), c.price);
    }
    // No item row has id 777, so there is no base price to cut. The result is -1, which cannot be
    // confused with the 0 of a full discount.
    event.item_id = 777;
    EXPECT_EQ(event.getDiscountPrice(), -1);
    EXPECT_TRUE(engineLogContains("item is null."));
}

}  // namespace
