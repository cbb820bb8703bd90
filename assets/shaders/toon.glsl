// Two tones, a warm light and a cool shadow, with a rim on the lit side. Define FOG first to have things sink into the
// global fog with their distance, as the unlit world shaders do.
#include "surface.inc"
#ifdef FOG
#include "world_effects.inc"
#endif
#pragma default _OutlineWidth 0.025
#pragma default _OutlineColor 0.169 0.133 0.2
uniform float _OutlineWidth;
uniform vec3 _OutlineColor;
// By its alpha, recolours the outline and swells it.
uniform vec4 _Alarm;
#ifdef LERP_COLOR
// Blends the surface towards a colour: 0 keeps its own, 1 is that colour.
#pragma default _LerpColor 1 1 1 1
#pragma default _LerpColorParam 0
uniform vec4 _LerpColor;
uniform float _LerpColorParam;
#endif

const vec3 TO_SUN = vec3(-0.45, 0.7, -0.55);
const vec3 LIGHT = vec3(1.01, 1.0, 0.97);
const vec3 SHADOW = vec3(0.73, 0.73, 0.85);
const float RIM = 0.07;
const float ALARM_WIDTH = 0.04;

#if defined(FLAT) && !defined(TEXTURED)
// For meshes whose every triangle has one normal at its three corners: each is lit alike all over, so the vertex
// stage works out the colour whole and the fragment stage only writes it.
#define WHOLE_COLOUR
varying vec4 vColor;
vec4 vShadow;
vec4 vToLight;
vec2 vLight;
#else
// The colour is linear in how lit a pixel is, so the vertex stage works out both ends and the fragment stage only
// clamps and adds: in shadow, the step up to the light (rgb) and the rim's share of it (a).
varying vec4 vShadow;
varying vec4 vToLight;
// How lit and how much on the rim. Both overshoot: clamping them per pixel gives a crisp edge between the tones.
varying vec2 vLight;
#endif
#ifdef TEXTURED
// The flash, glow and pulse, which a texture's alpha covers too; 1 in w outside the outline.
varying vec4 vBrightness;
varying vec2 vUv;
#ifdef FOG
varying float vFog;
#endif
#endif

#ifdef VERTEX
void main() {
    float outlineWidth = _OutlineWidth + _Alarm.a * ALARM_WIDTH;
    vec3 world = (uModel * vec4(aPosition + aNormal.xyz * (aNormal.w * outlineWidth), 1.0)).xyz;
#ifdef FOG
    // Bent as the road is, so that what stands on it rises and drifts with it.
    world = bent(world);
#endif
    gl_Position = uViewProjection * vec4(world, 1.0);
    vec3 normal = normalize(mat3(uModel) * aNormal.xyz);
    vec4 color = tinted(aColor);
#ifdef LERP_COLOR
    color.rgb = mix(color.rgb, _LerpColor.rgb * color.a, clamp(_LerpColorParam, 0.0, 1.0));
#endif
    vLight = vec2((dot(normal, TO_SUN) - 0.1) * 12.0, (normal.z + 0.3) * 6.0);
    float outside = 1.0;
    if (aNormal.w > 0.5) {
        color = premultiplied(vec4(mix(_OutlineColor, _Alarm.rgb, min(_Alarm.a * 2.0, 1.0)), color.a));
        vLight = vec2(1.0, 0.0);
        outside = 0.0;
    }
    vShadow = vec4(color.rgb * SHADOW, color.a);
    vToLight = vec4(color.rgb * (LIGHT - SHADOW), RIM * color.a);
#ifdef TEXTURED
    vBrightness = vec4((brightened(vec4(0.0, 0.0, 0.0, color.a)).rgb) * outside, outside);
    vUv = mainUv(aUv);
#ifdef FOG
    vFog = fogAt((uModel * vec4(aPosition, 1.0)).xyz);
#endif
#else
    vShadow.rgb += brightened(vec4(0.0, 0.0, 0.0, color.a)).rgb * outside;
#ifdef FOG
    // The colour is linear in the light, so fogging both of its ends fogs every pixel between them, rim and all.
    float fog = fogAt((uModel * vec4(aPosition, 1.0)).xyz);
    vShadow.rgb = mix(vShadow.rgb, _FogColor * vShadow.a, fog);
    vToLight *= 1.0 - fog;
#endif
#endif
#ifdef WHOLE_COLOUR
    vec2 light = clamp(vLight, 0.0, 1.0);
    vColor = vec4(vShadow.rgb + light.x * vToLight.rgb + light.x * light.y * vToLight.a, vShadow.a);
#endif
}
#else
#ifdef WHOLE_COLOUR
void main() {
    oColor = vColor;
}
#else
void main() {
    vec2 light = clamp(vLight, 0.0, 1.0);
    vec3 lit = vShadow.rgb + light.x * vToLight.rgb;
#ifdef TEXTURED
    vec4 texel = mix(vec4(1.0), mainTexel(vUv), vBrightness.w);
    oColor = vec4(texel.rgb * lit + texel.a * (light.x * light.y * vToLight.a + vBrightness.rgb), texel.a * vShadow.a);
#ifdef FOG
    oColor = fogged(oColor, vFog);
#endif
#else
    oColor = vec4(lit + light.x * light.y * vToLight.a, vShadow.a);
#endif
}
#endif
#endif
