#pragma alpha_blend
#pragma two_sided
#include "unlit.inc"
