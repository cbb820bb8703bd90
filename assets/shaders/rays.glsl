// A turning fan of light. Each ray is a triangle whose corners all lie at the origin: v is 1 at the outer two, and
// the second coordinates give the ray's place around the circle and each corner's spread. _alpha is 0 when fully shown.
#include "surface.inc"
#pragma alpha_blend
#pragma two_sided
#pragma default _Radius 3
uniform float _Radius;
uniform float _alpha;
uniform float _Time;

varying vec4 vColor;

#ifdef VERTEX
void main() {
    float seed = fract(aSecondUv.x * 37.0);
    float angle = aSecondUv.x * 6.2832 + aSecondUv.y * 0.09 + _Time * (seed - 0.5) * 0.8;
    float reach = aUv.y * _Radius * (0.8 + 0.2 * sin(_Time * 3.0 + seed * 40.0));
    gl_Position = uViewProjection * (uModel * vec4(aPosition + vec3(cos(angle), sin(angle), 0.0) * reach, 1.0));
    vColor = tinted(aColor) * (1.0 - aUv.y) * (1.0 - _alpha);
}
#else
void main() {
    oColor = vColor;
}
#endif
