/*
 * Plays the short effects of a town object, such as idle and click timelines, hops, touch voices,
 * the edit guide and effect layouts, and checks the outcome, often after a set number of frames.
 * Each test builds its object through a helper that writes a layout with just the timelines wanted
 * and hands that layout's animation manager to the object. A reaction can then be chosen by
 * leaving a timeline out: without click, for example, a tap makes the object hop.
 */
#include "Town/MapObject.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Data/DataMgr.h"
#include "Town/MapObjectEditGuide.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/core/Scene.h"
#include "engine/layout/AnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "tests/Town/MapObjectFixtures.h"
#include "tests/support/GameTest.h"
#include "tests/support/LayoutFiles.h"

namespace {

using mapobject_test::TestObject;

constexpr int kBench = 10;

class MapObjectEffectsTest : public testkit::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Json::Value rows(Json::arrayValue);
        rows.append(Json::Value(Json::objectValue));
        rows[0]["object_id"] = kBench;
        rows[0]["object_type"] = "DECORATION";
        // The voice files in the touch test start with this code, so the two must change together.
        rows[0]["object_resource_code"] = "deco_bench";
        DataMgr::instance()->setTbObject(rows);
    }

    // An object on the running scene whose animation manager knows the timelines (name, seconds).
    TestObject* object(std::initializer_list<std::pair<const char*, double>> timelines, int width = 1, int height = 1) {
        TestObject* made = TestObject::withTopNode(kBench, width, height);
        // Builds the entries of the timelines array with commas between them; an empty list gives
        // a layout with no timelines. For idle at 1.0 and click at 0.2 the durations are written
        // as 1.000000 and 0.200000.
        std::string list;
        for (const auto& timeline : timelines) {
            list += (list.empty() ? "" : ", ") + std::string(R"({"name": ")") + timeline.first +
                    R"(", "duration": )" + std::to_string(timeline.second) + "}";
        }
        // The same file name is written for each object and read back at once, so an object gets
        // its own list even when a test makes several.
        testkit::addLayoutFile("timelines.ccbi", R"({"layout": 1, "root": {"kind": "Layer"}, "timelines": [)" + list + "]}");
        engine::Node* root = testkit::readLayout("timelines.ccbi");
        made->setAnimationManager(dynamic_cast<engine::AnimationManager*>(root ? root->getUserObject() : nullptr));
        scene()->addChild(made);
        return made;
    }

    static std::string running(MapObject* object) {
        const char* name = object->getAnimationManager()->getRunningSequenceName();
        return name ? name : "";
    }
};

TEST_F(MapObjectEffectsTest, IdlePlaysItsMirroredTwinWhenFlippedAndPresent) {
    const struct {
        const char* label;
        bool twin;
        bool flipped;
        const char* played;
    } cases[] = {{"flipped with twin", true, true, "idle_r"},
                 {"flipped without twin", false, true, "idle"},
                 {"not flipped", true, false, "idle"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        TestObject* made = c.twin ? object({{"idle", 1.0}, {"idle_r", 1.0}}) : object({{"idle", 1.0}});
        made->setFlip(c.flipped);  // plays the next idle
        made->doNextAni();
        EXPECT_EQ(running(made), c.played);
    }
}

TEST_F(MapObjectEffectsTest, TapWithoutClickHopsEightThenFourPointsThenIdles) {
    TestObject* made = object({{"idle", 1.0}});
    engine::Node* top = made->getTopNode();
    made->bounce();
    step(3, 1.f / 60.f);  // 0.05 s
    EXPECT_NEAR(top->getPositionY(), 8.f, 0.01f);
    step(3, 1.f / 60.f);
    EXPECT_NEAR(top->getPositionY(), 0.f, 0.01f);
    EXPECT_EQ(running(made), "");
    // Five more frames make 11 in all, or 0.183 s, just past the 0.18 s of both hops; 10 frames
    // would be 0.167 s and end too early.
    step(5, 1.f / 60.f);  // 0.18 s in all, and the call after it
    EXPECT_NEAR(top->getPositionY(), 0.f, 0.01f);
    EXPECT_EQ(running(made), "idle");
}

TEST_F(MapObjectEffectsTest, TapWithClickPlaysItThenIdles) {
    TestObject* made = object({{"idle", 1.0}, {"click", 0.2}, {"click_r", 0.2}});
    made->setFlip(true);
    made->bounce();
    EXPECT_EQ(running(made), "click_r");
    EXPECT_EQ(made->getTopNode()->getPositionY(), 0.f);
    // 15 frames are 0.25 s, enough to outlast the 0.2 s of click_r.
    step(15, 1.f / 60.f);
    EXPECT_EQ(running(made), "idle");  // no "idle_r" in this layout
}

TEST_F(MapObjectEffectsTest, TouchVoicesAreCountedUpToTheFirstMissingNumber) {
    for (const char* file : {"deco_bench_touch_voice01.mp3", "deco_bench_touch_voice02.mp3",
                             "deco_bench_touch_voice03.mp3", "deco_bench_touch_voice05.mp3"}) {
        testkit::addLayoutFile(file, "sound");
    }
    TestObject* made = object({});
    made->checkTouchVoiceCount();
    std::set<std::string> played;
    // Number 04 is absent, so 05 must never be heard. Many taps are needed to hear each voice:
    // with an even pick among three, the chance that 60 taps miss one is below one in a billion.
    for (int tap = 0; tap < 60; ++tap) {
        engine::SimpleAudioEngine::getInstance()->clearCallLog();
        made->playTouchVoice();
        for (const std::string& call : engine::SimpleAudioEngine::getInstance()->getCallLog()) {
            const std::size_t at = call.find("deco_bench_touch_voice");
            // Only log lines that begin with playEffect count, so a mention of the file in another
            // kind of call is ignored. 28 is the length of a name such as
            // deco_bench_touch_voice01.mp3.
            if (call.rfind("playEffect", 0) == 0 && at != std::string::npos) played.insert(call.substr(at, 28));
        }
    }
    EXPECT_EQ(played, (std::set<std::string>{"deco_bench_touch_voice01.mp3", "deco_bench_touch_voice02.mp3",
                                             "deco_bench_touch_voice03.mp3"}));
}

TEST_F(MapObjectEffectsTest, EditGuideOfATwoByThreeObjectIsTheThreeByTwoLayoutMirroredWithIt) {
    testkit::addLayoutFile("edit_mode_3x2.ccbi", R"({"layout": 1, "root": {"kind": "Layer", "class": "MapObjectEditGuide",
        "children": [{"kind": "Node", "member": "bound_node"}]}})");
    // The object is 2 by 3, but only a 3 by 2 layout is provided, so the guide has to come from
    // that one.
    TestObject* made = object({}, 2, 3);
    made->setFlip(true);
    made->showEditGuide(true);
    auto* guide = dynamic_cast<MapObjectEditGuide*>(made->getTopNode()->getChildByTag(MapObject::kEditGuideTag));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->getLocalZOrder(), -1);
    EXPECT_EQ(made->getTopNode()->getScaleX(), -1.f);
    made->showEditGuide(false);
    EXPECT_FALSE(guide->isVisible());
    // Hiding keeps the guide, and showing it again uses the same node, which the child count below
    // confirms.
    made->showEditGuide(true);
    EXPECT_TRUE(guide->isVisible());
    EXPECT_EQ(made->getTopNode()->getChildrenCount(), 2u);  // the sprite and the one guide

    TestObject* square = object({}, 2, 2);  // "edit_mode_2x2.ccbi" is missing: no guide
    square->showEditGuide(true);
    EXPECT_EQ(square->getTopNode()->getChildByTag(MapObject::kEditGuideTag), nullptr);
}

TEST_F(MapObjectEffectsTest, AnEffectLayoutPlaysOverTheObjectAndLeavesWhenItEnds) {
    engine::FileUtils::getInstance()->addSearchPath("ccbi");
    TestObject* made = object({});
    const std::size_t before = made->getChildrenCount();
    ASSERT_TRUE(made->showCollectionItemEffect(0.f));
    ASSERT_EQ(made->getChildrenCount(), before + 1);
    // Good only while the effect plays: the steps below end it and take it off its parent.
    engine::Node* effect = made->getChildren().back();
    EXPECT_EQ(effect->getTag(), 0);
    EXPECT_EQ(effect->getScaleX(), 1.f);
    step(45, 1.f / 60.f);  // the layout's "idle" lasts 0.6 s
    EXPECT_EQ(made->getChildrenCount(), before);

    ASSERT_TRUE(made->runSequence("effect_get_item.ccbi", "idle", 4, true));
    EXPECT_EQ(made->getChildByTag(4)->getScaleX(), -1.f);  // mirrored under an unmirrored parent

    // A layout that cannot be loaded is answered with false and a log line that carries the tag
    // passed in, here 7.
    EXPECT_FALSE(made->runSequence("no_such_effect.ccbi", "idle", 7, false));
    EXPECT_TRUE(engineLogContains("Failed to load animationLayer(tag:7)."));
}

}  // namespace
