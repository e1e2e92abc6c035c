/*
 * Exercises shader programs, the cache that holds them by key, per-program uniform values and
 * custom draw commands, for the most part by looking at the GL calls the context has recorded. The
 * call tests share one pattern: do the set-up, empty the log, run the code under test, then
 * compare the log with an expected list, so an extra, absent or reordered call fails them. The
 * context, program cache and file utilities are singletons, and the link-failure switch is static,
 * so a test changes state beyond its own objects. CommandNode and drawCalls belong together: what
 * onDraw issues has to be listed in drawCalls in the same order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/Scene.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/BuiltInShaders.h"
#include "engine/render/CustomCommand.h"
#include "engine/render/GL.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GLCall;
using engine::GLContext;
using engine::GLProgram;
using engine::GLProgramCache;
using engine::GLProgramState;
using engine::UniformValue;

class ProgramTest : public testkit::EngineTest {
protected:
    // Both stages get the same trivial text, since these tests look at bookkeeping and not at what
    // a shader computes. Returns null while link failure is forced.
    GLProgram* newProgram() { return GLProgram::createWithByteArrays("void main() {}", "void main() {}"); }
    const std::vector<GLCall>& calls() { return GLContext::getInstance()->getCalls(); }
    void clearCalls() { GLContext::getInstance()->clearCalls(); }
};

// Built-in programs are present without being added first, each linked and holding the vertex
// source of its own key. Adding under a key that is taken replaces the entry.
TEST_F(ProgramTest, CacheHoldsTheBuiltInProgramsAndAddsByKey) {
    GLProgramCache* cache = GLProgramCache::getInstance();
    struct BuiltIn {
        const char* key;
        const char* vertexSource;
    };
    const BuiltIn builtIns[] = {
        {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR, engine::shaders::POSITION_TEXTURE_COLOR_VERT},
        {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP, engine::shaders::POSITION_TEXTURE_COLOR_NO_MVP_VERT},
        {GLProgram::SHADER_NAME_POSITION_TEXTURE, engine::shaders::POSITION_TEXTURE_VERT},
    };
    for (const BuiltIn& builtIn : builtIns) {
        SCOPED_TRACE(builtIn.key);
        GLProgram* program = cache->getGLProgram(builtIn.key);
        ASSERT_NE(program, nullptr);
        EXPECT_EQ(program->getVertexSource(), builtIn.vertexSource);
        EXPECT_TRUE(program->isLinked());
    }

    GLProgram* glow = newProgram();
    cache->addGLProgram(glow, "glow");
    EXPECT_EQ(cache->getGLProgram("glow"), glow);
    GLProgram* replacement = newProgram();
    // Holds a reference of its own, so glow can still be asked for its count after the cache has
    // let go of it. The count is read after this reference is taken; the expected drop of one is
    // therefore the cache's reference alone.
    engine::RefPtr<GLProgram> watched(glow);
    const unsigned int heldByCache = glow->getReferenceCount();
    cache->addGLProgram(replacement, "glow");
    EXPECT_EQ(cache->getGLProgram("glow"), replacement);
    EXPECT_EQ(glow->getReferenceCount(), heldByCache - 1);

    // An unknown key gives null and a log entry that names the key, not a default program.
    EXPECT_EQ(cache->getGLProgram("missing"), nullptr);
    EXPECT_TRUE(engineLogContains("no program under \"missing\""));
}

// Reloading must leave the program objects in place: a pointer fetched before two reloads still
// equals the one the cache returns after them, so code that kept it need not fetch it again.
TEST_F(ProgramTest, ReloadIsCountedAndKeepsThePrograms) {
    GLProgramCache* cache = GLProgramCache::getInstance();
    GLProgram* before = cache->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR);
    cache->reloadDefaultGLPrograms();
    cache->reloadDefaultGLPrograms();
    EXPECT_EQ(cache->getReloadCount(), 2);
    EXPECT_EQ(cache->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR), before);
}

TEST_F(ProgramTest, UniformLocationsFollowFirstRequestAndStayStable) {
    GLProgram* first = newProgram();
    GLProgram* second = newProgram();

    // A location is handed out the first time a name is asked for, one higher than the last: if
    // u_time gets 0, u_red gets 1. Asking again must return the same number, as callers may keep
    // it.
    const GLint time = first->getUniformLocation("u_time");
    const GLint red = first->getUniformLocation("u_red");
    EXPECT_GE(time, 0);
    EXPECT_EQ(red, time + 1);
    EXPECT_EQ(first->getUniformLocation("u_time"), time);
    EXPECT_EQ(first->getUniformLocation("u_red"), red);

    // Each program numbers its own uniforms.
    EXPECT_EQ(second->getUniformLocation("u_red"), time);
    // The second program is asked in the opposite order, u_red first, so the two numbers swap
    // between the names. A numbering shared by all programs would fail here.
    EXPECT_EQ(second->getUniformLocation("u_time"), red);
    EXPECT_NE(first->getProgram(), second->getProgram());
}

TEST_F(ProgramTest, AttributesStartAtTheStandardIndices) {
    GLProgram* program = newProgram();
    EXPECT_EQ(program->getAttribLocation(GLProgram::ATTRIBUTE_NAME_POSITION), 0);
    EXPECT_EQ(program->getAttribLocation(GLProgram::ATTRIBUTE_NAME_COLOR), 1);
    EXPECT_EQ(program->getAttribLocation(GLProgram::ATTRIBUTE_NAME_TEX_COORD), 2);
    // A name with no index reports -1. After bindAttribLocation the new index is visible at once,
    // with no link call in between.
    EXPECT_EQ(program->getAttribLocation("a_extra"), -1);
    program->bindAttribLocation("a_extra", 5);
    EXPECT_EQ(program->getAttribLocation("a_extra"), 5);
}

TEST_F(ProgramTest, ProgramsFromFilesUseTheSearchPaths) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The files are stored under shaders/ but requested by bare name below, so it takes the added
    // search path to find them.
    files->addOverlayFile("shaders/glow.vsh", std::string("vertex text"));
    files->addOverlayFile("shaders/glow.fsh", std::string("fragment text"));
    files->addSearchPath("shaders");

    GLProgram* program = GLProgram::createWithFilenames("glow.vsh", "glow.fsh");
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->getVertexSource(), "vertex text");
    EXPECT_EQ(program->getFragmentSource(), "fragment text");

    // The vertex file exists here; one unreadable stage is enough to get null instead of a
    // half-built program.
    EXPECT_EQ(GLProgram::createWithFilenames("glow.vsh", "missing.fsh"), nullptr);
    EXPECT_TRUE(engineLogContains("cannot read shader file \"missing.fsh\""));
}

TEST_F(ProgramTest, ForcedLinkFailureGivesNoProgram) {
    // The switch is static and affects each program created while it is on. It is turned off again
    // before the last check, and the checks between are EXPECTs, which do not leave the test early
    // and so cannot skip that reset.
    GLProgram::setLinkFailureForTesting(true);
    EXPECT_EQ(newProgram(), nullptr);
    EXPECT_TRUE(engineLogContains("cannot link program"));
    GLProgram::setLinkFailureForTesting(false);
    EXPECT_NE(newProgram(), nullptr);
}

TEST_F(ProgramTest, UniformSettersAndBuiltInsAreRecorded) {
    GLProgram* program = newProgram();
    // Locations are looked up before the log is emptied, so the log compared below starts at
    // use().
    const GLint time = program->getUniformLocation("u_time");
    const GLint mvp = program->getUniformLocation(GLProgram::UNIFORM_NAME_MVP_MATRIX);
    clearCalls();
    program->use();
    program->setUniformLocationWith1f(time, 0.25f);
    program->setUniformLocationWith1i(time, 3);
    program->setUniformLocationWith4f(time, 1.f, 2.f, 3.f, 4.f);
    program->setUniformsForBuiltins(engine::Mat4::translation(10.f, 20.f));

    // Arguments of the matrix call in order: location, a count of one matrix, no transpose, then
    // the matrix entries. Logged arguments are compared as doubles without tolerance, which works
    // because values such as 0.25, 10 and 20 are exact in a float.
    std::vector<double> matrix = {double(mvp), 1, GL_FALSE};
    for (float value : engine::Mat4::translation(10.f, 20.f).m) matrix.push_back(value);
    const std::vector<GLCall> expected = {
        {"glUseProgram", {double(program->getProgram())}},
        {"glUniform1f", {double(time), 0.25}},
        {"glUniform1i", {double(time), 3}},
        {"glUniform4f", {double(time), 1, 2, 3, 4}},
        {"glUniformMatrix4fv", matrix},
    };
    EXPECT_EQ(calls(), expected);
}

TEST_F(ProgramTest, ProgramStateKeepsTheLastValuePerNameAndAppliesThem) {
    GLProgram* program = newProgram();
    GLProgramState* state = GLProgramState::create(program);
    ASSERT_NE(state, nullptr);
    // u_radius and u_step are each set twice, with u_pass between. The later value must win (4
    // over 1, and (0, 0.5) over (0.5, 0)), while a name keeps the place it got when first set.
    state->setUniformFloat("u_radius", 1.f);
    state->setUniformVec2("u_step", engine::Vec2(0.5f, 0.f));
    state->setUniformInt("u_pass", 0);
    state->setUniformFloat("u_radius", 4.f);
    state->setUniformVec2("u_step", engine::Vec2(0.f, 0.5f));

    struct Case {
        const char* name;
        UniformValue::Type type;
        int intValue;
        float floatValue;
        engine::Vec2 vec2Value;
    };
    // Fields that do not belong to the value's type are expected to be zero.
    const Case cases[] = {
        {"u_radius", UniformValue::Type::FLOAT, 0, 4.f, {}},
        {"u_step", UniformValue::Type::VEC2, 0, 0.f, {0.f, 0.5f}},
        {"u_pass", UniformValue::Type::INT, 0, 0.f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UniformValue* value = state->getUniformValue(c.name);
        ASSERT_NE(value, nullptr);
        UniformValue expected;
        expected.type = c.type;
        expected.intValue = c.intValue;
        expected.floatValue = c.floatValue;
        expected.vec2Value = c.vec2Value;
        EXPECT_EQ(*value, expected);
    }
    EXPECT_EQ(state->getUniformValue("u_unset"), nullptr);

    clearCalls();
    state->apply(engine::Mat4::identity());
    std::vector<std::string> names;
    for (const GLCall& call : calls()) names.push_back(call.name);
    // Applying selects the program, sends the built-in matrix, then the values in the order
    // radius, step, pass. The second setting of a name adds no call of its own, hence five calls
    // and not seven.
    EXPECT_EQ(names, (std::vector<std::string>{"glUseProgram", "glUniformMatrix4fv", "glUniform1f", "glUniform2f",
                                               "glUniform1i"}));
    // Entries 0 and 1 are the program and the matrix, so the named values start at index 2.
    EXPECT_EQ(calls()[2], (GLCall{"glUniform1f", {double(program->getUniformLocation("u_radius")), 4}}));
    EXPECT_EQ(calls()[3], (GLCall{"glUniform2f", {double(program->getUniformLocation("u_step")), 0, 0.5}}));
}

// getOrCreateWithGLProgram hands back one state per program, so values set through it are seen by
// everyone who asks for that program's state. create gives a separate state, to be used where
// values must not be shared.
TEST_F(ProgramTest, SharedProgramStateIsOnePerProgram) {
    GLProgram* first = newProgram();
    GLProgram* second = newProgram();
    GLProgramState* state = GLProgramState::getOrCreateWithGLProgram(first);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(GLProgramState::getOrCreateWithGLProgram(first), state);
    EXPECT_EQ(state->getGLProgram(), first);
    EXPECT_NE(GLProgramState::getOrCreateWithGLProgram(second), state);
    EXPECT_NE(GLProgramState::create(first), state);
    EXPECT_EQ(GLProgramState::create(nullptr), nullptr);
}

// Draws through a custom command as the game's shader nodes do: use, bind, blend, draw.
class CommandNode : public engine::Node {
public:
    static CommandNode* create(int texture) {
        auto* node = new CommandNode(texture);
        node->init();
        node->autorelease();
        return node;
    }
    // Only queues the work. The renderer gets the address of a member and the callback captures
    // this, so the node has to stay alive until the command has run.
    void draw(engine::Renderer* renderer, const engine::Mat4& transform, uint32_t flags) override {
        _command.init(_globalZOrder, transform, flags);
        _command.func = [this] { onDraw(); };
        renderer->addCommand(&_command);
    }

private:
    explicit CommandNode(int texture) : _texture(texture) {}
    void onDraw() {
        engine::GL::useProgram(1);
        engine::GL::bindTexture2DN(0, _texture);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    engine::CustomCommand _command;
    int _texture;
};

// The calls one CommandNode leaves in the log. Binding to unit 0 accounts for two of them: the
// unit is selected first, then the texture is bound.
std::vector<GLCall> drawCalls(int texture) {
    return {{"glUseProgram", {1}},
            {"glActiveTexture", {GL_TEXTURE0}},
            {"glBindTexture", {GL_TEXTURE_2D, double(texture)}},
            {"glDrawArrays", {GL_TRIANGLE_STRIP, 0, 4}}};
}

TEST_F(ProgramTest, CustomCommandsRunInTheFrameByGlobalZThenArrival) {
    CommandNode* first = CommandNode::create(11);
    CommandNode* behind = CommandNode::create(22);
    CommandNode* last = CommandNode::create(33);
    behind->setGlobalZOrder(-1.f);
    scene()->addChild(first);
    scene()->addChild(behind);
    scene()->addChild(last);
    clearCalls();
    step();

    std::vector<GLCall> expected;
    // Texture 22 comes first for its global z of -1; 11 and 33 tie at 0 and keep the order they
    // were added in. The full set of calls is expected for each node, although program and texture
    // unit stay the same from one to the next.
    for (int texture : {22, 11, 33}) {
        const std::vector<GLCall> calls = drawCalls(texture);
        expected.insert(expected.end(), calls.begin(), calls.end());
    }
    EXPECT_EQ(calls(), expected);
}

TEST_F(ProgramTest, CustomCommandRunsAtOnceWhileARenderTextureIsActive) {
    CommandNode* node = CommandNode::create(5);
    engine::RenderTexture* target = engine::RenderTexture::create(4, 4);
    target->begin();
    // Emptied after begin() and compared before end(), which keeps the target's own calls out of
    // the comparison.
    clearCalls();
    node->visit();
    EXPECT_EQ(calls(), drawCalls(5));
    target->end();

    clearCalls();
    node->visit();  // recorded for the frame, run when it renders
    EXPECT_TRUE(calls().empty());
}

}  // namespace
