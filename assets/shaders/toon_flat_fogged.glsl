// The toon look for meshes of flat triangles only, sinking into the fog.
#define FOG
#define FLAT
#include "toon.glsl"
