/*
 * Passes a component's requests to the current world, which holds the lifecycle, the routine
 * scheduler and the delayed calls. Of the component's own state only the enabled flag changes
 * here; the lifecycle keeps the rest and calls back into the component.
 */
#include "engine/object/component.h"

#include "engine/log/log.h"
#include "engine/object/callback_list.h"
#include "engine/object/game_object.h"
#include "engine/object/routine_scheduler.h"
#include "engine/object/world_base.h"

namespace engine {

DESCRIBE(Component, Object) { type.SetKind(TypeInfo::Kind::Component); }

// `_gameObject` is null until Lifecycle::Attach sets it, so this, Name and Path must not be used
// in a constructor.
Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }
const std::string& Component::Name() const { return _gameObject->Name(); }

std::string Component::Path() const { return _gameObject->Path() + ":" + GetType().Name(); }

void Component::SetIsEnabled(bool enabled) {
    if (_enabled == enabled) return;
    // Written before the notice, because EnabledChanged reads the flag to choose between enabling
    // and disabling.
    _enabled = enabled;
    WorldBase::Current().GetLifecycle().EnabledChanged(*this);
}

bool Component::IsActiveAndEnabled() const {
    // `_enabledCalled` changes just before its callback runs, so this is already true inside
    // Enabled and already false inside Disabled.
    return _enabled && _enabledCalled && _gameObject->ActiveInHierarchy();
}

// The base versions run once per type: they tell the world the type does not need them.
namespace {
// An override must not call its base version: that would mark the callback unused for the whole
// type and take the component off the list.
void Unused(Component& component, uint32_t callback) {
    WorldBase::Current().GetLifecycle().CallbackUnused(component, callback);
}
}  // namespace

void Component::Tick() { Unused(*this, kTickCallback); }
void Component::LateTick() { Unused(*this, kLateTickCallback); }
void Component::PhysicsTick() { Unused(*this, kPhysicsTickCallback); }
void Component::EndOfFrame() { Unused(*this, kEndOfFrameCallback); }
void Component::DrawGui(Gui& /*gui*/) { Unused(*this, kGuiCallback); }

RoutineHandle Component::StartRoutine(std::string name, Routine routine) {
    return WorldBase::Current().Routines().Start(*this, std::move(name), std::move(routine));
}

void Component::StopRoutine(std::string_view name) { WorldBase::Current().Routines().Stop(*this, name); }
void Component::StopRoutine(RoutineHandle handle) { WorldBase::Current().Routines().Stop(handle); }
bool Component::IsRoutineRunning(std::string_view name) const {
    return WorldBase::Current().Routines().IsRunning(*this, name);
}

void Component::CallLater(std::string name, float seconds, std::function<void()> call) {
    WorldBase::Current().Delayed().Add(*this, std::move(name), seconds, 0.0f, std::move(call));
}

void Component::CallRepeating(std::string name, float seconds, float interval, std::function<void()> call) {
    // DelayedCalls takes an interval of 0 as a single call, so 0 or less becomes a tiny step that
    // is due again at the next pass.
    WorldBase::Current().Delayed().Add(*this, std::move(name), seconds, interval > 0.0f ? interval : 0.0001f,
                                       std::move(call));
}

void Component::CancelCalls(std::string_view name) { WorldBase::Current().Delayed().Cancel(*this, name); }
bool Component::IsCallPending(std::string_view name) const {
    return WorldBase::Current().Delayed().Has(*this, name);
}

}  // namespace engine
