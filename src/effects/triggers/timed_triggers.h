// Scene events on a timer: once after a delay, or again and again after random delays.
#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"

// Invokes its event once, a delay after it is enabled or asked.
class InvokeTimedTrigger : public engine::Component {
public:
    static void Describe(engine::Type<InvokeTimedTrigger>& type);

    void TriggerDelayedInvoke();
    void TriggerDelayedInvokeCustomDelay(float delay);
    // Drops every pending call of this component.
    void CancelDelayedInvoke();
    void TriggerEventInvoke();

    float Delay = 1.0f;  // seconds of game time
    bool InvokeOnEnable = true;
    engine::SceneEvent<> Event;

private:
    void Enabled() override;
    void Disabled() override;
};

// Invokes its event after a random first delay, then for ever after random delays.
class RepeatedRandomTimedEffect : public engine::Component {
public:
    static void Describe(engine::Type<RepeatedRandomTimedEffect>& type);

    // Each call starts another loop beside those running.
    void Execute();
    void Stop();

    engine::SceneEvent<> Event;

private:
    void Enabled() override;
    engine::Routine CRT();

    engine::Vector2 _initialDelayRange{0.0f, 0.0f};  // seconds
    engine::Vector2 _loopDelayRange{0.5f, 1.0f};     // seconds
    bool _startOnEnable = false;
};
