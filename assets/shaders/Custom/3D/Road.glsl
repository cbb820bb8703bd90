#define FOG
#define BEND
#include "road.inc"
