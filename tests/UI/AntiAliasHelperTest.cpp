/*
 * Checks which textures AntiAliasHelper::applyTo() smooths, on small trees of sprites that start
 * out aliased. The root's tag is the memory between two calls: applyTo() sets it to kTreatedTag
 * and passes over a root that already has it.
 */
#include "UI/AntiAliasHelper.h"

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/sprites/Sprite.h"
#include "tests/Util/NodeUtilFixtures.h"
#include "tests/support/GameTest.h"

namespace {

class AntiAliasHelperTest : public testkit::GameTest {
protected:
    // A sprite with an aliased texture of its own.
    static engine::Sprite* aliasedSprite() {
        engine::Sprite* sprite = nodefixtures::sprite(4, 4);
        sprite->getTexture()->setAliasTexParameters();
        return sprite;
    }
};

TEST_F(AntiAliasHelperTest, SmoothsEverySpriteOfTheTreeOnceAndMarksTheRoot) {
    engine::Node* building = engine::Node::create();
    // Any tag of the root's own is overwritten by the mark.
    building->setTag(7);
    engine::Sprite* top = aliasedSprite();
    engine::Node* group = engine::Node::create();
    engine::Sprite* deep = aliasedSprite();
    engine::Sprite* underSprite = aliasedSprite();
    building->addChild(top);
    building->addChild(group);
    group->addChild(deep);
    // A sprite below a sprite, so the walk has to go on through sprites as well as through plain
    // nodes.
    top->addChild(underSprite);

    AntiAliasHelper::applyTo(building);
    for (engine::Sprite* sprite : {top, deep, underSprite}) EXPECT_TRUE(sprite->getTexture()->isAntiAlias());
    EXPECT_EQ(building->getTag(), AntiAliasHelper::kTreatedTag);

    // A treated tree is not visited again: a texture made sharp since stays sharp.
    deep->getTexture()->setAliasTexParameters();
    AntiAliasHelper::applyTo(building);
    EXPECT_FALSE(deep->getTexture()->isAntiAlias());
}

TEST_F(AntiAliasHelperTest, NodeCarryingTheMarkIsNeverTreated) {
    engine::Sprite* marked = aliasedSprite();
    marked->setTag(AntiAliasHelper::kTreatedTag);
    AntiAliasHelper::applyTo(marked);
    EXPECT_FALSE(marked->getTexture()->isAntiAlias());
    // A null node is accepted and ignored.
    AntiAliasHelper::applyTo(nullptr);
}

}  // namespace
