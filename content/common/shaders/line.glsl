// Lines, trails and the debug overlay: vertex colour times texture times colour, blended.
#include "sprite.glsl"
