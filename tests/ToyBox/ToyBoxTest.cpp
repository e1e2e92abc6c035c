// The toy box on the town map: a toy put in now plays its sound and effect and ends with one message, a
// toy restored with the home neither; one touch sound whatever it holds; and its gem finish, paid in full,
// short of gems, or refused below one gem.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Comm/CommMapObject.h"
#include "UI/MsgBox.h"
#include "UI/SingleEffect.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "tests/ToyBox/ToyBoxFixture.h"
#include "tests/support/NodeReads.h"

namespace toy_box_test {
namespace {

class ToyBoxTest : public ToyBoxFixture {
protected:
    static std::vector<std::string> sounds() { return engine::SimpleAudioEngine::getInstance()->getCallLog(); }
    static void clearSounds() { engine::SimpleAudioEngine::getInstance()->clearCallLog(); }
    // Matches the start of a logged call, since rfind with position 0 looks nowhere else. The
    // closing bracket belongs to the pattern, so a longer file name does not match, and whatever
    // the log adds after it is ignored.
    static bool played(const std::string& file) {
        for (const std::string& call : sounds())
            if (call.rfind("playEffect(" + file + ")", 0) == 0) return true;
        return false;
    }
    static int effectsOn(ToyBox* box) { return static_cast<int>(testkit::childrenOf<SingleEffect>(box).size()); }
    int messageBoxes() const { return static_cast<int>(testkit::childrenOf<MsgBox>(stage).size()); }
};

// The box has two slots: the first toy takes one as restored, the second is placed now, and the
// third finds the box full.
TEST_F(ToyBoxTest, AToyPutInNowPlaysItsArrivalAndEndsWithOneMessage) {
    ToyBox* target = box(2, 801);
    // Cleared before the fill, so that a sound played for the restored toy would show up in the
    // check below.
    clearSounds();
    ASSERT_EQ(fill(target, {kToyS}).size(), 1u);
    stepSeconds(1.0);
    EXPECT_TRUE(sounds().empty()) << "restored with the home";
    EXPECT_EQ(effectsOn(target), 0);
    EXPECT_EQ(messageBoxes(), 0);

    Toy* placedNow = toy(7101, 1, kToyB);
    ASSERT_TRUE(target->addToy(placedNow, true));
    EXPECT_TRUE(played(ToyBox::kPlaceSound));
    EXPECT_EQ(effectsOn(target), 1);
    EXPECT_EQ(messageBoxes(), 0) << "only when the effect ends";
    stepSeconds(1.0);
    ASSERT_EQ(messageBoxes(), 1);
    MsgBox* box = messageBox();
    EXPECT_EQ(box->getMessage(), STR::getUIText("TOY_PLACE_COMPLETE_POPUP_TEXT"));
    EXPECT_EQ(box->getType(), MsgBox::TYPE_OK);
    EXPECT_EQ(placedNow->getBuilding(), target);
    EXPECT_EQ(placedNow->getParent(), nullptr) << "a kept toy stays off the map";

    // Drops the arrival sound of the second toy, so an entry in the log could come only from the
    // refused one.
    clearSounds();
    EXPECT_FALSE(target->addToy(toy(7102, 1, kToyD), true)) << "full";
    EXPECT_TRUE(sounds().empty());
}

TEST_F(ToyBoxTest, TouchingPlaysTheBoxSoundEmptyOrNot) {
    ToyBox* target = box(2, 802);
    // Empty has to come first, because both rounds use the same box and it stays filled.
    for (bool filled : {false, true}) {
        SCOPED_TRACE(filled ? "filled" : "empty");
        if (filled) fill(target, {kToyS});
        // Cleared after the fill, so that just the touch is counted.
        clearSounds();
        target->playTouchSound();
        ASSERT_EQ(sounds().size(), 1u);
        EXPECT_TRUE(played(ToyBox::kTouchSound)) << sounds()[0];
    }
}

// A price below one gem has to be stopped before it reaches the sum: 30 - (-5) would leave the
// player with 35 gems.
TEST_F(ToyBoxTest, TheGemFinishPaysInFullOrOffersTheShortfallAndRefusesLessThanOneGem) {
    struct Case {
        const char* name;
        int held;
        int price;
        int gemsAfter;
        bool sent;
        const char* prompt;  // the shortage prompt's text, "" for none
        bool failedCheck;
    };
    const Case cases[] = {{"exactly the price", 30, 30, 0, true, "", false},
                          {"one gem short", 30, 31, 30, false, "You need 1 more gems. Buy gems?", false},
                          {"a price of nothing", 30, 0, 30, false, "", true},
                          {"a negative price", 30, -5, 30, false, "", true}};
    long id = 810;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The queue may still hold requests of earlier cases, so the growth is checked and not the
        // size.
        const std::size_t sentBefore = queued(CommMapObject::kTbObjectUnlockBuildTimeCost).size();
        // Otherwise the failed check of the zero price would still be in the log when the negative
        // price is tried.
        engine::engineLog().clear();
        setGems(c.held);
        ToyBox* target = box(2, ++id);
        target->openFinishCost(c.price);
        EXPECT_EQ(gems(), c.gemsAfter);
        EXPECT_EQ(queued(CommMapObject::kTbObjectUnlockBuildTimeCost).size() - sentBefore, c.sent ? 1u : 0u);
        MsgBox* prompt = messageBox();
        EXPECT_EQ(prompt ? prompt->getMessage() : std::string(), c.prompt);
        EXPECT_EQ(failedCheck("gem is invalid"), c.failedCheck);
        // messageBox() gives the first one on the stage, so a prompt left here would be taken for
        // the next case's.
        if (prompt) prompt->removeFromParent();
    }
}

}  // namespace
}  // namespace toy_box_test
