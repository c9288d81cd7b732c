// The authored parts of a particle system, each a record of the ParticleSystem component.
#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "engine/particles/ranged_value.h"
#include "engine/ref/ref.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

// Where positions live: local ones follow the system's transform after emission, world ones stay put.
enum class SimulationSpace { Local, World };
ENUM_NAMES(SimulationSpace, Local, World)

// Which scale applies: the whole hierarchy's, the system's own, or only the shape's.
enum class ScalingMode { Hierarchy, Local, Shape };
ENUM_NAMES(ScalingMode, Hierarchy, Local, Shape)

// What happens once the system has stopped and its last particle is gone.
enum class StopAction { None, Disable, Destroy, Callback };
ENUM_NAMES(StopAction, None, Disable, Destroy, Callback)

enum class EmitterShape { None, Sphere, Hemisphere, Cone, Box, Circle, Edge };
ENUM_NAMES(EmitterShape, None, Sphere, Hemisphere, Cone, Box, Circle, Edge)

enum class ParticleRenderMode { Billboard, Stretched, Mesh };
ENUM_NAMES(ParticleRenderMode, Billboard, Stretched, Mesh)

enum class ParticleSortMode { None, ByDistance, OldestInFront, YoungestInFront };
ENUM_NAMES(ParticleSortMode, None, ByDistance, OldestInFront, YoungestInFront)

struct ParticleMain {
    static void Describe(Type<ParticleMain>& type);
    float duration = 5.0f;  // seconds of one cycle
    bool looping = true;
    bool prewarm = false;  // a looping system starts as if one cycle had already run
    RangedValue startDelay = 0.0f;
    RangedValue startLifetime = 5.0f;
    RangedValue startSpeed = 5.0f;
    RangedValue startSize = 1.0f;
    RangedValue startRotation = 0.0f;  // degrees about the view axis
    RangedColor startColor = kWhite;
    RangedValue gravityModifier = 0.0f;  // times the world's gravity
    SimulationSpace simulationSpace = SimulationSpace::Local;
    ScalingMode scalingMode = ScalingMode::Local;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    int maxParticles = 1000;
    StopAction stopAction = StopAction::None;
    // Draws the random source from the world's seed when true; otherwise from `randomSeed`.
    bool autoRandomSeed = true;
    int randomSeed = 0;
    float simulationSpeed = 1.0f;  // multiplies the time the system advances each frame
};

struct ParticleBurst {
    static void Describe(Type<ParticleBurst>& type);
    float time = 0.0f;  // seconds into the cycle
    RangedValue count = 30.0f;
    int cycles = 1;          // 0 repeats for the whole cycle
    float interval = 0.01f;  // seconds between cycles
    float probability = 1.0f;
};

struct ParticleEmission {
    static void Describe(Type<ParticleEmission>& type);
    bool enabled = true;
    RangedValue rateOverTime = 10.0f;     // particles a second
    RangedValue rateOverDistance = 0.0f;  // particles a unit moved
    std::vector<ParticleBurst> bursts;
};

struct ParticleShape {
    static void Describe(Type<ParticleShape>& type);
    bool enabled = true;
    EmitterShape shape = EmitterShape::Cone;
    float radius = 1.0f;
    float radiusThickness = 1.0f;  // 0 emits from the surface, 1 from the whole volume
    float angle = 25.0f;           // cone's half angle, degrees
    float arc = 360.0f;            // degrees of a circle or cone used
    Vector3 boxSize{1.0f};         // box edges; an edge is `radius` long on x
    Vector3 position{0.0f};
    Vector3 rotation{0.0f};  // Euler degrees
    Vector3 scale{1.0f};
    float randomizeDirection = 0.0f;  // 0..1 towards a random direction
};

struct VelocityOverLifetime {
    static void Describe(Type<VelocityOverLifetime>& type);
    bool enabled = false;
    RangedValue x = 0.0f;
    RangedValue y = 0.0f;
    RangedValue z = 0.0f;
    SimulationSpace space = SimulationSpace::Local;
};

struct LimitVelocity {
    static void Describe(Type<LimitVelocity>& type);
    bool enabled = false;
    RangedValue limit = 1.0f;  // units a second
    float dampen = 1.0f;       // fraction of the excess speed removed each step; 1 clamps
    float drag = 0.0f;         // speed lost a second, per unit of speed
};

struct SizeOverLifetime {
    static void Describe(Type<SizeOverLifetime>& type);
    bool enabled = false;
    RangedValue size = 1.0f;  // multiplies the start size
};

struct ColorOverLifetime {
    static void Describe(Type<ColorOverLifetime>& type);
    bool enabled = false;
    RangedColor color = kWhite;  // multiplies the start colour
};

struct RotationOverLifetime {
    static void Describe(Type<RotationOverLifetime>& type);
    bool enabled = false;
    RangedValue angularVelocity = 45.0f;  // degrees a second
};

struct ParticleNoise {
    static void Describe(Type<ParticleNoise>& type);
    bool enabled = false;
    float strength = 1.0f;   // units a second of added velocity
    float frequency = 0.5f;  // features a unit
    float scrollSpeed = 0.0f;
};

struct ParticleRendering {
    static void Describe(Type<ParticleRendering>& type);
    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    Ref<Material> material;       // none: the plain particle material
    Ref<Material> trailMaterial;  // kept for trails; not drawn yet
    Ref<Mesh> mesh;               // mesh mode: each particle draws a copy of its first submesh
    ParticleSortMode sortMode = ParticleSortMode::None;
    float velocityScale = 0.0f;  // stretched: extra length per unit of speed
    float lengthScale = 2.0f;    // stretched: length per unit of size
    int sortingOrder = 0;        // among transparent draws of one queue, lower first
};

}  // namespace engine
