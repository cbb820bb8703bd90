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
    // The boss's dusk darkens the gradient until a step of the screen's colours spans a band: noise of less than a
    // step, fixed to the pixel so that it does not crawl, breaks up their edges.
    float noise = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    oColor = vec4(vColor.rgb + (noise - 0.5) / 255.0, vColor.a);
}
#endif
