#pragma once
// A program with uniform values of its own, set by name. It keeps the last value of each name; applying
// it uses the program and sets the built-ins and every value (recorded GL calls), in order of first set.
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Mat4.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/render/GLProgram.h"

namespace engine {

struct UniformValue {
    enum class Type { INT, FLOAT, VEC2 };
    Type type = Type::FLOAT;
    int intValue = 0;
    float floatValue = 0.f;
    Vec2 vec2Value;

    bool operator==(const UniformValue& other) const {
        return type == other.type && intValue == other.intValue && floatValue == other.floatValue &&
               vec2Value == other.vec2Value;
    }
};

class GLProgramState : public Ref {
public:
    // A state of its own; null for a null program.
    static GLProgramState* create(GLProgram* program);
    // The one state the program state cache keeps for the program.
    static GLProgramState* getOrCreateWithGLProgram(GLProgram* program);

    GLProgram* getGLProgram() const { return _program.get(); }

    // --- uniforms by name ---------------------------------------------------------------------------
    void setUniformInt(const std::string& name, int value);
    void setUniformFloat(const std::string& name, float value);
    void setUniformVec2(const std::string& name, const Vec2& value);
    // The last value set under the name; null when none was.
    const UniformValue* getUniformValue(const std::string& name) const;

    void apply(const Mat4& modelView);

private:
    explicit GLProgramState(GLProgram* program);
    void setValue(const std::string& name, const UniformValue& value);

    RefPtr<GLProgram> _program;
    std::vector<std::pair<std::string, UniformValue>> _values;  // in order of first set
};

}  // namespace engine
