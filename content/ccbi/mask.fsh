// Masked sprite: the content's colour, kept only where the mask is opaque.
#ifdef GL_ES
precision lowp float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform sampler2D u_mask;

void main()
{
    vec4 texel = texture2D(u_texture, v_texCoord);
    float cover = texture2D(u_mask, v_texCoord).a;
    gl_FragColor = v_fragmentColor * texel * cover;
}
