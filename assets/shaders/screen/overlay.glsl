// Flat colour over the screen. Define PICTURE, GLYPHS or both first to read those textures, and GROUND to blend it
// here over a flat colour that lies under it, so that it is written over what is there.
#include "common.inc"
#pragma alpha_blend
#pragma two_sided
#pragma no_depth_test
uniform vec4 _ToClip;
uniform sampler2D _MainTex;
uniform sampler2D _Glyphs;
#ifdef GROUND
uniform vec4 _Ground; // multiplied by its alpha
#endif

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
#ifdef GROUND
    // In whole levels, as the blender of a screen of bytes takes them, so that the pixels come out the same.
    vec4 levels = floor(oColor * 255.0 + 0.5);
    oColor = (levels + floor(_Ground * (255.0 - levels.a) + 0.5)) / 255.0;
#endif
}
#endif
