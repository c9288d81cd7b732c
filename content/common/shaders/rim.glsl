// The lit surface with a bright rim where it turns away from the camera.
#include "lit.glsl"
#pragma property _rimFactor 1
#pragma property _rimColor 1 1 1 1
