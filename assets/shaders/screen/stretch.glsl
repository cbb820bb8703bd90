#define STRETCH
#include "screen/copy.glsl"
