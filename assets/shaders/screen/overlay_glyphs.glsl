#define GLYPHS
#include "screen/overlay.glsl"
