// Forwards mouse drags on the plane z = 0 to a component that can be moved by proxy.
#pragma once

#include "core/flow/gameplay_behaviour_base.h"

// What a component implements to be moved by another's input.
class IProxyMovable {
public:
    virtual ~IProxyMovable() = default;
    virtual void MoveBy(engine::Vector2 delta) = 0;
};

// A target that does not implement IProxyMovable is left alone; so is a drag whose camera ray runs along
// the plane.
class ProxyMovableMouseInputController : public GameplayBehaviourBaseUpdateable {
public:
    static void Describe(engine::Type<ProxyMovableMouseInputController>& type);

    void CustomUpdate() override;

    engine::Ref<engine::Component> IProxyMovableBehaviour;
    float Speed = 1.0f;

private:
    void Created() override;

    engine::Ref<engine::Component> _iProxyMovable;  // IProxyMovableBehaviour when it is one
    engine::Vector3 _lastWorldPosition{0.0f};
};
