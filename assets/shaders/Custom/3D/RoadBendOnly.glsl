#define BEND
#include "road.inc"
