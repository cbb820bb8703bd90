#define BEND
#include "unlit.inc"
