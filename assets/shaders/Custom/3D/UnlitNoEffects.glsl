#include "unlit.inc"
