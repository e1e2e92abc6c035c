// The facility info popup from its content layout, filled from fixture records, through real taps.
#include "UI/CommonFacilityInfoPopup.h"

#include <gtest/gtest.h>

#include "Data/DataMgr.h"
#include "Data/InventoryMgr.h"
#include "Frame/STR.h"
#include "UI/UILayerMgr.h"
#include "engine/layout/AnimationManager.h"
#include "tests/UI/InfoPopupRecords.h"
#include "tests/UI/UILayerFixture.h"

namespace {

using info_popup_test::shows;
using info_popup_test::text;

class CommonFacilityInfoPopupTest : public UILayerFixture {
protected:
    void SetUp() override {
        UILayerFixture::SetUp();
        STR::g_locale = "en";
        STR::setLocalLangInfo();
        info_popup_test::loadRecords();
    }

    CommonFacilityInfoPopup* openPopup(int objectId, int pictureLevel) {
        CommonFacilityInfoPopup* popup = CommonFacilityInfoPopup::createByCCB();
        if (!popup) return nullptr;
        popup->setObject(DataMgr::instance()->getTbObject(objectId), pictureLevel);
        popup->open();
        scene()->addChild(popup);
        step();
        return popup;
    }
};

TEST_F(CommonFacilityInfoPopupTest, ShowsTheKindWithItsPlacedCountAndItsLimitAtThePlayersLevel) {
    const struct {
        const char* label;
        int object, pictureLevel, playerLevel;
        const char *name, *explain, *picture, *placed, *limit;
    } cases[] = {
        {"a factory at level 1", info_popup_test::kToyFactory, 1, 1, "Wooden toy factory", "Makes toy balls.",
         "factory_wood_icon.png", "1,234", "2"},
        {"the limit of a higher level", info_popup_test::kToyFactory, 1, 7, "Wooden toy factory", "Makes toy balls.",
         "factory_wood_icon.png", "1,234", "1,234"},
        {"below the first limit row", info_popup_test::kToyFactory, 1, 0, "Wooden toy factory", "Makes toy balls.",
         "factory_wood_icon.png", "1,234", "0"},
        {"a picture step without its own picture", info_popup_test::kToyFactory, 3, 1, "Wooden toy factory",
         "Makes toy balls.", "factory_wood_icon.png", "1,234", "2"},
        {"no limit row, none placed", info_popup_test::kDecoration, 1, 5, "Street lamp", "", "deco_lamp_icon.png",
         "0", "0"},
        {"one toy lab whatever the table says", info_popup_test::kToyLab, 1, 1, "Toy lab", "", "default_icon.png", "1",
         "1"},
        {"one toy tower whatever the table says", info_popup_test::kToyTower, 1, 1, "Red toy tower", "",
         "tower_red_01_icon.png", "0", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        InventoryMgr::instance()->setLevel(c.playerLevel);
        CommonFacilityInfoPopup* popup = openPopup(c.object, c.pictureLevel);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(text(popup, "lbl_name"), c.name);
        EXPECT_EQ(text(popup, "lbl_explain"), c.explain);
        EXPECT_TRUE(shows(popup, "sp_item", c.picture));
        EXPECT_EQ(text(popup, "lbl_slotMin"), c.placed);
        EXPECT_EQ(text(popup, "lbl_slotMax"), c.limit);
        EXPECT_STREQ(popup->getAnimationManager()->getRunningSequenceName(), "open");
        EXPECT_TRUE(popup->close());
    }
}

TEST_F(CommonFacilityInfoPopupTest, WithoutAnObjectItKeepsTheLayoutsTexts) {
    CommonFacilityInfoPopup* popup = openPopup(0, 1);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(text(popup, "lbl_name"), "Facility");
    EXPECT_EQ(text(popup, "lbl_slotMin"), "0");
    EXPECT_TRUE(shows(popup, "sp_item", "default_icon.png"));
    EXPECT_TRUE(UILayerMgr::instance()->contains(popup));
}

// Filled once: a placement after the popup opened shows only in the next one.
TEST_F(CommonFacilityInfoPopupTest, TheCountsAreThoseOfTheMomentItIsFilled) {
    CommonFacilityInfoPopup* popup = openPopup(info_popup_test::kToyFactory, 1);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(InventoryMgr::instance()->adjustObjectCount(info_popup_test::kToyFactory, 1, 0, 1, 0, 0));
    step();
    EXPECT_EQ(text(popup, "lbl_slotMin"), "1,234");
    popup->close();
    EXPECT_EQ(text(openPopup(info_popup_test::kToyFactory, 1), "lbl_slotMin"), "1,235");
}

TEST_F(CommonFacilityInfoPopupTest, OpeningAgainFailsAndPlaysNothing) {
    CommonFacilityInfoPopup* popup = openPopup(info_popup_test::kToyFactory, 1);
    ASSERT_NE(popup, nullptr);
    step(20);
    ASSERT_EQ(popup->getAnimationManager()->getRunningSequenceName(), nullptr);
    EXPECT_FALSE(popup->open());
    EXPECT_EQ(popup->getAnimationManager()->getRunningSequenceName(), nullptr);
    EXPECT_TRUE(UILayerMgr::instance()->contains(popup));
}

}  // namespace
