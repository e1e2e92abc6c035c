// The scripted tutorial steps on a real town stage: which class a type word makes, what each step does to the
// camera, the zoom, the HUD, the screens and the music, when it reports its end, and what a step closed
// before its end gives back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>

#include "Frame/SoundMgr.h"
#include "Hud/StageTownHud.h"
#include "Shop/ShopUI.h"
#include "Showcase/Showcase.h"
#include "Town/StageTown.h"
#include "Toy/ToyMgr.h"
#include "ToyBuilding/ToyBuildingToyPopup.h"
#include "Town/TownMapLayer.h"
#include "Tutorial/TutorialBGM.h"
#include "Tutorial/TutorialLayer.h"
#include "Tutorial/TutorialShopUIScroll.h"
#include "Tutorial/TutorialStepCamera.h"
#include "Tutorial/TutorialStepEaseZoom.h"
#include "Tutorial/TutorialStepShowcaseShowToyPic.h"
#include "Tutorial/TutorialStepUIClose.h"
#include "Tutorial/TutorialStepWait.h"
#include "Tutorial/TutorialStepZoom.h"
#include "UI/LayersAndTags.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/RefPtr.h"
#include "Showcase/ShowcaseToyPicture.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/layout/AnimationManager.h"
#include "tests/Showcase/ShowcaseFixture.h"
#include "tests/Town/HudLayouts.h"
#include "tests/Tutorial/TutorialStepProbe.h"

namespace {

// The client action id the fixture's showcase is opened with. Rows in mode OBJECT look the
// showcase up by this number, while mode OBJECTID looks it up by showcase_test::kShowcaseId.
constexpr int64_t kShowcaseAction = 700;

// Fills in just the type word, the event type and the mode. The other fields keep the defaults of
// sTutorialEventProgress, so each test sets the numbers its step reads and leaves the rest.
sTutorialEventProgress stepRecord(const char* type, const char* mode) {
    sTutorialEventProgress record;
    record.type = type;
    record.eventType = TUTORIAL_EVENT_STEP;
    record.target_type = mode;
    return record;
}

// Gives each test a town stage with its user interface, one open showcase on the map, the tutorial
// overlay the steps hang on, and a probe that counts the ends they report.
class TutorialStepTest : public town_test::StageFixture {
protected:
    // The layouts and the showcase records go in first, so that the stage and the showcase find
    // them when they are built. A failed ASSERT in here keeps the test body from running.
    void SetUp() override {
        StageFixture::SetUp();
        town_test::addHudLayouts();
        engine::FileUtils::getInstance()->addSearchPath("ccbi");
        testkit::addLayoutFile("test_showcase.ccbi", showcase_test::showcaseLayout());
        showcase_test::addShowcaseRecords();
        // With true the stage gets its user interface, which the HUD and shop checks depend on;
        // TutorialStepWithoutUiTest passes false and then has no shop at all.
        stage = townStage(true);
        map = stage->getTownMapLayer();
        ASSERT_NE(map, nullptr);
        map->setMapPosToCenter(0.f);
        showcase = showcase_test::openShowcase(map, kShowcaseAction, 0, showcase_test::kShowcaseId, 4);
        ASSERT_NE(showcase, nullptr);
        overlay = stage->createTutorialLayer();
        ASSERT_NE(overlay, nullptr);
        // Installed last, so that nothing done while the stage is being set up can be counted as a
        // step's end.
        probe.install();
    }
    void TearDown() override {
        // Lets go of the step while the stage still exists. A test may end with its step still on
        // the overlay, as the half-to-full zoom does; then this drops just the fixture's reference
        // and the overlay's child goes with the stage.
        node.reset();
        probe.uninstall();
        StageFixture::TearDown();
    }

    // The step of the record's type, on the overlay, executed; its answer in `started`.
    TutorialStep* run(const sTutorialEventProgress& step) {
        // The record is copied into the fixture because execute() receives its address and the
        // step goes on over later frames, while the caller's record may be a temporary, as in the
        // table of rows.
        record = step;
        node = TutorialStep::createByType(record.type);
        // For an unknown type word nothing is executed and `started` keeps the answer of the
        // previous step, so the returned pointer has to be checked first.
        if (!node) return nullptr;
        // The step joins the overlay before it is executed, so that it already stands in the
        // stage's tree when it looks for the map or the HUD and when the frames start to run.
        overlay->addChild(node.get());
        started = node->execute(&record);
        return node.get();
    }
    // Frames until the step reports its end (at most `limit` seconds); the seconds it took, or -1.
    float secondsUntilComplete(float limit) {
        // Time is counted in whole frames: a step that ends during the 30th frame of 1/60 s gives
        // 0.5. One that had already ended inside execute() gives 0 without running a frame.
        int frames = 0;
        while (probe.completions() == 0 && frames * testkit::kFrameDt <= limit) {
            step();
            ++frames;
        }
        return probe.completions() == 0 ? -1.f : frames * testkit::kFrameDt;
    }
    std::string bottomHud() const {
        // The manager gives null when no timeline is running. That becomes an empty string, since
        // a std::string must not be built from null.
        const char* name = stage->getHud()->getAnimationManager()->getRunningSequenceName();
        return name ? name : "";
    }
    // The middle of the design resolution, which is where a camera step has to bring its target.
    static engine::Vec2 designCentre() {
        const engine::Size design = engine::Director::getInstance()->getOpenGLView()->getDesignResolutionSize();
        return engine::Vec2(design.width / 2.f, design.height / 2.f);
    }
    engine::Vec2 showcaseOnScreen() const {
        // The position is relative to the showcase's parent. Converting it through that parent
        // takes in the map's current offset and scale, so the result moves when the camera does.
        return showcase->getParent()->convertToWorldSpace(showcase->getPosition());
    }
    ToyBuildingToyPopup* toyPopup() const {
        // Null both when nothing on the stage has the tag and when the node that has it is of
        // another class.
        return dynamic_cast<ToyBuildingToyPopup*>(stage->getChildByTag(StageTag::kToyBuildingToy));
    }
    static engine::SimpleAudioEngine* audio() { return engine::SimpleAudioEngine::getInstance(); }

    tutorial_test::TutorialStepProbe probe;
    StageTown* stage = nullptr;
    TownMapLayer* map = nullptr;
    Showcase* showcase = nullptr;
    TutorialLayer* overlay = nullptr;
    sTutorialEventProgress record;
    // A second owner beside the overlay, so the step outlives removeFromParent() until this is
    // reset.
    engine::RefPtr<TutorialStep> node;
    // What the last execute() returned: true if the step took up its work, false if it gave up.
    bool started = false;
};

TEST_F(TutorialStepTest, TheTypeWordNamesTheClassAndAMissingRecordIsRefused) {
    struct Case {
        const char* type;
        const std::type_info* kind;  // null: no step
    };
    // TUTORIAL_STEP_CAMERA here and plain STEP_CAMERA in the later rows both make the camera step,
    // so a type is searched for a known word and not compared as a whole.
    const Case cases[] = {
        {"STEP_WAIT", &typeid(TutorialStepWait)},
        {"TUTORIAL_STEP_CAMERA", &typeid(TutorialStepCamera)},
        {"STEP_ZOOM", &typeid(TutorialStepZoom)},
        {"STEP_EASEZOOM", &typeid(TutorialStepEaseZoom)},
        {"STEP_SHOWCASE_SHOWTOYPIC", &typeid(TutorialStepShowcaseShowToyPic)},
        {"STEP_CLOSE_UI", &typeid(TutorialStepUIClose)},
        {"STEP_SHOPUI_SCROLL", &typeid(TutorialShopUIScroll)},
        {"STEP_BGM", &typeid(TutorialBGM)},
        {"STEP_BGM_WAIT", &typeid(TutorialStepWait)},  // the first word of the table wins
        {"step_wait", nullptr},                        // the words are compared as written
        {"STEP_JUMP", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        engine::RefPtr<TutorialStep> made(TutorialStep::createByType(c.type));
        if (!c.kind) {
            EXPECT_EQ(made, nullptr);
            continue;
        }
        ASSERT_NE(made, nullptr);
        // typeid compares the exact class, so a step class derived from the expected one would
        // fail here, where a dynamic_cast would let it pass.
        EXPECT_EQ(typeid(*made), *c.kind);
        // A step without a record must refuse, and the frames run after the loop show that a
        // refused step does not report an end later either.
        EXPECT_FALSE(made->execute(nullptr));
    }
    step(5);
    EXPECT_EQ(probe.completions(), 0);
}

// Each row: the record, what is set up before it runs, whether it starts, when it completes (0 at once, -1
// never within 3 s) and what holds while it runs and once it has completed (or given up).
TEST_F(TutorialStepTest, EachStepDoesItsPartAndCompletesWhenItsTimeIsUp) {
    // An offset with two different parts, so that swapped axes or a wrong sign would show in the
    // result.
    const engine::Vec2 nudge(30.f, 20.f);
    // Shared by the rows through their reference captures: one function of a row writes it and the
    // check of the same row uses it.
    engine::Vec2 mapBefore;
    const auto nothing = [] {};
    struct Row {
        const char* label;
        // A function and not a finished record, because it is called after before(). A row can
        // thus read the map as it then stands, as the zoom to the map's current scale does.
        std::function<sTutorialEventProgress()> record;
        std::function<void()> before;
        bool starts;
        float seconds;
        // Called right after execute(), before the first frame, and skipped for rows whose time is
        // 0.
        std::function<void()> during;
        std::function<void()> after;
    };
    // The number fields change their meaning with the type word: a wait and a camera glide take
    // their time from custom_valf, while both zooms take the target scale from pos_x and the time
    // from pos_y.
    const Row rows[] = {
        {"a wait hides the HUD for its time",
         [] {
             auto r = stepRecord("STEP_WAIT", "");
             r.custom_valf = 2.f;
             return r;
         },
         nothing, true, 2.f, [&] { EXPECT_EQ(bottomHud(), "button_all_out"); },
         [&] { EXPECT_EQ(bottomHud(), "button_in"); }},
        {"the camera goes to the town centre at once", [] { return stepRecord("STEP_CAMERA", "CENTER"); },
         [&] { map->setMapPosition(map->getMapPosition() + engine::Vec2(200.f, -100.f)); }, true, 0.f, nothing,
         [&] {
             // The expected place is whatever setMapPosToCenter() gives. The step's result is
             // saved first, the map is then centred directly, and the two positions have to be
             // equal.
             mapBefore = map->getMapPosition();
             map->setMapPosToCenter(0.f);
             EXPECT_EQ(map->getMapPosition(), mapBefore);
         }},
        {"an object id 0 centres the bare point",
         [&] {
             // The point lies 30 right and 20 up of the screen's centre, so bringing it to the
             // centre moves the map by (-30, -20). target_id is left alone, so no object is looked
             // up.
             auto r = stepRecord("STEP_CAMERA", "OBJECT");
             r.pos_x = designCentre().x + nudge.x;
             r.pos_y = designCentre().y + nudge.y;
             return r;
         },
         [&] {
             // Over the showcase, clear of the map's edges.
             map->centerToNode(showcaseOnScreen(), engine::Vec2::ZERO, 0.f, 0.f);
             // Taken after the showcase has been centred, because the shift is measured from
             // there.
             mapBefore = map->getMapPosition();
         },
         true, 0.f, nothing, [&] { EXPECT_EQ(map->getMapPosition(), mapBefore - nudge); }},
        {"the camera glides to a showcase by its client action id",
         [] {
             auto r = stepRecord("STEP_CAMERA", "OBJECT");
             r.target_id = kShowcaseAction;
             r.custom_valf = 0.5f;
             return r;
         },
         nothing, true, 0.5f, nothing,
         [&] {
             // Half a unit of slack covers the rounding in the conversions between map and screen.
             EXPECT_NEAR(showcaseOnScreen().x, designCentre().x, 0.5f);
             EXPECT_NEAR(showcaseOnScreen().y, designCentre().y, 0.5f);
         }},
        {"the camera jumps to a showcase by its object id",
         [] {
             // With no custom_valf the camera does not glide: the step moves the map and completes
             // inside execute().
             auto r = stepRecord("STEP_CAMERA", "OBJECTID");
             r.target_id = showcase_test::kShowcaseId;
             return r;
         },
         nothing, true, 0.f, nothing,
         [&] {
             EXPECT_NEAR(showcaseOnScreen().x, designCentre().x, 0.5f);
             EXPECT_NEAR(showcaseOnScreen().y, designCentre().y, 0.5f);
         }},
        {"the camera goes to a tile, its numbers truncated",
         [] {
             auto r = stepRecord("STEP_CAMERA", "TILE");
             // The added 0.9 tells truncation from rounding. Rounded, the column would become
             // kColumn + 1; truncated, the target stays the tile at kColumn and kRow.
             r.pos_x = showcase_test::kColumn + 0.9f;
             r.pos_y = showcase_test::kRow + 0.2f;
             return r;
         },
         nothing, true, 0.f, nothing,
         [&] {
             const engine::Vec2 tile =
                 map->getMapNode()->convertToWorldSpace(map->positionAt(showcase_test::kColumn, showcase_test::kRow));
             EXPECT_NEAR(tile.x, designCentre().x, 0.5f);
             EXPECT_NEAR(tile.y, designCentre().y, 0.5f);
         }},
        {"a zoom to the scale the map has completes at once and unlocks touches",
         [&] {
             // pos_y asks for one second, but there is no distance to cover, so the step completes
             // inside execute(). The touch lock in this row was taken by the test and not by the
             // step, and it is opened all the same.
             auto r = stepRecord("STEP_ZOOM", "");
             r.pos_x = map->getMapScale();
             r.pos_y = 1.f;
             return r;
         },
         [&] { stage->lockAllTouch(); }, true, 0.f, nothing, [&] { EXPECT_FALSE(stage->isAllTouchLocked()); }},
        {"a zoom from 0.5 to 1.0 over 1 s ends on the target with touches given back",
         [] {
             // execute() leaves the scale untouched: the check before the first frame still finds
             // exactly 0.5, and the change begins with the frames.
             auto r = stepRecord("STEP_ZOOM", "");
             r.pos_x = 1.f;
             r.pos_y = 1.f;
             return r;
         },
         [&] { map->setMapScale(0.5f); }, true, 1.f, [&] { EXPECT_EQ(map->getMapScale(), 0.5f); },
         [&] {
             EXPECT_EQ(map->getMapScale(), 1.f);
             EXPECT_FALSE(stage->isAllTouchLocked());
         }},
        {"a zoom over no time jumps to its scale on the first frame",
         [] {
             // pos_y keeps its default, so there is no time to spread the zoom over. Even so the
             // end comes with the first frame and not inside execute(), which is why the row
             // expects one frame and not 0.
             auto r = stepRecord("STEP_ZOOM", "");
             r.pos_x = 1.2f;
             return r;
         },
         nothing, true, testkit::kFrameDt, nothing,
         [&] {
             EXPECT_FLOAT_EQ(map->getMapScale(), 1.2f);
             EXPECT_FALSE(stage->isAllTouchLocked());
         }},
        {"a zoom reset returns to the default scale",
         [] {
             // custom_flag 1 makes it a reset: no target scale is given, and the step completes
             // inside execute().
             auto r = stepRecord("STEP_ZOOM", "");
             r.custom_flag = 1;
             return r;
         },
         [&] { map->setMapScale(1.3f); }, true, 0.f, nothing,
         [&] { EXPECT_FLOAT_EQ(map->getMapScale(), TownMapLayer::kDefaultScale); }},
        {"an eased zoom keeps touches locked for its time",
         [] {
             // The two numbers differ on purpose of the check: the step has to end after 0.5 s,
             // which shows that pos_y is its time and custom_valf is not.
             auto r = stepRecord("STEP_EASEZOOM", "EASE_OUT");
             r.pos_x = 1.2f;
             r.pos_y = 0.5f;
             r.custom_valf = 2.f;
             return r;
         },
         nothing, true, 0.5f, [&] { EXPECT_TRUE(stage->isAllTouchLocked()); },
         [&] { EXPECT_FALSE(stage->isAllTouchLocked()); }},
        {"an eased zoom reset returns to the default scale",
         [] {
             // The reset wins over the curve: an elastic ease is named, yet the map is back at its
             // default scale before any frame has run.
             auto r = stepRecord("STEP_EASEZOOM", "EASE_IN_OUT_ELASTIC");
             r.custom_flag = 1;
             return r;
         },
         [&] { map->setMapScale(1.3f); }, true, 0.f, nothing,
         [&] { EXPECT_FLOAT_EQ(map->getMapScale(), TownMapLayer::kDefaultScale); }},
        {"an unknown curve gives up with a failed check", [] { return stepRecord("STEP_EASEZOOM", "EASE_SIDEWAYS"); },
         nothing, false, -1.f, nothing,
         [&] {
             // The step gives up inside execute(), so it must not leave a touch lock behind that
             // nothing would open again.
             EXPECT_TRUE(engineLogContains("Assert failed: unsupported ease type."));
             EXPECT_FALSE(stage->isAllTouchLocked());
         }},
        {"a showcase that is not on the map gives up",
         [] {
             auto r = stepRecord("STEP_SHOWCASE_SHOWTOYPIC", "OBJECTID");
             // The fixture opens a single showcase, and this is not its id.
             r.target_id = 99;
             return r;
         },
         nothing, false, -1.f, nothing, [&] { EXPECT_EQ(showcase->getToyPicture(), nullptr); }},
        {"a showcase shows its toy picture",
         [] {
             auto r = stepRecord("STEP_SHOWCASE_SHOWTOYPIC", "OBJECT");
             r.target_id = kShowcaseAction;
             return r;
         },
         nothing, true, 0.f, nothing,
         [&] {
             // An ASSERT in one of these functions leaves just that function; the loop over the
             // rows goes on. Here it keeps the next line from following a null picture.
             ASSERT_NE(showcase->getToyPicture(), nullptr);
             // The picture hangs on the stage itself and not on the showcase it belongs to.
             EXPECT_EQ(showcase->getToyPicture()->getParent(), stage);
         }},
        {"a toy building's toy popup closes", [] { return stepRecord("STEP_CLOSE_UI", "TOYBUILDING_TOYPOPUP"); },
         [&] {
             // The popup has to be open before the step can close it, so a toy is made, put into
             // the showcase and its picture opened. Afterwards the popup may be gone from the
             // stage or still be there but closed; both count.
             ToyMgr::instance()->addToy(5001, showcase_test::kRedBear, 0, 1, -1, 0, 0, 0, 0, 0, showcase_test::kNow);
             ASSERT_TRUE(showcase->addToy(ToyMgr::instance()->getToyFromClientActionId(5001), false));
             showcase->onToyPicture(0);
             ASSERT_NE(toyPopup(), nullptr);
             ASSERT_TRUE(toyPopup()->isOpen());
         },
         true, 0.f, nothing, [&] { EXPECT_TRUE(!toyPopup() || !toyPopup()->isOpen()); }},
        {"closing a screen that is not open still completes",
         [] { return stepRecord("STEP_CLOSE_UI", "TOYLAB_CROSS_UI"); }, nothing, true, 0.f, nothing, nothing},
        {"the shop scrolls in the tab it names",
         [] {
             // custom_flag picks the tab. The row then checks that the shop stands in that tab.
             auto r = stepRecord("STEP_SHOPUI_SCROLL", "");
             r.target_id = showcase_test::kShowcaseId;
             r.custom_flag = ShopUI::SHOWCASE;
             return r;
         },
         nothing, true, 0.f, nothing, [&] { EXPECT_EQ(stage->getShopUI()->getShopType(), ShopUI::SHOWCASE); }},
        {"music NONE leaves the music alone", [] { return stepRecord("STEP_BGM", "NONE"); },
         [] { audio()->clearCallLog(); }, true, 0.f, nothing, [] { EXPECT_TRUE(audio()->getCallLog().empty()); }},
        {"music MAIN plays the town's", [] { return stepRecord("STEP_BGM", "MAIN"); }, nothing, true, 0.f, nothing,
         [] {
             EXPECT_EQ(audio()->getMusicFile(), SoundMgr::kMainMusic);
             EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
         }},
        {"music OTHER plays the named file",
         [] {
             auto r = stepRecord("STEP_BGM", "OTHER");
             // For OTHER the file name travels in custom_vals.
             r.custom_vals = "bgm_story.mp3";
             return r;
         },
         nothing, true, 0.f, nothing, [] { EXPECT_EQ(audio()->getMusicFile(), "bgm_story.mp3"); }},
        {"music STOP stops it", [] { return stepRecord("STEP_BGM", "STOP"); },
         [] { SoundMgr::instance()->playMainBGM(true); }, true, 0.f, nothing,
         [] { EXPECT_FALSE(audio()->isBackgroundMusicPlaying()); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // All rows run on one stage, so the completions, the touch lock, the HUD, the scale and
        // the position are put back before each. The music and the showcase's toy carry over from
        // row to row.
        probe.reset();
        stage->unlockAllTouch();
        stage->showHud(StageTown::HUD_BOTH);
        map->setMapScaleToDefault();
        map->setMapPosToCenter(0.f);
        // Comes after the reset, so that a row's own scale, position or lock is not overwritten.
        row.before();
        ASSERT_NE(run(row.record()), nullptr);
        EXPECT_EQ(started, row.starts);
        // The comparison is exact because both sides are literals from the table and nothing has
        // been computed.
        if (row.seconds == 0.f) {
            EXPECT_EQ(probe.completions(), 1) << "completed inside execute";
        } else {
            row.during();
            // A timed row gets 0.1 s beyond its time, so that a late end is measured and reported
            // as a number instead of as -1. A row that must not complete is watched for 3 s.
            const float took = secondsUntilComplete(row.seconds < 0.f ? 3.f : row.seconds + 0.1f);
            if (row.seconds < 0.f) {
                EXPECT_EQ(took, -1.f);
            } else {
                // One and a half frames, 0.025 s at 1/60 s a frame, allow for the extra frame that
                // summing frame times in floats can cost.
                EXPECT_NEAR(took, row.seconds, 1.5f * testkit::kFrameDt);
            }
        }
        row.after();
        EXPECT_LE(probe.completions(), 1);
        // Taken off before the next row, so that this step can neither run into it nor add to its
        // completions.
        node->removeFromParent();
        node.reset();
    }
}

TEST_F(TutorialStepTest, AZoomFromHalfToFullOverOneSecondEndsExactlyOnTheTargetWithTouchesLockedThroughout) {
    map->setMapScale(0.5f);
    auto zoom = stepRecord("STEP_ZOOM", "");
    zoom.pos_x = 1.f;
    zoom.pos_y = 1.f;
    ASSERT_NE(run(zoom), nullptr);
    ASSERT_TRUE(started);
    // Read after execute(), which has not moved the map yet, so the first frame is already
    // required to raise the scale above 0.5.
    float previous = map->getMapScale();
    int frames = 0;
    // The cap of 70 frames ends the loop when the step does not report an end; the frame counts
    // checked afterwards then fail.
    while (probe.completions() == 0 && frames < 70) {
        step();
        ++frames;
        // The frame that completes the zoom has already opened the touches and set the scale to 1,
        // so the three checks below hold just for the frames before it.
        if (probe.completions() != 0) break;
        SCOPED_TRACE(frames);
        EXPECT_TRUE(stage->isAllTouchLocked());
        EXPECT_GT(map->getMapScale(), previous);
        EXPECT_LT(map->getMapScale(), 1.f);
        previous = map->getMapScale();
    }
    // The float sum of sixty 1/60 s frames may leave a sliver, which the next frame ends.
    EXPECT_GE(frames, 60);
    EXPECT_LE(frames, 61);
    // Exact on purpose of the test: the last frame has to set the target itself, since adding up
    // steps would end a little beside it.
    EXPECT_EQ(map->getMapScale(), 1.f);
    EXPECT_FALSE(stage->isAllTouchLocked());
    // Ten further frames show that the finished step neither reports a second time nor moves the
    // scale again.
    step(10);
    EXPECT_EQ(probe.completions(), 1);
    EXPECT_EQ(map->getMapScale(), 1.f);
}

TEST_F(TutorialStepTest, AStepClosedBeforeItsEndGivesBackTheTouchesAndTheHud) {
    struct Case {
        const char* label;
        sTutorialEventProgress record;
    };
    auto zoom = stepRecord("STEP_ZOOM", "");
    zoom.pos_x = 1.2f;
    zoom.pos_y = 1.f;
    auto eased = stepRecord("STEP_EASEZOOM", "EASE_IN");
    eased.pos_x = 1.2f;
    eased.pos_y = 1.f;
    eased.custom_valf = 2.f;
    auto wait = stepRecord("STEP_WAIT", "");
    wait.custom_valf = 1.f;
    // Each of the three steps needs 1 s, taken from pos_y for the zooms and from custom_valf for
    // the wait.
    const Case cases[] = {{"zoom", zoom}, {"eased zoom", eased}, {"wait", wait}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        stage->showHud(StageTown::HUD_BOTH);
        ASSERT_NE(run(c.record), nullptr);
        ASSERT_TRUE(started);
        // Ten frames are about 0.17 s, well short of the 1 s each step needs, so all three are
        // closed in the middle of their work.
        step(10);
        // Either condition will do, because a zoom holds the touch lock while the wait holds the
        // HUD off the screen.
        EXPECT_TRUE(stage->isAllTouchLocked() || bottomHud() == "button_all_out") << "the step holds something";
        node->removeFromParent();
        node.reset();
        EXPECT_FALSE(stage->isAllTouchLocked());
        EXPECT_EQ(bottomHud(), "button_in");
        // Runs past the moment the step would have ended by itself, so that a timer left behind
        // would show up as a completion.
        stepSeconds(1.5);
        EXPECT_EQ(probe.completions(), 0) << "a closed step never completes";
    }
}

TEST_F(TutorialStepTest, ACompletedStepLeftOnTheOverlayLetsGoOfNothingItNoLongerHolds) {
    auto eased = stepRecord("STEP_EASEZOOM", "EASE_IN");
    eased.pos_x = 1.f;
    eased.pos_y = 0.2f;
    ASSERT_NE(run(eased), nullptr);
    // The zoom's time is 0.2 s, so after half a second it has completed and opened its own touch
    // lock.
    stepSeconds(0.5);
    ASSERT_EQ(probe.completions(), 1);
    // Something else takes the lock while the idle step still stands on the overlay.
    stage->lockAllTouch();
    // Leaving the overlay makes a running step open the touches. A completed one has to remember
    // that it did so already, or it would open the lock taken just above by someone else.
    node->removeFromParent();
    EXPECT_TRUE(stage->isAllTouchLocked());
}

// Without the town's user interface there is no shop to scroll.
class TutorialStepWithoutUiTest : public town_test::StageFixture {};

TEST_F(TutorialStepWithoutUiTest, AShopScrollBeforeTheShopWasEverBuiltGivesUp) {
    // False leaves out the user interface, which is why getShopUI() is null here.
    StageTown* stage = townStage(false);
    ASSERT_EQ(stage->getShopUI(), nullptr);
    tutorial_test::TutorialStepProbe probe;
    // This fixture has no probe of its own, so the test installs and uninstalls one by hand. An
    // ASSERT placed after this line would return before uninstall() is reached.
    probe.install();
    sTutorialEventProgress scroll = stepRecord("STEP_SHOPUI_SCROLL", "");
    scroll.custom_flag = ShopUI::SHOWCASE;
    engine::RefPtr<TutorialStep> node(TutorialStep::createByType(scroll.type));
    stage->createTutorialLayer()->addChild(node.get());
    // The step must check for the missing shop before it scrolls, and refuse without reporting an
    // end.
    EXPECT_FALSE(node->execute(&scroll));
    step(5);
    EXPECT_EQ(probe.completions(), 0);
    node.reset();
    probe.uninstall();
}

}  // namespace
