// Removing objects from a scene call or after a time: destroy at once, destroy timed, or despawn timed.
#pragma once

#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"

class DestroyEffect : public engine::Component {
public:
    static void Describe(engine::Type<DestroyEffect>& type);

    void DestroyThisGameObject();
    void DestroyCustomGameObject(engine::Ref<engine::GameObject> go);
};

// Destroys its object a time after its last enable, in game time or in real time.
class DestroyTimed : public engine::Component {
public:
    static void Describe(engine::Type<DestroyTimed>& type);

    void DestroyCustom();

    float TimeToDestoy = 1.0f;  // seconds
    bool UseUnscaledTime = false;

private:
    void Enabled() override;
    void Tick() override;

    float _startTime = 0.0f;  // real seconds
};

// Destroys its object a time of real seconds after its last enable, whatever the time scale.
class DestroyTimedUnscaled : public engine::Component {
public:
    static void Describe(engine::Type<DestroyTimedUnscaled>& type);

    void DestroyCustom();

    float TimeToDestoy = 1.0f;  // seconds

private:
    void Enabled() override;
    void Tick() override;

    float _startTime = 0.0f;
};

// Hands its transform back to the pool a time after its last enable; a pooled object reused early or
// despawned by other means does not vanish on an old count.
class DespawnTimed : public engine::Component {
public:
    static void Describe(engine::Type<DespawnTimed>& type);

    void DestroyCustom();

    engine::Ref<engine::Transform> MyTransform;
    float TimeToDestoy = 1.0f;  // seconds
    bool UseUnscaledTime = false;

private:
    void Enabled() override;
    void Disabled() override;
    void Tick() override;

    float _startTime = 0.0f;
};
