#define PICTURE
#define GROUND
#include "screen/overlay.glsl"
