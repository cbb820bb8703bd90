#define FOG
#include "road.inc"
