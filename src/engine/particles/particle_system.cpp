/*
 * Simulates one particle system and turns its living particles into a mesh for the renderer. Tick
 * scales the frame's time and hands it to Advance, which ages and moves the particles, emits new
 * ones through EmitNow and lets FinishIfDone run the stop action. Positions and velocities stay in
 * the simulation space chosen in `main` until the drawing side converts them to world space.
 * `_stopped` only ends emission, while `_playing` lasts until the last particle is gone. Emission
 * draws from `_random`; over-lifetime picks are hashed from each particle's own seed.
 */
#include "engine/particles/particle_system.h"
#include "engine/object/world_time.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/noise.h"
#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/object/world_base.h"
#include "engine/render/shader.h"

namespace engine {

DESCRIBE(ParticleSystem, Component) {
    FIELDS(main, emission, shape, velocityOverLifetime, limitVelocity, sizeOverLifetime, colorOverLifetime,
           rotationOverLifetime, noise, rendering, OnSystemStopped);
    // A method with several signatures is listed once for each signature offered.
    OVERLOAD(Play, void());
    OVERLOAD(Play, void(bool));
    OVERLOAD(Pause, void());
    OVERLOAD(Pause, void(bool));
    OVERLOAD(Stop, void());
    OVERLOAD(Clear, void());
    OVERLOAD(Clear, void(bool));
    OPERATIONS(Emit);
}

namespace {

// The shortest cycle and burst interval accepted, so a zero written in content cannot spin a frame forever.
constexpr float kShortestCycle = 0.01f;
constexpr float kShortestInterval = 0.0001f;

// Mixes the bits with steps that can each be undone, so two different inputs never give the same
// result. Zero stays zero.
uint32_t Hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

// A fixed pick in 0..1 for one particle and one module, so over-lifetime ranges do not flicker.
float PickOf(const Particle& particle, uint32_t salt) {
    // The shift leaves 24 bits, which a float holds exactly, so dividing by the largest 24-bit
    // value gives 0 to 1 with both ends possible. Salts 1 to 8 are in use below; a module that
    // shared one would get picks tied to the other module's.
    return static_cast<float>(Hash(particle.randomSeed ^ (salt * 0x9E3779B9u)) >> 8) / 16777215.0f;
}

// An even height together with an even angle covers the sphere's surface evenly, without crowding
// at the poles. The max keeps a rounding error from putting a negative number under the root.
Vector3 RandomUnit(Random& random) {
    const float z = random.Range(-1.0f, 1.0f);
    const float angle = random.Range(0.0f, 2.0f * kPi);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

// A radius fraction in 1 - thickness .. 1, spread evenly over the volume of `dimensions` (2 or 3).
float RadiusFraction(Random& random, float thickness, int dimensions) {
    // Drawing evenly between the powers and then taking the root makes up for outer rings having
    // more room. With thickness 0.5 in 2 dimensions the draw runs from 0.25 to 1, and a draw of
    // 0.64 gives 0.8. Thickness 0 leaves only 1, the surface.
    const float inner = std::clamp(1.0f - thickness, 0.0f, 1.0f);
    const float lo = std::pow(inner, static_cast<float>(dimensions));
    return std::pow(random.Range(lo, 1.0f), 1.0f / static_cast<float>(dimensions));
}

// A start point and a direction of length one in the emitter's space. The defaults serve when the
// shape module is off: the origin, heading along z.
struct Emitted {
    Vector3 position{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};
};

// Picks a point and direction on the unturned shape first, then applies the module's own scale,
// rotation and position. The emitter's transform is left to the caller.
Emitted SampleShape(const ParticleShape& shape, Random& random) {
    Emitted out;
    const float arc = glm::radians(std::clamp(shape.arc, 0.0f, 360.0f));
    switch (shape.shape) {
        case EmitterShape::None:
            out.direction = kForward;
            break;
        case EmitterShape::Sphere:
        case EmitterShape::Hemisphere: {
            Vector3 unit = RandomUnit(random);
            // Folding the lower half up keeps the spread even and costs no second draw.
            if (shape.shape == EmitterShape::Hemisphere) unit.z = std::abs(unit.z);
            out.direction = unit;
            out.position = unit * shape.radius * RadiusFraction(random, shape.radiusThickness, 3);
            break;
        }
        case EmitterShape::Cone: {
            const float angle = random.Range(0.0f, arc);
            const float r = RadiusFraction(random, shape.radiusThickness, 2);
            const Vector3 rim{std::cos(angle), std::sin(angle), 0.0f};
            out.position = rim * shape.radius * r;
            // The tilt grows with the distance from the axis: a particle at the centre goes
            // straight ahead and one on the rim leans by the full angle. The clamp stays below 90
            // degrees, where the tangent has no finite value.
            const float spread = std::tan(glm::radians(std::clamp(shape.angle, 0.0f, 89.9f)));
            out.direction = glm::normalize(kForward + rim * spread * r);
            break;
        }
        case EmitterShape::Box:
            out.position =
                Vector3(random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)) *
                shape.boxSize;
            out.direction = kForward;
            break;
        case EmitterShape::Circle: {
            const float angle = random.Range(0.0f, arc);
            // The circle lies in the xz plane, unlike the cone's base, which lies in xy.
            const Vector3 rim{std::cos(angle), 0.0f, std::sin(angle)};
            out.position = rim * shape.radius * RadiusFraction(random, shape.radiusThickness, 2);
            out.direction = rim;
            break;
        }
        case EmitterShape::Edge:
            out.position = {random.Range(-shape.radius, shape.radius), 0.0f, 0.0f};
            out.direction = kUp;
            break;
    }
    if (shape.randomizeDirection > 0.0f) {
        const Vector3 mixed =
            glm::mix(out.direction, RandomUnit(random), std::clamp(shape.randomizeDirection, 0.0f, 1.0f));
        // Mixing two opposite directions half and half gives almost no length, which cannot be
        // normalized, so the shape's own direction is kept then.
        out.direction = glm::length(mixed) > 1e-6f ? glm::normalize(mixed) : out.direction;
    }
    const Quaternion turn = Euler(shape.rotation);
    // Scale comes before rotation, so it acts along the shape's own axes. The direction is only
    // turned and keeps its length, so scaling the shape does not change the start speed.
    out.position = shape.position + Rotate(turn, out.position * shape.scale);
    out.direction = Rotate(turn, out.direction);
    return out;
}

}  // namespace

void ParticleSystem::Created() {
    // A fixed seed goes through an unsigned 32-bit value first, so -1 becomes 4294967295 and not a
    // 64-bit number with all its high bits set.
    _random.SetSeed(main.autoRandomSeed ? WorldBase::Current().GetRandom().NextUInt()
                                        : static_cast<uint64_t>(static_cast<uint32_t>(main.randomSeed)));
}

void ParticleSystem::Enabled() {
    // Runs at each enabling, not just the first, but a system that is still playing carries on
    // where it was. Only this system is started, and nothing starts while authoring commands run.
    if (main.playOnAwake && !_playing && WorldBase::Current().IsPlaying()) Play(false);
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren) return {this};
    return GetGameObject().GetComponentsInChildren<ParticleSystem>(true);
}

// A paused system resumes, one that has ended or is running out starts over, and one that is
// emitting normally is left alone. Starting over keeps the particles still alive from the run
// before.
void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        if (system->_playing && system->_paused) {
            system->_paused = false;
        } else if (!system->_playing || system->_stopped) {
            system->Restart();
        }
        // Simulate ignores the pause, so a paused system can finish with the flag still set. Left
        // set, it would make Tick skip the system after this restart.
        system->_paused = false;
    }
}

void ParticleSystem::Restart() {
    _time = 0.0f;
    _emitCarry = 0.0f;
    _delayLeft = std::max(0.0f, main.startDelay.Evaluate(0.0f, _random.Value()));
    // Travel from before the start must not count towards emission by distance.
    _lastPosition = GetTransform().Position();
    // A fixed seed replays the same picks every time the system starts over.
    if (!main.autoRandomSeed) _random.SetSeed(static_cast<uint64_t>(static_cast<uint32_t>(main.randomSeed)));
    // The flags have to be set before the prewarm below, because Advance emits only for a playing
    // system that is not stopped.
    _playing = true;
    _stopped = false;
    _finished = false;
    if (main.prewarm && main.looping) {
        const float cycle = std::max(main.duration, kShortestCycle);
        // The delay is set aside during the warm-up, as it would otherwise use up simulated time
        // in which nothing is emitted. It is put back afterwards, so it still holds off further
        // emission.
        const float delay = std::exchange(_delayLeft, 0.0f);
        constexpr float kStep = 1.0f / 30.0f;
        // The last step is cut short so that the steps add up to one cycle and no more.
        for (float t = 0.0f; t < cycle; t += kStep) Advance(std::min(kStep, cycle - t));
        _delayLeft = delay;
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        // Only a playing system can be paused. Particles sent by Emit from a system that is not
        // playing keep moving.
        if (system->_playing) system->_paused = true;
    }
}

// Without `clear` the living particles run out their time and the stop action waits for the last
// of them. With `clear` the system is empty at once, so the stop action runs inside this call. A
// system that is not playing loses its particles at most and gets no stop action.
void ParticleSystem::Stop(bool withChildren, bool clear) {
    for (ParticleSystem* system : Family(withChildren)) {
        if (!system->_playing) {
            if (clear) system->_particles.clear();
            continue;
        }
        system->_stopped = true;
        system->_paused = false;
        if (clear) system->_particles.clear();
        system->FinishIfDone();
    }
}

// Leaves the playing state alone: a looping system goes on emitting, and a stopped one finishes at
// its next Advance.
void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) system->_particles.clear();
}

// Works whether or not the system is playing. The current cycle time decides where the start
// values are read on their curves.
void ParticleSystem::Emit(int count) { EmitNow(count, _time); }

void ParticleSystem::EmitAt(const Vector3& position, float size) {
    const size_t before = _particles.size();
    EmitNow(1, _time);
    // EmitNow adds nothing when the system is full or the drawn lifetime is not positive; writing
    // to the last particle would then change an older one, or reach into an empty list.
    if (_particles.size() == before) return;
    Particle& particle = _particles.back();
    // The position is stored as given, so it has to be in the simulation space already.
    particle.position = position;
    particle.velocity = Vector3(0.0f);
    // A size of zero or less keeps the size drawn from `main`.
    if (size > 0.0f) particle.size = size;
}

// Advances by the given time in a single step, without the simulation speed and even while paused.
// Zero or negative time does nothing.
void ParticleSystem::Simulate(float seconds, bool withChildren) {
    for (ParticleSystem* system : Family(withChildren)) {
        if (seconds > 0.0f) system->Advance(seconds);
    }
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    // A system that is paused or still waiting out its start delay counts as alive too, since it
    // is playing.
    if (_playing || !_particles.empty()) return true;
    if (!withChildren) return false;
    for (const ParticleSystem* child : GetGameObject().GetComponentsInChildren<ParticleSystem>(true)) {
        if (child != this && (child->_playing || !child->_particles.empty())) return true;
    }
    return false;
}

void ParticleSystem::Tick() {
    // Particles emitted by hand keep a system ticking that was never started, until the last one
    // expires.
    if (_paused || (!_playing && _particles.empty())) return;
    Advance((main.useUnscaledTime ? Time::UnscaledDelta() : Time::Delta()) *
            std::max(0.0f, main.simulationSpeed));
}

void ParticleSystem::Advance(float seconds) {
    // Living particles move before new ones are added, so a particle emitted in this call keeps
    // its full lifetime and first moves in the next one.
    UpdateParticles(seconds);
    if (_playing && !_stopped) {
        float left = seconds;
        if (_delayLeft > 0.0f) {
            // Time beyond the delay still counts: with 0.02 s of delay left and a step of 0.05 s,
            // emission gets the other 0.03 s.
            const float used = std::min(_delayLeft, left);
            _delayLeft -= used;
            left -= used;
        }
        const float cycle = std::max(main.duration, kShortestCycle);
        const Vector3 here = GetTransform().Position();
        if (left > 0.0f && emission.enabled) {
            const float rate = emission.rateOverDistance.Evaluate(_time / cycle, _random.Value());
            _emitCarry += glm::distance(here, _lastPosition) * std::max(0.0f, rate);
        }
        // Once the delay is over this follows the emitter even with emission off, so switching
        // emission on does not pay out for the way travelled before.
        if (_delayLeft <= 0.0f) _lastPosition = here;
        while (left > 0.0f && !_stopped) {
            // A step ends at the cycle's end at the latest, so a burst window never wraps. With a
            // cycle of 1 s, a time of 0.9 and 0.3 s left, the steps are 0.1 and then 0.2 in the
            // next cycle.
            const float step = std::min(left, cycle - _time);
            if (emission.enabled) {
                const float rate = emission.rateOverTime.Evaluate(_time / cycle, _random.Value());
                _emitCarry += std::max(0.0f, rate) * step;
                // Bursts go first, so they take the remaining room before the steady rate when the
                // system is nearly full.
                FireBursts(_time, _time + step);
                // A small allowance keeps 60 frames of 1/60 s at 10 a second from emitting 9.
                const int owed = static_cast<int>(std::floor(_emitCarry + 1e-4f));
                if (owed > 0) {
                    // The fraction stays for later steps, and the allowance can leave it slightly
                    // below zero, so no particle is gained over time. Whole particles are taken
                    // off even if EmitNow has no room, so they are lost and not made up later.
                    _emitCarry -= static_cast<float>(owed);
                    EmitNow(owed, _time + step);
                }
            }
            _time += step;
            left -= step;
            if (_time >= cycle) {
                if (main.looping) {
                    _time = 0.0f;
                } else {
                    _time = cycle;
                    // The rest of the step is dropped here; the system now only waits for its
                    // particles to expire.
                    _stopped = true;
                }
            }
        }
    }
    FinishIfDone();
}

// Fires the repetitions that fall in `from` up to but not including `to`. A burst exactly on the
// border between two steps therefore fires once, in the later step.
void ParticleSystem::FireBursts(float from, float to) {
    const float cycle = std::max(main.duration, kShortestCycle);
    for (const ParticleBurst& burst : emission.bursts) {
        const float interval = std::max(burst.interval, kShortestInterval);
        // The endless count is bounded by the break at the cycle's end.
        const int cycles = burst.cycles <= 0 ? std::numeric_limits<int>::max() : burst.cycles;
        // Jumps to the first repetition not before `from`: with a start at 0, an interval of 0.5
        // and `from` at 0.6, the quotient 1.2 rounds up to 2, the one at 1.0 s.
        int k = from > burst.time ? static_cast<int>(std::ceil((from - burst.time) / interval)) : 0;
        for (; k < cycles; ++k) {
            const float at = burst.time + static_cast<float>(k) * interval;
            if (at >= to || at >= cycle) break;
            // Rounding in the division can land one repetition early, and that one already had its
            // turn in the step before.
            if (at < from) continue;
            // Each repetition is drawn for separately, and a probability of 1 or more uses no
            // draw.
            if (burst.probability < 1.0f && _random.Value() >= burst.probability) continue;
            const float count = burst.count.Evaluate(at / cycle, _random.Value());
            EmitNow(static_cast<int>(std::max(0.0f, std::round(count))), at);
        }
    }
}

Vector3 ParticleSystem::EmitterScale() const {
    switch (main.scalingMode) {
        case ScalingMode::Hierarchy:
            return GetTransform().LossyScale();
        case ScalingMode::Local:
            return GetTransform().LocalScale();
        case ScalingMode::Shape:
            break;
    }
    // In shape mode the scale touches only the start positions, which EmitNow handles itself.
    return kOne3;
}

Matrix4 ParticleSystem::SimulationToWorld() const {
    // World-space particles were converted when they were emitted, so applying the transform again
    // would move them with the emitter.
    if (main.simulationSpace == SimulationSpace::World) return Matrix4(1.0f);
    const Transform& transform = GetTransform();
    return glm::translate(Matrix4(1.0f), transform.Position()) * glm::mat4_cast(transform.Rotation()) *
           glm::scale(Matrix4(1.0f), EmitterScale());
}

void ParticleSystem::EmitNow(int count, float cycleTime) {
    const int room = std::max(0, main.maxParticles) - static_cast<int>(_particles.size());
    // Anything beyond the maximum is dropped, and living particles are never removed to make room.
    count = std::min(count, room);
    if (count <= 0) return;
    const float t = cycleTime / std::max(main.duration, kShortestCycle);
    const Transform& transform = GetTransform();
    // The shape-only mode still places the shape at the hierarchy's scale.
    const Vector3 shapeScale = main.scalingMode == ScalingMode::Shape ? transform.LossyScale() : kOne3;
    for (int i = 0; i < count; ++i) {
        Emitted at = shape.enabled ? SampleShape(shape, _random) : Emitted{};
        at.position *= shapeScale;
        Particle particle;
        particle.startLifetime = main.startLifetime.Evaluate(t, _random.Value());
        particle.remainingLifetime = particle.startLifetime;
        const float speed = main.startSpeed.Evaluate(t, _random.Value());
        particle.position = at.position;
        particle.velocity = at.direction * speed;
        particle.size = main.startSize.Evaluate(t, _random.Value());
        particle.rotation = main.startRotation.Evaluate(t, _random.Value());
        particle.color = main.startColor.Evaluate(t, _random.Value());
        // This seed fixes the particle's over-lifetime picks for its whole life.
        particle.randomSeed = _random.NextUInt();
        // Checked after all the draws, so a dropped particle uses up as many random numbers as a
        // kept one. It still counts towards `count`.
        if (particle.startLifetime <= 0.0f) continue;
        if (main.simulationSpace == SimulationSpace::World) {
            const Matrix4 toWorld = glm::translate(Matrix4(1.0f), transform.Position()) *
                                    glm::mat4_cast(transform.Rotation()) *
                                    glm::scale(Matrix4(1.0f), EmitterScale());
            particle.position = Vector3(toWorld * Vector4(particle.position, 1.0f));
            // The zero in the fourth component leaves out the translation, so a velocity is only
            // scaled and turned.
            particle.velocity = Vector3(toWorld * Vector4(particle.velocity, 0.0f));
        }
        _particles.push_back(particle);
    }
}

float ParticleSystem::NoiseAt(const Vector3& position, float time, int axis) const {
    // Each axis reads the field at its own offset, so the three components do not move together.
    const Vector3 p = position * noise.frequency + Vector3(time * noise.scrollSpeed) +
                      Vector3(41.3f, 17.9f, 73.1f) * static_cast<float>(axis);
    return GradientNoise(p.x, p.y, p.z);
}

// Ages and removes particles first, so that none is moved after its end. Removal keeps the order
// of those that remain.
void ParticleSystem::UpdateParticles(float seconds) {
    if (seconds <= 0.0f || _particles.empty()) return;
    for (Particle& particle : _particles) particle.remainingLifetime -= seconds;
    std::erase_if(_particles, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
    _noiseTime += seconds;

    const bool local = main.simulationSpace == SimulationSpace::Local;
    const Quaternion rotation = GetTransform().Rotation();
    // Gravity pulls towards the world's down even for local particles, so for them the direction
    // is turned back into the system's space.
    const Vector3 down = local ? Rotate(Inverse(rotation), kDown) : kDown;
    for (Particle& particle : _particles) {
        const float age = particle.Age();
        const float gravity = main.gravityModifier.Evaluate(age, PickOf(particle, 1));
        particle.velocity += down * (kGravity * gravity * seconds);
        float spin = particle.angularVelocity;
        if (rotationOverLifetime.enabled)
            spin += rotationOverLifetime.angularVelocity.Evaluate(age, PickOf(particle, 2));
        particle.rotation += spin * seconds;

        if (limitVelocity.enabled) {
            const float speed = glm::length(particle.velocity);
            const float limit = std::max(0.0f, limitVelocity.limit.Evaluate(age, PickOf(particle, 3)));
            if (speed > limit && speed > 0.0f) {
                // With a speed of 10, a limit of 4 and a dampen of 0.5, half of the excess 6 stays
                // and the speed becomes 7.
                const float kept =
                    limit + (speed - limit) * (1.0f - std::clamp(limitVelocity.dampen, 0.0f, 1.0f));
                particle.velocity *= kept / speed;
            }
            // Drag works below the limit too. The max stops the particle when drag times the step
            // exceeds 1; a negative factor would send it backwards.
            particle.velocity *= std::max(0.0f, 1.0f - limitVelocity.drag * seconds);
        }

        // Added to the movement but not to the stored velocity, so it does not build up from step
        // to step and the speed limit does not apply to it.
        Vector3 extra{0.0f};
        if (velocityOverLifetime.enabled) {
            extra = {velocityOverLifetime.x.Evaluate(age, PickOf(particle, 4)),
                     velocityOverLifetime.y.Evaluate(age, PickOf(particle, 5)),
                     velocityOverLifetime.z.Evaluate(age, PickOf(particle, 6))};
            // There are just two spaces, so when they differ the value is in the other one and a
            // single rotation converts it.
            if (velocityOverLifetime.space != main.simulationSpace) {
                extra = local ? Rotate(Inverse(rotation), extra) : Rotate(rotation, extra);
            }
        }
        if (noise.enabled) {
            for (int axis = 0; axis < 3; ++axis) {
                extra[axis] += noise.strength * NoiseAt(particle.position, _noiseTime, axis);
            }
        }
        particle.position += (particle.velocity + extra) * seconds;
    }
}

void ParticleSystem::FinishIfDone() {
    if (!_playing || !_stopped || !_particles.empty() || _finished) return;
    // The state is settled before the stop action runs, so a callback that calls Play gets a full
    // restart and nothing here overwrites it afterwards.
    _playing = false;
    _finished = true;
    switch (main.stopAction) {
        case StopAction::None:
            break;
        case StopAction::Disable:
            GetGameObject().SetActive(false);
            break;
        case StopAction::Destroy:
            engine::Destroy(&GetGameObject());
            break;
        case StopAction::Callback:
            OnSystemStopped.Invoke();
            break;
    }
}

// Copies as many as fit and returns that number. Positions and velocities are in the simulation
// space.
int ParticleSystem::GetParticles(std::span<Particle> out) const {
    const size_t count = std::min(out.size(), _particles.size());
    std::copy_n(_particles.begin(), count, out.begin());
    return static_cast<int>(count);
}

// Replaces all particles, skipping those without lifetime and ignoring whatever exceeds the
// maximum.
void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    _particles.clear();
    const size_t room = static_cast<size_t>(std::max(0, main.maxParticles));
    for (const Particle& particle : particles) {
        if (_particles.size() >= room) break;
        if (particle.remainingLifetime > 0.0f && particle.startLifetime > 0.0f)
            _particles.push_back(particle);
    }
}

// The factor is worked out at each call and not stored, so it always applies to the start size and
// does not compound.
float ParticleSystem::CurrentSize(const Particle& particle) const {
    if (!sizeOverLifetime.enabled) return particle.size;
    return particle.size * sizeOverLifetime.size.Evaluate(particle.Age(), PickOf(particle, 7));
}

Color ParticleSystem::CurrentColor(const Particle& particle) const {
    if (!colorOverLifetime.enabled) return particle.color;
    return particle.color * (colorOverLifetime.color.Evaluate(particle.Age(), PickOf(particle, 8)));
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
    return Vector3(SimulationToWorld() * Vector4(particle.position, 1.0f));
}

ParticleGeometry ParticleSystem::BuildGeometry(const Vector3& cameraPosition,
                                               const Quaternion& cameraRotation) const {
    ParticleGeometry geometry;
    const Matrix4 toWorld = SimulationToWorld();
    // The pointers lead into `_particles`, which must not change while this list is in use.
    struct Placed {
        Vector3 position;
        Vector3 velocity;
        const Particle* particle;
    };
    std::vector<Placed> placed;
    placed.reserve(_particles.size());
    for (const Particle& particle : _particles) {
        placed.push_back({Vector3(toWorld * Vector4(particle.position, 1.0f)),
                          Vector3(toWorld * Vector4(particle.velocity, 0.0f)), &particle});
    }
    switch (rendering.sortMode) {
        case ParticleSortMode::None:
            break;
        case ParticleSortMode::ByDistance:
            // Farthest first, so nearer ones blend over them.
            std::stable_sort(placed.begin(), placed.end(), [&](const Placed& a, const Placed& b) {
                return glm::distance(a.position, cameraPosition) > glm::distance(b.position, cameraPosition);
            });
            break;
        case ParticleSortMode::OldestInFront:
            std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
                // What is drawn later lies on top, so the lowest age comes first and the oldest
                // particle last.
                return a.particle->Age() < b.particle->Age();
            });
            break;
        case ParticleSortMode::YoungestInFront:
            std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
                return a.particle->Age() > b.particle->Age();
            });
            break;
    }

    const Vector3 cameraRight = Rotate(cameraRotation, kRight);
    const Vector3 cameraUp = Rotate(cameraRotation, kUp);
    const Vector3 cameraForward = Rotate(cameraRotation, kForward);
    for (const Placed& p : placed) {
        const float size = CurrentSize(*p.particle);
        const Color color = CurrentColor(*p.particle);
        if (rendering.renderMode == ParticleRenderMode::Mesh) {
            const Matrix4 instance =
                glm::translate(Matrix4(1.0f), p.position) *
                glm::mat4_cast(Euler(-p.particle->rotation3D) * AngleAxis(p.particle->rotation, kForward)) *
                glm::scale(Matrix4(1.0f), Vector3(size));
            geometry.instances.push_back({instance, color});
            continue;
        }
        Vector3 right, up;
        // Only the particle's own velocity counts here, not what noise or velocity over lifetime
        // adds. One that hardly moves has no direction to stretch along and is drawn as a plain
        // billboard.
        if (rendering.renderMode == ParticleRenderMode::Stretched && glm::length(p.velocity) > 1e-6f) {
            const Vector3 along = glm::normalize(p.velocity);
            Vector3 across = glm::cross(along, cameraForward);
            // A particle flying straight along the view gives a cross product of almost zero, so
            // the camera's right takes its place.
            if (glm::length(across) < 1e-6f) across = cameraRight;
            // With size 0.5, length scale 2, speed 10 and velocity scale 0.1, the length is 1 + 1
            // = 2. `up` is half of that, as the corners lie on both sides of the centre.
            const float length =
                size * rendering.lengthScale + glm::length(p.velocity) * rendering.velocityScale;
            up = along * (length * 0.5f);
            right = glm::normalize(across) * (size * 0.5f);
        } else {
            const float angle = glm::radians(p.particle->rotation);
            const float c = std::cos(angle), s = std::sin(angle);
            // Turns both axes within the camera's plane: at 90 degrees `right` becomes the
            // camera's up and `up` the camera's left.
            right = (cameraRight * c + cameraUp * s) * (size * 0.5f);
            up = (cameraUp * c - cameraRight * s) * (size * 0.5f);
        }
        const auto base = static_cast<uint32_t>(geometry.vertices.size());
        // The corners run from bottom left over top left and top right to bottom right. The index
        // pattern below relies on this order.
        geometry.vertices.push_back({p.position - right - up, {0.0f, 0.0f}, color});
        geometry.vertices.push_back({p.position - right + up, {0.0f, 1.0f}, color});
        geometry.vertices.push_back({p.position + right + up, {1.0f, 1.0f}, color});
        geometry.vertices.push_back({p.position + right - up, {1.0f, 0.0f}, color});
        for (uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) geometry.indices.push_back(base + index);
    }
    return geometry;
}

// Returns false and leaves `item` alone when there is nothing to draw. Otherwise the item points
// at this system's own mesh, and perhaps its default material, so it holds only while the system
// lives, and the next Fill replaces the mesh's contents.
bool ParticleSystem::Fill(DrawItem& item, const Vector3& cameraPosition, const Quaternion& cameraRotation) {
    if (_particles.empty()) return false;
    const ParticleGeometry geometry = BuildGeometry(cameraPosition, cameraRotation);
    std::vector<Vector3> positions;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<uint32_t> indices;
    if (rendering.renderMode == ParticleRenderMode::Mesh) {
        // This local `shape` is the mesh to draw and hides the emitter's shape module.
        const Mesh* shape = rendering.mesh.Get();
        if (!shape || shape->VertexCount() == 0) return false;
        const auto& shapeUv = shape->Uv();
        const auto& shapeColors = shape->Colors();
        for (const ParticleInstance& instance : geometry.instances) {
            const auto base = static_cast<uint32_t>(positions.size());
            for (int v = 0; v < shape->VertexCount(); ++v) {
                // Every particle gets its own copy of all the vertices, already in world space:
                // 100 particles with a mesh of 24 vertices make 2400.
                positions.push_back(Vector3(instance.transform * Vector4(shape->Vertices()[v], 1.0f)));
                uv.push_back(shapeUv.empty() ? Vector2(0.0f) : shapeUv[v]);
                // A mesh without colours takes the particle's colour alone; otherwise the two are
                // multiplied.
                colors.push_back(shapeColors.empty() ? instance.color : shapeColors[v] * instance.color);
            }
            for (uint32_t index : shape->Triangles(0)) indices.push_back(base + index);
        }
    } else {
        for (const ParticleVertex& vertex : geometry.vertices) {
            positions.push_back(vertex.position);
            uv.push_back(vertex.uv);
            colors.push_back(vertex.color);
        }
        indices = geometry.indices;
    }
    _mesh.Clear();
    _mesh.SetVertices(std::move(positions));
    _mesh.SetUv(std::move(uv));
    _mesh.SetColors(std::move(colors));
    _mesh.SetTriangles(std::move(indices));
    _mesh.RecalculateBounds();
    const Material* material = rendering.material.Get();
    if (!material) {
        // The shader is looked up when the default material is first needed and then kept.
        if (!_defaultMaterial.GetShader()) _defaultMaterial.SetShader(FindShader("particle"));
        material = &_defaultMaterial;
    }
    // The vertices are already in world space, hence the identity matrix.
    item = {
        &_mesh, material, 0, Matrix4(1.0f), GetGameObject().Layer(), false, false, rendering.sortingOrder};
    return true;
}

}  // namespace engine
