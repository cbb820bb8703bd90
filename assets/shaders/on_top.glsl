// Blended, and seen through whatever stands in front.
#pragma no_depth_test
#include "transparent.glsl"
#pragma queue 8000
