// WaitAnimatorStateEffect: reports once a character's animator shows a state, optionally only after leaving
// it.
#pragma once

#include <string>

#include "effects/sequence/sequence_effect_base.h"
#include "engine/time/routine.h"

class WaitAnimatorStateEffect : public SequenceEffectBase {
public:
    static void Describe(engine::Type<WaitAnimatorStateEffect>& type);

    const std::string& CharacterID() const { return _characterID; }

protected:
    // Looks at the animator from the next frame on; an unregistered character is an error and never reports.
    void CustomExecute() override;

private:
    engine::Routine CRT();

    std::string _characterID;
    int _layerIndex = 0;
    std::string _stateName;
    // Started while the animator already shows the state, wait for it to leave and come back.
    bool _waitForOtherStateAndBack = false;
    float _delayAfterStateBeforeExecute = 0.0f;  // seconds of scaled game time
    int _stateHash = 0;                          // of _stateName, computed when the step runs
};
