#define SMOOTH
#include "screen/copy.glsl"
