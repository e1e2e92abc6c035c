/*
 * Checks the node helpers on small node trees whose boxes can be worked out by hand: merged
 * contents rectangles, hit tests by box and by pixel, child lookup, the attention pulse and the
 * masked sprite. The fixture's helpers build a root and sprites of known size, and the expected
 * numbers are world points derived from position, anchor and scale. The pixel tests first probe
 * hand-placed points on a half-transparent sprite. They then sweep whole sprites and compare each
 * answer with a reference that draws the sprite into a render texture and reads it back.
 */
#include "Util/NodeUtil.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionTween.h"
#include "engine/base/GLConstants.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/GL.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteFrame.h"
#include "engine/sprites/SpriteBatchNode.h"
#include "engine/sprites/Scale9Sprite.h"
#include "tests/Util/NodeUtilFixtures.h"
#include "tests/support/GameTest.h"

namespace {

using engine::Node;
using engine::Rect;
using engine::Sprite;
using engine::Vec2;

// The base class supplies the scene and the frame stepping, the helpers here the nodes. A root
// goes straight into the scene, while pictures and nine-patches come back without a parent, so a
// test has to attach them before their world boxes mean anything.
class NodeUtilTest : public testkit::GameTest {
protected:
    Node* rootAt(const Vec2& position, float scale = 1.f) {
        Node* root = Node::create();
        root->setPosition(position);
        root->setScale(scale);
        scene()->addChild(root);
        return root;
    }
    // 40 by 20 points.
    static Sprite* picture(const Vec2& position, const Vec2& anchor = Vec2::ANCHOR_MIDDLE) {
        // The fixture counts in pixels and the tests in points: at two pixels to a point, 80 by 40
        // becomes 40 by 20.
        Sprite* sprite = nodefixtures::sprite(80, 40);
        sprite->setPosition(position);
        sprite->setAnchorPoint(anchor);
        return sprite;
    }
    static engine::Scale9Sprite* ninePatch(const Vec2& position, const engine::Size& size) {
        engine::Scale9Sprite* patch = engine::Scale9Sprite::create();
        // The preferred size fixes the box directly, and the position is its middle: 10 by 10 at x
        // -100 spans -105 to -95.
        patch->setPreferredSize(size);
        patch->setPosition(position);
        return patch;
    }
};

// --- contents rectangle ---------------------------------------------------------------------------------

TEST_F(NodeUtilTest, ContentsRectMergesSpriteBoxesInWorldSpace) {
    // The root's scale of 2 moves its children but does not enlarge the boxes merged here. The
    // first picture stays 40 wide about world x 10, so it spans -10 to 30 and not -30 to 50.
    Node* root = rootAt(Vec2(10.f, 20.f), 2.f);
    root->addChild(picture(Vec2(0.f, 0.f)));  // world (10, 20): box -10..30 x 10..30
    Node* group = Node::create();
    root->addChild(group);
    Sprite* small = picture(Vec2(100.f, 50.f), Vec2::ANCHOR_BOTTOM_LEFT);
    small->setScale(0.5f);  // world (210, 120), 20 by 10
    group->addChild(small);

    // Starts with values to show that the call replaces them. Had this rectangle been merged in,
    // the lower edge would come out as 1 and not 10.
    Rect local(1.f, 1.f, 1.f, 1.f);
    ASSERT_TRUE(NodeUtil::getLocalNodeContentsRect(root, local, false, -1));
    // The small sprite keeps its own scale of 0.5 and covers 210..230 x 120..130, so the union
    // runs from -10 to 230 and from 10 to 130.
    EXPECT_EQ(local, Rect(-10.f, 10.f, 240.f, 120.f));
    Rect scaled;
    ASSERT_TRUE(NodeUtil::getNodeContentsRect(root, scaled, false, -1));
    // Only the size takes the accumulated scale of the node and its ancestors.
    EXPECT_EQ(scaled, Rect(-10.f, 10.f, 480.f, 240.f));
}

// Two kinds of failure differ in what they leave behind: a null node returns before the rectangle
// is written, while a tree without a box of any area resets it to zero. A caller must therefore
// look at the result and not at the rectangle alone.
TEST_F(NodeUtilTest, ContentsRectWithoutBoxes) {
    Rect untouched(1.f, 2.f, 3.f, 4.f);
    EXPECT_FALSE(NodeUtil::getNodeContentsRect(nullptr, untouched, false, -1));
    EXPECT_EQ(untouched, Rect(1.f, 2.f, 3.f, 4.f));

    Node* root = rootAt(Vec2(5.f, 5.f));
    root->addChild(Sprite::create());  // 0 by 0
    root->addChild(Node::create());
    Rect rect(1.f, 2.f, 3.f, 4.f);
    EXPECT_FALSE(NodeUtil::getNodeContentsRect(root, rect, false, -1));
    EXPECT_EQ(rect, Rect::ZERO);
}

// Both stops cut off what lies below a node, never the node's own box. The children are placed far
// outside their parents so that each one, when counted, visibly moves an edge of the result.
TEST_F(NodeUtilTest, ContentsRectStopsAtTagAndNinePatch) {
    Node* root = rootAt(Vec2(0.f, 0.f));
    Sprite* tagged = picture(Vec2(0.f, 0.f), Vec2::ANCHOR_BOTTOM_LEFT);  // 0..40 x 0..20
    tagged->setTag(7);
    tagged->addChild(picture(Vec2(500.f, 500.f)));  // 480..520 x 490..510
    root->addChild(tagged);
    engine::Scale9Sprite* patch = ninePatch(Vec2(-100.f, 0.f), engine::Size(10.f, 10.f));  // -105..-95
    patch->addChild(picture(Vec2(0.f, -300.f)));  // from the patch's corner: -125..-85 x -315..-295
    root->addChild(patch);

    // With nothing stopped the union runs from -125 to 520 and from -315 to 510, hence 645 by 825.
    // Stopping at tag 7 drops the far picture, so the right edge falls back to 40 and the top to
    // 20, which gives 165 by 335. A stop tag of -1 matches none of these nodes.
    struct Case {
        const char* name;
        bool stopAtNinePatch;
        int stopTag;
        Rect expected;
    } cases[] = {
        {"nothing stops", false, -1, Rect(-125.f, -315.f, 645.f, 825.f)},
        {"tag 7 hides what it holds", false, 7, Rect(-125.f, -315.f, 165.f, 335.f)},
        {"nine-patch hides what it holds", true, -1, Rect(-105.f, -5.f, 625.f, 515.f)},
        {"both", true, 7, Rect(-105.f, -5.f, 145.f, 25.f)},
    };
    for (const Case& c : cases) {
        Rect rect;
        EXPECT_TRUE(NodeUtil::getLocalNodeContentsRect(root, rect, c.stopAtNinePatch, c.stopTag));
        EXPECT_EQ(rect, c.expected) << c.name << ": " << rect.origin.x << "," << rect.origin.y << " "
                                    << rect.size.width << "x" << rect.size.height;
    }
}

// A negative scale mirrors the sprite about its anchor, so the box has to be turned back to a
// positive width before it is merged. Taking it as 40 points rightwards from 100 would give a
// union 140 wide in place of 100.
TEST_F(NodeUtilTest, ContentsRectOfAFlippedSpriteKeepsItsArea) {
    Node* root = rootAt(Vec2(0.f, 0.f));
    Sprite* flipped = picture(Vec2(100.f, 0.f), Vec2::ANCHOR_BOTTOM_LEFT);
    flipped->setScaleX(-1.f);  // drawn from 60 to 100
    root->addChild(flipped);
    root->addChild(picture(Vec2(0.f, 0.f), Vec2::ANCHOR_BOTTOM_LEFT));
    Rect rect;
    ASSERT_TRUE(NodeUtil::getLocalNodeContentsRect(root, rect, false, -1));
    EXPECT_EQ(rect, Rect(0.f, 0.f, 100.f, 20.f));
}

// --- box hit test ---------------------------------------------------------------------------------------

TEST_F(NodeUtilTest, BoxHitFindsSpritesAndNinePatchesBelowTheRoot) {
    Node* root = rootAt(Vec2(100.f, 100.f));
    Node* group = Node::create();
    root->addChild(group);
    group->addChild(picture(Vec2(0.f, 0.f)));                               // world 80..120 x 90..110
    root->addChild(ninePatch(Vec2(100.f, 0.f), engine::Size(20.f, 20.f)));  // world 190..210 x 90..110
    // The points on the corners (80, 90) and (120, 110) count as hits, so the box includes its
    // edges, and one point further right misses. The point at x 150 lies in the gap between sprite
    // and nine-patch, which shows that the boxes are tested one by one and not as their union.
    const struct {
        Vec2 point;
        bool hit;
    } cases[] = {
        {Vec2(100.f, 100.f), true}, {Vec2(80.f, 90.f), true},   {Vec2(120.f, 110.f), true},
        {Vec2(121.f, 100.f), false}, {Vec2(200.f, 100.f), true}, {Vec2(150.f, 100.f), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NodeUtil::getSelectedRect(root, c.point, nullptr), c.hit) << c.point.x << "," << c.point.y;
    }
}

TEST_F(NodeUtilTest, BoxHitSkipsRootExcludedAndInvisibleSubtrees) {
    // The root is a sprite that covers the tested point itself, so any false answer below proves
    // that its own box was left out.
    Sprite* root = picture(Vec2(100.f, 100.f));
    scene()->addChild(root);
    const Vec2 centre(100.f, 100.f);
    EXPECT_FALSE(NodeUtil::getSelectedRect(root, centre, nullptr));  // the root itself is not tested

    Node* hidden = Node::create();
    hidden->setVisible(false);
    root->addChild(hidden);
    // Counted from the root's lower left corner at (80, 90), this lands on world (100, 100), right
    // under the tested point. Its own visible flag stays true throughout, so only the state of its
    // parent can hide it.
    Sprite* visibleInsideHidden = picture(Vec2(20.f, 10.f));
    hidden->addChild(visibleInsideHidden);
    EXPECT_FALSE(NodeUtil::getSelectedRect(root, centre, nullptr));

    hidden->setVisible(true);
    EXPECT_TRUE(NodeUtil::getSelectedRect(root, centre, nullptr));
    // The third argument names a node to leave out together with everything below it: the sprite
    // that was hit a line earlier is only a child of that node.
    EXPECT_FALSE(NodeUtil::getSelectedRect(root, centre, hidden));
    EXPECT_FALSE(NodeUtil::getSelectedRect(nullptr, centre, nullptr));
}

TEST_F(NodeUtilTest, BoxHitOnScaledAndFlippedSprites) {
    Node* root = rootAt(Vec2(0.f, 0.f));
    Sprite* flipped = picture(Vec2(100.f, 100.f));
    // The points below lie 5 inside opposite corners of the scaled box. Both would be missed if
    // the mirrored width were left negative or the scale ignored, since the unscaled box is only
    // 80..120 x 90..110.
    flipped->setScale(-2.f, 2.f);  // world 60..140 x 80..120
    root->addChild(flipped);
    EXPECT_TRUE(NodeUtil::getSelectedRect(root, Vec2(65.f, 85.f), nullptr));
    EXPECT_TRUE(NodeUtil::getSelectedRect(root, Vec2(135.f, 115.f), nullptr));
    EXPECT_FALSE(NodeUtil::getSelectedRect(root, Vec2(145.f, 100.f), nullptr));
}

// --- children -------------------------------------------------------------------------------------------

TEST_F(NodeUtilTest, NamedNodePrefersDirectChildrenAndSkipsListed) {
    Node* root = rootAt(Vec2(0.f, 0.f));
    Node* first = Node::create();
    root->addChild(first);
    Node* deep = Node::create();
    deep->setName("target");
    first->addChild(deep);
    Node* direct = Node::create();
    direct->setName("target");
    root->addChild(direct);

    EXPECT_EQ(NodeUtil::getNamedNode(root, "target"), direct);
    // A listed node is passed over as a result and the search goes on, so the deeper match turns
    // up. With both listed there is nothing left and the answer is null.
    const std::vector<Node*> skip{direct};
    EXPECT_EQ(NodeUtil::getNamedNode(root, "target", &skip), deep);
    const std::vector<Node*> skipBoth{direct, deep};
    EXPECT_EQ(NodeUtil::getNamedNode(root, "target", &skipBoth), nullptr);
    // Nodes without a name never match, even an empty name.
    EXPECT_EQ(NodeUtil::getNamedNode(root, ""), nullptr);
    EXPECT_EQ(NodeUtil::getNamedNode(nullptr, "target"), nullptr);
}

TEST_F(NodeUtilTest, ParticleNodeIsADirectParticleChild) {
    Node* root = rootAt(Vec2(0.f, 0.f));
    // The particle system inside the holder is a grandchild of the root, and this lookup does not
    // go deeper than the children.
    Node* holder = Node::create();
    holder->addChild(engine::ParticleSystem::create());
    root->addChild(holder);
    EXPECT_EQ(NodeUtil::getParticleNode(root, ""), nullptr);

    engine::ParticleSystem* sparks = engine::ParticleSystem::create();
    sparks->setName("sparks");
    root->addChild(sparks);
    engine::ParticleSystem* smoke = engine::ParticleSystem::create();
    smoke->setName("smoke");
    root->addChild(smoke);
    // An empty name means any particle child, and the first one added wins. A given name must
    // match, and there is no falling back to another child when it does not.
    EXPECT_EQ(NodeUtil::getParticleNode(root, ""), sparks);
    EXPECT_EQ(NodeUtil::getParticleNode(root, "smoke"), smoke);
    EXPECT_EQ(NodeUtil::getParticleNode(root, "fire"), nullptr);
    EXPECT_EQ(NodeUtil::getParticleNode(nullptr, ""), nullptr);
}

// --- attention pulse ------------------------------------------------------------------------------------

TEST_F(NodeUtilTest, HighlightPulsesTheScale) {
    struct Case {
        int count;
        // The first step takes no time and shows the jump to the low scale. Steps of 0.066 stop
        // halfway along a leg: from 0.9 to 1.1 that is 1. With a count of 0 only the closing leg
        // from 0.9 to 1 remains, so its middle is 0.95.
        std::vector<std::pair<float, float>> steps;  // dt, scale after it
    } cases[] = {
        {2, {{0.f, 0.9f}, {0.066f, 1.f}, {0.066f, 1.1f}, {0.132f, 0.9f}, {0.132f, 1.f}}},
        {3, {{0.f, 0.9f}, {0.066f, 1.f}, {0.066f, 1.1f}, {0.132f, 0.9f}, {0.132f, 1.1f}, {0.132f, 1.f}}},
        {0, {{0.f, 0.9f}, {0.066f, 0.95f}, {0.066f, 1.f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // A starting scale of 3 shows that the pulse works from the scale passed in and not from
        // the one the node has.
        Node* node = rootAt(Vec2(0.f, 0.f), 3.f);
        // A move that would still be running at the end proves that the pulse stops the node's
        // other actions before it starts.
        node->runAction(engine::MoveBy::create(10.0, Vec2(100.f, 0.f)));
        NodeUtil::highlight(node, 1.f, 0.9f, 1.1f, c.count, 1.f);
        for (const auto& [dt, scale] : c.steps) {
            step(1, dt);
            EXPECT_NEAR(node->getScaleX(), scale, 1e-4f) << "after " << dt;
        }
        // No action may remain once the last leg has ended, otherwise the node would go on
        // pulsing.
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(node->getPosition(), Vec2(0.f, 0.f));  // the move was stopped
    }
    // A null node is accepted and nothing happens.
    NodeUtil::highlight(nullptr, 1.f, 0.9f, 1.1f, 2, 1.f);
}

TEST_F(NodeUtilTest, HighlightTimeFactorStretchesThePulse) {
    Node* node = rootAt(Vec2(0.f, 0.f));
    // Low and high are factors of the resting scale: 2 times 0.5 starts at 1 and 2 times 1.5 peaks
    // at 3. The time factor of 2 doubles a leg to 0.264 seconds, so after 0.132 the scale is
    // halfway, at 2.
    NodeUtil::highlight(node, 2.f, 0.5f, 1.5f, 1, 2.f);
    step(1, 0.f);
    EXPECT_FLOAT_EQ(node->getScaleX(), 1.f);
    step(1, 0.132f);
    EXPECT_NEAR(node->getScaleX(), 2.f, 1e-4f);
    step(1, 0.132f);
    EXPECT_NEAR(node->getScaleX(), 3.f, 1e-4f);
    step(1, 0.264f);
    EXPECT_NEAR(node->getScaleX(), 2.f, 1e-4f);
}

}  // namespace

// --- per-pixel hit test ---------------------------------------------------------------------------------

namespace pixel {

// 40 by 20 points whose left half is opaque and right half transparent.
Sprite* leftHalfOpaque(const Vec2& position) {
    // The pattern callback gets pixel coordinates and returns alpha. The border at pixel 40 is 20
    // points from the left edge, which is the middle of the sprite.
    Sprite* sprite = nodefixtures::sprite(80, 40, [](int x, int) { return x < 40 ? 255 : 0; });
    sprite->setPosition(position);
    return sprite;
}

}  // namespace pixel

TEST_F(NodeUtilTest, PixelHitIgnoresTransparentParts) {
    Node* root = rootAt(Vec2(0.f, 0.f));
    root->addChild(pixel::leftHalfOpaque(Vec2(100.f, 100.f)));  // world 80..120, opaque 80..100
    // The box answer must be true wherever the pixel answer is, but not the other way round: at x
    // 110 the point is inside the box and over a transparent pixel. The corner (120, 110) checks
    // that a point on the far edge is still looked up without a wrong hit. The batch variant has
    // to agree with the plain one on an ordinary tree.
    const struct {
        Vec2 point;
        bool box;
        bool pixel;
    } cases[] = {
        {Vec2(90.f, 100.f), true, true},
        {Vec2(80.f, 90.f), true, true},
        {Vec2(110.f, 100.f), true, false},
        {Vec2(120.f, 110.f), true, false},
        {Vec2(70.f, 100.f), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NodeUtil::getSelectedRect(root, c.point, nullptr), c.box) << c.point.x << "," << c.point.y;
        EXPECT_EQ(NodeUtil::getSelected(root, c.point, nullptr), c.pixel) << c.point.x << "," << c.point.y;
        EXPECT_EQ(NodeUtil::getSelectedBatchNode(root, c.point, nullptr), c.pixel) << c.point.x << "," << c.point.y;
    }
}

TEST_F(NodeUtilTest, PixelHitFollowsScaleFlipAndRotation) {
    // Each case has one point over the opaque half and one over the clear half, both inside the
    // box, so only the mapping from world to texture pixel can tell them apart. Rotation is
    // clockwise: after a quarter turn the left half points up, so (100, 115) is opaque and (100,
    // 85) is clear.
    struct Case {
        const char* name;
        Vec2 scale;
        float rotation;
        Vec2 opaquePoint;
        Vec2 clearPoint;
    } cases[] = {
        {"plain", Vec2(1.f, 1.f), 0.f, Vec2(85.f, 95.f), Vec2(115.f, 95.f)},
        {"flipped", Vec2(-1.f, 1.f), 0.f, Vec2(115.f, 95.f), Vec2(85.f, 95.f)},
        {"doubled", Vec2(2.f, 2.f), 0.f, Vec2(65.f, 85.f), Vec2(135.f, 85.f)},
        {"turned half round", Vec2(1.f, 1.f), 180.f, Vec2(115.f, 105.f), Vec2(85.f, 105.f)},
        {"turned a quarter", Vec2(1.f, 1.f), 90.f, Vec2(100.f, 115.f), Vec2(100.f, 85.f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* root = rootAt(Vec2(0.f, 0.f));
        Sprite* sprite = pixel::leftHalfOpaque(Vec2(100.f, 100.f));
        sprite->setScale(c.scale.x, c.scale.y);
        sprite->setRotation(c.rotation);
        root->addChild(sprite);
        EXPECT_TRUE(NodeUtil::getSelected(root, c.opaquePoint, nullptr));
        EXPECT_FALSE(NodeUtil::getSelected(root, c.clearPoint, nullptr));
        root->removeFromParent();
    }
}

namespace pixel {

// The answers as the hit test gave them when it drew the whole sprite into a render texture of its box and
// read back the one pixel under the point: drawn once, read at each point.
class WholeSpriteDrawn {
public:
    explicit WholeSpriteDrawn(Sprite* sprite) : _sprite(sprite), _box(sprite->getBoundingBox()) {
        // A second sprite made from the same frame is drawn, so that the tested one keeps its
        // parent and position.
        Sprite* probe = Sprite::createWithSpriteFrame(sprite->getSpriteFrame());
        // Sizes are rounded up because the box of a turned sprite is rarely a whole number of
        // points, and a target cut short would lose the last part of a pixel column or row.
        _target = engine::RenderTexture::create(static_cast<int>(std::ceil(_box.size.width)),
                                                static_cast<int>(std::ceil(_box.size.height)));
        probe->setFlippedX(sprite->isFlippedX());
        probe->setFlippedY(sprite->isFlippedY());
        probe->setScale(sprite->getScaleX(), sprite->getScaleY());
        probe->setRotation(sprite->getRotation());
        // The probe keeps its default middle anchor. The middle of a scaled or turned rectangle is
        // also the middle of its bounding box, so this lines up with the tested sprite whatever
        // anchor that one has.
        probe->setPosition(_box.size.width / 2.f, _box.size.height / 2.f);
        // Without blending the texture's alpha is written unchanged, and what the sprite does not
        // cover keeps the cleared alpha of 0.
        probe->setBlendFunc(engine::BlendFunc::DISABLE);
        _target->beginWithClear(0.f, 0.f, 0.f, 0.f, 0.f);
        probe->visit(engine::Director::getInstance()->getRenderer(), engine::Mat4::identity(), 0);
        _target->end();
    }
    bool holds(const Vec2& worldPoint) const {
        // The box is in the parent's space, so the point is taken there first. Subtracting the box
        // origin and multiplying by the content scale then gives the pixel.
        const Vec2 inParent = _sprite->getParent()->convertToNodeSpace(worldPoint);
        const float scale = engine::Director::getInstance()->getContentScaleFactor();
        // A point on the far edge would fall one past the last pixel: 30 points at a scale of 2
        // give 60, where 59 is the last. Clamping also gives points outside the box the answer of
        // the nearest edge pixel, so a caller has to test the box separately.
        const int x = std::clamp(static_cast<int>((inParent.x - _box.origin.x) * scale), 0, _target->getPixelsWide() - 1);
        const int y = std::clamp(static_cast<int>((inParent.y - _box.origin.y) * scale), 0, _target->getPixelsHigh() - 1);
        unsigned char read[4] = {0, 0, 0, 0};
        // The target has to be bound while reading, since glReadPixels takes from the current
        // framebuffer. It counts rows from the bottom, as node space does, so y needs no turning.
        _target->begin();
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, read);
        _target->end();
        return read[3] != 0;
    }

private:
    Sprite* _sprite;
    Rect _box;
    engine::RefPtr<engine::RenderTexture> _target;
};

// Opaque inside the ellipse over a width by height pixel area, fading out to transparent at its edge.
unsigned char roundEdged(int x, int y, int width, int height) {
    // Half a pixel is added to measure from the pixel's centre, and the result is scaled so that
    // the ellipse's edge lies at a distance of 1.
    const float dx = (x + 0.5f - width / 2.f) / (width / 2.f);
    const float dy = (y + 0.5f - height / 2.f) / (height / 2.f);
    const float reach = dx * dx + dy * dy;
    // The band between 0.8 and 1 gives partial alpha, for example 100 at a reach of 0.9, so the
    // sweep also meets pixels that are faint but not clear.
    return reach < 0.8f ? 255 : reach < 1.f ? static_cast<unsigned char>((1.f - reach) * 1000.f) : 0;
}

}  // namespace pixel

TEST_F(NodeUtilTest, PixelHitAnswersAsTheWholeSpriteDrawnWould) {
    // A sheet of two round-edged pictures of 30 by 20 points, the second stored turned a quarter.
    engine::Texture2D* sheet = nodefixtures::texture(100, 60, [](int x, int y) {
        // The cast gives both returns of the lambda the same type. With a plain 0 this one would
        // be an int, and the return type could not be deduced.
        if (x < 60) return y < 40 ? pixel::roundEdged(x, y, 60, 40) : static_cast<unsigned char>(0);
        return pixel::roundEdged(x - 60, y, 40, 60);
    });
    // Regions are in points and keep the unturned size even when the picture is stored turned: the
    // second starts at point 30, which is pixel 60, and takes 40 by 60 pixels of the sheet for a
    // picture of 30 by 20 points.
    struct Case {
        const char* name;
        Rect region;
        bool rotatedRegion;
        Vec2 scale;
        float rotation;
        bool flipX, flipY;
        Vec2 anchor;
    } cases[] = {
        {"plain", Rect(0.f, 0.f, 30.f, 20.f), false, Vec2(1.f, 1.f), 0.f, false, false, Vec2::ANCHOR_MIDDLE},
        {"flipped both ways", Rect(0.f, 0.f, 30.f, 20.f), false, Vec2(1.f, 1.f), 0.f, true, true, Vec2::ANCHOR_MIDDLE},
        {"mirrored by scale", Rect(0.f, 0.f, 30.f, 20.f), false, Vec2(-1.f, 1.f), 0.f, false, false, Vec2(0.2f, 0.f)},
        {"scaled unevenly", Rect(0.f, 0.f, 30.f, 20.f), false, Vec2(1.7f, 0.6f), 0.f, false, false, Vec2::ANCHOR_MIDDLE},
        {"turned", Rect(0.f, 0.f, 30.f, 20.f), false, Vec2(1.f, 1.f), 33.f, false, false, Vec2::ANCHOR_MIDDLE},
        {"turned, scaled, flipped", Rect(0.f, 0.f, 30.f, 20.f), false, Vec2(1.3f, -0.8f), 250.f, true, false,
         Vec2(0.7f, 0.3f)},
        {"stored turned in the sheet", Rect(30.f, 0.f, 30.f, 20.f), true, Vec2(1.f, 1.f), 0.f, false, false,
         Vec2::ANCHOR_MIDDLE},
        {"stored turned, turned and flipped", Rect(30.f, 0.f, 30.f, 20.f), true, Vec2(0.9f, 1.4f), 71.f, false,
         true, Vec2::ANCHOR_MIDDLE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An offset and a scale on the root keep world space and the parent's space apart, so a
        // mix-up of the two shows.
        Node* root = rootAt(Vec2(13.f, 7.f), 1.25f);
        engine::SpriteFrame* frame =
            engine::SpriteFrame::createWithTexture(sheet, c.region, c.rotatedRegion, Vec2::ZERO, c.region.size);
        Sprite* sprite = Sprite::createWithSpriteFrame(frame);
        sprite->setAnchorPoint(c.anchor);
        sprite->setPosition(80.f, 60.f);
        sprite->setScale(c.scale.x, c.scale.y);
        sprite->setRotation(c.rotation);
        sprite->setFlippedX(c.flipX);
        sprite->setFlippedY(c.flipY);
        root->addChild(sprite);
        const pixel::WholeSpriteDrawn drawn(sprite);
        int hits = 0;
        int misses = 0;
        const Rect box = sprite->getBoundingBox();
        // The root is not turned, so the box stays upright in world space and its two opposite
        // corners are enough to bound the sweep.
        const Vec2 lowWorld = root->convertToWorldSpace(box.origin);
        const Vec2 highWorld = root->convertToWorldSpace(Vec2(box.getMaxX(), box.getMaxY()));
        // Every third of a point over the box's area, its edges and a little beyond.
        for (float wx = lowWorld.x - 1.f; wx <= highWorld.x + 1.f; wx += 1.f / 3.f) {
            // A third of a world point is about 0.27 points in the root and so about 0.53 pixels,
            // fine enough to land in each pixel row and column that the box covers.
            for (float wy = lowWorld.y - 1.f; wy <= highWorld.y + 1.f; wy += 1.f / 3.f) {
                const Vec2 point(wx, wy);
                // The box test comes first because the reference clamps points outside the box to
                // its edge and may call them opaque.
                const bool expected = NodeUtil::getSelectedRect(root, point, nullptr) && drawn.holds(point);
                ASSERT_EQ(NodeUtil::getSelected(root, point, nullptr), expected) << wx << "," << wy;
                ++(expected ? hits : misses);
            }
        }
        // Guards against an empty comparison: if the reference came out wholly clear or wholly
        // opaque, matching answers would prove little.
        EXPECT_GT(hits, 100);
        EXPECT_GT(misses, 100);
        root->removeFromParent();
    }
}

TEST_F(NodeUtilTest, PixelHitInsideAScaledParent) {
    Node* root = rootAt(Vec2(50.f, 0.f), 0.5f);
    root->addChild(pixel::leftHalfOpaque(Vec2(100.f, 100.f)));  // world 90..110 x 45..55, opaque 90..100
    // World (95, 50) is (90, 100) inside the root, 10 points from the sprite's left edge and so at
    // pixel 20, which is opaque. World x 105 becomes 110, which is pixel 60 and clear.
    EXPECT_TRUE(NodeUtil::getSelected(root, Vec2(95.f, 50.f), nullptr));
    EXPECT_FALSE(NodeUtil::getSelected(root, Vec2(105.f, 50.f), nullptr));
}

TEST_F(NodeUtilTest, PixelHitOfATrimmedFrame) {
    Node* root = rootAt(Vec2(0.f, 0.f));
    // A 40 by 20 region shown 20 points right of the centre of an 80 by 20 picture: local 40..80.
    engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(
        nodefixtures::texture(80, 40), Rect(0.f, 0.f, 40.f, 20.f), false, Vec2(20.f, 0.f), engine::Size(80.f, 20.f));
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    sprite->setPosition(100.f, 100.f);  // world 60..140, region 100..140
    root->addChild(sprite);
    EXPECT_TRUE(NodeUtil::getSelected(root, Vec2(120.f, 100.f), nullptr));
    EXPECT_FALSE(NodeUtil::getSelected(root, Vec2(80.f, 100.f), nullptr));
}

TEST_F(NodeUtilTest, PixelHitSkipsFaintSpritesButNotTheirChildren) {
    Node* root = rootAt(Vec2(0.f, 0.f));
    Sprite* faint = pixel::leftHalfOpaque(Vec2(100.f, 100.f));
    // An opacity of 1 still counts as invisible to the pixel test, and 2 is the first value that
    // can be hit.
    faint->setOpacity(1);
    root->addChild(faint);
    EXPECT_FALSE(NodeUtil::getSelected(root, Vec2(90.f, 100.f), nullptr));
    faint->setOpacity(2);
    EXPECT_TRUE(NodeUtil::getSelected(root, Vec2(90.f, 100.f), nullptr));

    faint->setOpacity(0);
    // The child is placed from the faint sprite's lower left corner at (80, 90), so its opaque
    // half covers 60..80. At x 90 the point is over the child's clear half and over the parent's
    // opaque one, and the parent must not answer.
    faint->addChild(pixel::leftHalfOpaque(Vec2(0.f, 10.f)));  // world 60..100 x 90..110 in the faint one
    EXPECT_TRUE(NodeUtil::getSelected(root, Vec2(70.f, 100.f), nullptr));
    EXPECT_FALSE(NodeUtil::getSelected(root, Vec2(90.f, 100.f), nullptr));
}

TEST_F(NodeUtilTest, PixelHitIgnoresNinePatchesAndNeedsAView) {
    Node* root = rootAt(Vec2(0.f, 0.f));
    // The patch covers 80..120 in both directions, so the point is well inside it and the false
    // answer comes from its type alone.
    root->addChild(ninePatch(Vec2(100.f, 100.f), engine::Size(40.f, 40.f)));
    EXPECT_FALSE(NodeUtil::getSelected(root, Vec2(100.f, 100.f), nullptr));
    root->addChild(pixel::leftHalfOpaque(Vec2(100.f, 100.f)));
    EXPECT_TRUE(NodeUtil::getSelected(root, Vec2(90.f, 100.f), nullptr));
    // The pixel tests answer false without a view, even over an opaque pixel, while the box test
    // needs none. The view is taken away last because the hits above depend on it.
    engine::Director::getInstance()->setOpenGLView(nullptr);
    EXPECT_FALSE(NodeUtil::getSelected(root, Vec2(90.f, 100.f), nullptr));
    EXPECT_FALSE(NodeUtil::getSelectedBatchNode(root, Vec2(90.f, 100.f), nullptr));
    EXPECT_TRUE(NodeUtil::getSelectedRect(root, Vec2(90.f, 100.f), nullptr));
}

// Sprites in a batch share the batch's texture, so the same one is used for both. The last check
// leaves the sprite out by argument and turns the earlier hit into a miss.
TEST_F(NodeUtilTest, PixelHitThroughABatchNode) {
    engine::Texture2D* texture = nodefixtures::texture(80, 40, [](int x, int) { return x < 40 ? 255 : 0; });
    engine::SpriteBatchNode* batch = engine::SpriteBatchNode::createWithTexture(texture);
    scene()->addChild(batch);
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setPosition(100.f, 100.f);
    batch->addChild(sprite);
    EXPECT_TRUE(NodeUtil::getSelectedBatchNode(batch, Vec2(90.f, 100.f), nullptr));
    EXPECT_FALSE(NodeUtil::getSelectedBatchNode(batch, Vec2(110.f, 100.f), nullptr));
    EXPECT_FALSE(NodeUtil::getSelectedBatchNode(batch, Vec2(90.f, 100.f), sprite));
}

// --- masked sprite --------------------------------------------------------------------------------------

TEST_F(NodeUtilTest, MaskedSpriteTakesTheMaskShape) {
    Sprite* picture = nodefixtures::sprite(80, 80);  // 40 by 40, opaque
    picture->setPosition(7.f, 8.f);
    // 20 by 20 points, opaque in its left half.
    Sprite* mask = nodefixtures::sprite(40, 40, [](int x, int) { return x < 20 ? 255 : 0; });
    mask->setPosition(20.f, 20.f);  // the picture then covers the whole mask

    // The result takes its place and size from the mask, and both inputs get their positions back.
    // Their blend functions stay changed after the call, so a sprite that is drawn again later
    // needs its own set once more.
    Sprite* masked = NodeUtil::maskedSpriteWithSprite(picture, mask);
    ASSERT_NE(masked, nullptr);
    EXPECT_EQ(masked->getPosition(), Vec2(20.f, 20.f));
    EXPECT_EQ(masked->getContentSize(), engine::Size(20.f, 20.f));
    EXPECT_TRUE(masked->isFlippedY());
    EXPECT_EQ(picture->getPosition(), Vec2(7.f, 8.f));
    EXPECT_EQ(mask->getPosition(), Vec2(20.f, 20.f));
    // The picture's colour is multiplied by the alpha already in the target, so the mask has to be
    // drawn first, and it is written unblended. An alpha of 255 keeps the picture's pixel and 0
    // clears it.
    EXPECT_EQ(picture->getBlendFunc(), (engine::BlendFunc{GL_DST_ALPHA, GL_ZERO}));
    EXPECT_EQ(mask->getBlendFunc(), (engine::BlendFunc{GL_ONE, GL_ZERO}));

    const std::vector<unsigned char>& pixels = masked->getTexture()->getPixelData();
    // Stops the test before the lookups below could read past the end of a smaller buffer.
    ASSERT_EQ(pixels.size(), 40u * 40u * 4u);
    // Four bytes per pixel, rows one after another: (5, 20) starts at byte (20 * 40 + 5) * 4 =
    // 3220, with red at 0 and alpha at 3.
    const auto at = [&](int x, int y) { return &pixels[(y * 40 + x) * 4]; };
    // The first, a middle and the last row are enough, as the mask does not change with y. For the
    // same reason the order in which rows are stored does not matter here.
    for (int y : {0, 20, 39}) {
        EXPECT_EQ(at(5, y)[3], 255) << y;
        EXPECT_EQ(at(5, y)[0], 200) << y;  // the picture's colour where the mask is
        EXPECT_EQ(at(35, y)[3], 0) << y;
    }
}

// A new empty sprite measures 0 by 0, which leaves no area to render the result into, so it is
// refused just as a missing sprite is.
TEST_F(NodeUtilTest, MaskedSpriteNeedsBothSpritesAndAMaskSize) {
    Sprite* picture = nodefixtures::sprite(8, 8);
    EXPECT_EQ(NodeUtil::maskedSpriteWithSprite(picture, nullptr), nullptr);
    EXPECT_EQ(NodeUtil::maskedSpriteWithSprite(nullptr, picture), nullptr);
    EXPECT_EQ(NodeUtil::maskedSpriteWithSprite(picture, Sprite::create()), nullptr);
    EXPECT_TRUE(engineLogContains("maskedSpriteWithSprite"));
}
