/*
 * Plays the story's black fade layer on a test scene and checks what its delegate hears, and when.
 * The fixture loads the layer from its layout and hands it to the scene, while a recording
 * delegate writes down the notices and can remove the layer from inside one. A test starts a fade,
 * steps time past its end and compares the record. The last test swaps the packaged layout for
 * broken ones to see how loading and playing cope.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tutorial/StoryEventFadeAction.h"
#include "Tutorial/StoryEventFadeDelegate.h"
#include "Tutorial/StoryEventProgress.h"
#include "engine/core/Scene.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/GameTest.h"
#include "tests/support/LayoutFiles.h"

namespace {

// Records what it is told; may take the fade layer away when it is told.
class RecordingDelegate : public StoryEventFadeDelegate {
public:
    void completedFadeStartEffect() override { heard("in"); }
    void completedFadeEndEffect() override { heard("out"); }

    std::vector<std::string> told;
    // Armed by a test and cleared by the next notice, so one arming removes the layer once.
    StoryEventFadeAction* removeOnNotice = nullptr;

private:
    void heard(const char* what) {
        told.emplace_back(what);
        // This runs inside the fade's own callback, so the layer may be destroyed while it is
        // still notifying. The pointer is cleared afterwards because it may dangle from here on.
        if (removeOnNotice) removeOnNotice->removeFromParent();
        removeOnNotice = nullptr;
    }
};

class StoryEventFadeActionTest : public testkit::GameTest {
protected:
    void SetUp() override {
        testkit::GameTest::SetUp();
        engine::FileUtils::getInstance()->addSearchPath("ccbi");
    }
    // Null when the layout yields no fade layer; otherwise the scene owns the result.
    StoryEventFadeAction* openFade() {
        StoryEventFadeAction* fade = StoryEventFadeAction::createByCCB();
        if (fade) scene()->addChild(fade);
        return fade;
    }
};

TEST_F(StoryEventFadeActionTest, EachFadeTellsTheDelegateOnceWhenItEndsAndOtherTypesPlayNothing) {
    StoryEventFadeAction* fade = openFade();
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->getDelegate(), static_cast<StoryEventFadeDelegate*>(fade)) << "its own until the overlay";
    fade->startAction(STORY_FADE_IN);  // its own notifications do nothing
    // Lets this fade run out before the recorder is attached, or its end would be counted in the
    // first case.
    stepSeconds(0.6);

    RecordingDelegate delegate;
    fade->setDelegate(&delegate);
    struct Case {
        eStoryFadeType type;
        std::vector<std::string> told;
    };
    const Case cases[] = {
        {STORY_FADE_IN, {"in"}},
        {STORY_FADE_OUT, {"out"}},
        {STORY_FADE_NONE, {}},
        {static_cast<eStoryFadeType>(3), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        delegate.told.clear();
        fade->startAction(c.type);
        stepSeconds(0.25);
        EXPECT_TRUE(delegate.told.empty()) << "not before the fade has ended";
        // 1.25 s in all, well past the end, so a notice sent twice would show up in the record
        // too.
        stepSeconds(1.0);
        EXPECT_EQ(delegate.told, c.told);
    }
}

TEST_F(StoryEventFadeActionTest, AFinishedFadeInLeavesTheBlackUpAndTheDelegateMayRemoveTheLayer) {
    StoryEventFadeAction* fade = openFade();
    ASSERT_NE(fade, nullptr);
    RecordingDelegate delegate;
    fade->setDelegate(&delegate);
    fade->startAction(STORY_FADE_IN);
    stepSeconds(1.0);
    ASSERT_EQ(fade->getChildrenCount(), 1u);
    EXPECT_EQ(fade->getChildren().front()->getOpacity(), 255);

    delegate.removeOnNotice = fade;
    fade->startAction(STORY_FADE_OUT);
    stepSeconds(1.0);
    EXPECT_EQ(delegate.told, (std::vector<std::string>{"in", "out"}));
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
    // Two more frames after the removal, to show that nothing still running reaches for the layer.
    step(2);
}

TEST_F(StoryEventFadeActionTest, ALayoutWithoutTheFadeLayerIsAFailedCheck) {
    testkit::addLayoutFile("ccbi/fade_in_out_eff.ccbi", R"({"layout": 1, "root": {"kind": "Layer"}})");
    // Drops cached file lookups, so that the layout just added is the one loaded.
    engine::FileUtils::getInstance()->purgeCachedEntries();
    EXPECT_EQ(StoryEventFadeAction::createByCCB(), nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: Failed to load StoryEventFadeAction ui."));

    // Without timelines nothing plays and nobody is told.
    testkit::addLayoutFile("ccbi/fade_in_out_eff.ccbi",
                           R"({"layout": 1, "root": {"kind": "Layer", "class": "StoryEventFadeAction"}})");
    engine::FileUtils::getInstance()->purgeCachedEntries();
    StoryEventFadeAction* bare = openFade();
    ASSERT_NE(bare, nullptr);
    RecordingDelegate delegate;
    bare->setDelegate(&delegate);
    bare->startAction(STORY_FADE_IN);
    stepSeconds(1.0);
    EXPECT_TRUE(delegate.told.empty());
}

}  // namespace
