#pragma alpha_blend
#define TRANSITION
#define BEND
#include "unlit.inc"
