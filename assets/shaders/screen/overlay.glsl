// Flat colour over the screen. Define PICTURE, GLYPHS or both first to read those textures.
#include "common.inc"
#pragma alpha_blend
#pragma two_sided
#pragma no_depth_test
uniform vec4 _ToClip;
uniform sampler2D _MainTex;
uniform sampler2D _Glyphs;

varying vec4 vColor;
varying vec2 vUv;
flat varying float vGlyph;

#ifdef VERTEX
void main() {
    gl_Position = vec4(aPosition.xy * _ToClip.xy + _ToClip.zw, 0.0, 1.0);
    vColor = premultiplied(aColor);
    vUv = aUv;
    vGlyph = aSecondUv.x;
}
#else
void main() {
    oColor = vColor;
#if defined(PICTURE) && defined(GLYPHS)
    // A triangle is either, so only one of the textures is read.
    if (vGlyph > 0.5)
        oColor *= texture(_Glyphs, vUv).r;
    else
        oColor *= texture(_MainTex, vUv);
#elif defined(PICTURE)
    oColor *= texture(_MainTex, vUv);
#elif defined(GLYPHS)
    oColor *= texture(_Glyphs, vUv).r;
#endif
}
#endif
