/*
 * Reads small layouts through the game's loader library and checks that the clipping nodes come
 * out set up. One kind of node clips by a stencil made from a tagged child sprite, the other by a
 * rectangle taken from its content size. Each layout is registered as text under a file name and
 * then read back by that name. Layouts with no usable stencil sprite must still give a node, with
 * a logged message and no stencil.
 */
#include "UI/CustomNodeLoaderLibrary.h"

#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/sprites/Sprite.h"
#include "UI/CustomClippingNode.h"
#include "UI/CustomClippingRectangleNode.h"
#include "tests/UI/UILayerFixture.h"

namespace {

class CustomNodeLoaderLibraryTest : public UILayerFixture {
protected:
    // Returns the plain root node, or whatever the reader gives on failure; tests cast it to the
    // class they expect and assert on the cast.
    static engine::Node* read(const std::string& name, const std::string& json) {
        testkit::addLayoutFile(name, json);
        return testkit::readLayout(name, CustomNodeLoaderLibrary::newCustomNodeLoaderLibrary());
    }
};

TEST_F(CustomNodeLoaderLibraryTest, HoldsTheEngineKindsAndTheGameClasses) {
    engine::NodeLoaderLibrary* library = CustomNodeLoaderLibrary::newCustomNodeLoaderLibrary();
    ASSERT_NE(library, nullptr);
    // The first three names are engine kinds and the last two are the game's own clipping classes;
    // one library must know both.
    for (const char* name : {"Layer", "Sprite", "Scale9Sprite", "ClippingNode", "ClippingRectangleNode"}) {
        EXPECT_NE(library->getNodeLoader(name), nullptr) << name;
    }
}

TEST_F(CustomNodeLoaderLibraryTest, ClippingNodeTakesItsStencilFromTheTaggedSprite) {
    auto* clip = dynamic_cast<CustomClippingNode*>(read("clip.ccbi", R"({"layout": 1, "root": {
        "kind": "Node", "class": "ClippingNode", "children": [
          {"kind": "Sprite", "tag": 9999, "texture": "dummy.png", "position": [12, 8], "scale": [2, 3],
           "anchor": [0, 1]}]}})"));
    ASSERT_NE(clip, nullptr);
    auto* shape = dynamic_cast<engine::Sprite*>(clip->getChildByTag(CustomClippingNode::kStencilSpriteTag));
    ASSERT_NE(shape, nullptr);
    // The tagged sprite only describes the shape, so it is hidden and not shown as content of the
    // node.
    EXPECT_FALSE(shape->isVisible());
    auto* stencil = dynamic_cast<engine::Sprite*>(clip->getStencil());
    ASSERT_NE(stencil, nullptr);
    // The stencil is a second sprite that shares the texture and copies position, anchor and
    // scale. Both axes have different values here, so swapping x and y would show up.
    EXPECT_NE(stencil, shape);
    EXPECT_EQ(stencil->getTexture(), shape->getTexture());
    EXPECT_EQ(stencil->getPosition(), engine::Vec2(12.f, 8.f));
    EXPECT_EQ(stencil->getAnchorPoint(), engine::Vec2(0.f, 1.f));
    EXPECT_FLOAT_EQ(stencil->getScaleX(), 2.f);
    EXPECT_FLOAT_EQ(stencil->getScaleY(), 3.f);
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.05f);
}

TEST_F(CustomNodeLoaderLibraryTest, ClippingNodeWithoutAUsableSpriteClipsNothing) {
    // Three ways to fail: no child at all, a tagged child that is not a sprite, and a tagged
    // sprite without a texture. The first two end in the same message.
    const struct {
        const char* children;
        const char* message;
    } cases[] = {
        {"", "Assert failed: Failed to get sprite for stencil."},
        {R"({"kind": "Node", "tag": 9999})", "Assert failed: Failed to get sprite for stencil."},
        {R"({"kind": "Sprite", "tag": 9999})", "Assert failed: Failed to get texture for stencil."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // The children text is spliced into the array, so the empty case still gives valid JSON
        // with an empty list.
        auto* clip = dynamic_cast<CustomClippingNode*>(read("bad_clip.ccbi",
            std::string(R"({"layout": 1, "root": {"kind": "Node", "class": "ClippingNode", "children": [)") +
                c.children + "]}}"));
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->getStencil(), nullptr);
        EXPECT_TRUE(engineLogContains(c.message));
    }
}

TEST_F(CustomNodeLoaderLibraryTest, ClippingRectangleFollowsTheContentSize) {
    auto* clip = dynamic_cast<CustomClippingRectangleNode*>(read("rect_clip.ccbi", R"({"layout": 1, "root": {
        "kind": "Node", "class": "ClippingRectangleNode", "position": [30, 40], "size": [120, 60]}})"));
    ASSERT_NE(clip, nullptr);
    // The region is in the node's own space: it starts at (0, 0) although the node stands at (30,
    // 40), and only the size is taken over.
    EXPECT_EQ(clip->getClippingRegion(), engine::Rect(0.f, 0.f, 120.f, 60.f));
}

}  // namespace
