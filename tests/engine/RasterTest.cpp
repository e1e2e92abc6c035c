/*
 * Draws nodes in software-checkable sizes and compares single pixels with expected colours. Each
 * check goes through drawAndRead, which makes a fresh 8x8 target, fills it with blue, visits the
 * node and reads pixels while the target is still active. Blue therefore stands for "nothing was
 * drawn here", except where the node itself has a blue part. Coordinates count from the
 * bottom-left corner, while texture data is listed from the top row down, so expected colours read
 * like the texture rows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Director.h"
#include "engine/draw/DrawNode.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteFrame.h"
#include "engine/sprites/LayerColor.h"
#include "engine/sprites/Scale9Sprite.h"
#include "engine/sprites/Sprite.h"
#include "tests/engine/RasterFixtures.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Color3B;
using engine::Color4B;
using engine::Node;
using engine::Rect;
using engine::RenderTexture;
using engine::Sprite;
using engine::Vec2;
using rasterfixtures::kBlue;
using rasterfixtures::kGreen;
using rasterfixtures::kRed;
using rasterfixtures::kWhite;
using rasterfixtures::makeTexture;
using rasterfixtures::readPixel;

// Differs from the other colours used, so a margin or edge pixel sampled by mistake shows up in
// the result.
constexpr Color4B kGrey{9, 9, 9, 255};

// One point is one pixel here.
class RasterTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Director::getInstance()->setContentScaleFactor(1.f);
    }
    // Red green / blue white, top row first.
    engine::Texture2D* quadrants() { return makeTexture(2, 2, {kRed, kGreen, kBlue, kWhite}); }
    // Draws the node into an 8x8 target cleared to opaque blue, and reads the given pixels while drawing.
    std::vector<Color4B> drawAndRead(Node* node, const std::vector<std::pair<int, int>>& pixels) {
        // A new target for each call, so nothing from an earlier drawing can show through. The
        // reads come before end() because readPixel reads whichever target is active.
        RenderTexture* target = RenderTexture::create(8, 8);
        target->beginWithClear(0.f, 0.f, 1.f, 1.f);
        node->visit();
        std::vector<Color4B> read;
        for (const auto& [x, y] : pixels) read.push_back(readPixel(x, y));
        target->end();
        return read;
    }
};

// The pixels of a 2x2 quad with its bottom-left corner at (4, 4): top-left, top-right, bottom-left,
// bottom-right.
const std::vector<std::pair<int, int>> kQuadPixels = {{4, 5}, {5, 5}, {4, 4}, {5, 4}};

TEST_F(RasterTest, SpritesAndColourLayersLandWithTheirTransformAndColour) {
    struct Case {
        const char* what;
        // Each case holds a function, not a node, so its node is built only when the loop reaches
        // it.
        std::function<Node*()> make;
        std::vector<Color4B> expected;  // top-left, top-right, bottom-left, bottom-right
    };
    // With the bottom-left anchor at (4, 4), a 2x2 sprite fills exactly the pixels in kQuadPixels.
    auto sprite = [](engine::Texture2D* texture, const Rect& rect, bool rotated) {
        Sprite* s = Sprite::createWithTexture(texture, rect, rotated);
        s->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        s->setPosition(4.f, 4.f);
        return s;
    };
    auto plain = [=] { return sprite(quadrants(), Rect(0, 0, 2, 2), false); };
    const Case cases[] = {
        {"plain", plain, {kRed, kGreen, kBlue, kWhite}},
        {"flipped x",
         [=] {
             Sprite* s = plain();
             s->setFlippedX(true);
             return s;
         },
         {kGreen, kRed, kWhite, kBlue}},
        {"flipped y",
         [=] {
             Sprite* s = plain();
             s->setFlippedY(true);
             return s;
         },
         {kBlue, kWhite, kRed, kGreen}},
        {"rotated 90 clockwise about its centre",
         [=] {
             Sprite* s = plain();
             // The pivot moves to the centre, and the position to (5, 5) with it, so the square
             // still covers the same four pixels. A clockwise quarter turn takes bottom-left to
             // top-left and top-left to top-right: blue, then red in the upper row.
             s->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
             s->setPosition(5.f, 5.f);
             s->setRotation(90.f);
             return s;
         },
         {kBlue, kRed, kWhite, kGreen}},
        {"scaled by a parent",
         [=] {
             // The parent's scale acts on the child's position as well as its size: (8, 8) becomes
             // (4, 4) and 4x4 becomes 2x2.
             Node* parent = Node::create();
             parent->setScale(0.5f);
             Sprite* s = sprite(makeTexture(4, 4, std::vector<Color4B>(16, kRed)), Rect(0, 0, 4, 4), false);
             s->setPosition(8.f, 8.f);
             parent->addChild(s);
             return parent;
         },
         {kRed, kRed, kRed, kRed}},
        {"rotated rect: the region lies turned clockwise in the texture",
         [=] {
             // Columns: a grey margin, then the region: red over green, which shows as red | green.
             Sprite* s = sprite(makeTexture(2, 2, {kGrey, kRed, kGrey, kGreen}), Rect(1, 0, 2, 1), true);
             // The rect gives the upright size, 2 wide and 1 high, although the region takes 1
             // column and 2 rows in the texture. At y = 5 it covers the upper two pixels, so the
             // lower two stay blue.
             s->setPosition(4.f, 5.f);
             return s;
         },
         {kRed, kGreen, kBlue, kBlue}},
        {"tinted by its displayed colour",
         [=] {
             Sprite* s = plain();
             // The tint multiplies channel by channel: red and blue have no green and turn black,
             // green stays, and white becomes green.
             s->setColor(Color3B(0, 255, 0));
             return s;
         },
         {Color4B(0, 0, 0, 255), kGreen, Color4B(0, 0, 0, 255), kGreen}},
        {"colour layer at half opacity over blue",
         [] {
             // With alpha 128/255, red is 255 * 128/255 = 128 and the blue behind keeps 255 *
             // 127/255 = 127. Alpha is blended the same way: 128 * 128/255 + 127 = 191 after
             // rounding, so the opaque target does not stay opaque.
             engine::LayerColor* layer = engine::LayerColor::create(Color4B(255, 0, 0, 128), 2, 2);
             layer->setPosition(4.f, 4.f);
             return layer;
         },
         std::vector<Color4B>(4, Color4B(128, 0, 127, 191))},
        {"colour layer faded by a cascading parent",
         [] {
             Node* parent = Node::create();
             parent->setCascadeOpacityEnabled(true);
             engine::LayerColor* layer = engine::LayerColor::create(Color4B(255, 0, 0, 255), 2, 2);
             layer->setPosition(4.f, 4.f);
             parent->addChild(layer);
             // Set after the child was added, so the change has to reach a child that is already
             // there. At opacity 0 the opaque layer leaves the background as it was.
             parent->setOpacity(0);
             return parent;
         },
         {kBlue, kBlue, kBlue, kBlue}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(drawAndRead(c.make(), kQuadPixels), c.expected);
    }
}

TEST_F(RasterTest, NinePatchKeepsItsCornersAndStretchesTheMiddle) {
    // 3x3 pixels: distinct corners, grey edges, a white centre.
    const Color4B yellow(255, 255, 0, 255);
    engine::Texture2D* texture =
        makeTexture(3, 3, {kRed, kGrey, kGreen, kGrey, kWhite, kGrey, kBlue, kGrey, yellow});
    // The inner rect marks the centre pixel as the stretchable part. At 6x6 the corners stay one
    // pixel each and the middle grows from 1 to 4 pixels, covering 2 to 5 on both axes.
    auto* patch = engine::Scale9Sprite::createWithSpriteFrame(
        engine::SpriteFrame::createWithTexture(texture, Rect(0, 0, 3, 3)), Rect(1, 1, 1, 1));
    ASSERT_NE(patch, nullptr);
    patch->setPreferredSize(engine::Size(6, 6));
    patch->setPosition(4.f, 4.f);  // anchor in the middle: covers [1, 7)
    // Reads the four corners, two pixels of the stretched centre, one of the top edge, and (0, 0),
    // which lies outside the patch and stays blue.
    const std::vector<Color4B> read =
        drawAndRead(patch, {{1, 6}, {6, 6}, {1, 1}, {6, 1}, {3, 3}, {5, 4}, {3, 6}, {0, 0}});
    EXPECT_EQ(read, (std::vector<Color4B>{kRed, kGreen, kBlue, yellow, kWhite, kWhite, kGrey, kBlue}));
}

TEST_F(RasterTest, UnsupportedBlendFactorsDrawNothing) {
    Sprite* sprite = Sprite::createWithTexture(quadrants());
    sprite->setPosition(5.f, 5.f);
    sprite->setBlendFunc(engine::BlendFunc{GL_SRC_ALPHA, 0x8001});  // a constant-colour factor
    // The bottom-left pixel would be blue even if the sprite were drawn; the other three are what
    // tell the two apart.
    EXPECT_EQ(drawAndRead(sprite, kQuadPixels), std::vector<Color4B>(4, kBlue));
    EXPECT_TRUE(engineLogContains("are not drawn"));
}

TEST_F(RasterTest, ADrawNodeFillsItsPolygonsAndDrawsTheirBorders) {
    auto* shapes = engine::DrawNode::create();
    // The width of 2 puts the border 1 to either side of an edge. Measured at pixel centres, (2,
    // 4) lies 0.5 inside the left edge and (1, 4) 0.5 outside it, so both are green; (0, 4) is 1.5
    // away and stays blue.
    const Vec2 rect[] = {Vec2(2, 2), Vec2(6, 2), Vec2(6, 6), Vec2(2, 6)};
    shapes->drawPolygon(rect, 4, engine::Color4F(1.f, 0.f, 0.f, 1.f), 2.f, engine::Color4F(0.f, 1.f, 0.f, 1.f));
    // Inside, on the border band (within 1 of the edges, both sides), outside it.
    const std::vector<Color4B> read = drawAndRead(shapes, {{3, 3}, {4, 4}, {2, 4}, {1, 4}, {6, 6}, {0, 4}, {7, 7}});
    EXPECT_EQ(read, (std::vector<Color4B>{kRed, kRed, kGreen, kGreen, kGreen, kBlue, kBlue}));

    auto* triangle = engine::DrawNode::create();
    const Vec2 corners[] = {Vec2(0, 0), Vec2(8, 0), Vec2(0, 8)};
    triangle->drawPolygon(corners, 3, engine::Color4F(1.f, 0.f, 0.f, 1.f), 0.f, engine::Color4F(0.f, 1.f, 0.f, 1.f));
    // Position and opacity are set after the polygon was recorded and must still apply when it is
    // drawn. The slanted side is x + y = 8 before the move: the centre of pixel (2, 2) gives 1.5 +
    // 2.5 = 4, inside, and that of (6, 6) gives 12, outside.
    triangle->setPosition(1.f, 0.f);
    triangle->setOpacity(0);
    EXPECT_EQ(drawAndRead(triangle, {{2, 2}}), std::vector<Color4B>{kBlue}) << "fully transparent";
    triangle->setOpacity(255);
    EXPECT_EQ(drawAndRead(triangle, {{2, 2}, {6, 6}}), (std::vector<Color4B>{kRed, kBlue})) << "moved, cut by its slope";
}

TEST_F(RasterTest, AnActiveParticleSystemShowsItsTextureAtItsSource) {
    // No frame is stepped, so the system must show itself without having been updated. At start
    // size 2 its quad covers the same pixels as the plain sprite.
    engine::ParticleSystem* particles = engine::ParticleSystem::create();
    particles->setTexture(quadrants());
    particles->setStartSize(2.f);
    particles->setStartColor(engine::Color4F(1.f, 1.f, 1.f, 1.f));
    particles->setPosition(5.f, 5.f);
    EXPECT_EQ(drawAndRead(particles, kQuadPixels), (std::vector<Color4B>{kRed, kGreen, kBlue, kWhite}));

    particles->setStartColor(engine::Color4F(0.f, 1.f, 0.f, 1.f));
    // Half a turn brings white and blue to the top and green and red to the bottom; the green tint
    // then leaves white and green as green and turns the others black.
    particles->setRotation(180.f);
    const Color4B black(0, 0, 0, 255);
    EXPECT_EQ(drawAndRead(particles, kQuadPixels), (std::vector<Color4B>{kGreen, black, kGreen, black}))
        << "turned and tinted by its start colour";

    particles->stopSystem();
    EXPECT_EQ(drawAndRead(particles, kQuadPixels), std::vector<Color4B>(4, kBlue)) << "stopped";
}

}  // namespace
