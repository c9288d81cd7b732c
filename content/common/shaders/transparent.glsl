// The lit surface (or, with _UNLIT, the plain one) blended over what is behind by its alpha.
#include "lit.glsl"
#pragma queue 3000
#pragma blend 5 10
#pragma zwrite off
