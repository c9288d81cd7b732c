// The simple sequence steps: wait, raise an event, play an animation by ID.
#pragma once

#include <string>

#include "effects/sequence/sequence_effect_base.h"
#include "engine/time/routine.h"

// Reports after _delay seconds of scaled game time.
class DelayEffect : public SequenceEffectBase {
public:
    static void Describe(engine::Type<DelayEffect>& type);

protected:
    void CustomExecute() override;

private:
    engine::Routine CRT();

    float _delay = 1.0f;
};

// Raises ExecuteEvent and reports at once.
class EventEffect : public SequenceEffectBase {
public:
    static void Describe(engine::Type<EventEffect>& type);

    engine::SceneEvent<> ExecuteEvent;

protected:
    void CustomExecute() override;
};

// Plays a state, or sets a trigger, on the animator registered under _characterID, then reports; an
// unregistered ID is an error and the step does not report.
class PlayAnimationEffect : public SequenceEffectBase {
public:
    static void Describe(engine::Type<PlayAnimationEffect>& type);

    const std::string& CharacterID() const { return _characterID; }

protected:
    void CustomExecute() override;

private:
    std::string _characterID;
    std::string _animationID;
    bool _isTrigger = false;
};
