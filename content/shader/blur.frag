// One pass of the story background's blur: nine samples one texel apart along u_blurOffset (across in
// the first pass, down in the second), mixed from the sharp texel (strength 0) to the full blur (1).
#ifdef GL_ES
precision mediump float;
#endif

varying vec2 v_texCoord;
varying vec4 v_fragmentColor;

uniform sampler2D u_texture0;
uniform vec2 u_blurOffset;
uniform float u_blurStrength;

void main() {
    vec4 sharp = texture2D(u_texture0, v_texCoord);
    vec4 blurred = sharp * 0.2270270;
    blurred += texture2D(u_texture0, v_texCoord + u_blurOffset * 1.0) * 0.1945946;
    blurred += texture2D(u_texture0, v_texCoord - u_blurOffset * 1.0) * 0.1945946;
    blurred += texture2D(u_texture0, v_texCoord + u_blurOffset * 2.0) * 0.1216216;
    blurred += texture2D(u_texture0, v_texCoord - u_blurOffset * 2.0) * 0.1216216;
    blurred += texture2D(u_texture0, v_texCoord + u_blurOffset * 3.0) * 0.0540541;
    blurred += texture2D(u_texture0, v_texCoord - u_blurOffset * 3.0) * 0.0540541;
    blurred += texture2D(u_texture0, v_texCoord + u_blurOffset * 4.0) * 0.0162162;
    blurred += texture2D(u_texture0, v_texCoord - u_blurOffset * 4.0) * 0.0162162;
    gl_FragColor = v_fragmentColor * mix(sharp, blurred, clamp(u_blurStrength, 0.0, 1.0));
}
