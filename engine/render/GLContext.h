#pragma once
// The recorded GL context: every GL call with its arguments, the errors tests inject, and the one piece of
// state the calls need (the clear colour). Nothing is executed. GL is used from the main thread only.
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/GLConstants.h"

namespace engine {

struct GLCall {
    std::string name;
    std::vector<double> args;  // enums and integers as numbers, pointers as their address

    // "glBlendFunc(1, 0)"
    std::string toString() const;
    bool operator==(const GLCall& other) const { return name == other.name && args == other.args; }
    bool operator!=(const GLCall& other) const { return !(*this == other); }
};
std::ostream& operator<<(std::ostream& out, const GLCall& call);

class GLContext {
public:
    static GLContext* getInstance();
    // Drops the log, the injected errors and the state.
    static void destroyInstance();

    // --- call log ---------------------------------------------------------------------------------
    void record(const char* name, std::vector<double> args);
    const std::vector<GLCall>& getCalls() const { return _calls; }
    // The calls of one name, in order.
    std::vector<GLCall> getCallsNamed(const std::string& name) const;
    void clearCalls() { _calls.clear(); }

    // --- errors -----------------------------------------------------------------------------------
    // glGetError gives the injected errors in order, then GL_NO_ERROR.
    void injectError(GLenum error) { _pendingErrors.push_back(error); }
    GLenum takeError();

    // --- state ------------------------------------------------------------------------------------
    void setClearColor(const Color4F& color) { _clearColor = color; }
    const Color4F& getClearColor() const { return _clearColor; }

private:
    GLContext() = default;
    std::vector<GLCall> _calls;
    std::vector<GLenum> _pendingErrors;
    Color4F _clearColor{0.f, 0.f, 0.f, 0.f};
};

}  // namespace engine
