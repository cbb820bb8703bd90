// Two tones, a warm light and a cool shadow, with a rim on the lit side.
#include "surface.inc"
#pragma default _OutlineWidth 0.025
#pragma default _OutlineColor 0.169 0.133 0.2
uniform float _OutlineWidth;
uniform vec3 _OutlineColor;
// By its alpha, recolours the outline and swells it.
uniform vec4 _Alarm;

const vec3 TO_SUN = vec3(-0.45, 0.7, -0.55);
const vec3 LIGHT = vec3(1.01, 1.0, 0.97);
const vec3 SHADOW = vec3(0.73, 0.73, 0.85);
const float RIM = 0.07;
const float ALARM_WIDTH = 0.04;

varying vec4 vColor;
// How lit, how much on the rim, and 1 outside the outline. The first two overshoot: clamping them per pixel gives
// a crisp edge between the tones.
varying vec3 vLight;
#ifdef TEXTURED
varying vec2 vUv;
#endif

#ifdef VERTEX
void main() {
    float outlineWidth = _OutlineWidth + _Alarm.a * ALARM_WIDTH;
    gl_Position = uViewProjection * (uModel * vec4(aPosition + aNormal.xyz * (aNormal.w * outlineWidth), 1.0));
    vec3 normal = normalize(mat3(uModel) * aNormal.xyz);
    vColor = tinted(aColor);
    vLight = vec3((dot(normal, TO_SUN) - 0.1) * 12.0, (normal.z + 0.3) * 6.0, 1.0);
    if (aNormal.w > 0.5) {
        vColor = premultiplied(vec4(mix(_OutlineColor, _Alarm.rgb, min(_Alarm.a * 2.0, 1.0)), vColor.a));
        vLight = vec3(1.0, 0.0, 0.0);
    }
#ifdef TEXTURED
    vUv = mainUv(aUv);
#endif
}
#else
void main() {
    vec4 color = vColor;
#ifdef TEXTURED
    color *= mix(vec4(1.0), mainTexel(vUv), vLight.z);
#endif
    vec2 light = clamp(vLight.xy, 0.0, 1.0);
    color.rgb = color.rgb * mix(SHADOW, LIGHT, light.x) + light.x * light.y * RIM * color.a;
    oColor = mix(color, brightened(color), vLight.z);
}
#endif
