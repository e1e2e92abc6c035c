#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/image/Image.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/LayerColor.h"
#include "engine/sprites/Sprite.h"
#include "tests/engine/RasterFixtures.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Color4B;
using engine::SkeletonAnimation;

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

// A picture of two rows, the top one red and the bottom one green, as a skeleton's atlas picture.
void addTwoRowPicture(const std::string& name) {
    const std::vector<unsigned char> rgba = {255, 0, 0, 255, 255, 0, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255};
    engine::Image image;
    image.initWithRawData(rgba.data(), 2, 2);
    engine::FileUtils::getInstance()->addOverlayFile(name, image.encodePng(false));
}

TEST_F(ScreenshotTest, SkeletonShowsItsAtlasPictureOverItsBoundsFacingAsItsNodeDoes) {
    auto* files = engine::FileUtils::getInstance();
    files->addOverlayFile("toys/toy.json", std::string(R"({"bounds": [-20, 0, 40, 60], "animations": []})"));
    files->addOverlayFile("toys/toy.atlas", std::string("\n  toy.png \r\nsize: 2,2\n"));
    addTwoRowPicture("toys/toy.png");
    engine::Director::getInstance()->setClearColor(engine::Color4F(0.f, 0.f, 1.f, 1.f));
    auto* upright = SkeletonAnimation::createWithJsonFile("toys/toy.json", "toys/toy.atlas");
    auto* upsideDown = SkeletonAnimation::createWithJsonFile("toys/toy.json", "toys/toy.atlas", 0.5f);
    ASSERT_NE(upright, nullptr);
    ASSERT_NE(upsideDown, nullptr);
    upright->setPosition(100.f, 100.f);
    upsideDown->setPosition(300.f, 100.f);
    upsideDown->setScaleY(-1.f);  // half size, hanging down from its position
    scene()->addChild(upright);
    scene()->addChild(upsideDown);
    step();

    const std::string path = pathOf("skeletons.png");
    ASSERT_TRUE(engine::saveScreenshot(path));
    engine::Image image;
    ASSERT_TRUE(image.initWithImageFile(path));
    const struct {
        int x, y;
        Color4B expected;
    } points[] = {
        {100, 159, rasterfixtures::kRed},   {80, 130, rasterfixtures::kRed},     {100, 129, rasterfixtures::kGreen},
        {119, 100, rasterfixtures::kGreen}, {100, 99, rasterfixtures::kBlue},    {79, 120, rasterfixtures::kBlue},
        {100, 160, rasterfixtures::kBlue},  {120, 120, rasterfixtures::kBlue},   {300, 99, rasterfixtures::kGreen},
        {300, 86, rasterfixtures::kGreen},  {300, 84, rasterfixtures::kRed},     {300, 69, rasterfixtures::kBlue},
        {310, 90, rasterfixtures::kBlue},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
        EXPECT_EQ(pixelAtPoint(image, p.x, p.y), p.expected);
    }
}

TEST_F(ScreenshotTest, SkeletonWithoutAPictureStillAnimatesAndDrawsNothing) {
    auto* files = engine::FileUtils::getInstance();
    files->addOverlayFile("plain.json", std::string(R"({"bounds": [0, 0, 40, 60], "animations": [["idle1", 1]]})"));
    files->addOverlayFile("blank.atlas", std::string(" \n\n"));
    files->addOverlayFile("lost.atlas", std::string("lost.png\n"));
    files->addOverlayFile("broken.atlas", std::string("broken.png\n"));
    files->addOverlayFile("broken.png", std::string("not a picture"));
    for (const char* atlas : {"blank.atlas", "lost.atlas", "broken.atlas"}) {
        SCOPED_TRACE(atlas);
        auto* skeleton = SkeletonAnimation::createWithJsonFile("plain.json", atlas);
        ASSERT_NE(skeleton, nullptr);
        EXPECT_EQ(skeleton->getAtlasPicture(), nullptr);
        scene()->addChild(skeleton);
        skeleton->setAnimation(0, "idle1", true);
        step();
        EXPECT_GT(skeleton->getCurrent()->trackTime, 0.f);
        EXPECT_TRUE(engine::Director::getInstance()->getRenderer()->getCommands().empty());
        skeleton->removeFromParent();
    }
    EXPECT_TRUE(engineLogContains("atlas names no picture: blank.atlas"));
    EXPECT_TRUE(engineLogContains("cannot load image"));
}

TEST_F(ScreenshotTest, FailsWithoutARunningScene) {
    engine::Director::getInstance()->reset();
    EXPECT_FALSE(engine::saveScreenshot(pathOf("none.png")));
    EXPECT_TRUE(engineLogContains("no running scene"));
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(pathOf("none.png")));
}

}  // namespace
