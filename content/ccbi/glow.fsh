// Map-object glow on a sprite batch node: as glow_no_mvp.fsh, for the position-texture vertex shader,
// which carries no vertex colour.
#ifdef GL_ES
precision lowp float;
#endif
varying vec2 v_texCoord;
uniform float u_time;
uniform int u_red;

void main()
{
    vec4 texel = texture2D(CC_Texture0, v_texCoord);
    vec3 lit = texel.rgb + vec3(u_time) * texel.a;
    if (u_red == 1) lit = vec3(lit.r + 0.4 * texel.a, lit.g * 0.5, lit.b * 0.5);
    gl_FragColor = vec4(lit, texel.a);
}
