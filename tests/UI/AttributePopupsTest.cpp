// The colour and decoration-kind choosers read from their content layouts, through real taps: the value
// each button hands to the opener's callback, that every way out closes the popup, the row and column
// layouts, and a callback that replaces or reopens the popup while it runs.
#include <string>
#include <vector>

#include "Frame/STR.h"
#include "UI/CommonDecoAttributePopup.h"
#include "UI/CommonToyballAttributePopup.h"
#include "UI/UILayerMgr.h"
#include "Util/CommonUtil.h"
#include "engine/label/Label.h"
#include "engine/layout/AnimationManager.h"
#include "tests/UI/UILayerFixture.h"
#include "tests/support/LayoutFiles.h"
#include "tests/support/TouchInjector.h"

namespace {

using engine::Vec2;

// Drives both choosers the way a screen does: openWithCallback() builds and opens one, press()
// taps a named button, and isUp() tells whether the popup is still registered with UILayerMgr.
class AttributePopupsTest : public UILayerFixture {
protected:
    void SetUp() override {
        UILayerFixture::SetUp();
        // English is set before any popup is built, because the captions are later compared with
        // English text.
        STR::g_locale = "en";
        STR::setLocalLangInfo();
    }

    // As an opener does: added to the screen, opened, then given the callback.
    template <class Popup, class Value>
    Popup* openWithCallback(std::vector<Value>& chosen) {
        // Null when the layout does not give the class asked for, so callers check the result
        // before using it.
        Popup* popup = Popup::createByCCB();
        if (!popup) return nullptr;
        // Tag 1 is how a screen finds its popup again; the replacing test looks up the fresh popup
        // by it.
        scene()->addChild(popup, 0, 1);
        popup->open();
        // The callback keeps a reference to the caller's vector, which therefore has to live as
        // long as the popup can still call it.
        popup->addSelectCallback([&chosen](Value value) { chosen.push_back(value); });
        step();
        return popup;
    }

    static engine::Node* part(engine::Node* popup, const char* name) {
        return CommonUtil::findNodeByNameRecursive(popup, name);
    }
    // Being registered here and hanging on the scene are two separate things, so a closed popup is
    // also checked for having no parent.
    static bool isUp(UILayerModal* popup) { return UILayerMgr::instance()->contains(popup); }
    static const char* running(UILayer* popup) { return popup->getAnimationManager()->getRunningSequenceName(); }

    // A tap on the button, and the frames until it calls back.
    void press(engine::Node* popup, const char* button) {
        engine::Node* node = part(popup, button);
        // A failed ASSERT returns from press() alone; the calling test carries on without the tap.
        ASSERT_NE(node, nullptr) << button;
        testkit::tap(node);
        step(2);
    }
};

TEST_F(AttributePopupsTest, EachButtonHandsItsValueToTheCallbackAndCloses) {
    // The marker for "not this chooser" is -2 because -1 is a real value: btn_all hands it over to
    // mean no particular colour.
    const struct {
        const char* button;
        int colour;  // -2: a decoration-kind button, or none
        int kind;    // -2: a colour button, or none
    } cases[] = {{"btn_red", 0, -2},          {"btn_orange", 1, -2},      {"btn_yellow", 2, -2},
                 {"btn_green", 3, -2},        {"btn_blue", 4, -2},        {"btn_indigo", 5, -2},
                 {"btn_violet", 6, -2},       {"btn_all", -1, -2},        {"btn_deco_all", -2, 0},
                 {"btn_deco", -2, 1},         {"btn_road_and_fence", -2, 2}, {"btn_nature", -2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        std::vector<COLOR_TYPE> colours;
        std::vector<int> kinds;
        UILayerModal* popup = nullptr;
        if (c.kind == -2) {
            popup = openWithCallback<CommonToyballAttributePopup>(colours);
        } else {
            popup = openWithCallback<CommonDecoAttributePopup>(kinds);
        }
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(isUp(popup));
        // Closing takes the popup off the scene, which could free it. This reference keeps it
        // alive for the checks after the tap.
        const engine::RefPtr<UILayerModal> held(popup);
        press(popup, c.button);
        if (c.kind == -2) {
            // Comparing the whole vector checks the value and also that the callback ran exactly
            // once.
            EXPECT_EQ(colours, std::vector<COLOR_TYPE>{static_cast<COLOR_TYPE>(c.colour)});
        } else {
            EXPECT_EQ(kinds, std::vector<int>{c.kind});
        }
        EXPECT_FALSE(isUp(popup));
        EXPECT_EQ(popup->getParent(), nullptr);
    }
}

TEST_F(AttributePopupsTest, CloseOrAChoiceWithoutACallbackOnlyCloses) {
    std::vector<COLOR_TYPE> colours;
    std::vector<int> kinds;
    // Two ways to get no value: btn_close with both callbacks set, which must stay uncalled, and a
    // choice made after the callbacks were taken away.
    for (const char* button : {"btn_close", "btn_all"}) {
        SCOPED_TRACE(button);
        colours.clear();
        kinds.clear();
        CommonToyballAttributePopup* byColour = openWithCallback<CommonToyballAttributePopup>(colours);
        CommonDecoAttributePopup* byKind = openWithCallback<CommonDecoAttributePopup>(kinds);
        ASSERT_NE(byColour, nullptr);
        ASSERT_NE(byKind, nullptr);
        if (std::string(button) == "btn_all") {
            // A null callback is allowed, so the popup has to test for it before it calls.
            byColour->addSelectCallback(nullptr);
            byKind->addSelectCallback(nullptr);
        }
        const engine::RefPtr<UILayerModal> heldColour(byColour), heldKind(byKind);
        // The kind chooser was opened second and lies on top, so it has to go before a tap can
        // reach the colour chooser. Its "all" button has a name of its own.
        press(byKind, std::string(button) == "btn_all" ? "btn_deco_all" : button);  // the top popup first
        press(byColour, button);
        EXPECT_TRUE(colours.empty());
        EXPECT_TRUE(kinds.empty());
        EXPECT_FALSE(isUp(byColour));
        EXPECT_FALSE(isUp(byKind));
    }
}

TEST_F(AttributePopupsTest, SettingTheCallbackTwiceKeepsOnlyTheSecond) {
    std::vector<COLOR_TYPE> first;
    std::vector<COLOR_TYPE> second;
    CommonToyballAttributePopup* popup = openWithCallback<CommonToyballAttributePopup>(first);
    ASSERT_NE(popup, nullptr);
    // Replaces the callback that openWithCallback() set; the two are not chained.
    popup->addSelectCallback([&second](COLOR_TYPE colour) { second.push_back(colour); });
    press(popup, "btn_indigo");
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<COLOR_TYPE>{COLOR_INDIGO});
}

TEST_F(AttributePopupsTest, TheColourChooserOpensInARowOrAColumnAndTheKindChooserAlwaysInItsOne) {
    const struct {
        bool vertical;
        const char* timeline;
        Vec2 violet;  // where the layout's timeline puts the violet button
    } cases[] = {{false, "open", Vec2(404.f, 160.f)}, {true, "vertical_screen", Vec2(284.f, 70.f)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeline);
        CommonToyballAttributePopup* popup = CommonToyballAttributePopup::createByCCB();
        ASSERT_NE(popup, nullptr);
        scene()->addChild(popup);
        // Has to come before open(), which picks the timeline by this setting.
        popup->setVertical(c.vertical);
        EXPECT_TRUE(popup->open());
        ASSERT_NE(running(popup), nullptr);
        EXPECT_STREQ(running(popup), c.timeline);
        // Read without running a frame, so open() itself must have put the buttons where the
        // timeline starts: violet at (404, 160) in the row and at (284, 70) in the column.
        const Vec2 at = part(popup, "btn_violet")->getPosition();
        EXPECT_FLOAT_EQ(at.x, c.violet.x);
        EXPECT_FLOAT_EQ(at.y, c.violet.y);
        // Opened again by its screen: the timeline starts over, the modal open refuses.
        stepSeconds(0.3);
        // open() returns false because the popup is already up, yet its timeline has to be running
        // afterwards.
        EXPECT_FALSE(popup->open());
        EXPECT_STREQ(running(popup), c.timeline);
        popup->close();
    }

    CommonDecoAttributePopup* byKind = CommonDecoAttributePopup::createByCCB();
    ASSERT_NE(byKind, nullptr);
    scene()->addChild(byKind);
    EXPECT_TRUE(byKind->open());
    EXPECT_STREQ(running(byKind), "open");
    // Each caption is found by its label's name and compared with the English text.
    for (const auto& [label, text] : {std::pair<const char*, const char*>{"lbl_deco_all", "All"},
                                      {"lbl_deco", "Decorations"},
                                      {"lbl_road_and_fence", "Roads & fences"},
                                      {"lbl_nature", "Nature"}}) {
        auto* caption = dynamic_cast<engine::Label*>(part(byKind, label));
        ASSERT_NE(caption, nullptr) << label;
        EXPECT_EQ(caption->getString(), text);
    }
}

TEST_F(AttributePopupsTest, WithoutItsLayoutsManagerTheVerticalChooserStillOpens) {
    // create() reads no layout, so there is no animation manager. open() then has to leave out the
    // timeline and still register the popup as modal.
    CommonToyballAttributePopup* popup = CommonToyballAttributePopup::create();
    scene()->addChild(popup);
    popup->setVertical(true);
    ASSERT_EQ(popup->getAnimationManager(), nullptr);
    EXPECT_TRUE(popup->open());
    EXPECT_TRUE(isUp(popup));
}

// The opener's handler runs while the popup still exists: it may set another callback, reopen the popup
// or take it off the screen and put a fresh one in its place.
TEST_F(AttributePopupsTest, TheCallbackMayReplaceOrReopenThePopupWhileItRuns) {
    std::vector<COLOR_TYPE> chosen;
    CommonToyballAttributePopup* popup = openWithCallback<CommonToyballAttributePopup>(chosen);
    ASSERT_NE(popup, nullptr);
    CommonToyballAttributePopup* fresh = nullptr;
    // The popup's pointer is captured by value, while the list and the fresh popup are captured by
    // reference, as the test reads both after the tap.
    popup->addSelectCallback([&, popup](COLOR_TYPE colour) {
        chosen.push_back(colour);
        // This replaces the very function that is running, and the lines below still use its
        // captures. That works as long as the popup calls something other than the member being
        // overwritten, such as a copy.
        popup->addSelectCallback(nullptr);
        // The popup is still up while its handler runs, so opening it again is refused.
        EXPECT_FALSE(popup->open());
        // The scene's reference goes here, in the middle of the popup's own call. The popup has to
        // stay alive until that call has returned.
        popup->removeFromParent();
        fresh = CommonToyballAttributePopup::createByCCB();
        scene()->addChild(fresh, 0, 1);
        fresh->open();
    });
    press(popup, "btn_green");
    EXPECT_EQ(chosen, std::vector<COLOR_TYPE>{COLOR_GREEN});
    ASSERT_NE(fresh, nullptr);
    // The tag now leads to the fresh popup: the rest of the old popup's closing must not take its
    // successor down.
    EXPECT_EQ(scene()->getChildByTag(1), fresh);
    EXPECT_TRUE(isUp(fresh));
    EXPECT_FALSE(UILayerMgr::instance()->contains(popup));
}

TEST_F(AttributePopupsTest, ALayoutOfAnotherClassOrNoneGivesNoPopup) {
    // Registered under the popup's own file name, so createByCCB() reads this layout. Its root is
    // of the other chooser's class, and the result has to be null instead of a wrongly cast popup.
    testkit::addLayoutFile(CommonToyballAttributePopup::kLayoutFile,
                           R"({"layout": 1, "root": {"kind": "Layer", "class": "CommonDecoAttributePopup"}})");
    EXPECT_EQ(CommonToyballAttributePopup::createByCCB(), nullptr);
    // A layout without a root gives null as well.
    testkit::addLayoutFile(CommonDecoAttributePopup::kLayoutFile, "{}");
    EXPECT_EQ(CommonDecoAttributePopup::createByCCB(), nullptr);
}

}  // namespace
