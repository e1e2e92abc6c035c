// Every common popup read from its content layout and filled from the packaged server records.
#include <gtest/gtest.h>

#include "UI/UILayerMgr.h"
#include "Util/CommonUtil.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "tests/UI/CommonPopupCases.h"
#include "tests/UI/UILayerFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/TouchInjector.h"

namespace {

// Runs the shared table of popups over a plain scene in three ways: the contents each one shows,
// the closing button, and the refusal of a layout made for another class. SetUp fixes the language
// and loads the packaged records before a case is opened, since the popups fill themselves from
// them. TearDown clears the picker's static target building, which outlives the popup.
class CommonPopupsContentTest : public UILayerFixture {
protected:
    void SetUp() override {
        UILayerFixture::SetUp();
        STR::g_locale = "en";
        STR::setLocalLangInfo();
        common_popup_test::loadPackagedRecords();
    }
    void TearDown() override {
        CommonToySelectPopup::setBuilding(nullptr);
        UILayerFixture::TearDown();
    }
};

TEST_F(CommonPopupsContentTest, EachPopupShowsTheTextsAndPicturesOfItsRecords) {
    for (const common_popup_test::PopupCase& c : common_popup_test::popupCases()) {
        SCOPED_TRACE(std::string(c.popup) + " " + c.setter);
        // With a null stage the table's functions create, fill and attach the popup themselves
        // instead of going through a stage's opener.
        UILayer* popup = c.open(scene(), nullptr);
        ASSERT_NE(popup, nullptr);
        stepSeconds(1.0);  // past the opening timelines
        EXPECT_EQ(popup->getParent(), scene());
        common_popup_test::expectShown(popup, c);
        EXPECT_FALSE(engineLogContains("Assert failed")) << "a missing member, picture or record";
        popup->removeFromParent();
        // The log gathers across cases, so it is emptied here; otherwise one failed check would be
        // reported for the following popups too.
        engine::engineLog().clear();
    }
}

TEST_F(CommonPopupsContentTest, TheCloseButtonClosesThePopup) {
    for (const common_popup_test::PopupCase& c : common_popup_test::popupCases()) {
        if (!c.closeButton) continue;
        SCOPED_TRACE(c.popup);
        UILayer* popup = c.open(scene(), nullptr);
        ASSERT_NE(popup, nullptr);
        // Closing takes the popup off its parent, and this reference keeps it alive for the
        // getParent() check after the tap.
        engine::RefPtr<UILayer> held(popup);
        auto* modal = dynamic_cast<UILayerModal*>(popup);
        ASSERT_NE(modal, nullptr);
        step();
        testkit::tap(CommonUtil::findNodeByNameRecursive(popup, c.closeButton));
        step(2);
        EXPECT_FALSE(UILayerMgr::instance()->contains(modal));
        EXPECT_EQ(popup->getParent(), nullptr);
    }
}

TEST_F(CommonPopupsContentTest, ALayoutOfAnotherClassGivesNoPopup) {
    for (const common_popup_test::PopupCase& c : common_popup_test::popupCases()) {
        if (!c.layoutFile) continue;
        SCOPED_TRACE(c.popup);
        // The popup's own file name now leads to a layout whose class is ProbePopup, so
        // createByCCB has to return null and log the failed check under the popup's name.
        testkit::addLayoutFile(c.layoutFile, popupLayout("ProbePopup"));
        EXPECT_EQ(c.createByCCB(), nullptr);
        EXPECT_TRUE(engineLogContains(std::string("Assert failed: ") + c.popup + " loading failed."));
    }
}

}  // namespace
