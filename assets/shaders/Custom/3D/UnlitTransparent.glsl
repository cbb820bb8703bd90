#pragma alpha_blend
#define TRANSITION
#define FOG
#define BEND
#include "unlit.inc"
