// The toy lab's edit bar over the packaged lab: its look by the cross state, its cross buttons and its
// information button.
#include <gtest/gtest.h>

#include <string>

#include "ToyLab/ToyLabCrossUI.h"
#include "ToyLab/ToyLabEditUI.h"
#include "UI/CommonFacilityInfoPopup.h"
#include "UI/LayersAndTags.h"
#include "engine/layout/AnimationManager.h"
#include "tests/ToyLab/ToyLabFixture.h"

namespace toylab_test {
namespace {

class ToyLabEditUITest : public ToyLabFixture {
protected:
    // The bar over the lab, as a tap in move mode shows it.
    ToyLabEditUI* showBar() {
        // The stage holds one bar for its labs, so it is tied to this lab and refreshed before it
        // opens. The refresh picks the look from the lab's cross state.
        ToyLabEditUI* bar = stage->getToyLabEditUI();
        bar->setMapObject(lab);
        bar->refresh();
        bar->open();
        return bar;
    }
    // Gives an empty string when the bar has no animation manager or nothing is running, so a
    // comparison fails cleanly instead of reading null.
    static std::string running(const ToyLabEditUI* bar) {
        const char* name = bar->getAnimationManager() ? bar->getAnimationManager()->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
};

TEST_F(ToyLabEditUITest, TheBarShowsTheLabsCrossState) {
    struct Case {
        const char* label;
        int64_t elapsed;  // -1: no cross
        const char* look;
    };
    // The lab is kept through the loop, so the case without a cross must come first. Of 600
    // seconds, 60 elapsed leaves 540 to go, while 700 elapsed means the cross ended 100 seconds
    // ago.
    for (const Case& c : {Case{"no cross", -1, "idle"}, Case{"crossing", 60, "work"}, Case{"finished", 700, "completed"}}) {
        SCOPED_TRACE(c.label);
        if (c.elapsed >= 0) cross(c.elapsed, 600);
        ToyLabEditUI* bar = showBar();
        EXPECT_EQ(running(bar), c.look);
        EXPECT_FALSE(bar->isMoving());
        bar->showMoveEdit();
        EXPECT_EQ(running(bar), "move_edit");
        EXPECT_TRUE(bar->isMoving());
        // Cancelling from the move look closes the whole bar and does not return to the look
        // before it.
        bar->onCancel(nullptr);
        EXPECT_FALSE(bar->isVisible());
    }
}

TEST_F(ToyLabEditUITest, TheCrossButtonOpensTheCrossingScreenAndClosesTheBar) {
    ToyLabEditUI* bar = showBar();
    bar->doCross();
    EXPECT_FALSE(bar->isVisible());
    auto* screen = dynamic_cast<ToyLabCrossUI*>(stage->getChildByTag(StageTag::kToyLabCross));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->isOpen());
}

TEST_F(ToyLabEditUITest, AFinishedLabsCrossButtonLeavesTheLabMovingWithItsBar) {
    finished();
    ToyLabEditUI* bar = showBar();
    // Unlike doCross above, the button on a finished lab opens no crossing screen, because the
    // ball has to be received first.
    bar->onCross(nullptr);
    EXPECT_EQ(stage->getChildByTag(StageTag::kToyLabCross), nullptr);
    EXPECT_TRUE(lab->inMovable());
    EXPECT_TRUE(bar->isVisible()) << "the lab's own move mode shows its bar again";
}

TEST_F(ToyLabEditUITest, TheInfoButtonOpensTheFacilityInformation) {
    ToyLabEditUI* bar = showBar();
    bar->onInfo(nullptr);
    EXPECT_NE(dynamic_cast<CommonFacilityInfoPopup*>(stage->getChildByTag(StageTag::kInfoPopup)), nullptr);
    EXPECT_FALSE(bar->isVisible());
}

}  // namespace
}  // namespace toylab_test
