/*
 * Creates sprites from files, textures and atlas frames and checks their size, texture region,
 * draw record and vertices. Two things run through the tests: the content scale factor, which
 * turns the pixels of an image into points, and the texture cache, through which file names
 * resolve to shared textures. Failed loads have to give null, or leave an existing sprite as it
 * was. The two images from the set-up are small enough to work out the expected numbers by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteBatchNode.h"
#include "tests/engine/SpriteFixtures.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Director;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::Vec2;

class SpriteTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // At content scale 2 these images measure 20 x 10 and 3 x 3 points.
        spritefixtures::addPngFile("img/wide.png", 40, 20);
        spritefixtures::addPngFile("img/small.png", 6, 6);
    }
    engine::Texture2D* texture(const char* file) {
        // Goes through the same cache as sprites made from a file name, so the pointers can be
        // compared.
        return Director::getInstance()->getTextureCache()->addImage(file);
    }
};

TEST_F(SpriteTest, SizeIsTheTextureRectInPointsAtContentScaleOneAndTwo) {
    struct Case {
        float contentScale;
        Size fromFile;
        Rect subRect;  // points
        Rect subRectInPixels;
    };
    // A size taken from a file shrinks as the factor grows: 40 x 20 pixels are 20 x 10 points at
    // factor 2. A rectangle given in points keeps its point size, and its pixels grow instead:
    // 4,2,10,6 becomes 8,4,20,12.
    const Case cases[] = {
        {1.f, Size(40, 20), Rect(4, 2, 10, 6), Rect(4, 2, 10, 6)},
        {2.f, Size(20, 10), Rect(4, 2, 10, 6), Rect(8, 4, 20, 12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contentScale);
        // Set before this round's sprites are made, so that their sizes are worked out with it.
        Director::getInstance()->setContentScaleFactor(c.contentScale);
        Sprite* whole = Sprite::create("img/wide.png");
        ASSERT_NE(whole, nullptr);
        EXPECT_EQ(whole->getContentSize(), c.fromFile);
        EXPECT_EQ(whole->getTextureRect(), Rect(Vec2::ZERO, c.fromFile));
        EXPECT_EQ(Sprite::createWithTexture(texture("img/wide.png"))->getContentSize(), c.fromFile);

        Sprite* part = Sprite::create("img/wide.png", c.subRect);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->getContentSize(), c.subRect.size);
        EXPECT_EQ(part->getTextureRectInPixels(), c.subRectInPixels);
    }
}

TEST_F(SpriteTest, DefaultsOfADrawnSprite) {
    Sprite* sprite = Sprite::create("img/small.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->getBlendFunc(), engine::BlendFunc::ALPHA_NON_PREMULTIPLIED);
    EXPECT_FALSE(sprite->isTextureRectRotated());
    EXPECT_EQ(sprite->getOffsetPosition(), Vec2::ZERO);
    // Without an image a sprite still exists, with no size and no texture; null is kept for loads
    // that fail.
    EXPECT_EQ(Sprite::create()->getContentSize(), Size::ZERO);
    EXPECT_EQ(Sprite::create()->getTexture(), nullptr);
}

TEST_F(SpriteTest, RotatedRectKeepsItsDisplayedSize) {
    Sprite* sprite = Sprite::createWithTexture(texture("img/wide.png"), Rect(2, 1, 4, 8), true);
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->isTextureRectRotated());
    EXPECT_EQ(sprite->getContentSize(), Size(4, 8));
    // The rectangle is given as displayed, 4 x 8, and turning it does not swap the sides: the
    // pixels are simply doubled to 8 x 16.
    EXPECT_EQ(sprite->getTextureRectInPixels(), Rect(4, 2, 8, 16));

    // Without a rotation argument the call also clears the rotation left from before.
    sprite->setTextureRect(Rect(0, 0, 3, 3));
    EXPECT_FALSE(sprite->isTextureRectRotated());
    EXPECT_EQ(sprite->getContentSize(), Size(3, 3));
}

TEST_F(SpriteTest, TrimmedFrameShowsItsOriginalSizeWithTheRegionOffset) {
    spritefixtures::addAtlasFile("img/atlas.plist", "wide.png",
                                 {{"trimmed.png", "{{0,0},{8,4}}", "{2,-2}", false, "{16,12}"}});
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("img/atlas.plist");
    Sprite* sprite = Sprite::createWithSpriteFrameName("trimmed.png");
    ASSERT_NE(sprite, nullptr);
    // points at content scale 2: rect 4x2, original 8x6, offset (1,-1)
    EXPECT_EQ(sprite->getContentSize(), Size(8, 6));
    EXPECT_EQ(sprite->getTextureRect().size, Size(4, 2));
    // The offset is measured between centres, the position from the lower left corner: (8 - 4) / 2
    // + 1 = 3 and (6 - 2) / 2 - 1 = 1.
    EXPECT_EQ(sprite->getOffsetPosition(), Vec2(3, 1));
    sprite->setFlippedX(true);
    // A flip mirrors the region within the original size, so the x offset changes sign: (8 - 4) /
    // 2 - 1 = 1. The y value is not affected.
    EXPECT_EQ(sprite->getOffsetPosition(), Vec2(1, 1));
    EXPECT_TRUE(sprite->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("trimmed.png")));

    engine::SpriteFrame* shown = sprite->getSpriteFrame();
    ASSERT_NE(shown, nullptr);
    // The frame read back from the sprite must keep the untrimmed size, or showing it again would
    // lose the margin.
    EXPECT_EQ(shown->getOriginalSize(), Size(8, 6));
    EXPECT_EQ(Sprite::createWithSpriteFrameName("absent.png"), nullptr);
}

TEST_F(SpriteTest, MissingFilesGiveNullAndLeaveTheOldImage) {
    // The file can be found but its bytes are no image, which has to end in null just like a
    // missing file.
    engine::FileUtils::getInstance()->addOverlayFile("img/broken.png", std::string("xx"));
    EXPECT_EQ(Sprite::create("img/none.png"), nullptr);
    EXPECT_EQ(Sprite::create("img/broken.png"), nullptr);
    EXPECT_EQ(Sprite::create("img/none.png", Rect(0, 0, 1, 1)), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);

    Sprite* sprite = Sprite::create("img/wide.png");
    ASSERT_NE(sprite, nullptr);
    engine::Texture2D* old = sprite->getTexture();
    // The failed loads above may have logged as well; only the message from setTexture should
    // count.
    engine::engineLog().clear();
    sprite->setTexture("img/none.png");
    EXPECT_TRUE(engineLogContains("the old one stays"));
    EXPECT_EQ(sprite->getTexture(), old);
    // The size must stay together with the old texture: 40 x 20 pixels at factor 2.
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));

    sprite->setTexture("img/small.png");
    EXPECT_EQ(sprite->getTexture(), texture("img/small.png"));
    // A load that succeeds replaces both, and the sprite takes the whole new image: 6 / 2 = 3.
    EXPECT_EQ(sprite->getContentSize(), Size(3, 3));
}

TEST_F(SpriteTest, WithoutATextureCacheFilesGiveNothing) {
    // The image itself is there from the set-up, so the nulls below come from the cache being off.
    Director::getInstance()->setTextureCacheEnabled(false);
    EXPECT_EQ(Sprite::create("img/wide.png"), nullptr);
    EXPECT_EQ(engine::SpriteFrame::create("img/wide.png", Rect(0, 0, 1, 1)), nullptr);
    EXPECT_EQ(engine::SpriteBatchNode::create("img/wide.png"), nullptr);
}

TEST_F(SpriteTest, DrawIsRecordedOnlyWithATexture) {
    Sprite* drawn = Sprite::create("img/small.png");
    Sprite* empty = Sprite::create();
    scene()->addChild(drawn);
    scene()->addChild(empty);
    step();
    const std::vector<engine::Node*> nodes = Director::getInstance()->getRenderer()->getDrawnNodes();
    // Exactly one record for the frame just stepped. Both sprites are in the scene, so the missing
    // texture is what keeps the other out.
    EXPECT_EQ(std::count(nodes.begin(), nodes.end(), drawn), 1);
    EXPECT_EQ(std::count(nodes.begin(), nodes.end(), empty), 0);
}

TEST_F(SpriteTest, BatchNodeRefusesAChildOnAnotherTexture) {
    engine::SpriteBatchNode* batch = engine::SpriteBatchNode::create("img/wide.png", 4);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getCapacity(), 4);
    // A different region is no obstacle; what has to match the batch is the texture.
    Sprite* same = Sprite::create("img/wide.png", Rect(0, 0, 2, 2));
    Sprite* other = Sprite::create("img/small.png");
    batch->addChild(same);
    engine::engineLog().clear();
    // This call and the next use the overloads with a tag and with a name, so the check has to
    // hold on both. The second child is a plain node, which has no texture to match.
    batch->addChild(other, 1, 7);
    batch->addChild(engine::Node::create(), 0, std::string("plain"));
    EXPECT_TRUE(engineLogContains("Assert failed"));
    ASSERT_EQ(batch->getChildrenCount(), 1u);
    EXPECT_EQ(batch->getChildren()[0], same);
    // A refused child must be left without a parent, not half attached.
    EXPECT_EQ(other->getParent(), nullptr);
}

}  // namespace

namespace {

TEST_F(SpriteTest, QuadCarriesTheRegionTheFlipsAndTheDisplayedColour) {
    // At factor 1 points equal pixels, which keeps the fractions below simple.
    Director::getInstance()->setContentScaleFactor(1.f);
    Sprite* sprite = Sprite::createWithTexture(texture("img/wide.png"), Rect(10, 5, 20, 10));
    ASSERT_NE(sprite, nullptr);
    sprite->setColor(engine::Color3B(255, 0, 0));
    sprite->setOpacity(128);
    sprite->setFlippedY(true);
    const engine::V3F_C4B_T2F_Quad quad = sprite->getQuad();
    // The rows hold references into quad, so quad has to be a named local that outlives them. In
    // the 40 x 20 image, u runs from 10 / 40 = 0.25 to 30 / 40 = 0.75 and v from 5 / 20 = 0.25 to
    // 15 / 20 = 0.75. The vertical flip gives the top corners the larger v; the positions do not
    // change.
    const struct {
        const char* corner;
        const engine::V3F_C4B_T2F& vertex;
        float x, y, u, v;
    } cases[] = {
        {"tl", quad.tl, 0, 10, 0.25f, 0.75f},
        {"bl", quad.bl, 0, 0, 0.25f, 0.25f},
        {"tr", quad.tr, 20, 10, 0.75f, 0.75f},
        {"br", quad.br, 20, 0, 0.75f, 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.corner);
        EXPECT_FLOAT_EQ(c.vertex.vertices[0], c.x);
        EXPECT_FLOAT_EQ(c.vertex.vertices[1], c.y);
        EXPECT_FLOAT_EQ(c.vertex.texCoords[0], c.u);
        EXPECT_FLOAT_EQ(c.vertex.texCoords[1], c.v);
        // Opacity goes into alpha alone. Red stays at 255 and is not scaled down to 128, in line
        // with the non-premultiplied blend function that sprites start with.
        EXPECT_EQ(c.vertex.colors, engine::Color4B(255, 0, 0, 128));
    }
}

}  // namespace
