#define FOG
#define BEND
#include "unlit.inc"
