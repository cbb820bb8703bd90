// The toon look with an ink line around it, both sinking into the fog.
#pragma outline
#define FOG
#include "toon.glsl"
