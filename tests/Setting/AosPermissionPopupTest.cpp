// The Android permission popup: its texts and captions in each kind, taps that reach nothing below it, and
// buttons that close it and run their callback when one is set.
#include "Setting/AosPermissionPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Frame/STR.h"
#include "UI/LayersAndTags.h"
#include "engine/actions/ActionInstant.h"
#include "engine/core/Layer.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/GameTest.h"
#include "tests/support/NodeReads.h"
#include "tests/support/TouchInjector.h"

namespace {

// A layer of the screen below the popup that counts the touches it is given.
class CountingLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(CountingLayer)
    bool onTouchBegan(engine::Touch*, engine::Event*) override {
        // Counting at the start of a touch makes one tap add one, which the tap test relies on
        // when it expects exactly 1.
        ++touches;
        return true;
    }
    int touches = 0;
};

class AosPermissionPopupTest : public testkit::GameTest {
protected:
    // The order matters: the locale is set to "en" before setLocalLangInfo loads the strings, and
    // both come before any popup is built. A failed load is fatal here, so the test body is not
    // run with missing texts.
    void SetUp() override {
        GameTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi");
        STR::g_locale = "en";
        ASSERT_TRUE(STR::setLocalLangInfo());
    }
    // Popups and layers leave the scene and one more frame runs while the fixture is still up,
    // since the base TearDown comes last.
    void TearDown() override {
        scene()->removeAllChildren();
        step();
        GameTest::TearDown();
    }
    // Returns null when the popup could not be created, so callers assert on it first. The ten
    // frames run in either case. A popup goes in at ZLayer::kTop, above the layer that the tap
    // test adds at 0.
    AosPermissionPopup* show(int type) {
        AosPermissionPopup* popup = AosPermissionPopup::createWithFormat(type);
        if (popup) scene()->addChild(popup, ZLayer::kTop);
        step(10);
        return popup;
    }
    // Counted from the scene rather than through a popup pointer, so it can be asked after a popup
    // has closed.
    int popups() const { return static_cast<int>(testkit::childrenOf<AosPermissionPopup>(scene()).size()); }
};

TEST_F(AosPermissionPopupTest, EachKindShowsTheExplanationAndItsCaptions) {
    struct Case {
        int type;
        bool cancelShown;
        const char* okCaption;  // the caption shown on OK: "str_yes" with a cancel, "str_ok" alone
    };
    const std::vector<Case> cases{{AosPermissionPopup::TYPE_OK_CANCEL, true, "str_yes"},
                                  {AosPermissionPopup::TYPE_OK, false, "str_ok"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        AosPermissionPopup* popup = show(c.type);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(testkit::labelText(popup, "text"), STR::get("PERMISSION_ALLOW"));
        EXPECT_EQ(testkit::labelText(popup, "desc"), STR::get("PERMISSION_PROHIBITED"));
        EXPECT_NE(testkit::labelText(popup, "text"), "REVOR");
        // All three captions are filled in for both kinds, also those the kind hides. Whether a
        // caption is seen is checked separately below.
        EXPECT_EQ(testkit::labelText(popup, "str_ok"), "OK");
        EXPECT_EQ(testkit::labelText(popup, "str_yes"), "Yes");
        EXPECT_EQ(testkit::labelText(popup, "str_no"), "No");
        EXPECT_TRUE(testkit::shown(popup, c.okCaption));
        // For TYPE_OK, cancelShown is false: "str_yes", "btn_cancel" and "str_no" must be hidden
        // and "str_ok" shown. TYPE_OK_CANCEL is the exact reverse.
        EXPECT_EQ(testkit::shown(popup, "str_yes"), c.cancelShown);
        EXPECT_EQ(testkit::shown(popup, "str_ok"), !c.cancelShown);
        EXPECT_EQ(testkit::shown(popup, "btn_cancel"), c.cancelShown);
        EXPECT_EQ(testkit::shown(popup, "str_no"), c.cancelShown);
        popup->removeFromParent();
    }
}

TEST_F(AosPermissionPopupTest, ATapBesideTheButtonsReachesNothingBelowAndKeepsThePopup) {
    auto* below = CountingLayer::create();
    below->setTouchEnabled(true);
    scene()->addChild(below, 0);
    step();
    // A control tap: it shows that the layer does take touches at this point. Without it, the
    // unchanged count further down would prove nothing.
    testkit::tapAt(engine::Vec2(20.f, 20.f));
    EXPECT_EQ(below->touches, 1) << "the layer below takes taps while no popup is there";

    ASSERT_NE(show(AosPermissionPopup::TYPE_OK_CANCEL), nullptr);
    // The first point is the one that reached the layer before the popup opened.
    for (const engine::Vec2& at : {engine::Vec2(20.f, 20.f), engine::Vec2(284.f, 200.f), engine::Vec2(540.f, 300.f)}) {
        testkit::tapAt(at);
        step(2);
    }
    // Still the 1 of the control tap; three taps passing through would have made it 4.
    EXPECT_EQ(below->touches, 1);
    EXPECT_EQ(popups(), 1);
}

TEST_F(AosPermissionPopupTest, EachButtonClosesThePopupAndRunsItsCallbackWhenSet) {
    struct Case {
        const char* name;
        int type;
        const char* button;
        bool callbacks;
        int oks;
        int cancels;
    };
    // The last row sets no callbacks and expects both counts to stay 0, while the popup must close
    // all the same.
    const std::vector<Case> cases{{"yes", AosPermissionPopup::TYPE_OK_CANCEL, "btn_ok", true, 1, 0},
                                  {"no", AosPermissionPopup::TYPE_OK_CANCEL, "btn_cancel", true, 0, 1},
                                  {"ok alone", AosPermissionPopup::TYPE_OK, "btn_ok", true, 1, 0},
                                  {"no callback set", AosPermissionPopup::TYPE_OK_CANCEL, "btn_ok", false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AosPermissionPopup* popup = show(c.type);
        ASSERT_NE(popup, nullptr);
        // The callbacks hold these counters by reference, so the counters have to live until the
        // frames below have run.
        int oks = 0;
        int cancels = 0;
        if (c.callbacks) {
            popup->setSelector(engine::CallFunc::create([&oks] { ++oks; }),
                               engine::CallFunc::create([&cancels] { ++cancels; }));
        }
        testkit::tap(CommonUtil::findNodeByNameRecursive(popup, c.button));
        testkit::tap(CommonUtil::findNodeByNameRecursive(popup, c.button));  // a second tap before the removal
        step(2);
        // The button was tapped twice, so a count of 1 also shows that the second tap did not run
        // the callback again.
        EXPECT_EQ(oks, c.oks);
        EXPECT_EQ(cancels, c.cancels);
        EXPECT_EQ(popups(), 0);
    }
}

TEST_F(AosPermissionPopupTest, AnUnknownKindRunsNoTimeline) {
    AosPermissionPopup* popup = AosPermissionPopup::createWithFormat(7);
    ASSERT_NE(popup, nullptr);
    // Holds both when there is no animation manager and when the manager runs no sequence.
    // Creation itself must still succeed for such a kind.
    EXPECT_FALSE(popup->getAnimationManager() && popup->getAnimationManager()->getRunningSequenceName());
}

}  // namespace
