// A copy of a picture of the target's own size, pixel for pixel: whole texels are the cheapest reads there are.
#include "screen/cover.inc"

#ifdef FRAGMENT
void main() {
    oColor = texelFetch(_MainTex, ivec2(vUv * vec2(textureSize(_MainTex, 0))), 0);
}
#endif
