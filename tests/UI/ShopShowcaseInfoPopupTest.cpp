// The showcase info popup from its content layout, filled from fixture records, through real taps.
#include "UI/ShopShowcaseInfoPopup.h"

#include <gtest/gtest.h>

#include <string>

#include "Data/DataMgr.h"
#include "Data/TbObject.h"
#include "Frame/STR.h"
#include "UI/UILayerMgr.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "tests/UI/InfoPopupRecords.h"
#include "tests/UI/UILayerFixture.h"
#include "tests/support/TouchInjector.h"

namespace {

using info_popup_test::shows;
using info_popup_test::text;

// Runs the popup against English texts and the shared info popup records, which are loaded afresh
// for each test.
class ShopShowcaseInfoPopupTest : public UILayerFixture {
protected:
    void SetUp() override {
        UILayerFixture::SetUp();
        STR::g_locale = "en";
        STR::setLocalLangInfo();
        info_popup_test::loadRecords();
    }

    // Fills the popup before opening it, then steps one frame so that it is on the stage when the
    // caller looks. The level chooses the texts and numbers, while pictureLevel chooses only the
    // item picture. Gives null when the layout yields no popup, so callers check the result first.
    ShopShowcaseInfoPopup* openPopup(int objectId, int level, int pictureLevel) {
        ShopShowcaseInfoPopup* popup = ShopShowcaseInfoPopup::createByCCB();
        if (!popup) return nullptr;
        popup->setObject(DataMgr::instance()->getTbObject(objectId), level, pictureLevel);
        popup->open();
        scene()->addChild(popup);
        step();
        return popup;
    }
};

// As the map's edit bar, the shop and the storage box open it.
TEST_F(ShopShowcaseInfoPopupTest, ShowsTheShowcaseOfItsLevelWithThePictureOfItsPictureLevel) {
    // The second row separates the two levels: level 1 gives "Lv.1", 500 coins and 2 slots, yet
    // the picture is the one of level 2, the same as in the first row. The coin and slot texts are
    // expected with thousands separators, as in "1,234,567".
    const struct {
        const char* opener;
        int object, level, pictureLevel;
        const char *name, *levelText, *explain, *coins, *slots, *picture, *colour;
    } cases[] = {
        {"placed at level 2", info_popup_test::kBearShowcase, 2, 2, "Bear showcase", "Lv.2",
         "Bears love to stand in it.", "1,234", "3", "showcase_bear_02_icon.png", "mark_red_icon.png"},
        {"the shop: level 1, the highest picture", info_popup_test::kBearShowcase, 1, 2, "Bear showcase", "Lv.1",
         "Bears love to stand in it.", "500", "2", "showcase_bear_02_icon.png", "mark_red_icon.png"},
        {"no upgrade rows: step 1, which has no picture of its own", info_popup_test::kCatShowcase, 1, 1,
         "Cat showcase", "Lv.1", "A cosy corner for cats.", "1,234,567", "1,234", "showcase_cat_icon.png",
         "mark_blue_icon.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opener);
        ShopShowcaseInfoPopup* popup = openPopup(c.object, c.level, c.pictureLevel);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(text(popup, "lbl_name"), c.name);
        EXPECT_EQ(text(popup, "lbl_level"), c.levelText);
        EXPECT_EQ(text(popup, "lbl_explain"), c.explain);
        EXPECT_EQ(text(popup, "lbl_coinCapacity"), c.coins);
        EXPECT_EQ(text(popup, "lbl_slotCnt"), c.slots);
        EXPECT_TRUE(shows(popup, "sp_item", c.picture));
        EXPECT_TRUE(shows(popup, "sp_color", c.colour));
        EXPECT_EQ(text(popup, "coin_title"), "Coin capacity");
        EXPECT_EQ(text(popup, "toy_title"), "Toy slots");
        // Each popup is closed before the next case opens its own; the true result also shows that
        // it was still open.
        EXPECT_TRUE(popup->close());
    }
}

TEST_F(ShopShowcaseInfoPopupTest, WithoutItsBalanceOrShowcaseRowItKeepsTheLayoutsTexts) {
    // Each case lacks one thing that the popup needs. The filling is all or nothing: the cat
    // showcase has a name and a picture, but without a balance row for level 3 the popup shows
    // neither, and the level stays at the layout's "Lv.1" instead of "Lv.3".
    const struct {
        const char* label;
        TbObject* object;
        int level;
    } cases[] = {
        {"no object", nullptr, 1},
        {"no balance row at that level", DataMgr::instance()->getTbObject(info_popup_test::kCatShowcase), 3},
        {"no showcase row", DataMgr::instance()->getTbObject(info_popup_test::kBareShowcase), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ShopShowcaseInfoPopup* popup = ShopShowcaseInfoPopup::createByCCB();
        ASSERT_NE(popup, nullptr);
        popup->setObject(c.object, c.level, c.level);
        scene()->addChild(popup);
        // Missing records do not keep the popup from opening. It joins the scene before it opens
        // here, the other way round from openPopup.
        ASSERT_TRUE(popup->open());
        EXPECT_EQ(text(popup, "lbl_name"), "Showcase");
        EXPECT_EQ(text(popup, "lbl_level"), "Lv.1");
        EXPECT_EQ(text(popup, "lbl_explain"), "");
        EXPECT_EQ(text(popup, "lbl_coinCapacity"), "0");
        EXPECT_TRUE(shows(popup, "sp_item", "default_icon.png"));
        EXPECT_TRUE(shows(popup, "sp_color", "mark_red_icon.png"));
        popup->close();
    }
}

TEST_F(ShopShowcaseInfoPopupTest, ALongNameIsCutToTheLabelsWidth) {
    const std::string longName = "A very long showcase name that cannot fit on two lines of the popup's title label";
    Json::Value texts;
    // The replaced text carries the showcase's id and the type OBJECT, and it must be set before
    // openPopup, where the popup takes its name.
    texts["langinfo"][0]["id"] = info_popup_test::kBearShowcase;
    texts["langinfo"][0]["type"] = "OBJECT";
    texts["langinfo"][0]["name"] = longName;
    STR::setLangInfo(texts);
    ShopShowcaseInfoPopup* popup = openPopup(info_popup_test::kBearShowcase, 1, 1);
    ASSERT_NE(popup, nullptr);
    auto* name = CommonUtil::getChildByName<engine::Label>(popup, "lbl_name");
    ASSERT_NE(name, nullptr);
    // The label's own string is changed, not just its drawing: it no longer equals the full name,
    // and the line break is a character inside it. The width stays at 300.
    EXPECT_NE(name->getString(), longName);
    EXPECT_NE(name->getString().find('\n'), std::string::npos);
    EXPECT_EQ(name->getWidth(), 300.f);
}

// The timeline is asked for before the modal open, so it replays on a popup that is open already.
TEST_F(ShopShowcaseInfoPopupTest, OpeningAgainReplaysTheTimelineButOpensNothingMore) {
    ShopShowcaseInfoPopup* popup = openPopup(info_popup_test::kBearShowcase, 1, 1);
    ASSERT_NE(popup, nullptr);
    EXPECT_STREQ(popup->getAnimationManager()->getRunningSequenceName(), "open");
    // Twenty steps outlast the "open" timeline, so the manager reports no running one before the
    // second open.
    step(20);
    EXPECT_EQ(popup->getAnimationManager()->getRunningSequenceName(), nullptr);
    // The false result says that no second modal open took place, while the next line shows the
    // timeline running again. The popup is still in the layer manager afterwards.
    EXPECT_FALSE(popup->open());
    EXPECT_STREQ(popup->getAnimationManager()->getRunningSequenceName(), "open");
    EXPECT_TRUE(UILayerMgr::instance()->contains(popup));
}

// The close button is checked with the other popups (CommonPopupsContentTest).
TEST_F(ShopShowcaseInfoPopupTest, ATapBesideTheBoardClosesIt) {
    ShopShowcaseInfoPopup* popup = openPopup(info_popup_test::kBearShowcase, 1, 1);
    ASSERT_NE(popup, nullptr);
    // Closing takes the popup off its parent, which could destroy it, so this reference keeps it
    // valid for the checks after the tap.
    engine::RefPtr<ShopShowcaseInfoPopup> held(popup);
    // A point close to the corner of the screen, outside the board.
    testkit::tapAt(engine::Vec2(20.f, 20.f));
    step(2);
    EXPECT_FALSE(UILayerMgr::instance()->contains(popup));
    EXPECT_EQ(popup->getParent(), nullptr);
}

}  // namespace
