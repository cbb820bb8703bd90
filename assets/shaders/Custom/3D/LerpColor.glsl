// The toon look with its ink line, whose colour blends towards _LerpColor by _LerpColorParam: a runner that is hit
// flashes towards it.
#pragma outline
#define LERP_COLOR
#include "toon.glsl"
