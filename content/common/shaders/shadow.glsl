// Depth seen from the light, for the shadow map.
#include "placed_vertex.glsli"

#ifdef FRAGMENT
void main() {}
#endif
