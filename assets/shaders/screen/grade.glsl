#include "screen/cover.inc"
uniform float _Saturation;
uniform vec4 _Veil;
uniform float _Alpha;

#ifdef FRAGMENT
void main() {
    vec3 color = picture().rgb;
    color = mix(vec3(dot(color, vec3(0.299, 0.587, 0.114))), color, _Saturation);
    oColor = vec4(mix(color, _Veil.rgb, _Veil.a), 1.0) * _Alpha;
}
#endif
