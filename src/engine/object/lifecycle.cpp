/*
 * Decides when a component's callbacks run. A component is attached to its object, then Added or
 * Awaken runs Created and, if it is enabled, Enabled, which also puts it on the per-frame lists
 * and queues it for RunStarts. Disabling takes it off those lists. Flags on the component record
 * what has run, so the paths that lead here can overlap without repeating a callback.
 */
#include "engine/object/lifecycle.h"

#include <algorithm>
#include <bit>

#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/routine_scheduler.h"
#include "engine/object/world_base.h"

namespace engine {
namespace {

constexpr uint32_t kAllCallbacks[kCallbackKinds] = {kTickCallback, kLateTickCallback, kPhysicsTickCallback,
                                                    kEndOfFrameCallback, kGuiCallback};

// Lists parents before their children. With `activeOnly`, an inactive object cuts off its whole
// subtree; ancestors of `root` are not looked at.
void CollectSubtree(GameObject& root, std::vector<Component*>& out, bool activeOnly) {
    if (root.IsDestroying() || (activeOnly && !root.ActiveSelf())) return;
    for (Component* component : root.Components()) {
        if (!component->IsDestroying()) out.push_back(component);
    }
    for (Transform* child : root.GetTransform().Children())
        CollectSubtree(child->GetGameObject(), out, activeOnly);
}

}  // namespace

// `callback` must have exactly one bit set, and that bit's position is the list's index: 0b100
// gives 2.
size_t Lifecycle::Slot(uint32_t callback) { return static_cast<size_t>(std::countr_zero(callback)); }

CallbackList& Lifecycle::List(uint32_t callback) { return _callbacks[Slot(callback)]; }

void Lifecycle::Attach(Component& component, GameObject& object, uint64_t order) {
    component._gameObject = &object;
    component._order = order;
}

// Writes the flag directly, since SetIsEnabled would run callbacks.
void Lifecycle::CopyEnabled(Component& copy, const Component& original) { copy._enabled = original._enabled; }

// Carries over what has already run, so that Created and Started do not run again for `made`.
void Lifecycle::TakeOver(Component& made, const Component& old) {
    made._created = old._created;
    made._enabledCalled = old._enabledCalled;
    made._started = old._started;
}

void Lifecycle::RunCreated(Component& component) {
    if (component._created) return;
    // Set first: if Created disables and re-enables its own component, EnabledChanged comes back
    // here and must not run it twice.
    component._created = true;
    _world.Guard(&component, [&] { component.Created(); });
}

void Lifecycle::RunEnabled(Component& component) {
    if (component._enabledCalled) return;
    component._enabledCalled = true;
    // A type's callbacks count as used until a base version reports otherwise, so its first
    // component joins all the lists.
    const uint32_t unused = component.GetType().unusedCallbacks;
    for (uint32_t callback : kAllCallbacks) {
        if (unused & callback) continue;
        List(callback).Add(&component, component.GetType().Priority(), component._order);
        component._callbacks |= callback;
    }
    // Being disabled leaves the component in the queue, so enabling it again before RunStarts must
    // not queue it twice.
    if (!component._started && !component._startQueued) {
        component._startQueued = true;
        _startQueue.emplace_back(component);
    }
    // Runs last, so that if Enabled disables the component, Forget finds every list it has joined.
    _world.Guard(&component, [&] { component.Enabled(); });
}

void Lifecycle::RunDisabled(Component& component) {
    if (!component._enabledCalled) return;
    component._enabledCalled = false;
    // Comes before the callback: if Disabled enables the component again, the lists it then joins
    // must not be undone.
    Forget(component);
    _world.Guard(&component, [&] { component.Disabled(); });
}

void Lifecycle::Awaken(const std::vector<GameObject*>& roots) {
    std::vector<Component*> components;
    for (GameObject* root : roots) CollectSubtree(*root, components, true);
    // Sorts across all roots at once, so a child's component of priority -10 wakes before its
    // parent's of priority 0. Equal priorities keep hierarchy order.
    std::stable_sort(components.begin(), components.end(), [](const Component* a, const Component* b) {
        return a->GetType().Priority() < b->GetType().Priority();
    });
    // Held as refs, because a callback may destroy components that are still to come.
    std::vector<Ref<Component>> refs(components.begin(), components.end());
    for (const Ref<Component>& ref : refs) {
        Component* component = ref.Get();
        if (!component || component->IsDestroying() || !component->GetGameObject().ActiveInHierarchy())
            continue;
        RunCreated(*component);
        // Checked again, because Created may have disabled or destroyed the component or
        // deactivated its object.
        if (component->_enabled && !component->IsDestroying() &&
            component->GetGameObject().ActiveInHierarchy()) {
            RunEnabled(*component);
        }
    }
}

void Lifecycle::Added(Component& component) {
    RunCreated(component);
    if (component._enabled && !component.IsDestroying()) RunEnabled(component);
}

void Lifecycle::ActivationChanged(GameObject& object, bool wasActive) {
    if (object.IsPrototype()) return;
    const bool isActive = object.ActiveInHierarchy();
    if (wasActive == isActive) return;
    if (isActive) {
        Awaken({&object});
    } else {
        Deactivated(object);
    }
}

void Lifecycle::Deactivated(GameObject& root) {
    std::vector<Component*> components;
    // Takes inactive objects too: SetActive has already cleared the root's own flag, so an
    // active-only walk would stop there and find nothing.
    CollectSubtree(root, components, false);
    std::vector<Ref<Component>> refs(components.begin(), components.end());
    for (const Ref<Component>& ref : refs) {
        if (Component* component = ref.Get()) Disable(*component);
    }
}

void Lifecycle::EnabledChanged(Component& component) {
    GameObject& object = component.GetGameObject();
    // On an inactive object only the flag changes; Awaken reads it when the object becomes active.
    if (object.IsPrototype() || component.IsDestroying() || !object.ActiveInHierarchy()) return;
    if (component._enabled) {
        RunCreated(component);
        if (component._enabled) RunEnabled(component);
    } else {
        RunDisabled(component);
    }
}

void Lifecycle::RunStarts() {
    // Loops until the queue stays empty, so components enabled by a Started callback are started
    // in the same call. Each batch is moved out first because those callbacks may append to the
    // queue.
    while (!_startQueue.empty()) {
        std::vector<Ref<Component>> batch = std::move(_startQueue);
        _startQueue.clear();
        std::stable_sort(batch.begin(), batch.end(), [](const Ref<Component>& a, const Ref<Component>& b) {
            const Component* x = a.Get();
            const Component* y = b.Get();
            // A ref whose component is gone sorts as priority 0, which keeps the ordering
            // consistent; the loop below skips it.
            return (x ? x->GetType().Priority() : 0) < (y ? y->GetType().Priority() : 0);
        });
        for (const Ref<Component>& ref : batch) {
            Component* component = ref.Get();
            if (!component) continue;
            // Cleared even when the start is skipped, so a component disabled meanwhile is queued
            // afresh when next enabled.
            component->_startQueued = false;
            if (component->_started || component->IsDestroying() || !component->_enabledCalled) continue;
            component->_started = true;
            _world.Guard(component, [&] { component->Started(); });
        }
    }
}

// Deactivation ends the routines as well; clearing only the enabled flag goes straight to
// RunDisabled and leaves them running.
void Lifecycle::Disable(Component& component) {
    _world.Routines().StopAll(component);
    RunDisabled(component);
}

void Lifecycle::RunDestroyed(Component& component) {
    // A component that was never created gets no Destroyed, and clearing the flag prevents a
    // second one.
    if (!component._created) return;
    component._created = false;
    _world.Guard(&component, [&] { component.Destroyed(); });
}

void Lifecycle::Forget(Component& component) {
    for (uint32_t callback : kAllCallbacks) {
        if (component._callbacks & callback) List(callback).Remove(&component);
    }
    component._callbacks = 0;
}

// Reached from inside RunPerFrame or RunGui, so the component leaves the list during its walk.
// Others of the type already listed leave when their own base version runs; those enabled later
// never join.
void Lifecycle::CallbackUnused(Component& component, uint32_t callback) {
    component.GetType().unusedCallbacks |= callback;
    if (component._callbacks & callback) {
        List(callback).Remove(&component);
        component._callbacks &= ~callback;
    }
}

// The default case is the end of the frame. The GUI callback must go through RunGui instead, as it
// needs the `Gui`.
void Lifecycle::RunPerFrame(uint32_t callback) {
    List(callback).ForEach([&](Component& component) {
        _world.Guard(&component, [&] {
            switch (callback) {
                case kTickCallback:
                    component.Tick();
                    break;
                case kLateTickCallback:
                    component.LateTick();
                    break;
                case kPhysicsTickCallback:
                    component.PhysicsTick();
                    break;
                default:
                    component.EndOfFrame();
                    break;
            }
        });
    });
}

bool Lifecycle::WantsGui() const { return _callbacks[Slot(kGuiCallback)].Size() > 0; }

void Lifecycle::RunGui(Gui& gui) {
    List(kGuiCallback).ForEach([&](Component& component) {
        _world.Guard(&component, [&] { component.DrawGui(gui); });
    });
}

// Uses the pointers as given, so the caller's list must stay valid while the callbacks run.
void Lifecycle::SendPaused(const std::vector<Component*>& components, bool paused) {
    for (Component* component : components) {
        _world.Guard(component, [&] { component->ApplicationPaused(paused); });
    }
}

void Lifecycle::SendQuitting(const std::vector<Component*>& components) {
    for (Component* component : components) {
        _world.Guard(component, [&] { component->ApplicationQuitting(); });
    }
}

void Lifecycle::CollectOverlay(const std::vector<Component*>& components, Overlay& overlay) {
    for (Component* component : components) {
        // Tests only the component's own flag, not whether its object is active.
        if (component->IsEnabled()) _world.Guard(component, [&] { component->DrawOverlay(overlay); });
    }
}

// Runs without Guard, so a failure goes straight to the caller.
void Lifecycle::RunAuthoringReset(Component& component) { component.AuthoringReset(); }

}  // namespace engine
