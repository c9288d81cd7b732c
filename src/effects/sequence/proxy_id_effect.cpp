/*
 * Stands in for a step found by ID in the ProxyIDEffectController. Setup forwards to that step;
 * execution subscribes to its completion, runs it, and passes its report on as the proxy's own.
 * Two flags catch calls that loop back into the proxy, and _didSubscribe records whether a
 * listener is still waiting to be removed.
 */
#include "effects/sequence/proxy_id_effect.h"

#include <fmt/format.h>

#include <utility>

#include "core/utilities/scene_singleton.h"
#include "effects/sequence/proxy_id_effect_controller.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"

DESCRIBE(ProxyIDEffect, SequenceEffectBase) { FIELDS(_otherEffectID, _otherEffect, _didSubscribe); }

namespace {

// Sets `flag` for the life of the scope.
class Busy {
public:
    explicit Busy(bool& flag) : _flag(flag) { _flag = true; }
    // Clears the flag on every way out of the scope, including the early returns for an unknown
    // ID.
    ~Busy() { _flag = false; }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    bool& _flag;
};

}  // namespace

bool ProxyIDEffect::Reentered(bool busy) const {
    if (busy) {
        engine::Log::Error(fmt::format("Effect with ID = \"{}\" leads back to ProxyIDEffect on {}",
                                       _otherEffectID, GetGameObject().Name()),
                           this);
    }
    return busy;
}

void ProxyIDEffect::Setup() {
    // Without this check, a proxy naming a composite around it would recurse without end: the
    // composite sets up the proxy, which sets up the composite again.
    if (Reentered(_inSetup)) return;
    Busy busy(_inSetup);
    SequenceEffectBase::Setup();
    _otherEffect = Must(ProxyIDEffectController::Instance()).GetEffect(_otherEffectID);
    if (!_otherEffect) {
        engine::Log::Error(fmt::format("Cannot find Effect with ID = \"{}\"", _otherEffectID), this);
        return;
    }
    _otherEffect->Setup();
}

void ProxyIDEffect::CustomExecute() {
    if (Reentered(_inExecute)) return;
    Busy busy(_inExecute);
    _otherEffect = Must(ProxyIDEffectController::Instance()).GetEffect(_otherEffectID);
    if (!_otherEffect) {
        engine::Log::Error(fmt::format("Cannot find Effect with ID = \"{}\" on ProxyIDEffect on {}",
                                       _otherEffectID, GetGameObject().Name()),
                           this);
        // Nothing is reported here, so a composite waiting on this proxy stays at this step.
        return;
    }
    // The flag and the listener come before Execute because the other step may report during that
    // call; the listener then clears the flag.
    _didSubscribe = true;
    _otherEffect->OnExecuted.AddListener(this, &ProxyIDEffect::OnExecutedListener);
    _otherEffect->Execute();
}

void ProxyIDEffect::OnExecutedListener(SequenceEffectBase* effect) {
    // The step that reported, not a fresh look-up: the ID may now name another step, or none.
    _didSubscribe = false;
    // Unsubscribes before reporting, so later runs of that step do not reach this proxy unless it
    // executes again.
    if (effect) effect->OnExecuted.RemoveListener(this, &ProxyIDEffect::OnExecutedListener);
    ReportExecuted();
}

void ProxyIDEffect::Disabled() {
    SequenceEffectBase::Disabled();
    // Disabled while still waiting, the proxy drops its listener and will not pass on a late
    // report; the exchange clears the flag in the same step.
    if (_otherEffect && std::exchange(_didSubscribe, false)) {
        _otherEffect->OnExecuted.RemoveListener(this, &ProxyIDEffect::OnExecutedListener);
    }
}
