#pragma once
// The GL functions the game calls, and the engine's GL state helpers. Every call goes to the GL call log
// (GLContext) with its arguments; nothing is executed, except that glClear and glReadPixels work on the
// active render texture.
#include <cstdint>

#include "engine/base/GLConstants.h"

void glActiveTexture(GLenum texture);
void glBindTexture(GLenum target, GLuint texture);
void glBlendFunc(GLenum sourceFactor, GLenum destinationFactor);
void glClearColor(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);
// Fills the active render texture with the clear colour when the colour bit is set.
void glClear(GLbitfield mask);
void glEnable(GLenum capability);
void glDisable(GLenum capability);
void glEnableVertexAttribArray(GLuint index);
// The pointer is recorded as its address.
void glVertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
                           const void* pointer);
void glDrawArrays(GLenum mode, GLint first, GLsizei count);
void glUseProgram(GLuint program);
void glUniform1i(GLint location, GLint value);
void glUniform1f(GLint location, GLfloat value);
void glUniform2f(GLint location, GLfloat value0, GLfloat value1);
void glUniform3f(GLint location, GLfloat value0, GLfloat value1, GLfloat value2);
void glUniform4f(GLint location, GLfloat value0, GLfloat value1, GLfloat value2, GLfloat value3);
// Recorded with every matrix element after the first three arguments.
void glUniformMatrix4fv(GLint location, GLsizei count, GLboolean transpose, const GLfloat* value);
// GL_NO_ERROR unless a test injected an error.
GLenum glGetError();
// RGBA / UNSIGNED_BYTE only: copies from the active render texture, rows bottom to top; pixels outside it,
// or every pixel when none is active, read as zeros.
void glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* pixels);

namespace engine {
namespace GL {

enum VertexAttribFlag : uint32_t {
    VERTEX_ATTRIB_FLAG_NONE = 0,
    VERTEX_ATTRIB_FLAG_POSITION = 1 << 0,
    VERTEX_ATTRIB_FLAG_COLOR = 1 << 1,
    VERTEX_ATTRIB_FLAG_TEX_COORD = 1 << 2,
    VERTEX_ATTRIB_FLAG_POS_COLOR_TEX = VERTEX_ATTRIB_FLAG_POSITION | VERTEX_ATTRIB_FLAG_COLOR |
                                       VERTEX_ATTRIB_FLAG_TEX_COORD,
};

// Unit 0.
void bindTexture2D(GLuint textureName);
void bindTexture2DN(GLuint textureUnit, GLuint textureName);
// (ONE, ZERO) turns blending off; anything else turns it on with those factors.
void blendFunc(GLenum sourceFactor, GLenum destinationFactor);
// Enables the attribute of each flag set (position 0, colour 1, texture coordinate 2).
void enableVertexAttribs(uint32_t flags);
void useProgram(GLuint program);

}  // namespace GL
}  // namespace engine
