// The stage's info popups, the real ones over a town stage: filled from fixture records, one of each
// class under tag 10 at z-order 8, a second of a class replacing the first.
#include <gtest/gtest.h>

#include <vector>

#include "Data/DataMgr.h"
#include "Town/StageTown.h"
#include "UI/CommonFacilityInfoPopup.h"
#include "UI/CommonItemInfoPopup.h"
#include "UI/LayersAndTags.h"
#include "UI/ShopShowcaseInfoPopup.h"
#include "UI/UILayerMgr.h"
#include "tests/Town/HudLayouts.h"
#include "tests/Town/StageFixture.h"
#include "tests/UI/InfoPopupRecords.h"
#include "tests/support/NodeReads.h"

namespace {

using info_popup_test::shows;
using info_popup_test::text;

class StageTownInfoPopupsTest : public town_test::StageFixture {
protected:
    void SetUp() override {
        // The layouts and records go in before townStage(), because the stage builds its HUDs
        // there and the popups later read their contents from the records.
        StageFixture::SetUp();
        town_test::addHudLayouts();
        info_popup_test::loadRecords();
        stage = townStage(true);
    }

    // Collects the stage's direct children of one class, anew on each call. A popup that has
    // closed and left the stage is no longer in the list, so a size of 1 means exactly one is up.
    template <class Popup>
    std::vector<Popup*> shown() const { return testkit::childrenOf<Popup>(stage); }
    static TbObject* object(int id) { return DataMgr::instance()->getTbObject(id); }
    // The records are handed out as const while the item opener takes a plain pointer; the cast
    // only bridges the two.
    static TbItem* item(int id) { return const_cast<TbItem*>(DataMgr::instance()->getTbItem(id)); }
    // A popup counts as properly open only if the stage and the layer manager agree: right tag,
    // right layer, open, and registered with the manager.
    static void expectOpenUnderTheInfoTag(UILayerModal* popup) {
        EXPECT_EQ(popup->getTag(), StageTag::kInfoPopup);
        EXPECT_EQ(popup->getLocalZOrder(), ZLayer::kInfoPopup);
        EXPECT_TRUE(popup->isOpen());
        EXPECT_TRUE(UILayerMgr::instance()->contains(popup));
    }

    StageTown* stage = nullptr;
};

TEST_F(StageTownInfoPopupsTest, EachOpenerFillsItsPopupAndOpensItUnderTheInfoTag) {
    // As the shop's cells open them: a showcase at level 1 with its highest picture, a facility kind.
    stage->openShopShowcaseInfoPopup(object(info_popup_test::kBearShowcase), 1, 2);
    ASSERT_EQ(shown<ShopShowcaseInfoPopup>().size(), 1u);
    ShopShowcaseInfoPopup* showcase = shown<ShopShowcaseInfoPopup>().front();
    expectOpenUnderTheInfoTag(showcase);
    EXPECT_EQ(text(showcase, "lbl_level"), "Lv.1");
    EXPECT_EQ(text(showcase, "lbl_coinCapacity"), "500");
    // The level and the picture come from separate arguments: level 1 gives "Lv.1", while picture
    // 2 gives the "_02" in the icon's name.
    EXPECT_TRUE(shows(showcase, "sp_item", "showcase_bear_02_icon.png"));
    // Each popup is closed before the next opens, so the checks that follow see one popup at a
    // time.
    showcase->close();

    stage->openCommonFacilityInfoPopup(object(info_popup_test::kToyFactory), 1);
    ASSERT_EQ(shown<CommonFacilityInfoPopup>().size(), 1u);
    CommonFacilityInfoPopup* facility = shown<CommonFacilityInfoPopup>().front();
    expectOpenUnderTheInfoTag(facility);
    EXPECT_EQ(text(facility, "lbl_name"), "Wooden toy factory");
    // The slot price is shown with a thousands separator, so the expected text is "1,234" and not
    // "1234".
    EXPECT_EQ(text(facility, "lbl_slotMin"), "1,234");
    facility->close();

    stage->openCommonItemInfoPopup(item(info_popup_test::kShovel));
    ASSERT_EQ(shown<CommonItemInfoPopup>().size(), 1u);
    CommonItemInfoPopup* itemPopup = shown<CommonItemInfoPopup>().front();
    expectOpenUnderTheInfoTag(itemPopup);
    EXPECT_EQ(text(itemPopup, "lbl_name"), "Shovel");
    EXPECT_TRUE(shows(itemPopup, "sp_item", "common_icon_map_expand.png"));
}

TEST_F(StageTownInfoPopupsTest, ASecondPopupOfTheClassReplacesTheFirst) {
    stage->openShopShowcaseInfoPopup(object(info_popup_test::kBearShowcase), 2, 2);
    // The reference keeps the first popup alive after the stage lets go of it; without it the
    // checks on the replaced popup would read freed memory.
    engine::RefPtr<ShopShowcaseInfoPopup> first(shown<ShopShowcaseInfoPopup>().front());
    stage->openShopShowcaseInfoPopup(object(info_popup_test::kCatShowcase), 1, 1);
    ASSERT_EQ(shown<ShopShowcaseInfoPopup>().size(), 1u);
    ShopShowcaseInfoPopup* second = shown<ShopShowcaseInfoPopup>().front();
    EXPECT_NE(second, first.get());
    EXPECT_EQ(text(second, "lbl_name"), "Cat showcase");
    // Replacing has to undo both registrations. A popup left in the manager without a parent would
    // still count as an open layer.
    EXPECT_FALSE(UILayerMgr::instance()->contains(first.get()));
    EXPECT_EQ(first->getParent(), nullptr);
    expectOpenUnderTheInfoTag(second);
}

// The first info popup under the tag is the one a later opener looks at: a popup of another class stays.
TEST_F(StageTownInfoPopupsTest, APopupOfAnotherClassStaysOpen) {
    stage->openShopShowcaseInfoPopup(object(info_popup_test::kBearShowcase), 1, 1);
    stage->openCommonFacilityInfoPopup(object(info_popup_test::kToyLab), 1);
    // Three classes now share one tag and one layer, so a lookup by tag alone could not tell them
    // apart; replacing has to depend on the class as well.
    stage->openCommonItemInfoPopup(item(info_popup_test::kShovel));
    ASSERT_EQ(shown<ShopShowcaseInfoPopup>().size(), 1u);
    ASSERT_EQ(shown<CommonFacilityInfoPopup>().size(), 1u);
    ASSERT_EQ(shown<CommonItemInfoPopup>().size(), 1u);
    expectOpenUnderTheInfoTag(shown<ShopShowcaseInfoPopup>().front());
    expectOpenUnderTheInfoTag(shown<CommonFacilityInfoPopup>().front());
    expectOpenUnderTheInfoTag(shown<CommonItemInfoPopup>().front());
    // Only the top popup shows its backdrop.
    EXPECT_FALSE(shown<ShopShowcaseInfoPopup>().front()->getBG()->isVisible());
    EXPECT_TRUE(shown<CommonItemInfoPopup>().front()->getBG()->isVisible());
}

}  // namespace
