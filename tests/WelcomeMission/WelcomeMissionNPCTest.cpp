// The welcome programme's character through the real dispatcher: a tap on its sign opens the welcome
// missions' window with its sound and attribution event; its layout's parts; closing.
#include <gtest/gtest.h>

#include <string>

#include "Adjust/AdjustCaller.h"
#include "UI/LayersAndTags.h"
#include "Util/CommonUtil.h"
#include "WelcomeMission/WelcomeMissionUI.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/core/Layer.h"
#include "platform/sdk/attribution/AttributionRecorder.h"
#include "tests/WelcomeMission/WelcomeProgrammeFixture.h"
#include "tests/support/MapObjects.h"
#include "tests/support/TouchInjector.h"

namespace welcome_test {
namespace {

// Taps the character's sign on the town map through the touch dispatcher and looks for what
// follows: the window on the stage, one sound in the audio log and one attribution event. The
// tapping tests first bring the map to the character, because a tap needs the sign on the screen.
// The sound log and the event record grow over time, so they are counted before and after a tap
// and the counts compared. The other tests look at the character's layout and at one built without
// animations.
class WelcomeMissionNPCTest : public WelcomeProgrammeTest {
protected:
    // The character standing, the map brought to it.
    StageTown* standingCharacter() {
        StageTown* stage = townStage(false);
        startEvent();
        playerData("{}");
        manager()->cameraMoveNPC();
        // Long enough for the camera's scroll to end, so the sign's place on the screen no longer
        // changes when a test reads or taps it.
        stepSeconds(1.5);
        return stage;
    }
    static engine::Node* signSprite() { return CommonUtil::getChildByName<engine::Node>(npc(), "sign_sprite"); }
    static int touchSounds() {
        int count = 0;
        // Counts log entries that start with playEffect and name the touch sound, so other effects
        // and other calls do not disturb the count.
        for (const std::string& call : engine::SimpleAudioEngine::getInstance()->getCallLog())
            count += call.rfind("playEffect", 0) == 0 && call.find(WelcomeMissionNPC::kTouchSound) != std::string::npos;
        return count;
    }
    static std::size_t touchEvents() {
        return platform::attributionRecorder().eventsWithToken(AdjustCaller::instance()->gameEventToken(0)).size();
    }
    static bool screenOpen(StageTown* stage) {
        // Both the tag and the type must match. The cast gives null when no child has the tag, so
        // that case reads as closed.
        return dynamic_cast<WelcomeMissionUI*>(stage->getChildByTag(StageTag::kWelcomeMission)) != nullptr;
    }
};

TEST_F(WelcomeMissionNPCTest, ATapOnTheSignOpensTheWelcomeMissionsWindow) {
    StageTown* stage = standingCharacter();
    ASSERT_NE(signSprite(), nullptr);
    // The sprite's own middle, turned into screen coordinates, so that the tap beside it can be
    // given as an offset.
    const engine::Vec2 sign = signSprite()->convertToWorldSpace(
        engine::Vec2(signSprite()->getContentSize().width / 2, signSprite()->getContentSize().height / 2));
    const engine::Rect screen(engine::Vec2::ZERO, CommonUtil::getDesignSize());
    ASSERT_TRUE(screen.containsPoint(sign)) << "the sign stands on the screen";

    // Taken before the first tap, so the same starting counts serve both the tap that must do
    // nothing and the one that must add exactly one.
    const int sounds = touchSounds();
    const std::size_t events = touchEvents();
    // Beside the sign, off the character: the map takes the tap.
    testkit::tapAt(sign + engine::Vec2(60.f, 0.f));
    step(2);
    EXPECT_FALSE(screenOpen(stage));
    EXPECT_EQ(touchSounds(), sounds);

    // The sign stands well above the character's tile, outside its footprint.
    testkit::tap(signSprite());
    step(2);
    EXPECT_TRUE(screenOpen(stage));
    EXPECT_TRUE(engineLogContains("WelcomeMissionUI onEnter"));
    EXPECT_EQ(touchSounds(), sounds + 1);
    EXPECT_EQ(touchEvents(), events + 1);
}

TEST_F(WelcomeMissionNPCTest, InAFriendsTownATapOpensNothing) {
    StageTown* stage = standingCharacter();
    // Changed only after the character stands, so there is a sign to tap and the tap itself has to
    // be refused.
    EnvMgr::instance()->setUserId(2002);
    const std::size_t events = touchEvents();
    testkit::tap(signSprite());
    step(2);
    EXPECT_FALSE(screenOpen(stage));
    EXPECT_EQ(touchEvents(), events);
}

TEST_F(WelcomeMissionNPCTest, ItsLayoutGivesItsFootprintItsSignAndTheFiveTimelines) {
    townStage(false);
    startEvent();
    playerData("{}");
    ASSERT_NE(npc(), nullptr);
    EXPECT_EQ(npc()->getTileSize(), engine::Vec2(1.f, 1.f));
    auto* sign = CommonUtil::getChildByName<engine::Layer>(npc(), "sign");
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(signSprite()->getParent(), sign);
    // The manager's states choose among these names. A timeline lost or renamed in the layout
    // would leave a state with nothing to play.
    for (const char* timeline : {"open", "idle_01", "idle_02", "bye", "gift"}) {
        SCOPED_TRACE(timeline);
        EXPECT_GT(npc()->getAnimationManager()->getSequenceDuration(timeline), 0.f);
    }
}

// With no animations there is no farewell whose end could take the character away, so close must
// cope with that and leave it on the map, even after a second.
TEST_F(WelcomeMissionNPCTest, ClosingWithoutAnimationsLeavesItWhereItStands) {
    StageTown* stage = townStage(false);
    WelcomeMissionNPC* bare = testkit::makeKind<WelcomeMissionNPC>(nullptr);
    testkit::putOnMap(stage->getTownMapLayer(), bare);
    bare->close();
    stepSeconds(1.0);
    EXPECT_EQ(charactersOn(stage).size(), 1u);
    EXPECT_FALSE(bare->isSelected(engine::Vec2(10.f, 10.f))) << "no sign, no picture: nothing to hit";
}

}  // namespace
}  // namespace welcome_test
