// Particles that add their light to what is behind.
#include "particle.glsl"
#pragma blend 5 1
