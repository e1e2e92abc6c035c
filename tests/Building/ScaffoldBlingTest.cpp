// The glow of a building under its scaffold: the scaffold's sprites draw in one batch, which the glow's
// shader lights while the building is in move mode; the building's own glow once it stands opened.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Building/Building.h"
#include "Building/UnderConstruction.h"
#include "UI/LayoutFile.h"
#include "Util/NodeUtil.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteBatchNode.h"
#include "tests/Building/ScaffoldFixture.h"
#include "tests/support/JsonText.h"
#include "tests/support/NodeReads.h"

namespace building_test {
namespace {

// Puts one 2 x 2 building on the stepped clock, under its scaffold or opened, and reads back what
// its glow did to the batch's shader program and blend, the uniforms recorded by the GL context,
// and the building's bling value. SetUp writes the record and the map object layout and builds the
// stage; loaded() then makes a building from them, and scaffoldOf() finds the scaffold among its
// children. The scaffold's own layout is read while the building loads, so a test that replaces it
// has to do so first.
constexpr int kScaffolded = 51;  // 2 x 2, build time 100 s
using testkit::kFrameDt;

class ScaffoldBlingTest : public ScaffoldFixture {
protected:
    // The layout's name has to match the record's resource code, because loaded() reads
    // "test_scaffolded" + ".ccbi".
    void SetUp() override {
        ScaffoldFixture::SetUp();
        DataMgr::instance()->setTbObject(testkit::json(R"([{"object_id": 51, "object_type": "CANDY_FACTORY",
            "object_resource_code": "test_scaffolded", "build_time": 100}])"));
        testkit::addMapObjectLayout("test_scaffolded", "test_building", 2, 2);
        buildStage();
    }

    Building* loaded(bool open) { return ScaffoldFixture::loaded(kScaffolded, open); }
    static engine::GLProgram* standard(const char* name) {
        return engine::GLProgramCache::getInstance()->getGLProgram(name);
    }
    // The last value the program's uniform got among the recorded calls, NAN when it got none.
    static double lastUniform(engine::GLProgram* program, const char* uniform, const char* call) {
        // Held as a double so that it compares directly with the first recorded argument, which is
        // the uniform's location.
        const double location = program->getUniformLocation(uniform);
        // NAN compares false with everything, so a uniform that was not set fails both an
        // EXPECT_GT and an EXPECT_EQ on the result.
        double value = NAN;
        // The loop runs on after a match, so a later call overwrites an earlier one and the last
        // value wins.
        for (const engine::GLCall& recorded : engine::GLContext::getInstance()->getCallsNamed(call))
            if (recorded.args.size() == 2 && recorded.args[0] == location) value = recorded.args[1];
        return value;
    }
};

TEST_F(ScaffoldBlingTest, TheScaffoldsSpritesDrawInOneBatchOfItsPictureAndStillTakeTheTap) {
    for (int type = UnderConstruction::TYPE_1X1; type <= UnderConstruction::TYPE_4X4; ++type) {
        SCOPED_TRACE(type);
        UnderConstruction* scaffold =
            UnderConstruction::createByCCB(static_cast<UnderConstruction::CONSTRUCTION_TYPE>(type));
        ASSERT_NE(scaffold, nullptr);
        engine::SpriteBatchNode* batch = scaffold->getBatchNode();
        ASSERT_NE(batch, nullptr);
        engine::Node* top = scaffold->getHeldMember("node_top");
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(batch->getParent(), top);
        ASSERT_FALSE(batch->getChildren().empty());
        EXPECT_TRUE(testkit::childrenOf<engine::Sprite>(top).empty()) << "every sprite moved into the batch";
    }
    Building* building = loaded(false);
    ASSERT_NE(building, nullptr);
    UnderConstruction* scaffold = scaffoldOf(building);
    ASSERT_NE(scaffold, nullptr);
    engine::Node* sprite = scaffold->getBatchNode()->getChildren().front();
    // The tap goes to the world position of a sprite inside the batch, so the hit test has to
    // reach the sprites one level deeper than the layout had them.
    EXPECT_TRUE(building->isSelected(NodeUtil::worldPositionOf(sprite)));
    // the timelines still move the batched sprite
    EXPECT_NE(LayoutFile::animationManagerOf(scaffold)->getRunningSequenceName(), nullptr);
}

TEST_F(ScaffoldBlingTest, TheScaffoldsBatchGlowsWhileTheBuildingBlingsAndGetsItsOwnLookBack) {
    Building* building = loaded(false);
    ASSERT_NE(building, nullptr);
    engine::SpriteBatchNode* batch = scaffoldOf(building)->getBatchNode();
    ASSERT_NE(batch, nullptr);
    // Read before the glow starts, since startBling may change it and the end of the test compares
    // against it.
    const engine::BlendFunc ownBlend = batch->getBlendFunc();

    building->startBling();
    engine::GLProgram* glow = batch->getGLProgram();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow, engine::GLProgramCache::getInstance()->getGLProgram("glow"));
    // Only uniforms set during the coming steps may count, not those from starting the glow.
    engine::GLContext::getInstance()->clearCalls();
    // Two steps a frame, each adding a quarter of the frame time, make 6 * 2 / 4 = 3 frame times
    // after six frames.
    step(6);
    // the scaffold's step and the map object's step for the building's own sprites
    EXPECT_NEAR(building->getBlingValue(), 6 * 2 * kFrameDt / 4.f, 1e-4);
    EXPECT_GT(lastUniform(glow, "u_time", "glUniform1f"), 0.0);
    EXPECT_EQ(lastUniform(glow, "u_red", "glUniform1i"), building->isInvalidPos() ? 1.0 : 0.0);
    // it turns down above 0.3 and never runs away
    float peak = 0.f;
    // The value is read after each whole frame, so the peak can lie a little over the turning
    // point at 0.3; the bound of 0.32 leaves room for that overshoot.
    for (int i = 0; i < 240; ++i) {
        step();
        peak = std::max(peak, building->getBlingValue());
    }
    EXPECT_LT(peak, 0.32f);
    // The value is still well above zero here, so the 0 expected after stopBling comes from a
    // reset and not from the glow having faded by itself.
    EXPECT_GT(building->getBlingValue(), 0.05f);

    building->stopBling();
    EXPECT_EQ(batch->getGLProgram(), standard(engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR));
    EXPECT_EQ(batch->getBlendFunc().src, ownBlend.src);
    EXPECT_EQ(batch->getBlendFunc().dst, ownBlend.dst);
    EXPECT_EQ(building->getBlingValue(), 0.f);
    step(10);
    EXPECT_EQ(building->getBlingValue(), 0.f) << "the step stopped with it";
}

TEST_F(ScaffoldBlingTest, AnOpenedBuildingGlowsAsAMapObjectAndAScaffoldWithoutABatchOnlySteps) {
    Building* opened = loaded(true);
    ASSERT_NE(opened, nullptr);
    ASSERT_EQ(scaffoldOf(opened), nullptr);
    opened->startBling();
    // With no scaffold there is one step a frame: 4 / 4 gives one frame time, where a building
    // under its scaffold would have two.
    step(4);
    EXPECT_NEAR(opened->getBlingValue(), 4 * kFrameDt / 4.f, 1e-4) << "the map object's single step";
    opened->stopBling();

    // a scaffold layout that names no batch picture
    testkit::addLayoutFile("obj_construct_2x2.ccbi", R"({"layout": 1, "root": {"kind": "Layer",
        "class": "UnderConstruction", "children": [{"kind": "Sprite", "texture": "dummy.png"}]},
        "timelines": [{"name": "build_idle", "duration": 1.0}]})");
    // The 2 x 2 footprint picks the layout file replaced just above, so this building gets the
    // scaffold without a batch.
    Building* bare = loaded(false);
    ASSERT_NE(bare, nullptr);
    ASSERT_NE(scaffoldOf(bare), nullptr);
    EXPECT_EQ(scaffoldOf(bare)->getBatchNode(), nullptr);
    // There is no batch to hand the glow's program to, yet the value has to rise and go back to 0
    // as it does with one.
    bare->startBling();
    step(2);
    EXPECT_GT(bare->getBlingValue(), 0.f);
    bare->stopBling();
    EXPECT_EQ(bare->getBlingValue(), 0.f);
}

}  // namespace
}  // namespace building_test
