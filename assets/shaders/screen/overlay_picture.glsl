#define PICTURE
#include "screen/overlay.glsl"
