/*
 * Stores uniform values by name and replays them onto a program when apply is called. The typed
 * setters wrap their argument in a UniformValue and pass it to setValue; no GL call is made before
 * apply. A state from create has values of its own, while one from getOrCreateWithGLProgram is
 * shared, so a value set there reaches every user of it.
 */
#include "engine/render/GLProgramState.h"

#include <new>

#include "engine/base/Log.h"
#include "engine/render/GLProgramStateCache.h"

namespace engine {

GLProgramState* GLProgramState::create(GLProgram* program) {
    if (!program) {
        log("GLProgramState: no program");
        return nullptr;
    }
    auto* state = new (std::nothrow) GLProgramState(program);
    if (state) state->autorelease();
    return state;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* program) {
    return GLProgramStateCache::getInstance()->getGLProgramState(program);
}

// create has already refused a null program, so apply uses _program without a check.
GLProgramState::GLProgramState(GLProgram* program) : _program(program) {}

void GLProgramState::setUniformInt(const std::string& name, int value) {
    UniformValue uniform;
    uniform.type = UniformValue::Type::INT;
    uniform.intValue = value;
    setValue(name, uniform);
}

void GLProgramState::setUniformFloat(const std::string& name, float value) {
    UniformValue uniform;
    uniform.type = UniformValue::Type::FLOAT;
    uniform.floatValue = value;
    setValue(name, uniform);
}

void GLProgramState::setUniformVec2(const std::string& name, const Vec2& value) {
    UniformValue uniform;
    uniform.type = UniformValue::Type::VEC2;
    uniform.vec2Value = value;
    setValue(name, uniform);
}

// Overwrites in place, so a name keeps its first position: setting a, b, then a again leaves the
// order a, b.
void GLProgramState::setValue(const std::string& name, const UniformValue& value) {
    for (auto& entry : _values) {
        if (entry.first == name) {
            entry.second = value;
            return;
        }
    }
    _values.emplace_back(name, value);
}

// The pointer goes into the vector: setting a new name may reallocate it and leave the pointer
// dangling.
const UniformValue* GLProgramState::getUniformValue(const std::string& name) const {
    for (const auto& entry : _values) {
        if (entry.first == name) return &entry.second;
    }
    return nullptr;
}

void GLProgramState::apply(const Mat4& modelView) {
    GLProgram* program = _program.get();
    // The program must be in use before its uniforms are set. The state's own values follow the
    // built-ins, so they win where both set the same uniform.
    program->use();
    program->setUniformsForBuiltins(modelView);
    for (const auto& [name, value] : _values) {
        const GLint location = program->getUniformLocation(name);
        switch (value.type) {
            case UniformValue::Type::INT: program->setUniformLocationWith1i(location, value.intValue); break;
            case UniformValue::Type::FLOAT: program->setUniformLocationWith1f(location, value.floatValue); break;
            case UniformValue::Type::VEC2:
                program->setUniformLocationWith2f(location, value.vec2Value.x, value.vec2Value.y);
                break;
        }
    }
}

}  // namespace engine
