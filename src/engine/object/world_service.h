// A part of the engine that takes part in every frame: physics, drawing, sound, the interface.
#pragma once

namespace engine {

class WorldBase;
class Object;

class WorldService {
public:
    virtual ~WorldService() = default;
    // Lower runs first in each phase.
    virtual int Order() const { return 0; }
    virtual void BeginFrame() {}
    // One fixed step, after the components' physics ticks.
    virtual void PhysicsStep(float /*step*/) {}
    // After late ticks: interpolation, animation, layout.
    virtual void LateFrame() {}
    virtual void EndFrame() {}
    // Before the object's memory is released.
    virtual void Released(Object& /*object*/) {}
};

// Services register a factory once; every new world makes its own instance.
using WorldServiceFactory = std::unique_ptr<WorldService> (*)(WorldBase& world);
void RegisterWorldService(WorldServiceFactory factory);

#define REGISTER_WORLD_SERVICE(Service)                                                 \
    static const bool ENGINE_CONCAT(kServiceRegistered, __LINE__) = [] {                \
        ::engine::RegisterWorldService(                                                 \
            [](::engine::WorldBase& world) -> std::unique_ptr<::engine::WorldService> { \
                return std::make_unique<Service>(world);                                \
            });                                                                         \
        return true;                                                                    \
    }()

}  // namespace engine
