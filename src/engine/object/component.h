// The base of every component: its object, its enabled flag, its callbacks and its routines.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/object/overlay.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/scene_event.h"
#include "engine/ref/ref.h"
#include "engine/reflect/type.h"
#include "engine/time/routine.h"

namespace engine {

class Collider;
class GameObject;
class Gui;
class Transform;
struct Contact;

class Component : public Object {
public:
    static void Describe(Type<Component>& type);

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    const std::string& Name() const;
    std::string Path() const override;

    bool IsEnabled() const { return _enabled; }
    // Runs the enabled or disabled callback before it returns, when the object is active.
    void SetIsEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    // Components made earlier come first in searches.
    uint64_t CreationOrder() const { return _order; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Starts a routine under a name; it runs to its first wait before this returns. Starting a name twice
    // runs two. Starting on an inactive object logs an error and runs nothing.
    RoutineHandle StartRoutine(std::string name, Routine routine);
    // Ends every routine of that name; harmless when none runs.
    void StopRoutine(std::string_view name);
    void StopRoutine(RoutineHandle handle);
    bool IsRoutineRunning(std::string_view name) const;

    // Calls `call` after `seconds` of game time; several may wait under one name. They fire after the
    // component is disabled or its object deactivated, and end only when cancelled or with the component.
    void CallLater(std::string name, float seconds, std::function<void()> call);
    // Repeats every `interval` seconds after the first call.
    void CallRepeating(std::string name, float seconds, float interval, std::function<void()> call);
    void CancelCalls(std::string_view name);
    bool IsCallPending(std::string_view name) const;

protected:
    Component() = default;

    // The engine's callbacks. A component pays only for the per-frame ones it overrides.
    virtual void Created() {}
    virtual void Enabled() {}
    virtual void Started() {}
    virtual void Tick();
    virtual void LateTick();
    virtual void PhysicsTick();
    virtual void EndOfFrame();
    virtual void Disabled() {}
    virtual void Destroyed() {}
    virtual void TriggerEntered(Collider& /*other*/) {}
    virtual void TriggerStayed(Collider& /*other*/) {}
    virtual void TriggerExited(Collider& /*other*/) {}
    virtual void ContactEntered(const Contact& /*contact*/) {}
    virtual void ContactStayed(const Contact& /*contact*/) {}
    virtual void ContactExited(const Contact& /*contact*/) {}
    virtual void BecameVisible() {}
    virtual void BecameInvisible() {}
    virtual void ApplicationPaused(bool /*paused*/) {}
    virtual void ApplicationQuitting() {}
    // The debug overlay: always, and when the object is the one selected.
    virtual void DrawOverlay(Overlay& /*overlay*/) {}
    virtual void DrawOverlaySelected(Overlay& /*overlay*/) {}
    // The immediate-mode debug interface, once a frame after the late ticks.
    virtual void DrawGui(Gui& gui);
    // While authoring: after the component is added, fill what can be found from its own object.
    virtual void AuthoringReset() {}

private:
    friend class Lifecycle;
    friend class SceneRenderer;  // sends the visibility callbacks
    friend class Content;
    friend class GameObject;
    friend class PhysicsService;
    friend class Overlay;  // runs the overlay callbacks

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _created = false;        // Created has run
    bool _enabledCalled = false;  // Enabled has run and Disabled has not
    bool _started = false;
    bool _startQueued = false;
    uint32_t _callbacks = 0;  // per-frame lists this component is in
    uint64_t _order = 0;      // creation order, for deterministic searches
};

}  // namespace engine
