/*
 * Implements the GL entry points as entries in GLContext's call log, with the engine's helpers
 * built on top of them. Each entry point records its call before doing anything else, so a call
 * that then returns early is still in the log. State is kept for the clear colour alone; glClear
 * and glReadPixels also reach the pixels of the raster's active target. The GL namespace helpers
 * go through the same entry points, so what they do shows up as plain GL calls.
 */
#include "engine/render/GL.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/GLContext.h"
#include "engine/render/Raster.h"

namespace {
void record(const char* name, std::vector<double> args) {
    engine::GLContext::getInstance()->record(name, std::move(args));
}

unsigned char toByte(GLfloat channel) {
    // Clamped first, since converting an out-of-range float to a byte is undefined. Adding 0.5
    // rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
    return static_cast<unsigned char>(std::clamp(channel, 0.f, 1.f) * 255.f + 0.5f);
}
}  // namespace

// Integers need the explicit double because a braced list refuses the narrowing; floats widen
// without it.
void glActiveTexture(GLenum texture) { record("glActiveTexture", {double(texture)}); }

void glBindTexture(GLenum target, GLuint texture) { record("glBindTexture", {double(target), double(texture)}); }

void glBlendFunc(GLenum sourceFactor, GLenum destinationFactor) {
    record("glBlendFunc", {double(sourceFactor), double(destinationFactor)});
}

void glClearColor(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
    record("glClearColor", {red, green, blue, alpha});
    // Kept unclamped; glClear clamps it when it turns it into bytes.
    engine::GLContext::getInstance()->setClearColor(engine::Color4F(red, green, blue, alpha));
}

void glClear(GLbitfield mask) {
    record("glClear", {double(mask)});
    engine::RasterTarget* target = engine::Raster::getActiveTarget();
    // Depth or stencil bits alone change no pixels.
    if (!target || !(mask & GL_COLOR_BUFFER_BIT)) return;
    const engine::Color4F& color = engine::GLContext::getInstance()->getClearColor();
    target->fill(engine::Color4B(toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)));
}

void glEnable(GLenum capability) { record("glEnable", {double(capability)}); }

void glDisable(GLenum capability) { record("glDisable", {double(capability)}); }

void glEnableVertexAttribArray(GLuint index) { record("glEnableVertexAttribArray", {double(index)}); }

void glVertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                           const void* pointer) {
    record("glVertexAttribPointer", {double(index), double(size), double(type), double(normalized), double(stride),
                                     double(reinterpret_cast<std::uintptr_t>(pointer))});
}

void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    record("glDrawArrays", {double(mode), double(first), double(count)});
}

void glUseProgram(GLuint program) { record("glUseProgram", {double(program)}); }

void glUniform1i(GLint location, GLint value) { record("glUniform1i", {double(location), double(value)}); }

void glUniform1f(GLint location, GLfloat value) { record("glUniform1f", {double(location), value}); }

void glUniform2f(GLint location, GLfloat value0, GLfloat value1) {
    record("glUniform2f", {double(location), value0, value1});
}

void glUniform3f(GLint location, GLfloat value0, GLfloat value1, GLfloat value2) {
    record("glUniform3f", {double(location), value0, value1, value2});
}

void glUniform4f(GLint location, GLfloat value0, GLfloat value1, GLfloat value2, GLfloat value3) {
    record("glUniform4f", {double(location), value0, value1, value2, value3});
}

void glUniformMatrix4fv(GLint location, GLsizei count, GLboolean transpose, const GLfloat* value) {
    std::vector<double> args = {double(location), double(count), double(transpose)};
    // One matrix gives 3 + 16 = 19 arguments. A null pointer or a count of zero or less leaves the
    // first three.
    if (value && count > 0) args.insert(args.end(), value, value + static_cast<std::size_t>(count) * 16);
    record("glUniformMatrix4fv", std::move(args));
}

GLenum glGetError() {
    record("glGetError", {});
    // Taking the error removes it, so a loop that reads until GL_NO_ERROR ends.
    return engine::GLContext::getInstance()->takeError();
}

void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* pixels) {
    record("glReadPixels", {double(x), double(y), double(width), double(height), double(format), double(type)});
    // On this return and the next the caller's buffer is left as it was.
    if (!pixels || width <= 0 || height <= 0) return;
    if (format != GL_RGBA || type != GL_UNSIGNED_BYTE) {
        engine::log("glReadPixels: only RGBA / UNSIGNED_BYTE is read back (0x%x / 0x%x asked)", format, type);
        return;
    }
    const engine::RasterTarget* target = engine::Raster::getActiveTarget();
    auto* out = static_cast<unsigned char*>(pixels);
    for (GLsizei row = 0; row < height; ++row) {
        // out moves on 4 bytes per pixel and is not reset between rows, so the buffer must hold
        // width * height * 4 bytes with no gaps.
        for (GLsizei column = 0; column < width; ++column, out += 4) {
            const engine::Color4B pixel =
                target ? target->getPixel(x + column, y + row) : engine::Color4B(0, 0, 0, 0);
            // The channels are listed one by one so the output order is RGBA whatever the layout
            // of Color4B.
            const unsigned char bytes[4] = {pixel.r, pixel.g, pixel.b, pixel.a};
            std::memcpy(out, bytes, sizeof bytes);
        }
    }
}

namespace engine {
namespace GL {

void bindTexture2D(GLuint textureName) { bindTexture2DN(0, textureName); }

void bindTexture2DN(GLuint textureUnit, GLuint textureName) {
    // The unit is selected first because a bind applies to the active unit. It stays selected
    // afterwards.
    glActiveTexture(GL_TEXTURE0 + textureUnit);
    glBindTexture(GL_TEXTURE_2D, textureName);
}

void blendFunc(GLenum sourceFactor, GLenum destinationFactor) {
    // Source times one plus destination times zero is the source itself, so switching blending off
    // gives the same picture. The log then shows glDisable and no glBlendFunc.
    if (sourceFactor == GL_ONE && destinationFactor == GL_ZERO) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(sourceFactor, destinationFactor);
}

void enableVertexAttribs(uint32_t flags) {
    // The bit number is the attribute index: flags of 5 enable 0 and 2. Attributes whose flag is
    // clear are not disabled, and higher bits are ignored.
    for (GLuint index = 0; index < 3; ++index) {
        if (flags & (1u << index)) glEnableVertexAttribArray(index);
    }
}

// The current program is not remembered, so repeated calls are each recorded.
void useProgram(GLuint program) { glUseProgram(program); }

}  // namespace GL
}  // namespace engine
