/*
 * Holds GLSL text for three vertex stages and two fragment stages as null-terminated arrays, the
 * form GLProgram::createWithByteArrays takes. A pair fits when the vertex stage writes each
 * varying the fragment stage reads, so both vertex sources with a colour go with the colour
 * fragment source.
 */
#pragma once
// Sources of the built-in programs. They are kept, never compiled; they read as the programs would.
namespace engine {
namespace shaders {

inline constexpr const char POSITION_TEXTURE_COLOR_VERT[] = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

// The position is already in clip space.
inline constexpr const char POSITION_TEXTURE_COLOR_NO_MVP_VERT[] = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

// The vertex colour scales the texel channel by channel: a texel alpha of 0.5 under a vertex alpha
// of 0.5 gives 0.25.
inline constexpr const char POSITION_TEXTURE_COLOR_FRAG[] = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture0;
void main() {
    gl_FragColor = v_fragmentColor * texture2D(u_texture0, v_texCoord);
}
)";

// Writes no v_fragmentColor, so it pairs with the fragment source that reads the texture
// coordinate alone.
inline constexpr const char POSITION_TEXTURE_VERT[] = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_texCoord = a_texCoord;
}
)";

inline constexpr const char POSITION_TEXTURE_FRAG[] = R"(
varying vec2 v_texCoord;
uniform sampler2D u_texture0;
void main() {
    gl_FragColor = texture2D(u_texture0, v_texCoord);
}
)";

}  // namespace shaders
}  // namespace engine
