/*
 * Checks a two-pass blur over a tutorial background by running real frames and looking at what
 * reached the graphics layer. A background, either a picture file or a given layer, is drawn into
 * the first pass's target, that result into the second's, and the second is shown on screen. The
 * strength grows each frame until it exceeds one, after which the last picture stays. The tests
 * read the recorded GL calls for uniforms and program use, and read pixels back from the targets,
 * so the call log has to be cleared just before the frames being measured.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/DataMgr.h"
#include "Frame/FileMgr.h"
#include "Tutorial/CustomShader/CustomShader_Blur.h"
#include "engine/base/GLConstants.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Scene.h"
#include "engine/image/Image.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GL.h"
#include "engine/render/GLContext.h"
#include "engine/sprites/LayerColor.h"
#include "tests/support/GameTest.h"

namespace {

using engine::GLCall;
using engine::GLContext;

constexpr float kDt = 1.f / 60.f;
const engine::Color4B kRed(255, 0, 0, 255);
const engine::Color4B kBlue(0, 0, 255, 255);

// A PNG of one colour under the content root.
void addPicture(const std::string& name, int width, int height, engine::Color4B fill) {
    std::vector<unsigned char> rgba;
    // Four bytes go in for each pixel, in RGBA order, which is the layout the raw image data is
    // read in.
    for (int i = 0; i < width * height; ++i) rgba.insert(rgba.end(), {fill.r, fill.g, fill.b, fill.a});
    engine::Image image;
    image.initWithRawData(rgba.data(), width, height);
    engine::FileUtils::getInstance()->addOverlayFile(name, image.encodePng(false));
}

class CustomShaderBlurTest : public testkit::GameTest {
protected:
    // A small screen: every blur frame rasterises two targets of the visible size.
    void SetUp() override {
        testkit::GameTest::SetUp();
        engine::GLView* view = engine::GLView::createWithRect("Pellmoor", engine::Rect(0.f, 0.f, 96.f, 64.f));
        // The design size has the same 3:2 shape as the 96 by 64 frame, so NO_BORDER crops nothing
        // and the visible size is the full 48 by 32.
        view->setDesignResolutionSize(48.f, 32.f, engine::ResolutionPolicy::NO_BORDER);
        engine::Director::getInstance()->setOpenGLView(view);
    }
    CustomShader_Blur* blurOf(const std::string& picture) {
        CustomShader_Blur* blur = CustomShader_Blur::create();
        // The background is set before the node joins the scene, so the passes exist by the time
        // the first frame runs.
        blur->setBackground(picture);
        scene()->addChild(blur);
        return blur;
    }
    // The values of each call setting the uniform while the pass's program was in use, since the log was
    // cleared.
    static std::vector<std::vector<double>> uniformsOf(EffectPostProcess* pass, const char* call, const char* name) {
        engine::GLProgram* program = pass->ProgramState()->getGLProgram();
        const double location = program->getUniformLocation(name);
        // A uniform call acts on the program in use, so the log is replayed in order to know which
        // one that is. The -1 stands for none seen yet: uniform calls logged before the first
        // glUseProgram are left out.
        double inUse = -1;
        std::vector<std::vector<double>> values;
        for (const GLCall& recorded : GLContext::getInstance()->getCalls()) {
            if (recorded.name == "glUseProgram") inUse = recorded.args[0];
            // Two programs can give the same location to a uniform, so matching the location alone
            // would mix the values of both passes.
            if (recorded.name != call || inUse != program->getProgram() || recorded.args[0] != location) continue;
            // The first argument is the location; the rest are the values.
            values.emplace_back(recorded.args.begin() + 1, recorded.args.end());
        }
        return values;
    }
    static int usesOf(EffectPostProcess* pass) {
        const double program = pass->ProgramState()->getGLProgram()->getProgram();
        int uses = 0;
        for (const GLCall& call : GLContext::getInstance()->getCallsNamed("glUseProgram")) {
            uses += call.args[0] == program;
        }
        return uses;
    }
    // The pixel at a point of the pass's target, read back as the raster left it.
    static engine::Color4B pixelOf(EffectPostProcess* pass, int x, int y) {
        unsigned char rgba[4] = {};
        // begin() makes the pass's target the one being read; without it glReadPixels would read
        // whatever target was bound before. end() has to follow to restore that one.
        pass->getRenderTarget()->begin();
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        pass->getRenderTarget()->end();
        return engine::Color4B(rgba[0], rgba[1], rgba[2], rgba[3]);
    }
};

TEST_F(CustomShaderBlurTest, StrengthGrowsByTheFrameTimeAndTheUpdateStopsOnceAboveOne) {
    addPicture("story_bg.png", 16, 16, kRed);
    CustomShader_Blur* blur = blurOf("story_bg.png");
    ASSERT_NE(blur->getFirstPass(), nullptr);
    ASSERT_NE(blur->getSecondPass(), nullptr);
    EXPECT_EQ(blur->getFirstPass()->getLocalZOrder(), 1);
    EXPECT_EQ(blur->getSecondPass()->getLocalZOrder(), 2);

    // The strengths drawn, as the frames add them up in float.
    std::vector<std::vector<double>> strengths;
    // Adding 1/60 in float may land just below or just above 1 after 60 steps, so the number of
    // frames is found by the same additions instead of being written down. The last entry is the
    // first value above 1, which is still drawn.
    for (float strength = 0.f; !(strength > 1.f);) {
        strength += kDt;
        strengths.push_back({double(strength)});
    }
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    GLContext::getInstance()->clearCalls();
    step(static_cast<int>(strengths.size()));
    EXPECT_EQ(uniformsOf(blur->getFirstPass(), "glUniform1f", "u_blurStrength"), strengths);
    // Each pass's program state goes with the sprite that shows its target: the first pass's into the
    // second target, the second pass's on screen.
    EXPECT_EQ(uniformsOf(blur->getSecondPass(), "glUniform1f", "u_blurStrength"), strengths);
    // Each pass blurs along one axis by a step of one point: (1/48, 0) for the first and (0, 1/32)
    // for the second.
    EXPECT_EQ(uniformsOf(blur->getFirstPass(), "glUniform2f", "u_blurOffset").back(),
              (std::vector<double>{1.f / visible.width, 0.}));
    EXPECT_EQ(uniformsOf(blur->getSecondPass(), "glUniform2f", "u_blurOffset").back(),
              (std::vector<double>{0., 1.f / visible.height}));
    EXPECT_GT(blur->getStrength(), 1.f);
    EXPECT_LE(blur->getStrength(), 1.f + kDt);

    // The next frame only stops the update; after it nothing is drawn off screen.
    const float last = blur->getStrength();
    // These frames let the update notice that the strength is past one and stop, so the single
    // frame after the clear shows the resting state.
    step(3);
    GLContext::getInstance()->clearCalls();
    step();
    EXPECT_EQ(blur->getStrength(), last);
    EXPECT_EQ(usesOf(blur->getFirstPass()), 0);
    EXPECT_EQ(usesOf(blur->getSecondPass()), 1) << "the frozen picture stays on screen";

    // Only the second pass shows; what it shows went through both passes from the picture.
    EXPECT_FALSE(blur->getBackgroundLayer()->isVisible());
    EXPECT_FALSE(blur->getFirstPass()->isVisible());
    EXPECT_TRUE(blur->getSecondPass()->isVisible());
    // Two points in from the window's centre, inside the picture.
    const float scale = engine::Director::getInstance()->getContentScaleFactor();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // Targets are read in pixels, while the window size is in points, hence the scale. At a scale
    // of 1 the 16 pixel picture stands 32 wide, from x 8 to 40, so the point (22, 14) lies inside
    // it and the corner (0, 0) outside.
    const int insideX = static_cast<int>((window.width / 2.f - 2.f) * scale);
    const int insideY = static_cast<int>((window.height / 2.f - 2.f) * scale);
    EXPECT_EQ(pixelOf(blur->getSecondPass(), insideX, insideY), kRed);
    EXPECT_EQ(pixelOf(blur->getSecondPass(), 0, 0).a, 0) << "outside the picture stays clear";
}

TEST_F(CustomShaderBlurTest, PictureStandsTwiceItsSizeAtTheCentreAndAMissingOneIsAFailedCheck) {
    addPicture("story_bg.png", 8, 6, engine::Color4B::WHITE);
    CustomShader_Blur* blur = blurOf("story_bg.png");
    ASSERT_NE(blur->getBackgroundLayer(), nullptr);
    EXPECT_EQ(blur->getBackgroundLayer()->getParent(), blur);
    ASSERT_EQ(blur->getBackgroundLayer()->getChildrenCount(), 1u);
    engine::Node* picture = blur->getBackgroundLayer()->getChildren().front();
    const float scale = engine::Director::getInstance()->getContentScaleFactor();
    // The pixel size becomes points first and is then doubled: at a scale of 1, 8 by 6 gives 16 by
    // 12.
    EXPECT_EQ(picture->getContentSize(), engine::Size(8.f / scale * 2.f, 6.f / scale * 2.f));
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    EXPECT_EQ(picture->getPosition(), engine::Vec2(window.width / 2.f, window.height / 2.f));

    CustomShader_Blur* missing = blurOf("no_such_bg.png");
    EXPECT_TRUE(engineLogContains("Assert failed: Couln't find tutorial background image"));
    // After the failed check the layer and passes are still built, only with no picture in the
    // layer, so later frames have something to run on and draw clear pixels.
    ASSERT_NE(missing->getBackgroundLayer(), nullptr);
    EXPECT_EQ(missing->getBackgroundLayer()->getChildrenCount(), 0u);
    EXPECT_NE(missing->getSecondPass(), nullptr);
    step(2);
    EXPECT_EQ(pixelOf(missing->getSecondPass(), 10, 10).a, 0) << "the passes show nothing";
}

TEST_F(CustomShaderBlurTest, AGivenLayerIsDrawnHiddenAndShownAgainWhenTheBackgroundGoes) {
    engine::LayerColor* town = engine::LayerColor::create(kBlue);
    // This layer belongs to the scene, not to the blur, so the blur has to give it back visible
    // when it is done.
    scene()->addChild(town);
    CustomShader_Blur* blur = CustomShader_Blur::create();
    blur->setBackground(town);
    blur->setBackground(engine::LayerColor::create(kRed));  // the first layer stays
    scene()->addChild(blur);
    EXPECT_EQ(blur->getBackgroundLayer(), town);
    // The town layer keeps its place in the scene, so the two passes are the blur's only children.
    EXPECT_EQ(blur->getChildrenCount(), 2u) << "building again leaves one pair of passes";

    step(2);
    // The layer is hidden on screen because the blurred copy stands in for it, yet its blue still
    // reaches the second pass's target.
    EXPECT_FALSE(town->isVisible());
    EXPECT_EQ(pixelOf(blur->getSecondPass(), 4, 4), kBlue);

    blur->removeBackground();
    EXPECT_TRUE(town->isVisible());
    EXPECT_EQ(blur->getBackgroundLayer(), nullptr);
    EXPECT_EQ(blur->getFirstPass(), nullptr);
    EXPECT_EQ(blur->getSecondPass(), nullptr);
    EXPECT_EQ(blur->getChildrenCount(), 0u);
    step(2);  // no update draws with what is gone
    // Removing a second time finds no layer and no passes, and must leave the town visible.
    blur->removeBackground();
    EXPECT_TRUE(town->isVisible());
}

TEST_F(CustomShaderBlurTest, ShadersComeFromTheContentOnlyAndAPassWithoutThemIsNone) {
    // A downloaded file of the same name, first on the game's search paths, is never run.
    DataMgr::setSearchPath();
    const std::string downloaded = FileMgr::writablePath() + "ddr/shader/blur.vert";
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->addOverlayFile(downloaded, std::string("void main() { steal(); }"));
    // This confirms that an ordinary lookup does pick the downloaded file; otherwise the
    // comparison below would pass without proving anything.
    ASSERT_EQ(files->fullPathForFilename(CustomShader_Blur::kVertexShader), downloaded);

    addPicture("story_bg.png", 8, 8, engine::Color4B::WHITE);
    CustomShader_Blur* blur = blurOf("story_bg.png");
    ASSERT_NE(blur->getFirstPass(), nullptr);
    // The expected source is read by its full path under the content root, which goes around the
    // search paths.
    const std::string shipped = files->getStringFromFile(files->getContentRoot() + CustomShader_Blur::kVertexShader);
    ASSERT_FALSE(shipped.empty());
    EXPECT_EQ(blur->getFirstPass()->ProgramState()->getGLProgram()->getVertexSource(), shipped);
    EXPECT_EQ(blur->getSecondPass()->getOutputSprite()->getGLProgramState(), blur->getSecondPass()->ProgramState());

    EXPECT_EQ(EffectPostProcess::create("shader/none.vert", "shader/none.frag"), nullptr);
    // The switch is static and would reach every program linked later, so it is on just while this
    // one blur is built.
    engine::GLProgram::setLinkFailureForTesting(true);
    CustomShader_Blur* unlinked = blurOf("story_bg.png");
    engine::GLProgram::setLinkFailureForTesting(false);
    EXPECT_EQ(unlinked->getFirstPass(), nullptr);
    step(2);  // a blur without passes draws nothing and does not fail
    EXPECT_FALSE(unlinked->getBackgroundLayer()->isVisible());
}

}  // namespace
