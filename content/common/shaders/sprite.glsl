// Sprites and interface images: vertex colour times texture times colour, blended, both sides drawn.
#include "unlit.glsl"
#pragma queue 3000
#pragma blend 5 10
#pragma zwrite off
#pragma cull off
