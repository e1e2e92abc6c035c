// Map-object glow on a single sprite: the texel brightened by u_time, tinted red where the object may
// not stand. Drawn with the position-texture-colour vertex shader without model-view-projection.
#ifdef GL_ES
precision lowp float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform float u_time;
uniform int u_red;

void main()
{
    vec4 texel = v_fragmentColor * texture2D(CC_Texture0, v_texCoord);
    vec3 lit = texel.rgb + vec3(u_time) * texel.a;
    if (u_red == 1) lit = vec3(lit.r + 0.4 * texel.a, lit.g * 0.5, lit.b * 0.5);
    gl_FragColor = vec4(lit, texel.a);
}
