// The toy-ball info popup over the town: opened through the stage, its buy buttons handing over to the
// stage's shop window.
#include <gtest/gtest.h>

#include <string>

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Frame/SafeJson.h"
#include "Shop/ShopTable.h"
#include "Shop/ShopTableItem.h"
#include "Shop/ShopUI.h"
#include "ToyCollection/ToyCollectionUI.h"
#include "UI/CommonToyballInfoPopup.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "engine/core/Director.h"
#include "engine/label/Label.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "tests/Town/HudLayouts.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/NodeReads.h"

namespace {

// Matches item_id and the toy's link_item_id in the tables that SetUp loads, so the three have to
// change together.
constexpr int kToyBall = 501;

// The popup is opened through the stage each time and its button handlers are called directly.
// What follows is then read from the stage's children and current screen, because the handlers
// close the popup itself.
class StageTownToyballInfoTest : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        town_test::addHudLayouts();
        Json::Value items;
        SafeJson::parse(R"([{"item_id": 501, "type": "TOY_BALL", "is_visible": true, "currency_type": "COIN",
                              "currency_type_id": 2, "currency_value": 999}])", items);
        Json::Value toys;
        // The toy links back to item 501, and its resource code gives the popup its picture:
        // "bear" becomes bear_toyball_icon.png.
        SafeJson::parse(R"([{"toy_id": 11, "toy_resource_code": "bear", "link_item_id": 501, "grade": "A"}])", toys);
        Json::Value factors;
        SafeJson::parse(R"({"USER_MAX_CURRENCY": 999999999})", factors);
        // The tables are filled before the stage is made, so whatever it reads while it is being
        // built is already there.
        DataMgr::instance()->loadFactor(factors);
        DataMgr::instance()->setTbItem(items);
        DataMgr::instance()->setTbToy(toys);
        InventoryMgr::instance()->setLevel(20);
        stage = townStage(true);
    }

    // The table hands out const records while the stage's opener takes a plain pointer, hence the
    // cast. The record still belongs to the table.
    TbItem* item() const { return const_cast<TbItem*>(DataMgr::instance()->getTbItem(kToyBall)); }
    // Null when no child has the tag or when the child under it is of another type, so it also
    // serves as the check that the popup has closed.
    CommonToyballInfoPopup* shownPopup() const {
        return dynamic_cast<CommonToyballInfoPopup*>(stage->getChildByTag(StageTag::kInfoPopup));
    }
    // Counts the message boxes directly under the stage. Boxes stay there between cases, so
    // callers compare the count before and after.
    int lackBoxes() const { return static_cast<int>(testkit::childrenOf<MsgBox>(stage).size()); }

    StageTown* stage = nullptr;
};

TEST_F(StageTownToyballInfoTest, TheStageOpensItFilledFromTheItem) {
    stage->openCommonToyballInfoPopup(item(), CommonToyballInfoPopup::STORAGE);
    CommonToyballInfoPopup* popup = shownPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isOpen());
    EXPECT_EQ(popup->getLocalZOrder(), ZLayer::kInfoPopup);
    // The local strings' hour and the bear's picture.
    auto* perHour = CommonUtil::getChildByName<engine::Label>(popup, "lbl_coin_per_hour");
    ASSERT_NE(perHour, nullptr);
    EXPECT_EQ(perHour->getString(), "/ 1h");
    auto* picture = CommonUtil::getChildByName<engine::Sprite>(popup, "sp_toyball");
    ASSERT_NE(picture, nullptr);
    // The texture cache returns the same texture for the same file name, so equal pointers show
    // that the popup loaded the bear's picture.
    EXPECT_EQ(picture->getTexture(), engine::Director::getInstance()->getTextureCache()->addImage("bear_toyball_icon.png"));
}

// The two cases sit on either side of the price of 999 coins: with 998 one coin is short and one
// box appears, with exactly 999 none does.
TEST_F(StageTownToyballInfoTest, BuyAsksForTheShortfallOnlyWhenCoinsAreShort) {
    const struct {
        int coins;
        int boxes;
    } cases[] = {{998, 1}, {999, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coins);
        InventoryMgr::instance()->setCurrency(CURRENCY_COIN, c.coins, 0);
        // The box from the 998 case is still on the stage in the 999 case. The count goes from 0
        // to 1 in the first and stays at 1 in the second, which gives differences of 1 and 0.
        const int before = lackBoxes();
        stage->openCommonToyballInfoPopup(item(), CommonToyballInfoPopup::SHOP);
        CommonToyballInfoPopup* popup = shownPopup();
        ASSERT_NE(popup, nullptr);
        // The popup may be gone once this returns, so the check below looks it up again and does
        // not use the old pointer.
        popup->onBuy(nullptr);
        EXPECT_EQ(shownPopup(), nullptr) << "the popup closes after handing over";
        EXPECT_EQ(lackBoxes() - before, c.boxes);
    }
}

TEST_F(StageTownToyballInfoTest, CollectionBuyOpensTheShopOnTheToyBallAndClosesTheBook) {
    ToyCollectionUI* book = ToyCollectionUI::createByCCB();
    ASSERT_NE(book, nullptr);
    stage->addChild(book, ZLayer::kPopup);
    // The stage finds the open book by this tag when the purchase has to close it.
    book->setTag(StageTag::kToyCollection);
    book->open();
    stage->openCommonToyballInfoPopup(item(), CommonToyballInfoPopup::TOY_COLLECTION);
    CommonToyballInfoPopup* popup = shownPopup();
    ASSERT_NE(popup, nullptr);

    // One call has three results: the popup goes, the book goes, and the shop becomes the current
    // screen with its toy-ball list showing. Popup and book are looked up by tag afterwards, since
    // their pointers may no longer be valid.
    popup->onCollectionBuy(nullptr);
    EXPECT_EQ(shownPopup(), nullptr);
    EXPECT_EQ(stage->getChildByTag(StageTag::kToyCollection), nullptr);
    ShopUI* shop = stage->getShopUI();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->isOpen());
    EXPECT_EQ(stage->getCurUI(), shop);
    EXPECT_EQ(shop->getShopType(), ShopUI::TOY_BALL);
    ShopTable* list = shop->getCurTable();
    ASSERT_NE(list, nullptr);
    // The cell comes from the one item row loaded in SetUp, which is marked visible.
    ShopTableItem* first = list->getItemForId(kToyBall);
    ASSERT_NE(first, nullptr) << "the toy ball's cell is in view";
    EXPECT_EQ(first->getSubjectId(), kToyBall);
}

}  // namespace
