// A column of smoke on an upright strip whose v rises from 0 to 1: it widens, leans and winds in the wind.
#include "surface.inc"
#pragma alpha_blend
#pragma two_sided
#pragma default _Wind 2.5
uniform float _Wind;
uniform float _Time;

varying vec4 vColor;
varying float vAcross;

#ifdef VERTEX
void main() {
    float rise = aUv.y;
    float wave = rise * 9.0 - _Time * _Wind * 0.5 + _Wind * 20.0;
    vec3 position = aPosition;
    position.x *= (0.5 + 2.0 * rise) * (1.0 + 0.15 * sin(wave * 2.3));
    position.x += rise * (rise * _Wind * 0.6 + 0.4 * sin(wave));
    gl_Position = uViewProjection * (uModel * vec4(position, 1.0));
    vColor = tinted(aColor);
    vAcross = aUv.x * 2.0 - 1.0;
}
#else
void main() {
    oColor = vColor * min((1.0 - vAcross * vAcross) * 2.0, 1.0);
}
#endif
