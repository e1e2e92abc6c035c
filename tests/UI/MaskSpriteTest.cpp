/*
 * Checks a sprite that shows one image through the shape of another, both when built from two
 * sprites and when read from a layout. The content is first rendered into a texture of the mask's
 * size, and that texture is then drawn as one quad with the mask on a second texture unit. The
 * tests look at the resulting textures, sizes and reference counts, and at the recorded GL calls.
 * They share the engine's global director, caches and GL context, so SetUp resets the scale factor
 * that some tests change.
 */
#include "UI/MaskSprite.h"

#include "engine/core/Director.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/TextureCache.h"
#include "tests/UI/WidgetFixture.h"

namespace {

class MaskSpriteTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // At factor 1 pixels and points are the same, so the 12x8 mask file gives a size of (12,
        // 8). The director outlives a test, so the value is set afresh each time.
        engine::Director::getInstance()->setContentScaleFactor(1.f);
        // Larger than the mask both ways, so the centred content leaves no transparent edge in the
        // rendered texture.
        spritefixtures::addPngFile("mask_content.png", 40, 20, engine::Color4B(255, 0, 0, 255));
        spritefixtures::addPngFile("mask_shape.png", 12, 8);
    }

    static engine::Sprite* sprite(const char* file) { return engine::Sprite::create(file); }

    // Builds a layout with one masked sprite whose mask comes from its "uiMask" custom property.
    // Returns null if the layout cannot be read or the child is of another class.
    static MaskSprite* readMasked(const std::string& maskPath) {
        testkit::addLayoutFile("masked.ccbi", R"({"layout": 1, "root": {"kind": "Node", "children": [
            {"kind": "Sprite", "class": "MaskSprite", "name": "masked", "texture": "mask_content.png",
             "position": [30, 40], "custom": [{"name": "uiMask", "type": "string", "value": ")" + maskPath +
                                                   R"("}]}]}})");
        engine::Node* root = testkit::readLayout("masked.ccbi", CustomNodeLoaderLibrary::newCustomNodeLoaderLibrary());
        return root ? dynamic_cast<MaskSprite*>(root->getChildByName("masked")) : nullptr;
    }

    // Draws the node into an off-screen target, where custom commands run at once; the GL calls it made.
    static const std::vector<engine::GLCall>& drawnCalls(engine::Node* node) {
        // Drops the calls of earlier drawing and setup. The function returns a reference to the
        // context's own log, so a caller that needs the calls later has to copy them.
        engine::GLContext::getInstance()->clearCalls();
        engine::RenderTexture* target = engine::RenderTexture::create(64, 64);
        target->begin();
        node->visit();
        target->end();
        return engine::GLContext::getInstance()->getCalls();
    }

    static bool opaqueEverywhere(const engine::Texture2D* texture) {
        const std::vector<unsigned char>& pixels = texture->getPixelData();
        // Pixels are four bytes each with alpha last, so the walk visits bytes 3, 7, 11 and so on.
        for (std::size_t i = 3; i < pixels.size(); i += 4) {
            if (pixels[i] != 255) return false;
        }
        // An empty buffer must not pass as opaque just because the loop found nothing wrong.
        return !pixels.empty();
    }
};

TEST_F(MaskSpriteTest, LayoutSpriteMasksItsOwnImageWithTheMaskFile) {
    MaskSprite* masked = readMasked("mask_shape.png");
    ASSERT_NE(masked, nullptr);
    EXPECT_EQ(masked->getMaskPath(), "mask_shape.png");
    // A sprite read from a layout acts as its own mask sprite; its original image moves to the
    // inner content sprite.
    EXPECT_EQ(masked->getMaskSprite(), masked);
    ASSERT_NE(masked->getMaskTexture(), nullptr);
    EXPECT_EQ(masked->getMaskTexture(), engine::Director::getInstance()->getTextureCache()->addImage("mask_shape.png"));
    ASSERT_NE(masked->getSprite(), nullptr);
    EXPECT_EQ(masked->getSprite()->getTexture(),
              engine::Director::getInstance()->getTextureCache()->addImage("mask_content.png"));
    // The size follows the mask (12x8), not the content image (40x20), while the position from the
    // layout is kept.
    EXPECT_EQ(masked->getContentSize(), engine::Size(12, 8));
    EXPECT_EQ(masked->getPosition(), engine::Vec2(30, 40));
    // the content, drawn centred, covers the whole mask: the rendered texture is red and opaque all over
    ASSERT_NE(masked->getTexture(), masked->getMaskTexture());
    EXPECT_EQ(masked->getTexture()->getPixelsWide(), 12);
    EXPECT_EQ(masked->getTexture()->getPixelsHigh(), 8);
    EXPECT_TRUE(opaqueEverywhere(masked->getTexture()));
    EXPECT_EQ(masked->getTexture()->getPixelData()[0], 255);
    // GL keeps the rows of a render target bottom up, which the flipped content makes up for.
    EXPECT_TRUE(masked->getSprite()->isFlippedY());
}

TEST_F(MaskSpriteTest, DrawsOneQuadWithContentAndMaskOnTwoUnits) {
    MaskSprite* masked = MaskSprite::create(sprite("mask_content.png"), sprite("mask_shape.png"));
    ASSERT_NE(masked, nullptr);
    EXPECT_EQ(masked->getGLProgram(), engine::GLProgramCache::getInstance()->getGLProgram("mask"));
    const std::vector<engine::GLCall> calls = drawnCalls(masked);
    auto named = [&](const std::string& name) {
        std::vector<engine::GLCall> found;
        for (const engine::GLCall& call : calls) if (call.name == name) found.push_back(call);
        return found;
    };
    // Texture names are turned into doubles because the log stores its arguments that way; the
    // conversion is exact.
    const double texture = masked->getTexture()->getName();
    const double mask = masked->getMaskTexture()->getName();
    EXPECT_EQ(named("glUniform1i"), (std::vector<engine::GLCall>{{"glUniform1i", {double(masked->getTextureLocation()), 0}},
                                                                 {"glUniform1i", {double(masked->getMaskLocation()), 1}}}));
    // Needed beside the uniform check above, which would also pass if both lookups had given the
    // same location.
    EXPECT_NE(masked->getTextureLocation(), masked->getMaskLocation());
    EXPECT_EQ(named("glBlendFunc"), (std::vector<engine::GLCall>{{"glBlendFunc", {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}}}));
    const std::vector<engine::GLCall> binds = named("glBindTexture");
    // Content, mask, then texture 0: the last call unbinds, so later drawing does not pick up the
    // mask.
    ASSERT_EQ(binds.size(), 3u);
    EXPECT_EQ(binds[0].args.back(), texture);
    EXPECT_EQ(binds[1].args.back(), mask);
    EXPECT_EQ(binds[2].args.back(), 0);
    const std::vector<engine::GLCall> pointers = named("glVertexAttribPointer");
    ASSERT_EQ(pointers.size(), 3u);
    // The address of the vertex data differs from run to run, so the other attributes are compared
    // as offsets from the first one.
    const double base = pointers[0].args[5];
    const struct { double index, size, type, normalised, offset; } layout[] = {
        {0, 3, GL_FLOAT, GL_FALSE, 0}, {1, 4, GL_UNSIGNED_BYTE, GL_TRUE, 12}, {2, 2, GL_FLOAT, GL_FALSE, 16}};
    // One vertex takes 24 bytes: three floats of position (12), four colour bytes (up to 16) and
    // two floats of texture coordinates (up to 24). The offsets 0, 12 and 16 and the stride follow
    // from that.
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pointers[i].args, (std::vector<double>{layout[i].index, layout[i].size, layout[i].type,
                                                         layout[i].normalised, 24, base + layout[i].offset}));
    }
    // Four vertices in a strip make the two triangles of the quad.
    EXPECT_EQ(named("glDrawArrays"), (std::vector<engine::GLCall>{{"glDrawArrays", {GL_TRIANGLE_STRIP, 0, 4}}}));
}

TEST_F(MaskSpriteTest, MaskThatCannotBeLoadedLeavesTheSpriteUnmasked) {
    MaskSprite* masked = readMasked("no_such_mask.png");
    ASSERT_NE(masked, nullptr);
    EXPECT_TRUE(engineLogContains("MaskSprite: the mask image no_such_mask.png cannot be loaded"));
    EXPECT_EQ(masked->getMaskTexture(), nullptr);
    // The failed mask leaves the sprite with its own image and full size, as if no mask had been
    // named.
    EXPECT_EQ(masked->getTexture(), engine::Director::getInstance()->getTextureCache()->addImage("mask_content.png"));
    EXPECT_EQ(masked->getContentSize(), engine::Size(40, 20));
    // drawn as a plain sprite into the target: no custom draw
    const std::vector<engine::GLCall> calls = drawnCalls(masked);
    for (const engine::GLCall& call : calls) EXPECT_NE(call.name, "glDrawArrays");
}

TEST_F(MaskSpriteTest, SecondSpriteReusesTheCachedProgramWithoutReadingTheShaderAgain) {
    MaskSprite* first = MaskSprite::create(sprite("mask_content.png"), sprite("mask_shape.png"));
    ASSERT_NE(first, nullptr);
    engine::GLProgram* program = first->getGLProgram();
    ASSERT_NE(program, nullptr);
    EXPECT_NE(program->getFragmentSource().find("u_mask"), std::string::npos);
    // Replaces the shader file after the first use. Had the second sprite read it again, the new
    // text would show up in the program.
    engine::FileUtils::getInstance()->addOverlayFile("mask.fsh", std::string("changed"));
    MaskSprite* second = MaskSprite::create(sprite("mask_content.png"), sprite("mask_shape.png"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getGLProgram(), program);
    EXPECT_NE(program->getFragmentSource(), "changed");
    EXPECT_EQ(second->getTextureLocation(), first->getTextureLocation());
}

TEST_F(MaskSpriteTest, BadArgumentsAndRepeatedMembersChangeNothing) {
    // Either argument may be the missing one; both cases log the assertion and give null without
    // stopping the program.
    EXPECT_EQ(MaskSprite::create(nullptr, sprite("mask_shape.png")), nullptr);
    EXPECT_EQ(MaskSprite::create(sprite("mask_content.png"), nullptr), nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: Invalid Params"));

    engine::Sprite* content = sprite("mask_content.png");
    MaskSprite* masked = MaskSprite::create(content, sprite("mask_shape.png"));
    ASSERT_NE(masked, nullptr);
    engine::Texture2D* rendered = masked->getTexture();
    // A null content is ignored: the old sprite and the texture already rendered stay in place.
    masked->changeObject(nullptr);
    EXPECT_EQ(masked->getSprite(), content);
    EXPECT_EQ(masked->getTexture(), rendered);

    const unsigned int held = content->getReferenceCount();
    // Setting the sprite it already holds must leave the count balanced, without an extra retain
    // or release.
    masked->setSprite(content);
    EXPECT_EQ(content->getReferenceCount(), held);
    masked->setMaskTexture(masked->getMaskTexture());
    EXPECT_NE(masked->getMaskTexture(), nullptr);

    engine::Sprite* other = sprite("mask_shape.png");
    // New content is rendered at once into a new texture, and the reference on the old content is
    // given back.
    masked->changeObject(other);
    EXPECT_EQ(masked->getSprite(), other);
    EXPECT_NE(masked->getTexture(), rendered);
    EXPECT_EQ(content->getReferenceCount(), held - 1);
}

TEST_F(MaskSpriteTest, FractionalMaskSizeRendersAtWholePoints) {
    engine::Director::getInstance()->setContentScaleFactor(2.f);
    spritefixtures::addPngFile("mask_odd.png", 201, 101);  // 100.5 by 50.5 points
    MaskSprite* masked = MaskSprite::create(sprite("mask_content.png"), sprite("mask_odd.png"));
    ASSERT_NE(masked, nullptr);
    // The render target takes whole points, cut down and not rounded: 100.5 by 50.5 gives 100 by
    // 50. The sprite itself keeps the exact fractional size.
    EXPECT_EQ(masked->getTexture()->getContentSize(), engine::Size(100, 50));
    EXPECT_EQ(masked->getContentSize(), engine::Size(100.5f, 50.5f));
}

// Half a point cuts down to 0, so no render target can be made. The sprite is still returned,
// showing the mask's own texture.
TEST_F(MaskSpriteTest, MaskBelowOnePointKeepsItsTextureAndAsserts) {
    engine::Director::getInstance()->setContentScaleFactor(2.f);
    spritefixtures::addPngFile("mask_dot.png", 1, 1);  // half a point
    MaskSprite* masked = MaskSprite::create(sprite("mask_content.png"), sprite("mask_dot.png"));
    ASSERT_NE(masked, nullptr);
    EXPECT_TRUE(engineLogContains("Assert failed: RenderTexture::create() failed"));
    EXPECT_EQ(masked->getTexture(), masked->getMaskTexture());
}

TEST_F(MaskSpriteTest, GraphicsErrorWhileSettingUpIsLoggedAndIgnored) {
    // Queued before the sprite is created, so that the error check made during setup finds it. The
    // error is only logged, and the mask is still set.
    engine::GLContext::getInstance()->injectError(0x0502);
    MaskSprite* masked = MaskSprite::create(sprite("mask_content.png"), sprite("mask_shape.png"));
    ASSERT_NE(masked, nullptr);
    EXPECT_TRUE(engineLogContains("OpenGL error 0x0502 in"));
    EXPECT_NE(masked->getMaskTexture(), nullptr);
}

}  // namespace
