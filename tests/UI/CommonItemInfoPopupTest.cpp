// The item info popup from its content layout, filled from fixture records when it opens.
#include "UI/CommonItemInfoPopup.h"

#include <gtest/gtest.h>

#include "Data/DataMgr.h"
#include "Data/TbItem.h"
#include "Frame/STR.h"
#include "engine/layout/AnimationManager.h"
#include "tests/UI/InfoPopupRecords.h"
#include "tests/UI/UILayerFixture.h"

namespace {

using info_popup_test::shows;
using info_popup_test::text;

// Opens the item popup over a test scene and compares its labels, picture and running timeline
// with fixture records. SetUp fixes the language to English and then loads the records the
// expected texts come from. addPopup makes the popup, hands it an item and attaches it but leaves
// open() to the test, so the layout's own contents can be read before the item's replace them.
class CommonItemInfoPopupTest : public UILayerFixture {
protected:
    void SetUp() override {
        UILayerFixture::SetUp();
        STR::g_locale = "en";
        STR::setLocalLangInfo();
        info_popup_test::loadRecords();
    }

    // The lookup returns a pointer to const while addPopup and setItem take a mutable one, hence
    // the cast.
    static TbItem* item(int id) { return const_cast<TbItem*>(DataMgr::instance()->getTbItem(id)); }

    CommonItemInfoPopup* addPopup(TbItem* shown) {
        CommonItemInfoPopup* popup = CommonItemInfoPopup::createByCCB();
        if (!popup) return nullptr;
        popup->setItem(shown);
        scene()->addChild(popup);
        return popup;
    }
};

TEST_F(CommonItemInfoPopupTest, OpeningShowsTheItem) {
    const struct {
        const char* label;
        int item;
        const char *name, *explain, *picture;
        const char* failedCheck;
    } cases[] = {
        {"a map expansion item", info_popup_test::kShovel, "Shovel", "Clears a patch of land.",
         "common_icon_map_expand.png", nullptr},
        {"an item without texts", info_popup_test::kNamelessShovel, "", "", "common_icon_map_expand.png", nullptr},
        // The picture rule knows no block items: their picture is left blank.
        {"a block item", info_popup_test::kBlock, "Red block", "A block for building.", nullptr,
         "Assert failed: Unknown type."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        CommonItemInfoPopup* popup = addPopup(item(c.item));
        ASSERT_NE(popup, nullptr);
        // setItem alone changes no label: the layout's text "Item" must still stand here, so the
        // texts checked further down can come from open() alone.
        EXPECT_EQ(text(popup, "lbl_name"), "Item") << "filled on open only";
        ASSERT_TRUE(popup->open());
        EXPECT_EQ(text(popup, "lbl_name"), c.name);
        EXPECT_EQ(text(popup, "lbl_explain"), c.explain);
        if (c.picture) {
            EXPECT_TRUE(shows(popup, "sp_item", c.picture));
        } else {
            // A case without a picture still has to lose the layout's default icon, or the item
            // would seem to have that one.
            EXPECT_FALSE(shows(popup, "sp_item", "default_icon.png"));
        }
        if (c.failedCheck) {
            EXPECT_TRUE(engineLogContains(c.failedCheck));
        }
        // No frame has been stepped since open(), so the opening timeline cannot have run out yet.
        EXPECT_STREQ(popup->getAnimationManager()->getRunningSequenceName(), "item");
        EXPECT_TRUE(popup->close());
    }
}

TEST_F(CommonItemInfoPopupTest, WithoutAnItemItKeepsTheLayoutsTexts) {
    // A null item is allowed: open() still succeeds and leaves label and picture as the layout has
    // them.
    CommonItemInfoPopup* popup = addPopup(nullptr);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->open());
    EXPECT_EQ(text(popup, "lbl_name"), "Item");
    EXPECT_TRUE(shows(popup, "sp_item", "default_icon.png"));
}

TEST_F(CommonItemInfoPopupTest, OpeningAgainFailsAndPlaysNothing) {
    CommonItemInfoPopup* popup = addPopup(item(info_popup_test::kShovel));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->open());
    // Twenty frames let the opening timeline end. With no name running beforehand, a null name
    // after the second open() proves that nothing was replayed.
    step(20);
    ASSERT_EQ(popup->getAnimationManager()->getRunningSequenceName(), nullptr);
    EXPECT_FALSE(popup->open());
    EXPECT_EQ(popup->getAnimationManager()->getRunningSequenceName(), nullptr);
}

}  // namespace
