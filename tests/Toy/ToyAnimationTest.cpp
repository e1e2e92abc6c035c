// What a toy shows: the animation set of its step and facing, display poses, sequences, voices, the
// talk box and the effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Frame/STR.h"
#include "Showcase/Showcase.h"
#include "Town/ObjectTalkbox.h"
#include "UI/SingleEffect.h"
#include "UI/SingleEffectLabel.h"
#include "Util/GameRandom.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/label/Label.h"
#include "tests/Toy/ToyTestFixture.h"
#include "tests/support/LayoutFiles.h"

namespace {

using toy_test::kBear;

// Reads what a toy does from outside: current gives the animation on the skeleton's track 0, and
// played searches the audio engine's call log. A toy from add is on no scene, which is enough to
// read the animation just set, while tests that let time pass use shown.
class ToyAnimationTest : public toy_test::ToyFixture {
protected:
    static std::string current(Toy* toy) {
        const engine::TrackEntry* entry = toy->getSkeleton()->getCurrent(0);
        // An empty name stands for a track on which nothing plays.
        return entry ? entry->animationName : std::string();
    }

    static bool played(const std::string& file) {
        for (const std::string& call : engine::SimpleAudioEngine::getInstance()->getCallLog()) {
            // The call has to begin with playEffect, but the file may stand anywhere in it, so a
            // partial name such as ".mp3" matches any sound of that type.
            if (call.rfind("playEffect", 0) == 0 && call.find(file) != std::string::npos) return true;
        }
        return false;
    }

    // The skeleton keeps time only on the running scene.
    Toy* shown(int64_t clientActionId) {
        Toy* toy = add(clientActionId);
        // A toy that couldn't be made is passed on as null for the test's own assertion.
        if (toy) scene()->addChild(toy);
        return toy;
    }

    // The absolute value makes this a fixed facing, not a toggle: a second call leaves the toy as
    // it is.
    static void faceOtherWay(Toy* toy) { toy->getTopNode()->setScaleX(-std::abs(toy->getTopNode()->getScaleX())); }
};

// A toy that has something to say, unlike the plain toy from add in the talk box test.
class TalkingToy : public Toy {
public:
    ENGINE_CREATE_FUNC(TalkingToy)
    std::string getCurrentTalk() override { return "Hello"; }
};

TEST_F(ToyAnimationTest, TheStepPicksTheSetAndALevelUpRereadsItsLengths) {
    // Level 3 still belongs to the first step and level 4 to the second, so a single levelUp
    // crosses the border between the two animation sets.
    Toy* toy = add(1, kBear, 3);
    ASSERT_NE(toy, nullptr);
    toy->animateClick();
    EXPECT_EQ(current(toy), "grade1_click");
    EXPECT_FLOAT_EQ(toy->getClickDuration(), 0.5f);
    EXPECT_FLOAT_EQ(toy->getIdle1Duration(), 1.2f);

    toy->levelUp();
    EXPECT_EQ(toy->getLevel(), 4);
    toy->animateJump();
    EXPECT_EQ(current(toy), "grade2_jump");
    EXPECT_FLOAT_EQ(toy->getOpenDuration(), 1.1f);
    // The lengths differ between the sets, 0.5 against 0.6 for the click, so lengths kept from the
    // old set would show here.
    EXPECT_FLOAT_EQ(toy->getClickDuration(), 0.6f);
    EXPECT_FLOAT_EQ(toy->getIdle1Duration(), 1.3f);
    EXPECT_FLOAT_EQ(toy->getIdle2Duration(), 1.6f);
}

TEST_F(ToyAnimationTest, FacingTheOtherWayPlaysTheMirroredVariantOnlyWhereItExists) {
    Toy* toy = add(1);
    ASSERT_NE(toy, nullptr);
    EXPECT_EQ(toy->checkSeq("grade1_walk"), "grade1_walk");
    faceOtherWay(toy);
    // The mirrored variant carries the suffix "_r", and the name comes back unchanged when the
    // skeleton has no such animation.
    EXPECT_EQ(toy->checkSeq("grade1_walk"), "grade1_walk_r");
    EXPECT_EQ(toy->checkSeq("grade1_click"), "grade1_click") << "no mirrored click in the skeleton";
    toy->animateWalk();
    EXPECT_EQ(current(toy), "grade1_walk_r");
    toy->animateClick();
    EXPECT_EQ(current(toy), "grade1_click");
    // Turned back and again, each walk played is the one of the facing it has then.
    toy->getTopNode()->setScaleX(1.f);
    toy->animateWalk();
    EXPECT_EQ(current(toy), "grade1_walk");
    faceOtherWay(toy);
    toy->animateWalk();
    EXPECT_EQ(current(toy), "grade1_walk_r");

    // In an unflipped showcase the body's own scale decides, as on the map.
    Showcase* showcase = testkit::makeKind<Showcase>(DataMgr::instance()->getTbObject(toy_test::kHallObject));
    ASSERT_NE(showcase, nullptr);
    // Holds the showcase for the whole test, as it is never put on a scene that would keep it.
    engine::RefPtr<Showcase> held(showcase);
    toy->setBuilding(showcase);
    // The toy still faces the other way from the steps above, so the building must not change the
    // choice.
    EXPECT_EQ(toy->checkSeq("grade1_walk"), "grade1_walk_r");
    toy->getTopNode()->setScaleX(1.f);
    EXPECT_EQ(toy->checkSeq("grade1_walk"), "grade1_walk");
    // Detached before held lets go of the showcase at the end of the test, while the toy lives on.
    toy->setBuilding(nullptr);
}

TEST_F(ToyAnimationTest, TheWalkStartsOnceAndIdlesWaitForItsLoopToEnd) {
    Toy* toy = shown(1);
    ASSERT_NE(toy, nullptr);
    toy->animateWalk();
    // The entry is kept to recognise a restart, which would put another entry on the track.
    engine::TrackEntry* walking = toy->getSkeleton()->getCurrent(0);
    step(6);
    const float walked = walking->trackTime;
    EXPECT_GT(walked, 0.f);
    toy->animateWalk();
    EXPECT_EQ(toy->getSkeleton()->getCurrent(0), walking) << "a walk that plays is not restarted";
    // No frame passes between the two reads, so the time must be exactly equal.
    EXPECT_FLOAT_EQ(walking->trackTime, walked);

    // The idle is queued behind the walk instead of cutting it off, hence the walk is still
    // current right after the call.
    toy->animateIdle2();
    EXPECT_EQ(current(toy), "grade1_walk");
    step(60);  // past the 0.8 s loop end
    EXPECT_EQ(current(toy), "grade1_idle2");
    EXPECT_TRUE(toy->getSkeleton()->getCurrent(0)->loop);
}

TEST_F(ToyAnimationTest, RandomDisplayNeverRepeatsAPoseExceptTheWalkWhichPlaysTwice) {
    Toy* toy = shown(1);
    ASSERT_NE(toy, nullptr);
    // A fixed seed gives the same run of poses each time.
    GameRandom::seed(7);
    toy->animateRandomDisplay(nullptr);
    std::vector<std::string> poses{current(toy)};
    float lastTime = 0.f;
    for (int frame = 0; frame < 4000; ++frame) {
        // 4000 steps of 0.05 s make 200 s of display. The step is short against the poses, a click
        // of 0.5 s taking ten of them, so no pose slips by between two reads.
        step(1, 0.05f);
        const engine::TrackEntry* entry = toy->getSkeleton()->getCurrent(0);
        ASSERT_NE(entry, nullptr);
        // A looping entry would never hand over to the next pose.
        ASSERT_FALSE(entry->loop);
        // A new pose is seen by its time falling back, for example from 0.75 to 0.03. Comparing
        // names would miss the second play of a walk.
        if (entry->trackTime < lastTime) poses.push_back(entry->animationName);
        lastTime = entry->trackTime;
    }
    ASSERT_GT(poses.size(), 60u);
    bool sawWalk = false;
    // The index moves inside the loop: by two over a pair of walks, by one over any other pose.
    for (size_t i = 0; i < poses.size();) {
        SCOPED_TRACE(i);
        if (poses[i] == "grade1_walk") {
            sawWalk = true;
            // The recording may stop after the first walk of a pair, which says nothing about the
            // second.
            if (i + 1 == poses.size()) break;
            EXPECT_EQ(poses[i + 1], "grade1_walk") << "a walk pose plays twice";
            if (i + 2 < poses.size()) {
                // Two walks are one pose, so a third in a row would be a repeat.
                EXPECT_NE(poses[i + 2], "grade1_walk");
            }
            i += 2;
            continue;
        }
        if (i + 1 < poses.size()) {
            EXPECT_NE(poses[i + 1], poses[i]);
        }
        ++i;
    }
    EXPECT_TRUE(sawWalk);
}

TEST_F(ToyAnimationTest, AClickSequenceGoesOnAfterTheClicksLength) {
    // The random display can pick the click pose itself, so the first row also accepts
    // grade1_click; the other two must have left it for an idle.
    const struct {
        const char* name;
        void (Toy::*sequence)();
        std::vector<std::string> after;
    } cases[] = {
        // "display" is the random display loop.
        {"click to display", &Toy::animateClickToDisplay, {"grade1_idle1", "grade1_idle2", "grade1_click", "grade1_walk"}},
        {"click to idle", &Toy::animateClickToIdle, {"grade1_idle1", "grade1_idle2"}},
        {"click to move", &Toy::animateClickToMove, {"grade1_idle1", "grade1_idle2"}},
    };
    int id = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Toy* toy = shown(id++);
        ASSERT_NE(toy, nullptr);
        (toy->*c.sequence)();
        // Two frames are enough to see the click under way, well before its length is over.
        step(2);
        EXPECT_EQ(current(toy), "grade1_click");
        step(33);  // the click lasts 0.5 s
        EXPECT_NE(std::find(c.after.begin(), c.after.end(), current(toy)), c.after.end()) << current(toy);
    }
}

TEST_F(ToyAnimationTest, TheVoiceIsTheRecordsPlainSoundElseTheCommonOne) {
    testkit::addLayoutFile("bear_voice.mp3", "sound");
    const struct {
        // Spliced into the toy's record as it stands, so the row with "grade" gives a record that
        // has no "sound" member at all.
        const char* row;  // the record's "sound" member
        const char* plays;
    } cases[] = {
        {R"("sound": "bear_voice")", "bear_voice.mp3"},
        {R"("sound": "cat_voice")", "character_touch.mp3"},
        // No voice of its own, or a name that is no plain file name: the common voice, never a silent toy.
        {R"("sound": "")", "character_touch.mp3"},
        {R"("grade": "A")", "character_touch.mp3"},
        {R"("sound": "../bear_voice")", "character_touch.mp3"},
        {R"("sound": "%n%n")", "character_touch.mp3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        DataMgr::instance()->setTbToy(toy_test::json(
            (std::string(R"([{"toy_id": 11, "toy_resource_code": "bear", )") + c.row + "}]").c_str()));
        Toy* toy = add(1);
        ASSERT_NE(toy, nullptr);
        // Most rows expect the same common file, so a call left in the log from the row before
        // would pass for this one.
        engine::SimpleAudioEngine::getInstance()->clearCallLog();
        toy->playVoice();
        EXPECT_TRUE(played(c.plays));
        // The log line names the toy by its client action id, 1, not by its table id.
        EXPECT_TRUE(engineLogContains(std::string("toy 1 says ") + c.plays));
        // Every row adds a toy with id 1 again, so the last one has to go first.
        ToyMgr::instance()->clearAll();
    }
}

TEST_F(ToyAnimationTest, AToyWithoutItsRecordSaysNothing) {
    Toy* toy = add(1);
    ASSERT_NE(toy, nullptr);
    // With no record at all even the common voice stays silent, unlike a record that merely names
    // no voice.
    toy->setId(99);
    engine::SimpleAudioEngine::getInstance()->clearCallLog();
    toy->playVoice();
    EXPECT_FALSE(played(".mp3"));
}

TEST_F(ToyAnimationTest, TouchVoicesAreCountedOnceUpToTheFirstMissingNumber) {
    STR::setLangInfo(toy_test::json(R"({"langinfo": [{"id": 11, "name": "Teddy", "type": "TOY_NAME"}]})"));
    // Numbers 1, 2 and 4 exist. The count stops at the missing 3 and gives 2, not 3. The files
    // carry the toy's name from the language table, not its resource code.
    for (const char* file : {"Teddy_touch_voice01.mp3", "Teddy_touch_voice02.mp3", "Teddy_touch_voice04.mp3"}) {
        testkit::addLayoutFile(file, "sound");
    }
    Toy* toy = add(1);
    ASSERT_NE(toy, nullptr);
    // -1 means not counted yet, which keeps it apart from a toy that was counted and has no
    // voices.
    EXPECT_EQ(toy->getTouchVoiceCount(), -1);
    toy->checkTouchVoiceCount();
    EXPECT_EQ(toy->getTouchVoiceCount(), 2);
    testkit::addLayoutFile("Teddy_touch_voice03.mp3", "sound");
    toy->checkTouchVoiceCount();
    EXPECT_EQ(toy->getTouchVoiceCount(), 2) << "counted for the toy's lifetime";

    // The fixture may refuse a toy without a record; if it makes one, its count has to become 0
    // and not stay at -1.
    Toy* unnamed = add(2, 99);  // no table record
    if (unnamed) {
        unnamed->checkTouchVoiceCount();
        EXPECT_EQ(unnamed->getTouchVoiceCount(), 0);
    }
}

TEST_F(ToyAnimationTest, OnlyAToyWithTextShowsItsTalkBoxOnTheMapNode) {
    TownMapLayer* map = mapWithStart(false);
    Toy* plain = add(1);
    ASSERT_NE(plain, nullptr);
    plain->showTalkbox();
    // Without text the box isn't even created.
    EXPECT_EQ(plain->getTalkbox(), nullptr);

    TalkingToy* talking = TalkingToy::create();
    ASSERT_NE(talking, nullptr);
    map->getMapNode()->addChild(talking);
    talking->setPosition(engine::Vec2(400.f, 300.f));
    talking->showTalkbox();
    ObjectTalkbox* box = talking->getTalkbox();
    ASSERT_NE(box, nullptr);
    // The box hangs on the map node and not on the toy, so its place is worked out from the toy's
    // own: (400, 300) becomes 82 to the left and 10 up.
    EXPECT_EQ(box->getParent(), map->getMapNode());
    // The toy's y is taken off the order, so the box of a toy lower on the screen lies in front of
    // one higher up.
    EXPECT_EQ(box->getLocalZOrder(), 10000000 - 300);
    EXPECT_EQ(box->getPosition(), engine::Vec2(318.f, 310.f));
    EXPECT_TRUE(box->isVisible());
    talking->hideTalkbox();
    EXPECT_FALSE(box->isVisible());
    talking->showTalkbox();
    EXPECT_EQ(talking->getTalkbox(), box) << "made once, then reused";
    talking->removeFromParent();
}

TEST_F(ToyAnimationTest, TheCoinBalloonNeverShowsWhileVisiting) {
    Toy* toy = add(1);
    ASSERT_NE(toy, nullptr);
    // Another user's id makes this a visit, and 1001 below brings the player's own town back.
    // While visiting, the balloon isn't created at all.
    EnvMgr::instance()->setUserId(2002);
    toy->showAutogenCoinBalloon();
    EXPECT_EQ(toy->getCoinBalloon(), nullptr);
    EnvMgr::instance()->setUserId(1001);
    toy->showAutogenCoinBalloon();
    ASSERT_NE(toy->getCoinBalloon(), nullptr);
    EXPECT_TRUE(toy->getCoinBalloon()->isVisible());
}

TEST_F(ToyAnimationTest, PlacementAndPointEffectsAreMadeOnceAndPlayEachTime) {
    Toy* toy = add(1);
    ASSERT_NE(toy, nullptr);
    engine::SimpleAudioEngine::getInstance()->clearCallLog();
    toy->showPollEffect();
    EXPECT_TRUE(played("toy_map_place.mp3"));
    // Counted after the first call, which creates the effect, so the second may add no child.
    const size_t children = toy->getChildrenCount();
    toy->showPollEffect();
    EXPECT_EQ(toy->getChildrenCount(), children);

    toy->showCollectedPointEffect(1234567);
    SingleEffectLabel* points = toy->getCollectPointEffect();
    ASSERT_NE(points, nullptr);
    ASSERT_NE(points->getLabel(), nullptr);
    EXPECT_EQ(points->getLabel()->getString(), "1,234,567");
    EXPECT_EQ(points->getPosition(), toy->getUIPos());
    // The label is rewritten on the same effect, so no digit of the earlier number may remain.
    toy->showCollectedPointEffect(5);
    EXPECT_EQ(toy->getCollectPointEffect(), points);
    EXPECT_EQ(points->getLabel()->getString(), "5");
}

TEST_F(ToyAnimationTest, TheLevelUpEffectCentresTheCameraFollowsTheBuildingFlipAndLeavesWhenDone) {
    TownMapLayer* map = mapWithStart(false);
    Toy* toy = add(1);
    ASSERT_NE(toy, nullptr);
    toy->setBuildingFlip(true);
    EXPECT_EQ(toy->getChildByTag(Toy::kLevelUpEffectTag), nullptr) << "no effect: nothing changes";

    // The toy must stand on the map node for the effect to move the camera to it.
    map->getMapNode()->addChild(toy);
    toy->showLevelUpEffect();
    engine::Node* effect = toy->getChildByTag(Toy::kLevelUpEffectTag);
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->isVisible());
    EXPECT_FLOAT_EQ(map->getMapScale(), 0.5f);
    // An effect already playing follows a flip of the building at once, by the sign of its
    // horizontal scale.
    toy->setBuildingFlip(true);
    EXPECT_FLOAT_EQ(effect->getScaleX(), -1.f);
    toy->setBuildingFlip(false);
    EXPECT_FLOAT_EQ(effect->getScaleX(), 1.f);
    step(90);  // the timeline lasts 1 s
    // The effect takes itself off the toy at the end of its timeline, so the tag finds nothing.
    EXPECT_EQ(toy->getChildByTag(Toy::kLevelUpEffectTag), nullptr);
    toy->removeFromParent();
}

TEST_F(ToyAnimationTest, AMissingLevelUpEffectIsLoggedAndChangesNothing) {
    Toy* toy = add(1);
    ASSERT_NE(toy, nullptr);
    // From here no layout can be loaded, so the effect has nothing to be built from.
    useLayouts(false);
    toy->showLevelUpEffect();
    EXPECT_TRUE(engineLogContains("Failed to load animationLayer."));
    EXPECT_EQ(toy->getChildByTag(Toy::kLevelUpEffectTag), nullptr);
}

}  // namespace
