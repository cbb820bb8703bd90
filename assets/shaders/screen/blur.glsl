// A bell-shaped blur along one axis.
#include "screen/cover.inc"
uniform vec2 _Reach;

#ifdef FRAGMENT
vec4 pair(float share) {
    return texture(_MainTex, vUv - _Reach * share) + texture(_MainTex, vUv + _Reach * share);
}

void main() {
    oColor = texture(_MainTex, vUv) * 0.22 + pair(0.333) * 0.19 + pair(0.667) * 0.13 + pair(1.0) * 0.07;
}
#endif
