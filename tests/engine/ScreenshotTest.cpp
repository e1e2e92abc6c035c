#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/image/Image.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/sprites/LayerColor.h"
#include "engine/sprites/Sprite.h"
#include "tests/engine/RasterFixtures.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Color4B;

class ScreenshotTest : public testkit::EngineTest {
protected:
    std::string pathOf(const char* name) { return engine::FileUtils::getInstance()->getWritablePath() + name; }
};

// The pixel at (x, y) in points from the bottom-left of an image at content scale 2.
Color4B pixelAtPoint(const engine::Image& image, int x, int y) {
    const int row = image.getHeight() - 1 - y * 2;
    const unsigned char* p = image.getData() + (static_cast<std::size_t>(row) * image.getWidth() + x * 2) * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
}

TEST_F(ScreenshotTest, PngOfTheRunningSceneDecodesWithItsPixels) {
    engine::Director::getInstance()->setClearColor(engine::Color4F(0.f, 0.f, 1.f, 1.f));
    engine::LayerColor* layer = engine::LayerColor::create(Color4B(255, 0, 0, 255), 100, 50);
    scene()->addChild(layer);
    engine::Sprite* sprite = engine::Sprite::createWithTexture(
        rasterfixtures::makeTexture(20, 20, std::vector<Color4B>(400, rasterfixtures::kGreen)));
    sprite->setPosition(300.f, 200.f);  // 10x10 points about its centre
    scene()->addChild(sprite);
    step();
    const std::size_t recorded = engine::Director::getInstance()->getRenderer()->getCommands().size();

    const std::string path = pathOf("shot.png");
    ASSERT_TRUE(engine::saveScreenshot(path));

    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile(path));
    EXPECT_EQ(image.getWidth(), 1136);
    EXPECT_EQ(image.getHeight(), 640);
    EXPECT_EQ(pixelAtPoint(image, 0, 0), rasterfixtures::kRed);
    EXPECT_EQ(pixelAtPoint(image, 99, 49), rasterfixtures::kRed);
    EXPECT_EQ(pixelAtPoint(image, 100, 10), rasterfixtures::kBlue);
    EXPECT_EQ(pixelAtPoint(image, 300, 200), rasterfixtures::kGreen);
    EXPECT_EQ(pixelAtPoint(image, 306, 200), rasterfixtures::kBlue);
    EXPECT_EQ(pixelAtPoint(image, 567, 319), rasterfixtures::kBlue);
    // The frame's recording is left as the frame made it.
    EXPECT_EQ(engine::Director::getInstance()->getRenderer()->getCommands().size(), recorded);
}

TEST_F(ScreenshotTest, FailsWithoutARunningScene) {
    engine::Director::getInstance()->reset();
    EXPECT_FALSE(engine::saveScreenshot(pathOf("none.png")));
    EXPECT_TRUE(engineLogContains("no running scene"));
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(pathOf("none.png")));
}

}  // namespace
