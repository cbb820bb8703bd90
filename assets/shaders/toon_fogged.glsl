// The toon look, sinking into the fog.
#define FOG
#include "toon.glsl"
