/*
 * Tests the recorded GL layer: gl* calls are kept by GLContext as names with arguments, which
 * tests clear, read back and compare. The context also hands out errors queued by a test, and
 * glReadPixels returns real pixels from the bound render texture. Tests that compare the whole
 * call list clear it first, so that calls made earlier do not count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/EngineReset.h"
#include "engine/render/GL.h"
#include "engine/render/GLContext.h"
#include "engine/render/RenderTexture.h"
#include "tests/engine/RasterFixtures.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GLCall;
using engine::GLContext;
namespace GL = engine::GL;

class GLCallTest : public testkit::EngineTest {
protected:
    GLContext* context() { return GLContext::getInstance(); }
};

TEST_F(GLCallTest, StateHelpersRecordTheirGLCalls) {
    struct Case {
        const char* what;
        std::function<void()> call;
        std::vector<GLCall> expected;
    };
    // Expected lists are complete and ordered: selecting the texture unit must come before
    // binding, and enabling blending before setting its factors. GL_ONE with GL_ZERO just replaces
    // the target's color, so blending is switched off instead.
    const Case cases[] = {
        {"texture on unit 0", [] { GL::bindTexture2D(7); },
         {{"glActiveTexture", {GL_TEXTURE0}}, {"glBindTexture", {GL_TEXTURE_2D, 7}}}},
        {"texture on unit 1", [] { GL::bindTexture2DN(1, 9); },
         {{"glActiveTexture", {GL_TEXTURE1}}, {"glBindTexture", {GL_TEXTURE_2D, 9}}}},
        {"blending off", [] { GL::blendFunc(GL_ONE, GL_ZERO); }, {{"glDisable", {GL_BLEND}}}},
        {"blending on", [] { GL::blendFunc(GL_DST_ALPHA, GL_ZERO); },
         {{"glEnable", {GL_BLEND}}, {"glBlendFunc", {GL_DST_ALPHA, GL_ZERO}}}},
        {"position and tex coord", [] { GL::enableVertexAttribs(GL::VERTEX_ATTRIB_FLAG_POSITION |
                                                               GL::VERTEX_ATTRIB_FLAG_TEX_COORD); },
         {{"glEnableVertexAttribArray", {0}}, {"glEnableVertexAttribArray", {2}}}},
        {"program", [] { GL::useProgram(4); }, {{"glUseProgram", {4}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        context()->clearCalls();
        c.call();
        EXPECT_EQ(context()->getCalls(), c.expected);
    }
}

TEST_F(GLCallTest, CallsKeepTheirArgumentsAndPrintThem) {
    const float vertices[12] = {};
    context()->clearCalls();
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 24, vertices);
    glUniform2f(3, 0.5f, -1.25f);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // Stops the test before the indexing below could run past the recorded calls.
    ASSERT_EQ(context()->getCalls().size(), 3u);
    const GLCall& pointer = context()->getCalls()[0];
    ASSERT_EQ(pointer.args.size(), 6u);
    // A pointer argument is recorded as its address, not as the data behind it, and must convert
    // back exactly.
    EXPECT_EQ(static_cast<std::uintptr_t>(pointer.args[5]), reinterpret_cast<std::uintptr_t>(vertices));
    EXPECT_EQ(context()->getCalls()[1].toString(), "glUniform2f(3, 0.5, -1.25)");
    EXPECT_EQ(context()->getCallsNamed("glDrawArrays"),
              (std::vector<GLCall>{{"glDrawArrays", {GL_TRIANGLE_STRIP, 0, 4}}}));
    context()->clearCalls();
    EXPECT_TRUE(context()->getCalls().empty());
}

TEST_F(GLCallTest, GetErrorGivesInjectedErrorsInOrderThenNoError) {
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
    context()->injectError(GL_INVALID_OPERATION);
    context()->injectError(GL_OUT_OF_MEMORY);
    // Errors queue up first in, first out, one per glGetError; a second injection does not
    // overwrite the first.
    EXPECT_EQ(glGetError(), GL_INVALID_OPERATION);
    EXPECT_EQ(glGetError(), GL_OUT_OF_MEMORY);
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
    // Calls that returned GL_NO_ERROR are recorded too: one before the injections and three after.
    EXPECT_EQ(context()->getCallsNamed("glGetError").size(), 4u);
}

TEST_F(GLCallTest, InjectedErrorsDoNotOutliveTheEngineReset) {
    context()->injectError(GL_INVALID_VALUE);
    // Drops the pending error, which would otherwise surface in whatever asks for errors next.
    engine::resetEngine();
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

TEST_F(GLCallTest, ReadPixelsGivesZerosWithoutATargetAndOutsideIt) {
    using rasterfixtures::readPixel;
    EXPECT_EQ(readPixel(0, 0), rasterfixtures::kClear);

    engine::RenderTexture* target = engine::RenderTexture::create(2, 2);  // 4x4 pixels at scale 2
    target->beginWithClear(1.f, 0.f, 0.f, 1.f);
    // Pixels run from 0 to 3 on both axes, so (3, 3) is the last one inside, while x = 4 and y =
    // -1 are one step outside.
    EXPECT_EQ(readPixel(3, 3), rasterfixtures::kRed);
    EXPECT_EQ(readPixel(4, 0), rasterfixtures::kClear);
    EXPECT_EQ(readPixel(0, -1), rasterfixtures::kClear);

    // A block straddling the edge: rows bottom to top, the outside part zero.
    unsigned char block[2 * 2 * 4];
    // Covers x 3 to 4 and y 2 to 3. Column 3 is inside and column 4 outside, so both rows read as
    // one red pixel followed by four zero bytes.
    glReadPixels(3, 2, 2, 2, GL_RGBA, GL_UNSIGNED_BYTE, block);
    const unsigned char expected[2 * 2 * 4] = {255, 0, 0, 255, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<unsigned char>(block, block + 16), std::vector<unsigned char>(expected, expected + 16));
    target->end();
    // Once the target has ended, the pixel that was red reads as zeros again.
    EXPECT_EQ(readPixel(0, 0), rasterfixtures::kClear);
}

}  // namespace
