#define PICTURE
#define GLYPHS
#include "screen/overlay.glsl"
