/*
 * Checks render textures from creation to saved file: their size in pixels, what drawing and
 * clearing leave in them, and how they look when shown or written out. Sizes and positions are
 * given in points, but pixels are read back in pixels, and the Director's content scale links the
 * two. Tests that do not set the scale rely on 2, so a target of 2x2 points has 4x4 pixels.
 * Drawing and reading go between begin() and end(), while clear() and saveToFile() are called
 * without them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/image/Image.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/RenderTexture.h"
#include "engine/sprites/Sprite.h"
#include "tests/engine/RasterFixtures.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Color4B;
using engine::Director;
using engine::RenderTexture;
using engine::Sprite;
using engine::Vec2;
using rasterfixtures::kBlue;
using rasterfixtures::kClear;
using rasterfixtures::kRed;
using rasterfixtures::makeTexture;
using rasterfixtures::readPixel;

class RenderTextureTest : public testkit::EngineTest {
protected:
    // A sprite of one colour, bottom-left corner at the position.
    Sprite* solidSprite(int pixelsWide, int pixelsHigh, Color4B color, Vec2 position) {
        Sprite* sprite = Sprite::createWithTexture(
            makeTexture(pixelsWide, pixelsHigh, std::vector<Color4B>(pixelsWide * pixelsHigh, color)));
        sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        sprite->setPosition(position);
        return sprite;
    }
};

TEST_F(RenderTextureTest, PixelSizeIsPointsTimesContentScaleCut) {
    struct Case {
        float contentScale;
        int points;
        int pixels;
    };
    // 11 points at 1.5 make 16.5 pixels, and the fraction is dropped, not rounded up.
    const Case cases[] = {{1.f, 11, 11}, {2.f, 11, 22}, {1.5f, 11, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contentScale);
        Director::getInstance()->setContentScaleFactor(c.contentScale);
        RenderTexture* target = RenderTexture::create(c.points, c.points);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->getPixelsWide(), c.pixels);
        EXPECT_EQ(target->getTexture()->getPixelsWide(), c.pixels);
        // The target's rows run bottom to top, so its sprite is flipped to show them upright.
        EXPECT_TRUE(target->getSprite()->isFlippedY());
    }
    // A side of zero gives null and no empty target.
    EXPECT_EQ(RenderTexture::create(0, 5), nullptr);
}

TEST_F(RenderTextureTest, SpriteAlphaReadsBackInsideAndOutsideAtContentScaleOneAndTwo) {
    for (const float scale : {1.f, 2.f}) {
        SCOPED_TRACE(scale);
        Director::getInstance()->setContentScaleFactor(scale);
        const int s = static_cast<int>(scale);
        // 8x8 pixels at (5, 5) points: pixels [5s, 5s + 8) on both axes.
        Sprite* sprite = solidSprite(8, 8, Color4B(255, 255, 255, 200), Vec2(5.f, 5.f));
        // Multiplying by source alpha would store about 200 * 200 / 255 = 157 in place of 200.
        sprite->setBlendFunc(engine::BlendFunc::DISABLE);  // the alpha as it is, not blended with itself
        RenderTexture* target = RenderTexture::create(20, 20);
        target->begin();
        sprite->visit();
        // First and last covered pixel, then the neighbours just left, right and above. At scale 2
        // the sprite covers 10 to 17, so 9 and 18 must be untouched. Nothing clears the target
        // here, so their 0 also shows that a new target starts transparent.
        EXPECT_EQ(readPixel(5 * s, 5 * s).a, 200);
        EXPECT_EQ(readPixel(5 * s + 7, 5 * s + 7).a, 200);
        EXPECT_EQ(readPixel(5 * s - 1, 5 * s).a, 0);
        EXPECT_EQ(readPixel(5 * s + 8, 5 * s).a, 0);
        EXPECT_EQ(readPixel(5 * s, 5 * s + 8).a, 0);
        target->end();
    }
}

TEST_F(RenderTextureTest, MaskKeepsTheContentWhereTheMaskIsOpaque) {
    // The mask is opaque on its left half; the content is red all over.
    Color4B maskPixels[] = {Color4B(255, 255, 255, 255), Color4B(255, 255, 255, 0)};
    Sprite* mask = Sprite::createWithTexture(makeTexture(2, 1, {maskPixels[0], maskPixels[1]}));
    mask->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    // Replaces what is in the target, alpha included, so the mask's alpha ends up stored there.
    mask->setBlendFunc(engine::BlendFunc{GL_ONE, GL_ZERO});
    Sprite* content = solidSprite(2, 1, kRed, Vec2::ZERO);
    // Scales the content by the alpha already in the target and drops the old colour: 255 keeps
    // the red, 0 leaves all four channels at 0. The mask therefore has to be drawn first.
    content->setBlendFunc(engine::BlendFunc{GL_DST_ALPHA, GL_ZERO});

    RenderTexture* target = RenderTexture::create(4, 4);  // 8x8 pixels; the sprites cover (0..1, 0)
    target->beginWithClear(0.f, 0.f, 1.f, 1.f);
    mask->visit();
    // White with alpha 0, not blue: the transparent half of the mask has overwritten the
    // background too.
    EXPECT_EQ(readPixel(1, 0), maskPixels[1]);
    content->visit();
    EXPECT_EQ(readPixel(0, 0), kRed);
    EXPECT_EQ(readPixel(1, 0), kClear);
    EXPECT_EQ(readPixel(2, 0), kBlue);
    target->end();
}

TEST_F(RenderTextureTest, ItsSpriteShowsThePixelsUprightInAnotherTarget) {
    RenderTexture* source = RenderTexture::create(2, 2);  // 4x4 pixels
    source->beginWithClear(0.f, 0.f, 1.f, 1.f);
    // y = 1 point is pixel row 2, so the two rows of the sprite fill rows 2 and 3.
    solidSprite(4, 2, kRed, Vec2(0.f, 1.f))->visit();  // the top half
    source->end();

    Sprite* shown = source->getSprite();
    shown->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    RenderTexture* copy = RenderTexture::create(2, 2);
    copy->begin();
    shown->visit();
    // Red must be on top again; without the flip of the sprite these two reads would be swapped.
    EXPECT_EQ(readPixel(1, 3), kRed);
    EXPECT_EQ(readPixel(1, 0), kBlue);
    copy->end();
}

TEST_F(RenderTextureTest, ClearFillsEveryPixelAndKeepsTheContextClearColour) {
    RenderTexture* target = RenderTexture::create(2, 2);
    target->clear(0.f, 1.f, 0.f, 1.f);
    const std::vector<unsigned char>& pixels = target->getTexture()->getPixelData();
    // Four bytes per pixel, read from the texture's own data with no target active.
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        EXPECT_EQ(Color4B(pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]), rasterfixtures::kGreen);
    }
    // clear() with red must not leave red behind as the context's clear colour: the plain glClear
    // below has to fill with the blue set here.
    glClearColor(0.f, 0.f, 1.f, 1.f);
    target->clear(1.f, 0.f, 0.f, 1.f);
    target->begin();
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(readPixel(0, 0), kBlue);
    target->end();
}

TEST_F(RenderTextureTest, SaveWritesAPngInTheNextFrameThenCallsBack) {
    struct Case {
        const char* what;
        bool fromAnUpdate;  // asked during a frame's scheduler step rather than between frames
    };
    const Case cases[] = {{"between frames", false}, {"from an update", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RenderTexture* target = RenderTexture::create(2, 1);
        target->clear(1.f, 0.f, 0.f, 0.5f);
        std::vector<std::string> calledWith;
        // Captures the locals of this pass by reference, so the request has to be carried out
        // before the pass ends; the steps below see to that.
        auto save = [&] {
            EXPECT_TRUE(target->saveToFile("saved.jpg", engine::Image::Format::JPG, true,
                                           [&](RenderTexture* saved, const std::string& path) {
                                               EXPECT_EQ(saved, target);
                                               calledWith.push_back(path);
                                           }));
        };
        const std::string path = engine::FileUtils::getInstance()->getWritablePath() + "saved.jpg";
        // Both cases write to the same path, and a file left by the first would spoil the second
        // one's check that nothing is written yet.
        engine::FileUtils::getInstance()->removeFile(path);
        if (c.fromAnUpdate) {
            scene()->scheduleOnce([&](float) { save(); }, 0.f, "save");
        } else {
            save();
        }
        step();
        // A request made during a frame's update waits for the following frame, so after the first
        // step there is neither a file nor a callback. A request made between frames is done after
        // one step.
        if (c.fromAnUpdate) {
            EXPECT_TRUE(calledWith.empty());
            EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(path));
            step();
        }
        // One call, with the full path in the writable folder although a bare name was passed in.
        ASSERT_EQ(calledWith, std::vector<std::string>{path});
        engine::Image image;
        ASSERT_TRUE(image.initWithImageFile(path));  // a PNG whatever the name says
        // 2x1 points at scale 2.
        EXPECT_EQ(image.getWidth(), 4);
        EXPECT_EQ(image.getHeight(), 2);
        // The target was filled at alpha 0.5, yet the loaded picture is opaque.
        EXPECT_EQ(Color4B(image.getData()[0], image.getData()[1], image.getData()[2], image.getData()[3]), kRed);
        // One more frame must not repeat the callback.
        step();
        EXPECT_EQ(calledWith.size(), 1u);
    }
}

}  // namespace
