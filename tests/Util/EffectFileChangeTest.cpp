#include "Util/EffectFileChange.h"

#include "engine/core/Node.h"
#include "engine/layout/AnimationManager.h"
#include "tests/support/GameTest.h"
#include "tests/support/LayoutFiles.h"

namespace {

class EffectFileChangeTest : public testkit::GameTest {};

TEST_F(EffectFileChangeTest, RootOfTheEffectFile) {
    testkit::addLayoutFile("effect_star.ccbi", R"({"layout": 1,
        "root": {"kind": "Node", "name": "star", "children": [{"kind": "Node", "name": "spark"}]},
        "timelines": [{"name": "play", "duration": 1.0, "keys": []}]})");
    engine::Node* effect = EffectFileChange::setEffectChild("effect_star.ccbi");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getName(), "star");
    EXPECT_EQ(effect->getParent(), nullptr);
    EXPECT_EQ(effect->getChildrenCount(), 1u);
    auto* manager = dynamic_cast<engine::AnimationManager*>(effect->getUserObject());
    ASSERT_NE(manager, nullptr);
    EXPECT_NE(manager->getSequenceId("play"), -1);
}

TEST_F(EffectFileChangeTest, MissingFileFailsTheCheck) {
    EXPECT_EQ(EffectFileChange::setEffectChild("effect_none.ccbi"), nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: not found effect ccbi file."));
}

}  // namespace
