#pragma alpha_blend
#define TRANSITION
#define FOG
#include "unlit.inc"
