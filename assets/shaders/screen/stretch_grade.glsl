#define STRETCH
#include "screen/grade.glsl"
