/*
 * Loads small atlases made in memory into the shared frame cache and checks which frames can then
 * be found by name, with what geometry and on which texture. Set-up provides one atlas whose four
 * entries cover the plain, the rotated and trimmed, the sparse and the malformed case. The tests
 * on removal depend on reference counts: a frame held elsewhere survives the sweep for unused
 * ones, and a step has to drain the autorelease pool before that sweep. The failure tests read the
 * engine log, which they clear between checks so that an earlier message cannot satisfy a later
 * one.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/SpriteFixtures.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::SpriteFrame;
using engine::SpriteFrameCache;
using engine::Vec2;

class SpriteFrameCacheTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        spritefixtures::addPngFile("atlas/icons.png", 64, 32);
        // Values are in pixels. plain.png has spaces in its rectangle and no source size, and
        // broken.png has only one number for its size.
        spritefixtures::addAtlasFile("atlas/icons.plist", "icons.png",
                                     {{"star.png", "{{0,0},{20,10}}", "", false, "{20,10}"},
                                      {"moon.png", "{{20,0},{8,12}}", "{2,-4}", true, "{16,24}"},
                                      {"plain.png", "{{40, 10}, {4, 6}}", "", false, ""},
                                      {"broken.png", "{{1,2},{3}}", "", false, ""}});
    }
    SpriteFrameCache* frames() { return SpriteFrameCache::getInstance(); }
};

TEST_F(SpriteFrameCacheTest, AtlasFramesByNameInPointsAtContentScaleTwo) {
    frames()->addSpriteFramesWithFile("atlas/icons.plist");
    EXPECT_TRUE(frames()->isSpriteFramesWithFileLoaded("atlas/icons.plist"));
    engine::TextureCache* textures = engine::Director::getInstance()->getTextureCache();
    // The metadata says just icons.png; the name is taken relative to the atlas's own folder,
    // which gives this key.
    engine::Texture2D* texture = textures->getTextureForKey("atlas/icons.png");
    ASSERT_NE(texture, nullptr);

    struct Case {
        const char* name;
        Rect rect;
        bool rotated;
        Vec2 offset;
        Size originalSize;
        Rect rectInPixels;
    };
    // Points are pixels halved. For moon.png the rectangle 20,0,8,12 becomes 10,0,4,6, the offset
    // 2,-4 becomes 1,-2 and the source size 16 x 24 becomes 8 x 12. plain.png names no source
    // size, so its original size is that of its own rectangle, 4 x 6 pixels or 2 x 3 points.
    const Case cases[] = {
        {"star.png", Rect(0, 0, 10, 5), false, Vec2(0, 0), Size(10, 5), Rect(0, 0, 20, 10)},
        {"moon.png", Rect(10, 0, 4, 6), true, Vec2(1, -2), Size(8, 12), Rect(20, 0, 8, 12)},
        {"plain.png", Rect(20, 5, 2, 3), false, Vec2(0, 0), Size(2, 3), Rect(40, 10, 4, 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteFrame* frame = frames()->getSpriteFrameByName(c.name);
        ASSERT_NE(frame, nullptr);
        // One texture serves the whole atlas; the frames must point to the cached one and not to
        // copies.
        EXPECT_EQ(frame->getTexture(), texture);
        EXPECT_TRUE(frame->getRect().equals(c.rect));
        EXPECT_EQ(frame->isRotated(), c.rotated);
        EXPECT_TRUE(frame->getOffset().equals(c.offset));
        EXPECT_TRUE(frame->getOriginalSize().equals(c.originalSize));
        EXPECT_TRUE(frame->getRectInPixels().equals(c.rectInPixels));
    }
}

TEST_F(SpriteFrameCacheTest, MalformedAndMissingFramesLogAndGiveNull) {
    frames()->addSpriteFramesWithFile("atlas/icons.plist");
    EXPECT_TRUE(engineLogContains("frame \"broken.png\""));
    EXPECT_EQ(frames()->getSpriteFrameByName("broken.png"), nullptr);
    // The failed load has already logged about broken.png. Clearing leaves only what the lookup
    // itself writes.
    engine::engineLog().clear();
    EXPECT_EQ(frames()->getSpriteFrameByName("nowhere.png"), nullptr);
    EXPECT_TRUE(engineLogContains("SpriteFrameCache: frame \"nowhere.png\" not found"));
}

TEST_F(SpriteFrameCacheTest, AtlasWithoutItsTextureOrReadableTextAddsNothing) {
    // No image is added under this name, so the atlas text can be read but its texture cannot be
    // found.
    spritefixtures::addAtlasFile("atlas/lost.plist", "lost.png", {{"lost.png", "{{0,0},{2,2}}", "", false, ""}});
    // Well begun but never closed, so the file exists and yet does not parse.
    engine::FileUtils::getInstance()->addOverlayFile("atlas/garbage.plist", std::string("<plist><dict>"));
    struct Case {
        const char* atlas;
        const char* log;
    };
    // The third atlas is not registered anywhere; a file that is absent and one that cannot be
    // parsed give the same message.
    for (const Case& c : {Case{"atlas/lost.plist", "no texture"}, Case{"atlas/garbage.plist", "cannot read atlas"},
                          Case{"atlas/absent.plist", "cannot read atlas"}}) {
        SCOPED_TRACE(c.atlas);
        engine::engineLog().clear();
        frames()->addSpriteFramesWithFile(c.atlas);
        EXPECT_TRUE(engineLogContains(c.log));
        EXPECT_FALSE(frames()->isSpriteFramesWithFileLoaded(c.atlas));
    }
    // The frame's own text was sound, but without a texture it must not enter the cache.
    EXPECT_EQ(frames()->getSpriteFrameByName("lost.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, TextureDefaultsToTheAtlasNameAndMayBeGiven) {
    spritefixtures::addPngFile("atlas/other.png", 4, 4);
    // An empty texture name leaves the metadata out. The cache then swaps the extension of the
    // atlas path and looks for atlas/other.png.
    spritefixtures::addAtlasFile("atlas/other.plist", "", {{"o.png", "{{0,0},{2,2}}", "", false, ""}});
    // Names an image that does not exist, so the load can only succeed if the texture path passed
    // to it wins over the metadata.
    spritefixtures::addAtlasFile("atlas/given.plist", "nothing.png", {{"g.png", "{{0,0},{2,2}}", "", false, ""}});
    frames()->addSpriteFramesWithFile("atlas/other.plist");
    frames()->addSpriteFramesWithFile("atlas/given.plist", "atlas/icons.png");
    engine::TextureCache* textures = engine::Director::getInstance()->getTextureCache();
    ASSERT_NE(frames()->getSpriteFrameByName("o.png"), nullptr);
    ASSERT_NE(frames()->getSpriteFrameByName("g.png"), nullptr);
    EXPECT_EQ(frames()->getSpriteFrameByName("o.png")->getTexture(), textures->getTextureForKey("atlas/other.png"));
    EXPECT_EQ(frames()->getSpriteFrameByName("g.png")->getTexture(), textures->getTextureForKey("atlas/icons.png"));
}

TEST_F(SpriteFrameCacheTest, AnAtlasIsReadAgainOnlyWhenItsUnusedFramesWereDropped) {
    frames()->addSpriteFramesWithFile("atlas/icons.plist");
    // This extra reference is what sets star.png apart from the other frames in the sweep below.
    engine::RefPtr<SpriteFrame> heldStar(frames()->getSpriteFrameByName("star.png"));
    frames()->addSpriteFramesWithFile("atlas/icons.plist");
    // Comparing pointers shows that the second load kept the object; a frame read anew would be a
    // different one.
    EXPECT_EQ(frames()->getSpriteFrameByName("star.png"), heldStar.get()) << "a whole atlas is not read again";

    step();  // drains the pool: the cache is the only other holder
    // Drops the frames that only the cache holds: moon.png and plain.png go, star.png stays.
    frames()->removeUnusedSpriteFrames();
    ASSERT_EQ(frames()->getSpriteFrameByName("moon.png"), nullptr);
    // The atlas was loaded before, but it is no longer whole, so this call reads it again instead
    // of returning early.
    frames()->addSpriteFramesWithFile("atlas/icons.plist");
    EXPECT_NE(frames()->getSpriteFrameByName("moon.png"), nullptr);
    EXPECT_NE(frames()->getSpriteFrameByName("plain.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, AnAtlasLeavesAFrameAddedByHandUnderItsName) {
    // Added before the atlas, under a name that the atlas uses as well.
    SpriteFrame* own = SpriteFrame::create("atlas/icons.png", Rect(0, 0, 1, 1));
    frames()->addSpriteFrame(own, "moon.png");
    frames()->addSpriteFramesWithFile("atlas/icons.plist");
    // The frame that was there first keeps the name, while the atlas's other frames are still
    // added.
    EXPECT_EQ(frames()->getSpriteFrameByName("moon.png"), own);
    EXPECT_NE(frames()->getSpriteFrameByName("star.png"), nullptr);
    // Removing by file must spare this frame too: it shares its name with an atlas entry but did
    // not come from that file.
    frames()->removeSpriteFramesFromFile("atlas/icons.plist");
    EXPECT_EQ(frames()->getSpriteFrameByName("moon.png"), own);
}

TEST_F(SpriteFrameCacheTest, RemovesByFileByNameAndTheUnused) {
    frames()->addSpriteFramesWithFile("atlas/icons.plist");
    SpriteFrame* extra = SpriteFrame::create("atlas/icons.png", Rect(0, 0, 1, 1));
    frames()->addSpriteFrame(extra, "extra");

    frames()->removeSpriteFrameByName("plain.png");
    EXPECT_EQ(frames()->getSpriteFrameByName("plain.png"), nullptr);

    engine::RefPtr<SpriteFrame> heldStar(frames()->getSpriteFrameByName("star.png"));
    step();  // drains the pool: the cache is the only other holder
    frames()->removeUnusedSpriteFrames();
    EXPECT_EQ(frames()->getSpriteFrameByName("star.png"), heldStar.get());
    EXPECT_EQ(frames()->getSpriteFrameByName("moon.png"), nullptr);
    // Having been added by hand is no protection: nothing but the cache held this frame once the
    // pool was drained.
    EXPECT_EQ(frames()->getSpriteFrameByName("extra"), nullptr);

    // A new frame is needed, since the sweep gave up the last reference to the first one and the
    // pointer extra must not be used any more.
    frames()->addSpriteFrame(SpriteFrame::create("atlas/icons.png", Rect(0, 0, 1, 1)), "extra");
    frames()->removeSpriteFramesFromFile("atlas/icons.plist");
    // Removal by file does not look at reference counts. heldStar keeps the object alive, but its
    // name is gone from the cache.
    EXPECT_EQ(frames()->getSpriteFrameByName("star.png"), nullptr);
    EXPECT_NE(frames()->getSpriteFrameByName("extra"), nullptr);
    EXPECT_FALSE(frames()->isSpriteFramesWithFileLoaded("atlas/icons.plist"));

    // Clears the cache whatever the origin of the frames, including the one that removal by file
    // left in place.
    frames()->removeSpriteFrames();
    EXPECT_EQ(frames()->getSpriteFrameByName("extra"), nullptr);
}

}  // namespace
