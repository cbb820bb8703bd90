// The toon look, with an ink line around it.
#pragma outline
#include "toon.glsl"
