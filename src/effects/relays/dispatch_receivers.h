// What the dispatch relays call on their object or its parents, and an object's own way of being destroyed.
#pragma once

namespace engine {
class Collider;
struct Contact;
}  // namespace engine

class ICollisionDispatchReceiver {
public:
    virtual void ProcessCollision(const engine::Contact& collision) = 0;

protected:
    ~ICollisionDispatchReceiver() = default;
};

class ITriggerEnterDispatchReceiver {
public:
    virtual void ProcessTriggerEnter(engine::Collider& collider) = 0;

protected:
    ~ITriggerEnterDispatchReceiver() = default;
};

class IVisibleChangeDispatchReceiver {
public:
    virtual void VisibleChanged(bool value) = 0;

protected:
    ~IVisibleChangeDispatchReceiver() = default;
};

class ICustomDestroy {
public:
    virtual void CustomDestroy(bool isSilentDestroy) = 0;

protected:
    ~ICustomDestroy() = default;
};
