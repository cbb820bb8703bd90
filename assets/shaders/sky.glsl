// The sky, with a sun that goes out as the tint darkens. A vertex's alpha is the share of it that is not sun.
#include "surface.inc"

const vec3 SUN = vec3(1.0, 0.955, 0.76);

varying vec4 vColor;

#ifdef VERTEX
void main() {
    float sunshine = (1.0 - aColor.a) * smoothstep(0.7, 1.0, _Color.g);
    vColor = tinted(vec4(mix(aColor.rgb, SUN, sunshine), 1.0));
    gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
}
#else
void main() {
    oColor = vColor;
}
#endif
