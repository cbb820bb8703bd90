#include "screen/cover.inc"

#ifdef FRAGMENT
void main() {
    oColor = picture();
}
#endif
