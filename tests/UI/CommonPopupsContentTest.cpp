// Every common popup read from its content layout and filled from the packaged server records.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "tests/UI/CommonPopupCases.h"
#include "tests/UI/UILayerFixture.h"

namespace {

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
        UILayer* popup = c.open(scene(), nullptr);
        ASSERT_NE(popup, nullptr);
        stepSeconds(1.0);  // past the opening timelines
        EXPECT_EQ(popup->getParent(), scene());
        common_popup_test::expectShown(popup, c);
        EXPECT_FALSE(engineLogContains("Assert failed")) << "a missing member, picture or record";
        popup->removeFromParent();
        engine::engineLog().clear();
    }
}

}  // namespace
