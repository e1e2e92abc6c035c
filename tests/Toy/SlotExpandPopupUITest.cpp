// The slot expand popup from its content layout, through real taps: the price of each kind, the pair laid
// out around the centre, and the confirmation that runs the caller's callback once.
#include "SlotExpandPopupUI.h"

#include <string>

#include "Data/CurrencyType.h"
#include "Data/DataMgr.h"
#include "Data/Price.h"
#include "Frame/STR.h"
#include "Frame/SafeJson.h"
#include "UI/UILayerMgr.h"
#include "Util/CommonUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "tests/UI/UILayerFixture.h"
#include "tests/support/TouchInjector.h"

namespace {

// Type 1 takes a currency as its typeId and type 2 an item id; the cases below use type 3 as one
// the popup doesn't know.
Price price(int type, int typeId, int value) {
    Price p;
    p.type = type;
    p.typeId = typeId;
    p.value = value;
    return p;
}

// Puts popups on the scene with an item table of one entry, candy with id 601, so that any other
// item id is unknown. Callbacks made by addPopup count their runs in confirmed.
class SlotExpandPopupUITest : public UILayerFixture {
protected:
    void SetUp() override {
        UILayerFixture::SetUp();
        STR::g_locale = "en";
        STR::setLocalLangInfo();
        Json::Value items;
        SafeJson::parse(R"([{"item_id": 601, "item_code": "candy", "item_type": "NONE"}])", items);
        DataMgr::instance()->setTbItem(items);
    }

    SlotExpandPopupUI* addPopup(const Price& cost, bool withCallback = true) {
        SlotExpandPopupUI* popup = SlotExpandPopupUI::createByCCB();
        if (!popup) return nullptr;
        // The price and callback are set before the popup joins the scene, and each test calls
        // open itself because its result is part of what is checked.
        popup->setInfo(cost, withCallback ? engine::CallFunc::create([this] { ++confirmed; }) : nullptr);
        scene()->addChild(popup, 7);
        return popup;
    }
    // Gives null both when the name isn't found and when the node is of another class, so a caller
    // can't tell the two apart.
    template <class Node>
    static Node* part(SlotExpandPopupUI* popup, const char* name) {
        return dynamic_cast<Node*>(CommonUtil::findNodeByNameRecursive(popup, name));
    }
    static std::string text(SlotExpandPopupUI* popup, const char* name) {
        auto* label = part<engine::Label>(popup, name);
        // The placeholder differs from an empty label, which is what a refused price must show.
        return label ? label->getString() : "<none>";
    }
    static bool shows(SlotExpandPopupUI* popup, const char* file) {
        auto* icon = part<engine::Sprite>(popup, "sprite_price_1");
        // The cache hands back the same texture for a file it has loaded before, so comparing
        // pointers tells whether the icon shows that file.
        engine::Texture2D* image = engine::Director::getInstance()->getTextureCache()->addImage(file);
        return icon && image && icon->getTexture() == image;
    }
    static std::string running(SlotExpandPopupUI* popup) {
        const char* name = popup->getAnimationManager()->getRunningSequenceName();
        // The name is null while no sequence runs; it becomes an empty string because a
        // std::string can't be made from null.
        return name ? name : "";
    }
    static bool isUp(SlotExpandPopupUI* popup) { return UILayerMgr::instance()->contains(popup); }

    int confirmed = 0;
};

TEST_F(SlotExpandPopupUITest, ShowsThePriceOfEachKindOrRefusesToOpen) {
    const struct {
        const char* label;
        Price cost;
        bool opens;
        const char* icon;
        const char* amount;
        const char* failedCheck;
    } cases[] = {
        {"coins", price(1, CURRENCY_COIN, 12345), true, "common_icon_small_coin.png", "12,345", nullptr},
        {"an item", price(2, 601, 3), true, "candy_icon.png", "3", nullptr},
        {"an unknown item", price(2, 999, 3), false, "layout_price_12x12.png", "", "Assert failed: Unkwown price item."},
        {"another type", price(3, 1, 40), false, "layout_price_12x12.png", "", "Assert failed: Unknown price type."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Cleared for each row, so a failed check logged by an earlier price can't satisfy a later
        // one.
        engine::engineLog().clear();
        SlotExpandPopupUI* popup = addPopup(c.cost);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->open(), c.opens);
        // a refused price leaves the layer open and shown, with neither icon nor amount
        EXPECT_TRUE(popup->isVisible());
        // A refused price keeps the picture the layout itself gave the icon.
        EXPECT_TRUE(shows(popup, c.icon));
        EXPECT_EQ(text(popup, "price_1"), c.amount);
        // The opening sequence starts only for an accepted price.
        EXPECT_EQ(running(popup), c.opens ? "open_2" : "");
        if (c.failedCheck) {
            EXPECT_TRUE(engineLogContains(c.failedCheck));
        }
        // The captions are checked for refused prices too, so they must not depend on the price
        // being accepted.
        EXPECT_EQ(text(popup, "title"), STR::getUIText("TOY_SLOT_UPGRADE"));
        EXPECT_EQ(text(popup, "lbl_cancel"), STR::getUIText("CANCEL"));
        EXPECT_EQ(text(popup, "lbl_upgrade"), STR::getUIText("TOY_ADD_SLOT"));
        // Each row ends with its popup closed, also the refused one, whose layer is still open at
        // this point.
        popup->close();
    }
}

TEST_F(SlotExpandPopupUITest, TheIconAndAmountStandAsOnePairAroundTheCentre) {
    SlotExpandPopupUI* popup = addPopup(price(1, CURRENCY_COIN, 12345));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->open());
    auto* icon = part<engine::Sprite>(popup, "sprite_price_1");
    auto* amount = part<engine::Label>(popup, "price_1");
    const float iconWidth = icon->getContentSize().width;
    const float amountWidth = amount->getContentSize().width;
    // An empty label would make the width part of the sums below meaningless.
    ASSERT_GT(amountWidth, 0.f);
    // The pair is the icon, a gap of 4 and the amount. With an icon 20 wide and an amount 40 wide
    // it is 64 wide: the icon's centre is at -32 + 10 = -22 and the amount's at -22 + 14 + 20 =
    // 12. The icon then spans -32 to -12 and the amount -8 to 32, even on both sides of zero.
    const float iconX = -(iconWidth + 4.f + amountWidth) * 0.5f + 10.f;
    EXPECT_FLOAT_EQ(icon->getPositionX(), iconX);
    EXPECT_FLOAT_EQ(amount->getPositionX(), iconX + 14.f + amountWidth * 0.5f);
    EXPECT_FLOAT_EQ(icon->getPositionY(), 0.f);
}

// Upgrade runs the callback once and closes; cancel and an upgrade without callback only close.
TEST_F(SlotExpandPopupUITest, UpgradeConfirmsOnceAndEveryButtonCloses) {
    // The cancel row has a callback on purpose: its count of 0 shows that cancel drops it without
    // running it.
    const struct {
        const char* label;
        const char* button;
        bool withCallback;
        int confirmations;
    } cases[] = {{"upgrade", "btn_upgrade", true, 1},
                 {"upgrade without a callback", "btn_upgrade", false, 0},
                 {"cancel", "btn_cancel", true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        confirmed = 0;
        SlotExpandPopupUI* popup = addPopup(price(1, CURRENCY_COIN, 500), c.withCallback);
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->open());
        step();
        // Closing takes the popup off its parent, so this reference keeps it alive for the checks
        // and the direct call that follow.
        engine::RefPtr<SlotExpandPopupUI> held(popup);
        engine::Node* button = CommonUtil::findNodeByNameRecursive(popup, c.button);
        testkit::tap(button);
        // The tap's closing is given two frames to finish before the popup's place is checked.
        step(2);
        EXPECT_FALSE(isUp(popup));
        EXPECT_EQ(popup->getParent(), nullptr);
        EXPECT_EQ(confirmed, c.confirmations);
        if (std::string(c.button) == "btn_upgrade") {
            popup->onUpgrade(nullptr);  // a late second press: the callback is gone
            EXPECT_EQ(confirmed, c.confirmations);
        }
    }
}

TEST_F(SlotExpandPopupUITest, TheCallbackIsHeldUntilTheUnconfirmedPopupGoes) {
    engine::RefPtr<engine::CallFunc> callback(engine::CallFunc::create([this] { ++confirmed; }));
    step();  // only the test holds it now
    // Must be read after the step. Until then the count still includes the reference that create
    // leaves for the frame's release, and the last comparison would expect one too many.
    const unsigned before = callback->getReferenceCount();
    {
        engine::RefPtr<SlotExpandPopupUI> popup(SlotExpandPopupUI::createByCCB());
        ASSERT_TRUE(popup);
        popup->setInfo(price(1, CURRENCY_COIN, 1), callback.get());
        // One more reference means the popup itself holds the callback, so a caller need not keep
        // it.
        EXPECT_EQ(callback->getReferenceCount(), before + 1);
    }
    // Leaving the block drops the test's own reference; the popup goes with the frame's release,
    // and its hold on the callback with it.
    step(2);
    EXPECT_EQ(callback->getReferenceCount(), before);
    EXPECT_EQ(confirmed, 0);
}

}  // namespace
