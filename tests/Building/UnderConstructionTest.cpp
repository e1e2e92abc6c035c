// The construction scaffolds: the layout a footprint picks, the batch of the top node's sprites, the
// mirrored timelines of a flipped building, and a showcase's upgrade scaffold keeping its timelines in order.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Building/Building.h"
#include "Building/ShowcaseConstruction.h"
#include "Building/UnderConstruction.h"
#include "UI/LayoutFile.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteBatchNode.h"
#include "tests/Building/ScaffoldFixture.h"
#include "tests/support/JsonText.h"
#include "tests/support/NodeReads.h"

namespace building_test {
namespace {

// Checks how a scaffold is picked by footprint, read from its layout, mirrored and culled, mostly
// by writing small layouts under the scaffold's file names and looking at the node tree, the
// running timeline and the engine log that result. underConstruction() adds a record and a map
// object layout for a size and returns the unopened building, from which scaffoldOf() gets the
// scaffold. A layout has to be in place before the building or createByCCB reads it, and the log
// is cleared before the calls whose failed check is looked for. The showcase's tests build on the
// same helpers and drive its timelines through runAnimation and the steps.
class UnderConstructionTest : public ScaffoldFixture {
protected:
    // The stage has to exist before a test calls loaded(), which puts the building on the stage's
    // town map layer.
    void SetUp() override {
        ScaffoldFixture::SetUp();
        buildStage();
    }

    // A failed check is found as text in the engine log, where lines from earlier calls count as
    // well; tests therefore clear the log before the call they ask about.
    bool failedCheck(const std::string& text) const { return engineLogContains("Assert failed: " + text); }
    // Gives an empty string both for a node without a manager and for a manager with nothing
    // running, as a std::string must not be made from a null pointer.
    static std::string running(engine::Node* node) {
        engine::AnimationManager* manager = LayoutFile::animationManagerOf(node);
        const char* name = manager ? manager->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
    // Still under construction, with the footprint in tiles.
    Building* underConstruction(int width, int height) {
        const std::string code = "test_scaffold_" + std::to_string(width) + "x" + std::to_string(height);
        // Ids stay distinct while the height is below 10: 1 x 2 gives 60 + 10 + 2 = 72 and 2 x 1
        // gives 60 + 20 + 1 = 81.
        const int id = 60 + width * 10 + height;
        Json::Value row;
        row["object_id"] = id;
        row["object_type"] = "CANDY_FACTORY";
        row["object_resource_code"] = code;
        row["build_time"] = 100;
        // The table is handed over as an array of rows, even for a single record.
        Json::Value rows(Json::arrayValue);
        rows.append(row);
        DataMgr::instance()->setTbObject(rows);
        testkit::addMapObjectLayout(code, "test_building", width, height);
        // Loading comes last, since it looks the record up by id and reads the layout named after
        // the record's resource code.
        return loaded(id, false);
    }
    // A scaffold layout under the file's name, telling the files apart by its root's name.
    static void markedScaffold(const std::string& file) {
        testkit::addLayoutFile(file, R"({"layout": 1, "root": {"kind": "Layer", "class": "UnderConstruction",
            "name": ")" + file + R"(", "children": [{"kind": "Node", "member": "node_top"}]},
            "timelines": [{"name": "build_idle", "duration": 1.0}, {"name": "build_new", "duration": 0.5}]})");
    }
};

TEST_F(UnderConstructionTest, TheFootprintPicksTheScaffoldAnUnknownOneTheThreeByThreeWithAFailedCheck) {
    // All five files are marked before the first case, so whichever one a footprint picks can be
    // told by the scaffold's name, also when it is the wrong one.
    for (const char* file : {"obj_construct_1x1.ccbi", "obj_construct_2x1.ccbi", "obj_construct_2x2.ccbi",
                             "obj_construct_3x3.ccbi", "obj_construct_4x4.ccbi"})
        markedScaffold(file);
    struct Case {
        int width;
        int height;
        bool editMode;
        const char* file;
        bool failedCheck;
    };
    // 2 x 1 and 1 x 2 share one file. Sizes without a scaffold of their own, 5 x 5 and 3 x 2, fall
    // back to the 3 x 3 file and log a failed check; in edit mode the fallback is the same but
    // nothing is logged.
    const Case cases[] = {
        {1, 1, false, "obj_construct_1x1.ccbi", false}, {2, 1, false, "obj_construct_2x1.ccbi", false},
        {1, 2, false, "obj_construct_2x1.ccbi", false}, {2, 2, false, "obj_construct_2x2.ccbi", false},
        {3, 3, false, "obj_construct_3x3.ccbi", false}, {4, 4, false, "obj_construct_4x4.ccbi", false},
        {5, 5, false, "obj_construct_3x3.ccbi", true}, {3, 2, false, "obj_construct_3x3.ccbi", true},
        {5, 5, true, "obj_construct_3x3.ccbi", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + (c.editMode ? " editing" : ""));
        // Without this, the failed check of an earlier case would still be found in the log of the
        // next one.
        engine::engineLog().clear();
        EnvMgr::instance()->setEditMode(c.editMode);
        Building* building = underConstruction(c.width, c.height);
        // Edit mode matters only while the building is made. It is switched off before the
        // assertions, because a failing ASSERT leaves the test at once and would leave the mode
        // on.
        EnvMgr::instance()->setEditMode(false);
        ASSERT_NE(building, nullptr);
        UnderConstruction* scaffold = scaffoldOf(building);
        ASSERT_NE(scaffold, nullptr);
        // The name comes from the root in the marked layout, so it shows which file was really
        // read.
        EXPECT_EQ(scaffold->getName(), c.file);
        // An order of -1 sorts the scaffold before siblings of order 0.
        EXPECT_EQ(scaffold->getLocalZOrder(), -1);
        EXPECT_EQ(failedCheck("Unknown or unavailable construction type!"), c.failedCheck);
        // The buildings of all cases are placed with the same coordinates, so each one leaves
        // before the next is loaded.
        building->removeFromParent();
    }
}

TEST_F(UnderConstructionTest, EachScaffoldIsCentredAndHoldsItsLayoutsTimelinesWithTheirMirroredTwins) {
    // Each plain name is looked up a second time with "_r" added, the name setFlipAni expects of a
    // mirrored twin: build_idle goes with build_idle_r.
    const char* timelines[] = {"build_new",     "build_idle",      "build_click",
                               "complete_change", "complete_idle", "complete_click"};
    for (int type = UnderConstruction::TYPE_1X1; type <= UnderConstruction::TYPE_4X4; ++type) {
        SCOPED_TRACE(type);
        // The type is passed directly, without a building, so this reads each scaffold's layout
        // apart from the choice by footprint.
        UnderConstruction* scaffold =
            UnderConstruction::createByCCB(static_cast<UnderConstruction::CONSTRUCTION_TYPE>(type));
        ASSERT_NE(scaffold, nullptr);
        EXPECT_EQ(scaffold->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
        engine::AnimationManager* manager = scaffold->getAnimationManager();
        ASSERT_NE(manager, nullptr);
        // running() asks LayoutFile for the manager while the scaffold uses its own; both have to
        // be the same object for the timeline tests to mean anything.
        EXPECT_EQ(manager, LayoutFile::animationManagerOf(scaffold));
        for (const char* name : timelines) {
            EXPECT_GE(manager->getSequenceId(name), 0) << name;
            EXPECT_GE(manager->getSequenceId(std::string(name) + "_r"), 0) << name;
        }
    }
}

TEST_F(UnderConstructionTest, AScaffoldThatCannotBeReadIsNullWithItsFailedCheck) {
    struct Case {
        const char* what;
        int type;
        const char* layout;  // null: the file is not there
    };
    // The last case is a layout that reads well but whose root names no class, so the node it
    // yields is not an UnderConstruction and has to be refused as well.
    const Case cases[] = {
        {"a type outside the table", 5, nullptr},
        {"a missing file", UnderConstruction::TYPE_2X2, nullptr},
        {"a root of another class", UnderConstruction::TYPE_2X2, R"({"layout": 1, "root": {"kind": "Layer"}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A null layout is stood in for by text that does not parse, so that reading the file
        // fails.
        testkit::addLayoutFile("obj_construct_2x2.ccbi", c.layout ? c.layout : "not a layout");
        engine::engineLog().clear();
        EXPECT_EQ(UnderConstruction::createByCCB(static_cast<UnderConstruction::CONSTRUCTION_TYPE>(c.type)), nullptr);
        EXPECT_TRUE(failedCheck("UnderConstruction creation failure."));
    }
}

TEST_F(UnderConstructionTest, OnlyANamedBatchPictureAndABoundTopNodeMoveTheTopNodesSpritesIntoTheBatch) {
    // `batch` says whether the scaffold ends up with a batch node, `batched` whether the sprites
    // were moved into it; the two differ when the layout binds no top node.
    struct Case {
        const char* what;
        const char* custom;
        const char* topMember;
        bool batch;
        bool batched;
    };
    // The custom property through which a layout names its batch picture; the cases change its
    // name or its value one at a time.
    const char* batch = R"({"name": "batch_sprite", "type": "string", "value": "obj_construct.png"})";
    const Case cases[] = {
        {"batch and top node", batch, "node_top", true, true},
        {"no batch picture", R"({"name": "other", "type": "string", "value": "obj_construct.png"})", "node_top", false,
         false},
        {"a missing picture", R"({"name": "batch_sprite", "type": "string", "value": "no.png"})", "node_top", false,
         false},
        {"no top node", batch, "other_top", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The top node holds two sprites and one plain node, so a case can tell moving the sprites
        // from moving every child.
        testkit::addLayoutFile("obj_construct_1x1.ccbi", std::string(R"({"layout": 1, "root": {"kind": "Layer",
            "class": "UnderConstruction", "custom": [)") + c.custom + R"(], "children": [
            {"kind": "Node", "id": "top", "member": ")" + c.topMember + R"(", "children": [
              {"kind": "Sprite", "texture": "obj_construct.png"}, {"kind": "Sprite", "texture": "obj_construct.png"},
              {"kind": "Node"}]}]}})");
        UnderConstruction* scaffold = UnderConstruction::createByCCB(UnderConstruction::TYPE_1X1);
        ASSERT_NE(scaffold, nullptr);
        // Reached as the root's first child and not as a held member, because one case binds the
        // node under another name.
        engine::Node* top = scaffold->getChildren().front();
        EXPECT_EQ(scaffold->getBatchNode() != nullptr, c.batch);
        // The top node keeps its two sprites unless both conditions are met; it must not lose them
        // to a batch that is not in the tree.
        EXPECT_EQ(testkit::childrenOf<engine::Sprite>(top).size(), c.batched ? 0u : 2u);
        if (c.batched) {
            EXPECT_EQ(scaffold->getBatchNode()->getParent(), top);
            EXPECT_EQ(scaffold->getBatchNode()->getChildren().size(), 2u);
            EXPECT_EQ(top->getChildren().size(), 2u) << "the plain node stays, beside the batch";
        } else if (c.batch) {
            // The picture alone is enough to make the batch, but without a bound top node it is
            // attached to nothing.
            EXPECT_EQ(scaffold->getBatchNode()->getParent(), nullptr);
        }
    }
}

TEST_F(UnderConstructionTest, TheBatchPropertyWithoutANameIsAFailedCheckAndChangesNothing) {
    engine::engineLog().clear();
    // Created without a layout, so the loader's calls are made by hand below, in the order a
    // layout reader would need: properties first, then onNodeLoaded.
    engine::RefPtr<UnderConstruction> scaffold(UnderConstruction::create());
    engine::RefPtr<UnderConstructionLoader> loader(UnderConstructionLoader::loader());
    // The null name has to be turned away before it is compared with "batch_sprite", and it must
    // leave the scaffold fit to take the named property that follows.
    loader->onHandlePropTypeString(scaffold.get(), nullptr, nullptr, "obj_construct.png", nullptr);
    loader->onHandlePropTypeString(scaffold.get(), nullptr, "batch_sprite", "obj_construct.png", nullptr);
    EXPECT_TRUE(failedCheck("pPropertyName is NULL."));
    // The batch is asked for only after this call, which ends the loading of the node.
    scaffold->onNodeLoaded(scaffold.get(), nullptr);
    EXPECT_NE(scaffold->getBatchNode(), nullptr) << "the named property still took";
}

TEST_F(UnderConstructionTest, FlippingSwitchesTheRunningTimelineToItsTwinWhenTheLayoutHasIt) {
    struct Case {
        const char* what;
        const char* timelines;
        const char* runningFirst;
        bool flipped;
        const char* after;
    };
    const char* both = R"({"name": "build_idle", "duration": 1.0}, {"name": "build_idle_r", "duration": 1.0})";
    const char* mirroredOnly = R"({"name": "build_idle_r", "duration": 1.0})";
    const char* plainOnly = R"({"name": "build_idle", "duration": 1.0})";
    // Flipping adds "_r" to the running name and flipping back takes it off, but only if the
    // layout has the timeline so named; otherwise the running one goes on. A name already on the
    // wanted side stays, so build_idle_r flipped again does not become build_idle_r_r.
    const Case cases[] = {
        {"plain to mirrored", both, "build_idle", true, "build_idle_r"},
        {"mirrored again", both, "build_idle_r", true, "build_idle_r"},
        {"mirrored back", both, "build_idle_r", false, "build_idle"},
        {"plain stays plain", both, "build_idle", false, "build_idle"},
        {"no plain one to go back to", mirroredOnly, "build_idle_r", false, "build_idle_r"},
        {"no twin to go to", plainOnly, "build_idle", true, "build_idle"},
        {"none running", both, nullptr, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testkit::addLayoutFile("obj_construct_1x1.ccbi", std::string(R"({"layout": 1, "root": {"kind": "Layer",
            "class": "UnderConstruction"}, "timelines": [)") + c.timelines + "]}");
        // The reference keeps the scaffold alive after removeFromParent at the end of the case.
        engine::RefPtr<UnderConstruction> scaffold(UnderConstruction::createByCCB(UnderConstruction::TYPE_1X1));
        ASSERT_NE(scaffold, nullptr);
        _stage->addChild(scaffold.get());
        // These layouts start no timeline by themselves, so the case with a null name reaches
        // setFlipAni with nothing running.
        if (c.runningFirst) scaffold->getAnimationManager()->runAnimationsForSequenceNamed(c.runningFirst);
        // One frame passes first, so the switch happens in the middle of a running timeline.
        step();
        scaffold->setFlipAni(c.flipped);
        EXPECT_EQ(running(scaffold.get()), c.after);
        scaffold->removeFromParent();
    }
    // Without a manager nothing happens.
    engine::RefPtr<UnderConstruction> bare(UnderConstruction::create());
    bare->setFlipAni(true);
    // create() alone reads no layout and so sets no manager; setFlipAni has to accept that.
    EXPECT_EQ(bare->getAnimationManager(), nullptr);
}

TEST_F(UnderConstructionTest, AFlippedBuildingUnderConstructionRunsTheMirroredTimelineAndBack) {
    Building* building = underConstruction(2, 2);
    ASSERT_NE(building, nullptr);
    UnderConstruction* scaffold = scaffoldOf(building);
    ASSERT_NE(scaffold, nullptr);
    building->setFlip(true);
    // A flip has two parts that must change together: the scaffold's scale turns to -1 and its
    // timeline changes to the mirrored twin.
    EXPECT_EQ(scaffold->getScaleX(), -1.f);
    const std::string mirrored = running(scaffold);
    // Guards the substr below: with fewer than two characters the unsigned subtraction would wrap
    // round and substr would throw.
    ASSERT_GE(mirrored.size(), 2u);
    EXPECT_EQ(mirrored.substr(mirrored.size() - 2), "_r");
    building->setFlip(false);
    EXPECT_EQ(scaffold->getScaleX(), 1.f);
    // Cutting the last two characters gives the plain name, for example build_idle from
    // build_idle_r, so the test does not depend on which timeline the building chose.
    EXPECT_EQ(running(scaffold), mirrored.substr(0, mirrored.size() - 2));
}

// The scaffold's sprites on the screen: the batch node's children, where the layout moved them.
std::vector<engine::Rect> scaffoldSpritesOnScreen(UnderConstruction* scaffold) {
    std::vector<engine::Rect> boxes;
    engine::SpriteBatchNode* batch = scaffold->getBatchNode();
    // An empty result means there was nothing to measure; the callers assert against it, as their
    // loops would otherwise pass without a comparison.
    if (!batch) return boxes;
    for (engine::Node* sprite : batch->getChildren()) {
        const engine::Size& size = sprite->getContentSize();
        // Two opposite corners are converted rather than the origin alone, since a mirrored parent
        // swaps left and right. With corners at x 30 and 10 the box starts at the smaller, 10, and
        // is 20 wide.
        const engine::Vec2 a = sprite->convertToWorldSpace({0.f, 0.f});
        const engine::Vec2 b = sprite->convertToWorldSpace({size.width, size.height});
        boxes.emplace_back(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    }
    return boxes;
}

TEST_F(UnderConstructionTest, AFlippedScaffoldMirrorsItsPolesAboutTheBuildingsPlace) {
    const std::pair<int, int> footprints[] = {{1, 1}, {2, 1}, {2, 2}, {3, 3}, {4, 4}};
    for (const auto& [width, height] : footprints) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        Building* building = underConstruction(width, height);
        ASSERT_NE(building, nullptr);
        UnderConstruction* scaffold = scaffoldOf(building);
        ASSERT_NE(scaffold, nullptr);
        // The scaffold's position is in the building's space, so the building converts it. This x
        // is the line the sprites have to be mirrored about.
        const float axis = building->convertToWorldSpace(scaffold->getPosition()).x;
        // Measured before the flip; the batch's child order pairs each box with its flipped one by
        // index.
        const std::vector<engine::Rect> plain = scaffoldSpritesOnScreen(scaffold);
        ASSERT_FALSE(plain.empty());
        building->setFlip(true);
        const std::vector<engine::Rect> flipped = scaffoldSpritesOnScreen(scaffold);
        // Equal counts are required before the loop, which indexes both lists with the same i.
        ASSERT_EQ(flipped.size(), plain.size());
        for (std::size_t i = 0; i < plain.size(); ++i) {
            // Mirroring turns the right edge into the left one. With the axis at 100, a sprite
            // from 110 to 130 has to land on 70 to 90: 70 - 100 equals 100 - 130.
            EXPECT_NEAR(flipped[i].getMinX() - axis, axis - plain[i].getMaxX(), 1e-3f) << "sprite " << i;
            // The flip is horizontal only, so the lower edge stays where it was.
            EXPECT_NEAR(flipped[i].getMinY(), plain[i].getMinY(), 1e-3f) << "sprite " << i;
        }
        building->removeFromParent();
    }
}

// The cull counts what the scaffold draws: a scaffold a little way off the screen is not visited, one that
// reaches onto it is.
TEST_F(UnderConstructionTest, AScaffoldIsDrawnWhileItsPolesReachOntoTheScreenAndNotFromFarOff) {
    Building* building = underConstruction(1, 1);
    ASSERT_NE(building, nullptr);
    UnderConstruction* scaffold = scaffoldOf(building);
    ASSERT_NE(scaffold, nullptr);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    // The building's position is in its parent's space, so the conversions below go through this
    // node.
    engine::Node* map = building->getParent();
    // Steps one frame and then climbs from each drawn node towards the root. The scaffold counts
    // as drawn when it is met on the way, because what is drawn may be its batch or another node
    // below it.
    const auto drawn = [&] {
        step();
        for (engine::Node* node : engine::Director::getInstance()->getRenderer()->getDrawnNodes()) {
            for (engine::Node* up = node; up; up = up->getParent()) {
                if (up == scaffold) return true;
            }
        }
        return false;
    };
    struct Case {
        const char* where;
        float beyond;  // screen points between the right edge and the scaffold's leftmost pole; below 0 it reaches in
        bool drawn;
    };
    const Case cases[] = {
        {"reaching in over the right edge", -2.f, true},
        {"a little beyond the right edge", 150.f, false},
        {"half a screen beyond it", visible.width / 2.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // Measured anew for each case, since the case before has already moved the building and
        // the shift is relative to where it stands now.
        std::vector<engine::Rect> poles = scaffoldSpritesOnScreen(scaffold);
        ASSERT_FALSE(poles.empty());
        float left = poles.front().getMinX();
        for (const engine::Rect& pole : poles) left = std::min(left, pole.getMinX());
        // Puts the leftmost pole `beyond` points past the right edge. With origin 0, width 960 and
        // left 400, a beyond of -2 gives a shift of 558 and the pole at 958, two points inside;
        // the next case then shifts by 960 + 150 - 958 = 152 to reach 1110.
        const float shift = origin.x + visible.width + c.beyond - left;
        // The shift is in screen points while the position is in map units, so the position goes
        // to world space, is moved there and is converted back; adding the shift directly would be
        // wrong on a scaled map.
        building->setPosition(map->convertToNodeSpace(map->convertToWorldSpace(building->getPosition()) + engine::Vec2(shift, 0.f)));
        EXPECT_EQ(drawn(), c.drawn);
    }
}

// Gives each test a showcase scaffold from its own layout, already on the stage so that the steps
// move its timelines, and reuses running() and failedCheck() from the base.
class ShowcaseConstructionTest : public UnderConstructionTest {
protected:
    void SetUp() override {
        UnderConstructionTest::SetUp();
        scaffold = ShowcaseConstruction::createByCCB();
        // A failure here leaves SetUp before the scaffold is used, with the pointer still null.
        ASSERT_NE(scaffold, nullptr);
        _stage->addChild(scaffold.get());
    }
    void TearDown() override {
        // TearDown also runs after a SetUp that failed, hence the null test. The scaffold is taken
        // off and released before the base fixture tears down what it stood on.
        if (scaffold) scaffold->removeFromParent();
        scaffold = nullptr;
        UnderConstructionTest::TearDown();
    }
    // Until the running timeline has ended (chained loops never do: a few seconds at most).
    void untilEnded(const std::string& name) {
        // Stops as soon as another timeline or none is running. The cap of 600 steps keeps a
        // timeline that loops from hanging the test; the expectation after the call then fails
        // instead.
        for (int i = 0; i < 600 && running(scaffold.get()) == name; ++i) step();
    }
    // The test's own reference, so the scaffold outlives its removal from the stage until TearDown
    // lets it go.
    engine::RefPtr<ShowcaseConstruction> scaffold;
};

TEST_F(ShowcaseConstructionTest, TheLayoutIsCentredHiddenAndHasTheFourTimelines) {
    EXPECT_EQ(scaffold->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    // The root draws nothing: with the window's size its layer starts with, the town's cull took the
    // showcase for a screenful of drawing.
    EXPECT_EQ(scaffold->getContentSize(), engine::Size::ZERO);
    EXPECT_FALSE(scaffold->isVisible());
    EXPECT_EQ(scaffold->getState(), ShowcaseConstruction::NONE);
    EXPECT_NE(scaffold->getHeldMember("node_top"), nullptr);
    for (const char* name : {"upgrade_start", "upgrade_work", "upgrade_done", "upgrade_complete"})
        EXPECT_GE(scaffold->getAnimationManager()->getSequenceId(name), 0) << name;
}

TEST_F(ShowcaseConstructionTest, TheStartIsNotCutShortAndItsEndGoesToWork) {
    scaffold->runAnimation(ShowcaseConstruction::UPGRADE_START);
    EXPECT_TRUE(scaffold->isVisible());
    EXPECT_EQ(running(scaffold.get()), "upgrade_start");
    // One frame passes so that the request for work arrives while the start is under way.
    step();
    scaffold->runAnimation(ShowcaseConstruction::UPGRADE_WORK);
    EXPECT_EQ(running(scaffold.get()), "upgrade_start") << "a redraw leaves the start playing";
    EXPECT_EQ(scaffold->getState(), ShowcaseConstruction::UPGRADE_START);
    untilEnded("upgrade_start");
    EXPECT_EQ(running(scaffold.get()), "upgrade_work");
    // The state after the start is its own value, apart from the UPGRADE_WORK that a caller asks
    // for, although both run the timeline upgrade_work.
    EXPECT_EQ(scaffold->getState(), ShowcaseConstruction::UPGRADE_WORK_AFTER_START);
    // the work loops on without running the start's end again
    stepSeconds(3);
    EXPECT_EQ(running(scaffold.get()), "upgrade_work");
    EXPECT_EQ(scaffold->getState(), ShowcaseConstruction::UPGRADE_WORK_AFTER_START);
}

TEST_F(ShowcaseConstructionTest, ADoneUpgradeDoesNotGoBackToWorkAndTheCollectionHidesItUntilTheNextStart) {
    // Work can be asked for without a start before it, as for an upgrade that is already running.
    scaffold->runAnimation(ShowcaseConstruction::UPGRADE_WORK);
    EXPECT_EQ(running(scaffold.get()), "upgrade_work");
    scaffold->runAnimation(ShowcaseConstruction::UPGRADE_DONE);
    EXPECT_EQ(running(scaffold.get()), "upgrade_done");
    // Both work states are tried, since either one could otherwise pull a finished upgrade back to
    // its work timeline.
    for (ShowcaseConstruction::UpgradeType work :
         {ShowcaseConstruction::UPGRADE_WORK, ShowcaseConstruction::UPGRADE_WORK_AFTER_START}) {
        scaffold->runAnimation(work);
        EXPECT_EQ(running(scaffold.get()), "upgrade_done");
        EXPECT_EQ(scaffold->getState(), ShowcaseConstruction::UPGRADE_DONE);
    }
    // Hiding is not immediate: it runs upgrade_complete first, and only the end of that timeline
    // makes the scaffold invisible and sets the state back to NONE.
    scaffold->hideConstruction();
    EXPECT_EQ(running(scaffold.get()), "upgrade_complete");
    EXPECT_TRUE(scaffold->isVisible());
    untilEnded("upgrade_complete");
    EXPECT_FALSE(scaffold->isVisible());
    EXPECT_EQ(scaffold->getState(), ShowcaseConstruction::NONE);
    // The state is NONE again, so a new start is taken and makes the scaffold visible once more.
    scaffold->runAnimation(ShowcaseConstruction::UPGRADE_START);
    EXPECT_TRUE(scaffold->isVisible());
    EXPECT_EQ(running(scaffold.get()), "upgrade_start");
}

TEST_F(ShowcaseConstructionTest, NoneAnUndefinedTypeOrNoManagerRunNothing) {
    engine::engineLog().clear();
    scaffold->runAnimation(ShowcaseConstruction::NONE);
    // 7 stands for a value that matches no upgrade type; it has to be logged and must leave
    // timeline, visibility and state as they were.
    scaffold->runAnimation(static_cast<ShowcaseConstruction::UpgradeType>(7));
    EXPECT_TRUE(failedCheck("undefined type."));
    EXPECT_EQ(running(scaffold.get()), "");
    EXPECT_FALSE(scaffold->isVisible());
    EXPECT_EQ(scaffold->getState(), ShowcaseConstruction::NONE);

    engine::RefPtr<ShowcaseConstruction> bare(ShowcaseConstruction::create());
    // Hidden by hand because no layout did it, so that a runAnimation which showed the scaffold
    // before looking for its manager would be noticed.
    bare->setVisible(false);
    bare->runAnimation(ShowcaseConstruction::UPGRADE_START);
    // With no timeline whose end could hide it, this call too has to return without touching
    // visibility or state.
    bare->hideConstruction();
    EXPECT_FALSE(bare->isVisible());
    EXPECT_EQ(bare->getState(), ShowcaseConstruction::NONE);

    // The root reads as a plain layer, not as a ShowcaseConstruction, so creation has to give
    // null. The layout is replaced only now, after SetUp has made the fixture's scaffold from the
    // one before.
    testkit::addLayoutFile(ShowcaseConstruction::kLayoutFile, R"({"layout": 1, "root": {"kind": "Layer"}})");
    engine::engineLog().clear();
    EXPECT_EQ(ShowcaseConstruction::createByCCB(), nullptr);
    EXPECT_TRUE(failedCheck("ShowcaseConstruction creation failure."));
}

}  // namespace
}  // namespace building_test
