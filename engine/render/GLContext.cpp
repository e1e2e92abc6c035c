/*
 * Keeps the GL call log and the queue of injected errors, and prints calls as text. The GL
 * functions add calls through record and glGetError drains the queue through takeError, both on
 * one instance made on first use.
 */
#include "engine/render/GLContext.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {
GLContext* instance = nullptr;

// Whole numbers (enums, locations, addresses) print in full, others in short form.
std::string formatArgument(double value) {
    char text[32];
    // The limit keeps whole numbers to 15 digits, well inside the buffer; larger ones, infinities
    // and NaN take the %g form, which rounds to six significant digits.
    const bool whole = std::floor(value) == value && std::fabs(value) < 1e15;
    std::snprintf(text, sizeof text, whole ? "%.0f" : "%g", value);
    return text;
}
}  // namespace

std::string GLCall::toString() const {
    std::string text = name + "(";
    for (std::size_t i = 0; i < args.size(); ++i) text += (i ? ", " : "") + formatArgument(args[i]);
    return text + ")";
}

std::ostream& operator<<(std::ostream& out, const GLCall& call) { return out << call.toString(); }

GLContext* GLContext::getInstance() {
    if (!instance) instance = new GLContext();
    return instance;
}

void GLContext::destroyInstance() {
    delete instance;
    instance = nullptr;
}

void GLContext::record(const char* name, std::vector<double> args) {
    // The log may reallocate here, so a reference to a single call does not survive the next GL
    // call.
    _calls.push_back(GLCall{name, std::move(args)});
}

std::vector<GLCall> GLContext::getCallsNamed(const std::string& name) const {
    std::vector<GLCall> named;
    for (const GLCall& call : _calls) {
        // Copies, so the result outlives clearCalls.
        if (call.name == name) named.push_back(call);
    }
    return named;
}

GLenum GLContext::takeError() {
    if (_pendingErrors.empty()) return GL_NO_ERROR;
    const GLenum error = _pendingErrors.front();
    // The oldest error leaves first.
    _pendingErrors.erase(_pendingErrors.begin());
    return error;
}

}  // namespace engine
