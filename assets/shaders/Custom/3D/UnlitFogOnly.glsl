#define FOG
#include "unlit.inc"
