/*
 * Feeds small JSON tables to the setters behind data() and reads them back through the getters,
 * pinning the order, defaults and limits applied to the rows. The tables differ on empty input:
 * gift boxes, expansion prices and stamp cards keep what they held, while levels and energy shop
 * offers are emptied. Call order matters within a test, since a later parse acts on the state an
 * earlier one left.
 */
#include <gtest/gtest.h>

#include "Data/TbSocialRecords.h"
#include "tests/Data/DataTest.h"

#include "tests/Data/StaticDataTest.h"

namespace data_test {
namespace {

class SocialShopTablesTest : public DataTest {
protected:
    // Walks the offers by index up to the reported size, which counts the offers on show and not
    // every parsed row. Each index below that size must give a non-null offer, because the pointer
    // is read unchecked.
    static std::vector<int> shownOffers() {
        std::vector<int> ids;
        for (int i = 0; i < data()->getEnergyShopInfoSize(); ++i) ids.push_back(data()->getEnergyShopInfo(i)->shopId);
        return ids;
    }
};

TEST_F(SocialShopTablesTest, GiftBoxesByOrderAndEmptyTablesKeepThePrevious) {
    data()->setSocialGiftInfo(json(R"([{"gift_box_id": 1, "order_seq": 1, "receive_product_type": "ITEM",
        "receive_currency_id": 9, "receive_currency_value": 4}, {"gift_box_id": 3, "order_seq": 3},
        {"gift_box_id": 2, "order_seq": 2, "receive_product_type": "CURRENCY", "receive_currency_id": 1}])"));
    data()->setSocialGiftInfo(json("[]"));
    ASSERT_EQ(data()->getSocialGiftInfoList().size(), 3u);
    // Highest order_seq comes first, so rows given as 1, 3, 2 read back as 3, 2, 1.
    EXPECT_EQ(data()->getSocialGiftInfoListAt(0)->giftBoxId, 3);
    EXPECT_EQ(data()->getSocialGiftInfoListAt(2)->giftBoxId, 1);
    EXPECT_EQ(data()->getSocialGiftInfoListAt(-1), nullptr);
    EXPECT_EQ(data()->getSocialGiftInfoListAt(3), nullptr);
    const SocialGiftInfo* item = data()->getSocialGiftInfo(1);
    // An ITEM row passes on its value 4 but not its currency id 9; the CURRENCY row of box 2 keeps
    // its id.
    EXPECT_EQ(item->receivedAmount.type, 0);
    EXPECT_EQ(item->receivedAmount.typeId, 0);
    EXPECT_EQ(item->receivedAmount.value, 4);
    EXPECT_EQ(data()->getSocialGiftInfo(2)->receivedAmount.typeId, 1);
    EXPECT_EQ(data()->getSocialGiftInfo(2)->purchasePrice.type, 1);

    data()->setMapExpandPriceList(json(R"([{"object_id": 12, "price_list": [{"type": "COIN", "value": 5}]}])"));
    data()->setMapExpandPriceList(json("[]"));
    EXPECT_EQ(data()->getMapExpandPriceInfo(12)->prices.at(0).value, 5);
    data()->setLevels(json(R"([{"total_exp": 1}])"));
    data()->setLevels(json("[]"));
    EXPECT_EQ(data()->getLevelCount(), 0);
}

TEST_F(SocialShopTablesTest, StampCardRewardsByIdDescendingOneCardPerParse) {
    const Json::Value card = json(R"({"stamp_max_value": 10, "stamp_reward_list": [{"stamp_reward_id": 10},
                                      {"stamp_reward_id": 30}, {"stamp_reward_id": 20}]})");
    data()->setSocialGiftStampInfo(card);
    data()->setSocialGiftStampInfo(card);
    data()->setSocialGiftStampInfo(Json::Value());
    const std::vector<SocialStampInfo> cards = data()->getSocialStampInfo();
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].stampMaxValue, 10);
    ASSERT_EQ(cards[0].rewards.size(), 3u);
    EXPECT_EQ(cards[0].rewards[0].stampRewardId, 30);
    EXPECT_EQ(cards[0].rewards[2].stampRewardId, 10);
}

TEST_F(SocialShopTablesTest, ChainedOffersShowOneStepAtATime) {
    data()->setEnergyShopInfos(json(R"([
        {"shop_id": 1, "shop_type": "GCEST_FILL", "max_purchased_count": 1,
         "price": {"type": "CURRENCY", "id": 1, "value": 10}},
        {"shop_id": 2, "parent_id": 1, "max_purchased_count": 1, "price": {"type": "ITEM", "id": 501, "value": 1}},
        {"shop_id": 3, "max_purchased_count": 0},
        {"shop_id": 4, "parent_id": 99}])"));
    // Offer 2 waits until its parent 1 is bought up, and offer 4 names a parent that no row
    // defines, so both stay hidden.
    EXPECT_EQ(shownOffers(), (std::vector<int>{1, 3}));
    EXPECT_EQ(data()->getEnergyShopInfoById(1)->kind, EnergyShopInfo::GCEST_FILL);
    EXPECT_EQ(data()->getEnergyShopInfoById(2)->price.type, 2);
    data()->setEnergyShopUserDatas(json(R"([{"shop_id": 1, "purchased_count": 1}, {"shop_id": 42},
                                            {"shop_id": 3, "purchased_count": 500}])"));
    // One purchase reaches offer 1's maximum and uncovers offer 2. Offer 3 survives 500 purchases
    // because a maximum of 0 sets no limit, and the unknown id 42 adds nothing.
    EXPECT_EQ(shownOffers(), (std::vector<int>{2, 3}));
    data()->setEnergyShopUserDatas(json(R"([{"shop_id": 2, "purchased_count": 1}])"));
    // Offer 1 is missing from the second user document yet stays bought up, so purchase counts
    // carry over between documents.
    EXPECT_EQ(shownOffers(), (std::vector<int>{3}));
    EXPECT_EQ(data()->getEnergyShopInfo(1), nullptr);
    data()->setEnergyShopInfos(json("[]"));
    EXPECT_EQ(data()->getEnergyShopInfo(0), nullptr);
}

}  // namespace
}  // namespace data_test
