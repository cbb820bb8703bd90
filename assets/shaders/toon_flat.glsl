// The toon look for meshes of flat triangles only, lit whole at their corners.
#define FLAT
#include "toon.glsl"
