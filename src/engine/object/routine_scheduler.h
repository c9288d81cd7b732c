// Runs the world's routines: resumes each when its wait is over, and ends them with their owners.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref/ref.h"
#include "engine/time/routine.h"

namespace engine {

class Component;
class WorldBase;

class RoutineScheduler {
public:
    explicit RoutineScheduler(WorldBase& world) : _world(world) {}
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, std::string name, Routine routine);
    void Stop(const Component& owner, std::string_view name);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& owner);
    bool IsRunning(const Component& owner, std::string_view name) const;
    size_t Count() const;

    enum class Phase { Frame, PhysicsStep, EndOfFrame };
    // Resumes the routines whose wait ends in this phase; routines started meanwhile wait their turn.
    void Resume(Phase phase);

private:
    struct Record {
        Routine::Handle handle;
        Ref<Component> owner;
        std::string name;
        uint64_t id = 0;
        uint64_t startFrame = 0;
        double deadline = 0.0;
        bool stopped = false;
        bool running = false;
    };
    // Resumes one routine once; false when it has ended.
    bool Step(Record& record);
    void Arm(Record& record);
    bool Due(const Record& record, Phase phase) const;
    void Collect();
    void MarkStopped(Record& record) {
        record.stopped = true;
        ++_stoppedCount;
    }

    WorldBase& _world;
    std::vector<std::unique_ptr<Record>> _records;
    uint64_t _nextId = 0;
    int _resuming = 0;
    size_t _stoppedCount = 0;
};

}  // namespace engine
