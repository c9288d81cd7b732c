/*
 * Runs one step of a chain: Execute raises OnPreExecute, then either reports at once or hands over
 * to the derived CustomExecute. Completion travels through OnExecuted, which Started ties to the
 * scene event OnExecute.
 */
#include "effects/sequence/sequence_effect_base.h"

#include "core/utilities/scene_singleton.h"
#include "effects/sequence/proxy_id_effect_controller.h"

DESCRIBE(SequenceEffectBase, engine::Component) {
    FIELDS(_executeInEnable, _id, _register, _shouldSkip, OnPreExecute, OnExecute);
    OPERATIONS(Execute, Setup);
    OVERLOAD(SetShouldSkip, void(bool));
}

void SequenceEffectBase::Execute() {
    OnPreExecute.Invoke();
    // Read after OnPreExecute, so a listener of that event can still decide whether this very run
    // is skipped.
    if (_shouldSkip) {
        ReportExecuted();
        return;
    }
    CustomExecute();
}

void SequenceEffectBase::OnExecutedListener(SequenceEffectBase*) { OnExecute.Invoke(); }

void SequenceEffectBase::Enabled() {
    if (_register) {
        if (ProxyIDEffectController* registry = ProxyIDEffectController::Instance()) registry->Register(this);
    }
    // Comes after registration, so the step's ID is already entered while its own Setup and
    // Execute run.
    if (_executeInEnable) {
        Setup();
        Execute();
    }
}

void SequenceEffectBase::Started() { OnExecuted.AddListener(this, &SequenceEffectBase::OnExecutedListener); }

void SequenceEffectBase::Disabled() {
    if (!_register) return;
    if (ProxyIDEffectController* registry = ProxyIDEffectController::Instance()) registry->Unregister(this);
}
