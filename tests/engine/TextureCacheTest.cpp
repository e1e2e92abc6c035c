/*
 * Loads small generated PNG files through the director's texture cache and checks which Texture2D
 * comes back. Most checks compare pointers or look a key up again, because the same pointer shows
 * that no second texture was made and a null shows that the entry is gone. Reference counts tell
 * the cache's own hold on a texture from a hold kept by a test. The pixel hand-over test builds
 * its textures directly and leaves the cache out.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/image/Image.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/SpriteFixtures.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Director;
using engine::Size;
using engine::Texture2D;
using engine::TextureCache;

class TextureCacheTest : public testkit::EngineTest {
protected:
    TextureCache* cache() { return Director::getInstance()->getTextureCache(); }
};

TEST_F(TextureCacheTest, LoadsAFileOnceByFullPath) {
    spritefixtures::addPngFile("tex/box.png", 8, 4, engine::Color4B(10, 20, 30, 255));
    Texture2D* texture = cache()->addImage("tex/box.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 8);
    EXPECT_EQ(texture->getPixelsHigh(), 4);
    // Bytes 0 and 2 are the red and blue of the first pixel, so swapped channels would read 30 and
    // 10 here.
    EXPECT_EQ(texture->getPixelData()[0], 10);
    EXPECT_EQ(texture->getPixelData()[2], 30);
    EXPECT_FALSE(texture->hasPremultipliedAlpha());

    // The short name and the full path must reach one entry. A cache keyed by the string as passed
    // would make a second texture, and the count below would be 2.
    const std::string fullPath = engine::FileUtils::getInstance()->fullPathForFilename("tex/box.png");
    EXPECT_EQ(cache()->addImage(fullPath), texture);
    EXPECT_EQ(cache()->getTextureForKey(fullPath), texture);
    EXPECT_EQ(cache()->getTextureForKey("tex/box.png"), texture);
    EXPECT_EQ(cache()->getTextureCount(), 1u);
}

// Pixels handed over must fill the size exactly; a refused set leaves the texture as it was.
TEST_F(TextureCacheTest, ATextureTakesOverOnlyPixelsThatFillItsSize) {
    struct Case {
        const char* label;
        std::size_t bytes;
        int wide;
        int high;
        bool taken;
    };
    // Two by three pixels of four bytes take 24 bytes, so 20 and 25 are refused. The "no width"
    // row hands over 0 bytes, which does equal 0 * 3 * 4, so it is refused for its width and not
    // for its byte count.
    const Case cases[] = {{"exact", 2 * 3 * 4, 2, 3, true},
                          {"a pixel short", 2 * 3 * 4 - 4, 2, 3, false},
                          {"a byte over", 2 * 3 * 4 + 1, 2, 3, false},
                          {"no width", 0, 0, 3, false},
                          {"negative height", 8, 2, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new texture for each row makes "as it was" mean no bytes and zero width. The test owns
        // it, and the checks are EXPECTs so that a failing row still reaches the release.
        auto* texture = new Texture2D();
        std::vector<unsigned char> pixels(c.bytes, 7);
        EXPECT_EQ(texture->initWithData(std::move(pixels), c.wide, c.high), c.taken);
        // Compared with c.bytes because the vector has been moved from by now.
        EXPECT_EQ(texture->getPixelData().size(), c.taken ? c.bytes : 0u);
        EXPECT_EQ(texture->getPixelsWide(), c.taken ? c.wide : 0);
        texture->release();
    }
}

TEST_F(TextureCacheTest, PointSizeFollowsTheContentScaleAtTheTimeAsked) {
    spritefixtures::addPngFile("tex/box.png", 8, 4);
    Texture2D* texture = cache()->addImage("tex/box.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getContentSize(), Size(4.f, 2.f));  // the kit runs at content scale 2
    // The texture is not loaded again, so a point size stored at load time would still read 4 x 2
    // after this change.
    Director::getInstance()->setContentScaleFactor(1.f);
    EXPECT_EQ(texture->getContentSize(), Size(8.f, 4.f));
    EXPECT_EQ(texture->getContentSizeInPixels(), Size(8.f, 4.f));
}

TEST_F(TextureCacheTest, MissingOrUndecodableFilesGiveNullAndLog) {
    // This file is found but does not decode, while tex/none.png is not found at all; both must
    // end in the same null and log line.
    engine::FileUtils::getInstance()->addOverlayFile("tex/broken.png", std::string("not an image"));
    struct Case {
        const char* file;
    };
    for (const Case& c : {Case{"tex/none.png"}, Case{"tex/broken.png"}, Case{""}}) {
        SCOPED_TRACE(c.file);
        // Without this, the line logged for an earlier case would satisfy the check for a later
        // one.
        engine::engineLog().clear();
        EXPECT_EQ(cache()->addImage(c.file), nullptr);
        EXPECT_TRUE(engineLogContains("TextureCache: cannot load image"));
    }
    EXPECT_EQ(cache()->getTextureCount(), 0u);
    EXPECT_EQ(cache()->getTextureForKey("tex/none.png"), nullptr);
}

TEST_F(TextureCacheTest, AddsADecodedImageUnderAKey) {
    const unsigned char pixel[4] = {1, 2, 3, 4};
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(pixel, 1, 1));

    Texture2D* texture = cache()->addImage(&image, "generated");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelData()[3], 4);
    EXPECT_EQ(cache()->getTextureForKey("generated"), texture);
    // A key already in use gives back its first texture instead of a new one.
    EXPECT_EQ(cache()->addImage(&image, "generated"), texture);
    EXPECT_EQ(cache()->addImage(nullptr, "empty"), nullptr);
    EXPECT_EQ(cache()->getTextureForKey("empty"), nullptr);
}

TEST_F(TextureCacheTest, RemovesOneAllOrTheUnused) {
    for (const char* name : {"tex/a.png", "tex/b.png", "tex/c.png"}) spritefixtures::addPngFile(name, 2, 2);
    Texture2D* a = cache()->addImage("tex/a.png");
    Texture2D* b = cache()->addImage("tex/b.png");
    cache()->addImage("tex/c.png");
    // A second reference beside the cache's, which is what keeps this texture through
    // removeUnusedTextures.
    engine::RefPtr<Texture2D> heldA(a);

    cache()->removeUnusedTextures();
    EXPECT_EQ(cache()->getTextureForKey("tex/a.png"), a);
    EXPECT_EQ(cache()->getTextureForKey("tex/b.png"), nullptr);
    EXPECT_EQ(cache()->getTextureForKey("tex/c.png"), nullptr);
    EXPECT_EQ(a->getReferenceCount(), 2u);

    // Loaded afresh, since the cache held the only reference to the earlier texture and the old
    // pointer must not be used.
    b = cache()->addImage("tex/b.png");
    cache()->removeTexture(b);
    EXPECT_EQ(cache()->getTextureForKey("tex/b.png"), nullptr);
    cache()->removeTextureForKey("tex/a.png");
    EXPECT_EQ(cache()->getTextureForKey("tex/a.png"), nullptr);
    EXPECT_EQ(a->getReferenceCount(), 1u);  // only the holder now

    cache()->addImage("tex/c.png");
    cache()->removeAllTextures();
    EXPECT_EQ(cache()->getTextureCount(), 0u);
}

}  // namespace
