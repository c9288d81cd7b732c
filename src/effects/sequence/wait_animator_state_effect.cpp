/*
 * Holds a chain until an animator layer shows a named state. A routine looks the character up
 * once, then compares the layer's current state hash with the wanted one frame by frame.
 */
#include "effects/sequence/wait_animator_state_effect.h"

#include "core/utilities/scene_singleton.h"
#include "effects/anim/animator_id.h"

DESCRIBE(WaitAnimatorStateEffect, SequenceEffectBase) {
    FIELDS(_characterID, _layerIndex, _stateName, _waitForOtherStateAndBack, _delayAfterStateBeforeExecute,
           _stateHash);
}

void WaitAnimatorStateEffect::CustomExecute() { StartRoutine("CRT", CRT()); }

engine::Routine WaitAnimatorStateEffect::CRT() {
    const engine::Ref<AnimatorID> character =
        Must(AnimatorIDMainController::Instance()).GetAnimatorID(_characterID);
    _stateHash = engine::Animator::StringToHash(_stateName);
    // Without this frame, the first comparison could still see the state from before a change
    // asked for in the same frame.
    co_await engine::NextFrame();
    if (!character) co_return;

    const auto currentHash = [&] { return Must(character->Animator()).CurrentStateHash(_layerIndex); };
    // Decided once: if the state is not showing yet, its first arrival counts and no return is
    // needed.
    bool waitingForOtherState = _waitForOtherStateAndBack && currentHash() == _stateHash;
    while (true) {
        const int hash = currentHash();
        if (waitingForOtherState) {
            if (hash != _stateHash) waitingForOtherState = false;
        } else if (hash == _stateHash) {
            // The state is not checked again after the delay, so leaving it meanwhile does not
            // hold back the report.
            if (_delayAfterStateBeforeExecute > 0.0f) co_await engine::Seconds(_delayAfterStateBeforeExecute);
            ReportExecuted();
            co_return;
        }
        co_await engine::NextFrame();
    }
}
