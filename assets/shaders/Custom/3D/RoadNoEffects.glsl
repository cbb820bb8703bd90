#include "road.inc"
