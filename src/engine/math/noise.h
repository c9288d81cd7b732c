// Deterministic smooth noise for procedural motion and terrain.
#pragma once

namespace engine {

// Smooth 2D gradient noise in 0..1; 0.5 at whole coordinates. Repeats every 256 units.
float PerlinNoise(float x, float y);
// Smooth 3D gradient noise in about -1..1; 0 at whole coordinates. Repeats every 256 units.
float GradientNoise(float x, float y, float z);

}  // namespace engine
