#include <gtest/gtest.h>

#include "engine/render/SpriteFrameCache.h"
#include "engine/sprites/Scale9Sprite.h"
#include "tests/engine/SpriteFixtures.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Rect;
using engine::Scale9Sprite;
using engine::Size;

class Scale9SpriteTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        spritefixtures::addPngFile("ui/panel.png", 60, 120);  // 30x60 points
    }
};

struct Insets {
    float left, right, top, bottom;
};

void expectInsets(const Scale9Sprite* sprite, const Insets& expected) {
    EXPECT_FLOAT_EQ(sprite->getInsetLeft(), expected.left);
    EXPECT_FLOAT_EQ(sprite->getInsetRight(), expected.right);
    EXPECT_FLOAT_EQ(sprite->getInsetTop(), expected.top);
    EXPECT_FLOAT_EQ(sprite->getInsetBottom(), expected.bottom);
}

TEST_F(Scale9SpriteTest, StartsAtTheImageSizeWithAThirdOnEachSide) {
    Scale9Sprite* sprite = Scale9Sprite::create("ui/panel.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getPreferredSize(), Size(30, 60));
    EXPECT_EQ(sprite->getContentSize(), Size(30, 60));
    EXPECT_EQ(sprite->getOriginalSize(), Size(30, 60));
    EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    expectInsets(sprite, {10, 10, 20, 20});
}

TEST_F(Scale9SpriteTest, PreferredSizeIsTheContentSize) {
    Scale9Sprite* sprite = Scale9Sprite::create("ui/panel.png");
    ASSERT_NE(sprite, nullptr);
    sprite->setPreferredSize(Size(200, 40));
    EXPECT_EQ(sprite->getContentSize(), Size(200, 40));
    sprite->setContentSize(Size(90, 90));
    EXPECT_EQ(sprite->getPreferredSize(), Size(90, 90));
    EXPECT_EQ(sprite->getOriginalSize(), Size(30, 60));
    expectInsets(sprite, {10, 10, 20, 20});
}

TEST_F(Scale9SpriteTest, CapInsetsGiveTheBorderWidths) {
    Scale9Sprite* sprite = Scale9Sprite::create("ui/panel.png", Rect(0, 0, 30, 60), Rect(4, 6, 20, 40));
    ASSERT_NE(sprite, nullptr);
    expectInsets(sprite, {4, 6, 6, 14});
    EXPECT_EQ(sprite->getCapInsets(), Rect(4, 6, 20, 40));

    sprite->setInsetLeft(1);
    sprite->setInsetRight(2);
    sprite->setInsetTop(3);
    sprite->setInsetBottom(5);
    expectInsets(sprite, {1, 2, 3, 5});
    EXPECT_EQ(sprite->getCapInsets(), Rect(1, 3, 27, 52));
}

TEST_F(Scale9SpriteTest, FromAFrameNameOrNothing) {
    spritefixtures::addAtlasFile("ui/atlas.plist", "panel.png", {{"button.png", "{{0,0},{24,12}}", "", false, ""}});
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/atlas.plist");
    Scale9Sprite* sprite = Scale9Sprite::createWithSpriteFrameName("button.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getPreferredSize(), Size(12, 6));
    expectInsets(sprite, {4, 4, 2, 2});

    EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("absent.png"), nullptr);
    EXPECT_EQ(Scale9Sprite::create("ui/absent.png"), nullptr);
    EXPECT_EQ(Scale9Sprite::create()->getSpriteFrame(), nullptr);
}

}  // namespace
