/*
 * Checks how a sprite holds a program state and when that state's uniforms reach GL. Ownership is
 * followed through the state's reference count, and drawing through the list of recorded GL calls,
 * which is cleared before each draw so that only its own uniforms are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/core/Scene.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/RenderTexture.h"
#include "engine/sprites/Sprite.h"
#include "tests/engine/SpriteFixtures.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GLCall;
using engine::GLContext;
using engine::GLProgram;
using engine::GLProgramState;
using engine::Sprite;

class NodeProgramStateTest : public testkit::EngineTest {
protected:
    GLProgram* newProgram() { return GLProgram::createWithByteArrays("void main() {}", "void main() {}"); }
    Sprite* newSprite() {
        spritefixtures::addPngFile("state.png", 4, 4);
        return Sprite::create("state.png");
    }
    // The uniform values the frame's draws set, as "glUniform1f(location, value)" texts in order.
    std::vector<std::string> floatUniformCalls() {
        std::vector<std::string> texts;
        // Covers every call recorded since the last clearCalls, so a test must clear the list
        // before the draw it looks at.
        for (const GLCall& call : GLContext::getInstance()->getCallsNamed("glUniform1f")) {
            texts.push_back(call.toString());
        }
        return texts;
    }
};

TEST_F(NodeProgramStateTest, StateGivesItsProgramAndAnotherProgramDropsIt) {
    Sprite* sprite = newSprite();
    ASSERT_NE(sprite, nullptr);
    GLProgram* program = newProgram();
    engine::RefPtr<GLProgramState> state(GLProgramState::create(program));
    // The baseline without the sprite. No frame runs in this test, so later differences come from
    // the sprite alone.
    const unsigned int unheld = state->getReferenceCount();

    sprite->setGLProgramState(state.get());
    EXPECT_EQ(sprite->getGLProgramState(), state.get());
    EXPECT_EQ(sprite->getGLProgram(), program);
    EXPECT_EQ(state->getReferenceCount(), unheld + 1);

    sprite->setGLProgram(program);  // the state's own program keeps it
    EXPECT_EQ(sprite->getGLProgramState(), state.get());

    // A state belongs to one program, so a different program makes the sprite release it and the
    // count falls back to the baseline.
    sprite->setGLProgram(newProgram());
    EXPECT_EQ(sprite->getGLProgramState(), nullptr);
    EXPECT_EQ(state->getReferenceCount(), unheld);

    sprite->setGLProgramState(state.get());
    sprite->setGLProgramState(nullptr);
    EXPECT_EQ(sprite->getGLProgramState(), nullptr);
    EXPECT_EQ(sprite->getGLProgram(), program);  // the program stays without a state
    EXPECT_EQ(state->getReferenceCount(), unheld);
}

TEST_F(NodeProgramStateTest, ASpriteDrawAppliesItsStateInTheFrameAndIntoARenderTexture) {
    // The sprite leaves the scene later in the test, after a frame has run, and must outlive that
    // removal.
    engine::RefPtr<Sprite> held(newSprite());
    Sprite* sprite = held.get();
    ASSERT_NE(sprite, nullptr);
    GLProgram* program = newProgram();
    GLProgramState* state = GLProgramState::create(program);
    // The recorded call carries a location and not a name, so the expected text is built from this
    // number.
    const GLint strength = program->getUniformLocation("u_strength");
    state->setUniformFloat("u_strength", 0.25f);
    sprite->setGLProgramState(state);
    scene()->addChild(sprite);

    GLContext::getInstance()->clearCalls();
    step();
    // The values 0.25, 0.5 and 0.75 are exact in binary, so going from float to double does not
    // change the text.
    const std::string quarter = GLCall{"glUniform1f", {double(strength), 0.25}}.toString();
    EXPECT_EQ(floatUniformCalls(), std::vector<std::string>{quarter});

    // Drawn into a target, the state is applied at once, with the value it has at that moment.
    sprite->removeFromParent();
    engine::RenderTexture* target = engine::RenderTexture::create(8, 8);
    ASSERT_NE(target, nullptr);
    GLContext::getInstance()->clearCalls();
    state->setUniformFloat("u_strength", 0.5f);
    target->begin();
    sprite->visit();
    // Set after the sprite was visited but before the target ends. If the uniforms were applied
    // only at the end, the call would show 0.75 and not 0.5.
    state->setUniformFloat("u_strength", 0.75f);
    target->end();
    const std::string half = GLCall{"glUniform1f", {double(strength), 0.5}}.toString();
    EXPECT_EQ(floatUniformCalls(), std::vector<std::string>{half});

    // A sprite without a state sets no uniforms.
    sprite->setGLProgramState(nullptr);
    // The sprite keeps its program when the state is cleared, so it is still drawn with the same
    // program and only the state is absent.
    scene()->addChild(sprite);
    GLContext::getInstance()->clearCalls();
    step();
    EXPECT_TRUE(floatUniformCalls().empty());
}

}  // namespace
