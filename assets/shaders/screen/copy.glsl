#include "screen/cover.inc"

#ifdef FRAGMENT
void main() {
    oColor = texture(_MainTex, vUv);
}
#endif
