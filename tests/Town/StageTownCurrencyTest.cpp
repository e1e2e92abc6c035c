// The shortage boxes of the stage: their texts, buttons, layer and the shop tab their OK opens.
#include <string>
#include <vector>

#include <json/value.h>

#include "CurrencyShop/BuyCurrencyToGemUI.h"
#include "CurrencyShop/CurrencyShopUI.h"
#include "CurrencyShop/InsufficientDiaUI.h"
#include "Data/DataMgr.h"
#include "Data/Price.h"
#include "Frame/STR.h"
#include "Notice/NoticeUI.h"
#include "Town/MakeObjectInterface.h"
#include "UI/LayersAndTags.h"
#include "UI/MsgBox.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"
#include "tests/Town/StageFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/MessageBoxButtons.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

class PricedThing : public ObjectPriceInterface {
public:
    std::vector<Price> getInsufficientPrices(bool flag) override {
        askedWith = flag;
        return prices;
    }
    std::vector<Price> prices;
    bool askedWith = false;
};

class StageTownCurrencyTest : public town_test::StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        Json::Value texts;
        const char* entries[][2] = {{"GEM_LACK_POPUP", "%d gems short."},
                                    {"COIN_LACK_POPUP", "%d coins short."},
                                    {"CANDY_LACK_POPUP", "%d candies short."},
                                    {"GENERALKEY_LACK", "No keys (%d)."},
                                    {"GACHA_START", "Draw"},
                                    {"GOLDENKEY_LACK", "Golden keys short."}};
        for (const auto& entry : entries) {
            Json::Value text;
            text["id"] = entry[0];
            text["name"] = entry[1];
            text["type"] = "UI";
            texts["langinfo"].append(text);
        }
        STR::setLangInfo(texts);
        _stage = townStage(false);
    }

    MsgBox* messageBox() const { return testkit::lastChildOf<MsgBox>(_stage); }

    // Taps the box's button (0 OK, 1 cancel); the tab of the currency shop that is then open, or none.
    CURRENCY_TYPE press(MsgBox* box, int button) {
        engine::Node* node = testkit::messageBoxButton(box, button);
        EXPECT_NE(node, nullptr);
        if (!node) return CURRENCY_NONE;
        testkit::tap(node);
        step(2);
        EXPECT_TRUE(stepUntilMainThreadQueueEmpty());
        CurrencyShopUI* shop = _stage->getCurrencyShopUI();
        return shop ? shop->getSelectTab() : CURRENCY_NONE;
    }

    StageTown* _stage = nullptr;
};

TEST_F(StageTownCurrencyTest, ShortageOfOneCurrency) {
    struct Case {
        CURRENCY_TYPE currency;
        const char* message;  // null: the layout's own text
        MsgBox::TYPE type;
        CURRENCY_TYPE okTab;
        bool failedCheck;
    };
    const Case cases[] = {
        {CURRENCY_GEM, "7 gems short.", MsgBox::TYPE_OK_CANCEL, CURRENCY_GEM, false},
        {CURRENCY_COIN, "7 coins short.", MsgBox::TYPE_OK_CANCEL, CURRENCY_COIN, false},
        {CURRENCY_CANDY, "7 candies short.", MsgBox::TYPE_OK_CANCEL, CURRENCY_CANDY, false},
        {CURRENCY_BLOCK_GOLD_TICKET, "No keys (%d).", MsgBox::TYPE_OK, CURRENCY_NONE, false},
        // Last: the engine log keeps the failed check for the rest of the test.
        {CURRENCY_ENERGY, nullptr, MsgBox::TYPE_OK, CURRENCY_NONE, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.currency));
        _stage->openBuyCurrencyUI(c.currency, 7);
        MsgBox* box = messageBox();
        ASSERT_NE(box, nullptr);
        if (c.message) {
            EXPECT_EQ(box->getMessage(), c.message);
        }
        EXPECT_EQ(box->getType(), c.type);
        EXPECT_EQ(box->getLocalZOrder(), ZLayer::kPopup);
        EXPECT_EQ(engineLogContains("Assert failed: Add To Currency Type."), c.failedCheck);
        EXPECT_EQ(press(box, 0), c.okTab);
        _stage->closeCurrencyShopUI();
        // no server answers the list the shop asked for: its wait layer would take the next tap
        _stage->hidePacketLoading();
        step(2);
    }
}

TEST_F(StageTownCurrencyTest, CancelOpensNothing) {
    _stage->openBuyCurrencyUI(CURRENCY_COIN, 3);
    EXPECT_EQ(press(messageBox(), 1), CURRENCY_NONE);
    _stage->showCurrencyShort(CURRENCY_GEM, 3);
    EXPECT_EQ(press(messageBox(), 1), CURRENCY_NONE);
}

TEST_F(StageTownCurrencyTest, ShortBoxOverEverythingForGemAndCoinOnly) {
    _stage->showCurrencyShort(CURRENCY_CANDY, 100);
    EXPECT_TRUE(engineLogContains("Assert failed: not implemented yet."));
    EXPECT_EQ(messageBox(), nullptr);

    _stage->showCurrencyShort(CURRENCY_COIN, 100);
    MsgBox* box = messageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getMessage(), "100 coins short.");
    EXPECT_EQ(box->getType(), MsgBox::TYPE_OK_CANCEL);
    EXPECT_EQ(box->getLocalZOrder(), ZLayer::kTop);
    EXPECT_EQ(press(box, 0), CURRENCY_COIN);
}

TEST_F(StageTownCurrencyTest, OneBoxForAllShortPricesOfAThing) {
    struct Case {
        const char* name;
        std::vector<Price> prices;
        const char* message;  // null: the layout's own text
        CURRENCY_TYPE okTab;
    };
    const Case cases[] = {
        {"gem and candy", {{1, CURRENCY_GEM, 4}, {1, CURRENCY_CANDY, 9}}, "4 gems short.9 candies short.",
         CURRENCY_CANDY},
        {"coin before gem", {{1, CURRENCY_COIN, 2}, {1, CURRENCY_GEM, 5}}, "2 coins short.5 gems short.",
         CURRENCY_COIN},
        {"items and other currencies", {{2, CURRENCY_GEM, 4}, {1, CURRENCY_ENERGY, 3}}, nullptr, CURRENCY_NONE},
        {"nothing short", {}, nullptr, CURRENCY_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PricedThing thing;
        thing.prices = c.prices;
        _stage->openBuyCurrencyUI(&thing, true);
        EXPECT_TRUE(thing.askedWith);
        MsgBox* box = messageBox();
        ASSERT_NE(box, nullptr);
        if (c.message) {
            EXPECT_EQ(box->getMessage(), c.message);
        }
        EXPECT_EQ(box->getType(), MsgBox::TYPE_OK_CANCEL);
        EXPECT_EQ(box->getLocalZOrder(), ZLayer::kPopup);
        EXPECT_EQ(press(box, 0), c.okTab);
        _stage->closeCurrencyShopUI();
        // no server answers the list the shop asked for: its wait layer would take the next tap
        _stage->hidePacketLoading();
        step(2);
    }
    const size_t children = _stage->getChildren().size();
    _stage->openBuyCurrencyUI(nullptr, false);
    EXPECT_EQ(_stage->getChildren().size(), children);
}

TEST_F(StageTownCurrencyTest, GemsForAMissingCurrency) {
    Json::Value factors;
    factors["EXCHANGE_RATE_GEM_CANDY"] = 25;
    DataMgr::instance()->loadFactor(factors);
    struct Case {
        CURRENCY_TYPE currency;
        int missing;
        int32_t gems;
        const char* okText;  // "": the layout's own
        bool failedCheck;
    };
    const Case cases[] = {
        // No rate for the ticket: no gems, which the popup's OK does not take as free.
        {CURRENCY_BLOCK_GOLD_TICKET, 4, 0, "Draw", false},
        // After: the engine log keeps the failed check for the rest of the test.
        {CURRENCY_CANDY, 100, 3, "", true},
        {CURRENCY_CANDY, 1, 1, "", true},
        {CURRENCY_CANDY, 0, 0, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.currency) * 1000 + c.missing);
        _stage->openBuyCurrencyToGemUI(c.currency, c.missing, 7);
        auto* popup = testkit::lastChildOf<BuyCurrencyToGemUI>(_stage);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getLocalZOrder(), ZLayer::kLoading);
        EXPECT_TRUE(popup->isOpen());
        EXPECT_EQ(popup->getPrice().type, 1);
        EXPECT_EQ(popup->getPrice().typeId, CURRENCY_GEM);
        EXPECT_EQ(popup->getPrice().value, c.gems);
        EXPECT_EQ(popup->getGachaId(), 7);
        auto* ok = dynamic_cast<engine::Label*>(CommonUtil::findNodeByNameRecursive(popup, "ok_msg"));
        ASSERT_NE(ok, nullptr);
        if (*c.okText) {
            EXPECT_EQ(ok->getString(), c.okText);
        }
        EXPECT_EQ(CommonUtil::findNodeByNameRecursive(popup, "item_count")->isVisible(), c.failedCheck);
        EXPECT_EQ(engineLogContains("Assert failed: Add to Currency Type"), c.failedCheck);
        popup->setCurrencyInfo(c.currency, c.missing, 0);
        EXPECT_EQ(popup->getGachaId(), 7) << "an id below 1 keeps the one set";
        popup->onClose(nullptr);
        EXPECT_EQ(testkit::lastChildOf<BuyCurrencyToGemUI>(_stage), nullptr) << "closed, it leaves the stage";
    }
}

TEST_F(StageTownCurrencyTest, MissingGemsPopupBecomesTheCurrentScreen) {
    _stage->openNoticeUI(false);
    auto* notice = testkit::lastChildOf<NoticeUI>(_stage);
    ASSERT_NE(notice, nullptr);
    _stage->openUI(notice);
    _stage->openInsufficientDiaUI();
    auto* popup = testkit::lastChildOf<InsufficientDiaUI>(_stage);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), ZLayer::kPopup);
    EXPECT_TRUE(popup->isOpen());
    EXPECT_EQ(_stage->getCurUI(), popup);
    step(2);
    EXPECT_EQ(testkit::lastChildOf<NoticeUI>(_stage), nullptr);

    // An unreadable layout opens nothing; the live popup was closed before the read, as every opening does.
    testkit::addLayoutFile(InsufficientDiaUI::kLayoutFile, R"({"layout": 1, "root": {"kind": "Layer"}})");
    _stage->openInsufficientDiaUI();
    EXPECT_TRUE(engineLogContains("Assert failed: InsufficientDiaUI loading failed."));
    step(2);
    EXPECT_EQ(testkit::lastChildOf<InsufficientDiaUI>(_stage), nullptr);
    EXPECT_EQ(InsufficientDiaUI::live(), nullptr);
}

}  // namespace
