#include "UI/CommonFinishPopup.h"

#include <string>

#include "engine/base/Log.h"
#include "tests/UI/UILayerFixture.h"
#include "tests/support/LayoutFiles.h"

namespace {

class CommonFinishPopupTest : public UILayerFixture {};

TEST_F(CommonFinishPopupTest, BuiltFromItsLayoutOrAFailedCheck) {
    struct Case {
        const char* label;
        const char* layout;  // null: no file
        bool built;
    };
    // In this order: the file stays registered for the rest of the test.
    const Case cases[] = {
        {"no file", nullptr, false},
        {"another class at the root", R"({"layout": 1, "root": {"kind": "Layer"}})", false},
        {"its layout", R"({"layout": 1, "root": {"kind": "Layer", "class": "CommonFinishPopup",
            "children": [{"kind": "Node", "class": "IndicatorNode"}]}})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        engine::engineLog().clear();
        if (c.layout) testkit::addLayoutFile(CommonFinishPopup::kLayoutFile, c.layout);
        CommonFinishPopup* popup = CommonFinishPopup::createByCCB();
        EXPECT_EQ(popup != nullptr, c.built);
        EXPECT_EQ(engineLogContains("Failed to create CommonFinishPopup."), !c.built);
    }
    EXPECT_EQ(CommonFinishPopup::NAME, "CommonFinishPopup");
}

}  // namespace
