/*
 * Writes small layout files, loads them by name through EffectFileChange and inspects the node
 * tree that comes back. Each test registers its file under its own name before the load. The
 * checks cover the root, its children and the animation manager stored on it.
 */
#include "Util/EffectFileChange.h"

#include "UI/UITextLabel.h"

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
    // The root comes back without a parent, so placing it in a scene is left to the caller.
    EXPECT_EQ(effect->getParent(), nullptr);
    EXPECT_EQ(effect->getChildrenCount(), 1u);
    // The timelines are reached through the root's user object; getSequenceId gives -1 for an
    // unknown name.
    auto* manager = dynamic_cast<engine::AnimationManager*>(effect->getUserObject());
    ASSERT_NE(manager, nullptr);
    EXPECT_NE(manager->getSequenceId("play"), -1);
}

// The game's own classes in an effect file are made as themselves.
TEST_F(EffectFileChangeTest, TheGamesClassesInTheFileAreMade) {
    testkit::addLayoutFile("effect_count.ccbi", R"({"layout": 1,
        "root": {"kind": "Node", "name": "count", "children": [
            {"kind": "Label", "class": "UITextLabel", "name": "amount", "systemFont": "Helvetica", "fontSize": 11}]}})");
    engine::Node* effect = EffectFileChange::setEffectChild("effect_count.ccbi");
    ASSERT_NE(effect, nullptr);
    EXPECT_NE(dynamic_cast<UITextLabel*>(effect->getChildByName("amount")), nullptr);
}

TEST_F(EffectFileChangeTest, MissingFileFailsTheCheck) {
    // A name with no file gives null, and the failed check is readable in the engine log.
    EXPECT_EQ(EffectFileChange::setEffectChild("effect_none.ccbi"), nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: not found effect ccbi file."));
}

}  // namespace
