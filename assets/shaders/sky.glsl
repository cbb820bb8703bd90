// The sky, with a sun that reddens as the tint darkens. A vertex's alpha is the share of it that is not sun. The sun
// keeps its own light under the tint, so that under the mothership's shade it still glows, low and warm, over a sky
// that has darkened round it.
#include "surface.inc"

const vec3 SUN = vec3(1.0, 0.955, 0.76);
const vec3 SETTING_SUN = vec3(1.0, 0.8, 0.52);
const vec3 DISC = vec3(1.0, 0.88, 0.5);

varying vec4 vColor;

#ifdef VERTEX
void main() {
    float sunshine = 1.0 - aColor.a;
    // The sun's disc is drawn at nine tenths sunshine, and shines golden under any tint: reddened with its glow, it
    // read as the sky between its ring. Its glow, and a dusk sun that has no disc, keep the light above.
    float disc = 1.0 - smoothstep(0.02, 0.04, abs(sunshine - 0.9));
    vec3 light = mix(mix(SETTING_SUN, SUN, smoothstep(0.7, 1.0, _Color.g)), DISC, disc);
    vec3 sun = light * (1.0 - _Flash.a);
    vec4 sky = tinted(vec4(aColor.rgb, 1.0));
    vColor = vec4(mix(sky.rgb, sun * sky.a, sunshine), sky.a);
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
