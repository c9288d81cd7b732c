// A CPU particle system: emits, moves and ages particles from its authored modules, and builds their
// geometry.
#pragma once

#include <span>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/object/component.h"
#include "engine/object/scene_event.h"
#include "engine/particles/particle_geometry.h"
#include "engine/particles/particle_modules.h"
#include "engine/render/frame.h"

namespace engine {

// One live particle. Positions and velocities are in the simulation space. `size` and `color` are the start
// values; the over-lifetime modules scale them (CurrentSize, CurrentColor).
struct Particle {
    Vector3 position{0.0f};
    Vector3 velocity{0.0f};
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;  // 0 or less kills the particle
    float size = 1.0f;
    Color color = kWhite;
    float rotation = 0.0f;  // degrees
    // Mesh mode: Euler degrees stored negated; the instance turns by the Euler rotation of their negation.
    Vector3 rotation3D{0.0f};
    float angularVelocity = 0.0f;  // degrees a second, on top of the rotation module
    uint32_t randomSeed = 0;       // the particle's own picks for over-lifetime ranges

    // 0 at birth, 1 at death.
    float Age() const { return startLifetime > 0.0f ? 1.0f - remainingLifetime / startLifetime : 1.0f; }
};

class ParticleSystem : public Component {
public:
    static void Describe(Type<ParticleSystem>& type);

    static constexpr float kGravity = 9.81f;  // units a second squared, downwards

    ParticleMain main;
    ParticleEmission emission;
    ParticleShape shape;
    VelocityOverLifetime velocityOverLifetime;
    LimitVelocity limitVelocity;
    SizeOverLifetime sizeOverLifetime;
    ColorOverLifetime colorOverLifetime;
    RotationOverLifetime rotationOverLifetime;
    ParticleNoise noise;
    ParticleRendering rendering;
    // Raised once the system has stopped and its last particle died, when the stop action is Callback.
    SceneEvent<> OnSystemStopped;

    // Starts emitting (again, from the cycle's start, when it had stopped); resumes when paused. The forms
    // without an argument include the child systems.
    void Play() { Play(true); }
    void Play(bool withChildren);
    void Pause() { Pause(true); }
    void Pause(bool withChildren);
    // Stops emitting; `clear` also removes the particles at once.
    void Stop() { Stop(true); }
    void Stop(bool withChildren, bool clear = false);
    void Clear() { Clear(true); }
    void Clear(bool withChildren);
    // Emits `count` particles now, whether or not the system is playing.
    void Emit(int count);
    // Emits one particle now at `position` in the simulation space, at rest; a `size` above 0 replaces the
    // start size.
    void EmitAt(const Vector3& position, float size = 0.0f);
    // Advances the system by `seconds` as a frame would, even when paused.
    void Simulate(float seconds, bool withChildren = true);

    bool IsPlaying() const { return _playing && !_paused; }
    bool IsPaused() const { return _paused; }
    bool IsEmitting() const { return _playing && !_stopped; }
    bool IsStopped() const { return !_playing; }
    // Playing, or with particles still alive.
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    // Seconds into the current cycle.
    float SystemTime() const { return _time; }

    // The live particles, oldest first; the order stays stable while particles die and are born.
    const std::vector<Particle>& Particles() const { return _particles; }
    // Copies up to out.size() particles in that order; returns how many.
    int GetParticles(std::span<Particle> out) const;
    // Replaces the particles with `particles` (at most max particles), keeping their order; a start or
    // remaining lifetime of 0 or less removes that particle.
    void SetParticles(std::span<const Particle> particles);

    float CurrentSize(const Particle& particle) const;
    Color CurrentColor(const Particle& particle) const;
    // The particle's position in world space.
    Vector3 WorldPosition(const Particle& particle) const;

    // Camera-facing quads or mesh instances for the current particles, in world space.
    ParticleGeometry BuildGeometry(const Vector3& cameraPosition, const Quaternion& cameraRotation) const;
    // The particles as one world-space mesh for the renderer; false when there is nothing to draw.
    bool Fill(DrawItem& item, const Vector3& cameraPosition, const Quaternion& cameraRotation);

private:
    void Created() override;
    void Enabled() override;
    void Tick() override;

    std::vector<ParticleSystem*> Family(bool withChildren);
    void Advance(float seconds);
    void EmitNow(int count, float cycleTime);
    void UpdateParticles(float seconds);
    void FireBursts(float from, float to);
    void FinishIfDone();
    void Restart();
    float NoiseAt(const Vector3& position, float time, int axis) const;
    Vector3 EmitterScale() const;
    Matrix4 SimulationToWorld() const;

    std::vector<Particle> _particles;
    Random _random;
    float _time = 0.0f;  // seconds into the cycle
    float _delayLeft = 0.0f;
    float _emitCarry = 0.0f;  // fractional particles owed by the rates
    float _noiseTime = 0.0f;
    Vector3 _lastPosition{0.0f};
    bool _playing = false;
    bool _paused = false;
    bool _stopped = false;  // no longer emitting
    bool _finished = true;  // the stop action has run
    Mesh _mesh;
    Material _defaultMaterial;
};

}  // namespace engine
