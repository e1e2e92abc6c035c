/*
 * Verifies that the candy content in the server's JSON documents is complete and consistent once
 * the game's own loaders have read it. SetUp feeds the sections of base_info.json to DataMgr and
 * the English texts to STR. The tests then query those two and IconUtil, as the game does, and
 * look up the resulting picture names among the files. Most checks demand a sensible range rather
 * than an exact value, so figures can be rebalanced without touching the tests.
 */
#include <gtest/gtest.h>

#include <json/json.h>

#include <map>
#include <set>
#include <string>

#include "Data/DataMgr.h"
#include "Data/TbObject.h"
#include "Data/TbObjectRecords.h"
#include "Data/TbTownRecords.h"
#include "Frame/STR.h"
#include "Frame/SafeJson.h"
#include "UI/IconUtil.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/GameTest.h"

// The candy factory's and its candies' content as the game reads it from the server's documents: the
// table rows of its three levels and six products, their names and their pictures.
namespace {

constexpr int kCandyFactory = 4001;
constexpr int kCoin = 2;
constexpr int kGem = 1;

class CandyContentTest : public testkit::GameTest {
protected:
    void SetUp() override {
        testkit::GameTest::SetUp();
        // The search path is set before the first jsonFile call, because files are found by bare
        // name through FileUtils.
        DataMgr::setSearchPath();
        const Json::Value base = jsonFile("server/base_info.json");
        DataMgr* data = DataMgr::instance();
        data->setTbObject(SafeJson::member(base, "tb_object"));
        data->setTbObjectPriceMake(SafeJson::member(base, "tb_object_price_make_list"));
        data->setTbObjectPriceSell(SafeJson::member(base, "tb_object_price_sell_list"));
        data->setTbObjectBalance(SafeJson::member(base, "tb_object_balance_list"));
        data->setTbObjectUpgrade(SafeJson::member(base, "tb_object_upgrade_list"));
        data->setTbObjectLimitCount(SafeJson::member(base, "tb_object_count_list"));
        data->setTbCandyProductList(SafeJson::member(base, "tb_candy_product_list"));
        ASSERT_TRUE(STR::setLangInfo(jsonFile("server/lang_info_en.json")));
    }

    static Json::Value jsonFile(const char* name) {
        Json::Value value;
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. A failed
        // parse is therefore recorded, and the test goes on with whatever the value holds.
        EXPECT_TRUE(SafeJson::parse(engine::FileUtils::getInstance()->getStringFromFile(name), value)) << name;
        return value;
    }
    static bool pictureExists(const std::string& name) {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        // The name is first resolved through the search paths, then the resulting path is tested.
        return files->isFileExist(files->fullPathForFilename(name));
    }
};

TEST_F(CandyContentTest, TheFactoryIsATimedStorableSellableBuildingWithItsNameAndAPicturePerLevel) {
    DataMgr* data = DataMgr::instance();
    const TbObject* factory = data->getTbObject(kCandyFactory);
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(factory->getType(), TbObject::CANDY_FACTORY);
    EXPECT_EQ(factory->getResourceCode(), "candy_factory");
    EXPECT_GT(factory->getBuildTime(), 0);
    EXPECT_GT(factory->getFlashGem(), 0);
    EXPECT_TRUE(factory->isStorable());
    EXPECT_TRUE(factory->isSellable());
    // A name equal to this would show the player nothing but the object's id.
    EXPECT_NE(factory->getName(), "OBJECT_4001");
    EXPECT_FALSE(factory->getDesc().empty());
    // The size is asserted first because the next line reads element 0.
    ASSERT_EQ(factory->getObjectPrices().size(), 1u);
    EXPECT_EQ(factory->getObjectPrices()[0].typeId, kCoin);
    ASSERT_EQ(factory->getSellPrices().size(), 1u);
    EXPECT_EQ(factory->getSellPrices()[0].typeId, kCoin);
    EXPECT_GT(factory->getSellPrices()[0].value, 0);
    EXPECT_GE(data->getTbObjectLimitCount(kCandyFactory, 3), 2) << "the home's two factories";

    EXPECT_EQ(data->getTbObjectMaxLevel(kCandyFactory), 3);
    // Holds the previous level's requirement, starting at 0, so each row is compared with the one
    // before it. Equal values are allowed.
    int unlockLevel = 0;
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        const TbObjectUpgrade* row = data->getTbObjectUpgrade(kCandyFactory, level);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->imageStep, level);
        EXPECT_NE(data->getTbObjectBalance(kCandyFactory, level), nullptr);
        const std::string picture = IconUtil::getObjectFromResourceCode("candy_factory", level);
        // The level is part of the file name: level 2 gives "candy_factory_02_icon.png".
        EXPECT_EQ(picture, "candy_factory_0" + std::to_string(level) + "_icon.png");
        EXPECT_TRUE(pictureExists(picture));
        EXPECT_GE(row->unlockLevel, unlockLevel) << "a higher level never needs a lower town";
        unlockLevel = row->unlockLevel;
        // The building starts at level 1, so that row is not held to the upgrade's time, prices
        // and experience.
        if (level == 1) continue;
        // an upgrade is timed for coins, at once for gems, and finished early for gems
        EXPECT_GT(row->upgradeTime, 0);
        EXPECT_EQ(row->price.typeId, kCoin);
        EXPECT_GT(row->price.value, 0);
        EXPECT_GT(row->flashUpgradeGem, 0);
        EXPECT_EQ(row->flashPrice.typeId, kGem);
        EXPECT_GT(row->flashPrice.value, 0);
        EXPECT_GT(row->upgradeExp, 0);
    }
    // Level 0 has to lead to an existing picture too, although no upgrade row is checked for it.
    EXPECT_TRUE(pictureExists(IconUtil::getObjectFromResourceCode("candy_factory", 0)));
    // This overload takes the object's id instead of its code, and must find a picture other than
    // the default one.
    EXPECT_NE(IconUtil::getObjectFromResourceCode(kCandyFactory), "default_icon.png");
}

TEST_F(CandyContentTest, EachFactoryLevelUnlocksCandiesAndEveryCandyHasItsNamePicturePriceAndTimes) {
    const std::map<int, tbCandyProduct>& products = DataMgr::instance()->getTbCandyProductList();
    // Map keys are unique, so six entries that all lie between 301 and 306 must be exactly those
    // six ids.
    ASSERT_EQ(products.size(), 6u);
    std::set<int> unlocking, currencies;
    for (const auto& [id, product] : products) {
        SCOPED_TRACE(id);
        EXPECT_GE(id, 301);
        EXPECT_LE(id, 306);
        EXPECT_TRUE(product.visible);
        EXPECT_GT(product.makeTime, 0);
        EXPECT_GT(product.candyAmount, 0);
        EXPECT_GT(product.makeExp, 0);
        EXPECT_GT(product.flashGem, 0);
        EXPECT_GT(product.currencyValue, 0);
        // the type's name and its id agree: coins or gems, nothing else is sold
        EXPECT_EQ(product.currencyTypeId, product.currencyType == "GEM" ? kGem : kCoin) << product.currencyType;
        // Needed beside the check above, which treats every name other than "GEM" as coins and
        // would let an unknown name with the coin id pass.
        EXPECT_TRUE(product.currencyType == "COIN" || product.currencyType == "GEM") << product.currencyType;
        currencies.insert(product.currencyTypeId);
        unlocking.insert(product.unlockFactoryLevel);
        EXPECT_STRNE(STR::getCandyNameText(id), "");
        const std::string picture = IconUtil::getObjectFromResourceCode(product.productCode, 0);
        // For a candy, level 0 leaves the number out: the name is just the product code and the
        // suffix.
        EXPECT_EQ(picture, product.productCode + "_icon.png");
        EXPECT_TRUE(pictureExists(picture));
    }
    // Comparing whole sets works both ways: each of the levels 1 to 3 unlocks at least one candy,
    // and no candy waits for any other level.
    EXPECT_EQ(unlocking, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(currencies, (std::set<int>{kGem, kCoin}));
}

TEST_F(CandyContentTest, TheTimedShowcaseHasItsBuildTimeAndFinishNowPrice) {
    const TbObject* showcase = DataMgr::instance()->getTbObject(1001);
    ASSERT_NE(showcase, nullptr);
    EXPECT_GT(showcase->getBuildTime(), 5) << "the home's construction ends 5 s after the home";
    EXPECT_GT(showcase->getFlashGem(), 0);
    EXPECT_NE(DataMgr::instance()->getTbObjectUpgrade(1001, 2), nullptr) << "the home's completed upgrade";
}

}  // namespace
