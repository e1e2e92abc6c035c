// One pass of the story background's blur: the quad as it stands, its texture coordinate handed on.
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;

uniform mat4 u_MVPMatrix;

varying vec2 v_texCoord;
varying vec4 v_fragmentColor;

void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_texCoord = a_texCoord;
    v_fragmentColor = a_color;
}
