/*
 * Tests how particle systems get their texture, react to unreadable files, start and stop, and
 * move into a batch node. Particle files and images are registered in memory under "fx/" names,
 * then loaded through the same create calls that take a path. Failures are checked twice where
 * possible: by the returned null or unchanged child count, and by the text left in the engine log.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/RefPtr.h"
#include "engine/core/Director.h"
#include "engine/particles/ParticleBatchNode.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/platform/FileUtils.h"
#include "engine/sprites/Sprite.h"
#include "tests/engine/SpriteFixtures.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::ParticleBatchNode;
using engine::ParticleSystem;
using engine::ParticleSystemQuad;

class ParticleTest : public testkit::EngineTest {
protected:
    // Registers a minimal plist under the given name. An empty textureName leaves the
    // textureFileName key out altogether, so the loader sees no texture entry rather than an empty
    // one.
    void addParticleFile(const std::string& name, const std::string& textureName) {
        std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                           "<key>maxParticles</key><integer>40</integer>\n";
        if (!textureName.empty()) text += "<key>textureFileName</key><string>" + textureName + "</string>\n";
        text += "</dict>\n</plist>\n";
        engine::FileUtils::getInstance()->addOverlayFile(name, text);
    }
};

TEST_F(ParticleTest, TextureIsTheFilesOrTheBuiltInWhite) {
    spritefixtures::addPngFile("fx/spark.png", 6, 4);
    // The name has no folder, yet the image is registered as "fx/spark.png", so it is found only
    // if resolved against the plist's own folder.
    addParticleFile("fx/spark.plist", "spark.png");  // beside the particle file
    addParticleFile("fx/plain.plist", "");
    addParticleFile("fx/lost.plist", "lost.png");

    ParticleSystem* spark = ParticleSystemQuad::create("fx/spark.plist");
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->getTexture()->getPixelsWide(), 6);
    EXPECT_EQ(spark->getFile(), "fx/spark.plist");

    ParticleSystem* plain = ParticleSystemQuad::create("fx/plain.plist");
    ParticleSystem* lost = ParticleSystem::create("fx/lost.plist");
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(lost, nullptr);
    engine::Texture2D* white = plain->getTexture();
    EXPECT_EQ(white->getPixelsWide(), 2);
    EXPECT_EQ(white->getPixelsHigh(), 2);
    // 2 x 2 pixels at 4 bytes each gives 16 bytes, all 255: opaque white.
    EXPECT_EQ(white->getPixelData(), std::vector<unsigned char>(16, 255));
    EXPECT_EQ(lost->getTexture(), white);  // shared, so one batch node can take both
    EXPECT_TRUE(engineLogContains("cannot load texture \"lost.png\""));
}

TEST_F(ParticleTest, MissingOrMalformedFileGivesNull) {
    // Neither tag is closed, so the file exists but cannot be parsed.
    engine::FileUtils::getInstance()->addOverlayFile("fx/broken.plist", std::string("<plist><dict>"));
    EXPECT_EQ(ParticleSystemQuad::create("fx/missing.plist"), nullptr);
    EXPECT_EQ(ParticleSystem::create("fx/broken.plist"), nullptr);
    EXPECT_TRUE(engineLogContains("cannot read particle file \"fx/broken.plist\""));
}

TEST_F(ParticleTest, ResetActivatesAndCountsStopDeactivates) {
    ParticleSystem* system = ParticleSystemQuad::create();
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getResetCount(), 0);
    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    system->resetSystem();
    // Two resets in a row must both count, even though the system is already active at the second.
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(system->getResetCount(), 2);
}

TEST_F(ParticleTest, BatchNodeAdoptsASystemMovedIntoIt) {
    ParticleSystem* system = ParticleSystemQuad::create();
    scene()->addChild(system);
    ParticleBatchNode* batch = ParticleBatchNode::createWithTexture(system->getTexture(), 10);
    ASSERT_NE(batch, nullptr);
    scene()->addChild(batch);

    engine::RefPtr<ParticleSystem> kept(system);
    // Taken while both the scene and kept hold a reference. Equality after the move shows that the
    // batch node's reference replaced the scene's, with none leaked or lost.
    const unsigned int count = system->getReferenceCount();
    system->removeFromParentAndCleanup(false);
    batch->addChild(system);
    EXPECT_EQ(system->getParent(), batch);
    EXPECT_EQ(system->getBatchNode(), batch);
    EXPECT_TRUE(system->isRunning());
    EXPECT_EQ(system->getReferenceCount(), count);
}

TEST_F(ParticleTest, BatchNodeRefusesOtherTexturesAndOtherNodes) {
    spritefixtures::addPngFile("fx/spark.png", 2, 2);
    addParticleFile("fx/spark.plist", "spark.png");
    ParticleBatchNode* batch = ParticleBatchNode::createWithTexture(ParticleSystem::create()->getTexture());
    // This image is 2 x 2 like the built-in white one, so the refusal must rest on texture
    // identity, not size.
    batch->addChild(ParticleSystem::create("fx/spark.plist"));
    // The sprite shares the batch's texture, leaving its node type as the reason for refusal.
    batch->addChild(engine::Sprite::createWithTexture(batch->getTexture()), 0, 3);
    EXPECT_EQ(batch->getChildrenCount(), 0u);
    EXPECT_TRUE(engineLogContains("Assert failed: ParticleBatchNode"));
    EXPECT_EQ(ParticleBatchNode::createWithTexture(nullptr), nullptr);
}

}  // namespace
