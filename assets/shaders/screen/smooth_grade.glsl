#define SMOOTH
#include "screen/grade.glsl"
