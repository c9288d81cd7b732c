// The engine's side of every component's life: it runs the created, enabled, started, disabled and destroyed
// callbacks in their order, keeps the per-frame lists a component joins while enabled and the queue of
// starts, and sends the per-frame and notice callbacks.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/object/callback_list.h"
#include "engine/ref/ref.h"

namespace engine {

class Component;
class GameObject;
class Gui;
class Overlay;
class WorldBase;

class Lifecycle {
public:
    explicit Lifecycle(WorldBase& world) : _world(world) {}

    // A new component belongs to its object from here; `order` is its creation order.
    void Attach(Component& component, GameObject& object, uint64_t order);
    // The copy of a component takes the original's enabled flag; no callback runs.
    void CopyEnabled(Component& copy, const Component& original);
    // A transform that replaces another carries on the old one's life where it stood.
    void TakeOver(Component& made, const Component& old);

    // Runs created and enabled for the active parts of the subtrees, by type priority, then queues the
    // starts.
    void Awaken(const std::vector<GameObject*>& roots);
    // A component added to an active object: created, then enabled if it is.
    void Added(Component& component);
    void ActivationChanged(GameObject& object, bool wasActive);
    void EnabledChanged(Component& component);
    // Runs the started callbacks queued so far, and those they queue.
    void RunStarts();
    // A component on its way out: its routines stop and disabled runs; then, once for all, destroyed.
    void Disable(Component& component);
    void RunDestroyed(Component& component);
    // Drops a component from every per-frame list it is in (on its way out, or released).
    void Forget(Component& component);

    // A type that keeps the base version of a per-frame callback leaves that list for good.
    void CallbackUnused(Component& component, uint32_t callback);
    // Tick, LateTick, PhysicsTick or EndOfFrame of each component in that list.
    void RunPerFrame(uint32_t callback);
    // Whether any enabled component draws into the immediate-mode interface, and one pass over them.
    bool WantsGui() const;
    void RunGui(Gui& gui);
    void SendPaused(const std::vector<Component*>& components, bool paused);
    void SendQuitting(const std::vector<Component*>& components);
    void CollectOverlay(const std::vector<Component*>& components, Overlay& overlay);
    // While authoring: fills what a component can find from its own object.
    void RunAuthoringReset(Component& component);

private:
    void RunCreated(Component& component);
    void RunEnabled(Component& component);
    void RunDisabled(Component& component);
    void Deactivated(GameObject& root);
    static size_t Slot(uint32_t callback);  // a callback kind's place in _callbacks
    CallbackList& List(uint32_t callback);

    WorldBase& _world;
    std::array<CallbackList, kCallbackKinds> _callbacks;  // by callback kind, in the bits' order
    std::vector<Ref<Component>> _startQueue;
};

}  // namespace engine
