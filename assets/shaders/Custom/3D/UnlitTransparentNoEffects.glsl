#pragma alpha_blend
#define TRANSITION
#include "unlit.inc"
