// Small builders shared by the physics tests: shapes, a watched log and an event recorder.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/physics/physics_world.h"
#include "support/log_watch.h"

namespace engine::testing {

// The size is the full edge lengths, not half extents: a floor of height 1 centred at y = -0.5 has
// its top at y = 0. This fills in a description and creates nothing until it is handed to
// CreateCollider.
inline ColliderDesc BoxCollider(Vector3 size, Vector3 position = Vector3(0.0f), uint64_t userId = 0) {
    ColliderDesc desc;
    desc.userId = userId;
    desc.shape.kind = ShapeKind::Box;
    desc.shape.size = size;
    desc.position = position;
    return desc;
}

inline ColliderDesc SphereCollider(float radius, Vector3 position = Vector3(0.0f), uint64_t userId = 0) {
    ColliderDesc desc;
    desc.userId = userId;
    desc.shape.kind = ShapeKind::Sphere;
    desc.shape.radius = radius;
    desc.position = position;
    return desc;
}

inline BodyDesc Body(BodyType type, Vector3 position, uint64_t userId = 0, std::string name = {}) {
    BodyDesc desc;
    desc.type = type;
    desc.position = position;
    desc.userId = userId;
    desc.name = std::move(name);
    return desc;
}

using testing_support::LogWatch;

inline const char* PhaseName(CollisionPhase phase) {
    switch (phase) {
        case CollisionPhase::Enter:
            return "enter";
        case CollisionPhase::Stay:
            return "stay";
        case CollisionPhase::Exit:
            return "exit";
    }
    // The switch has no default and returns for each listed phase, so this answers a value that
    // matches none of them.
    return "?";
}

// Every delivered event as "step phase kind self other", in delivery order.
struct EventRecorder {
    // The handler captures this, so the recorder must stay at its address for as long as the world
    // may deliver events; a copy or a move would leave the handler writing to the old object.
    explicit EventRecorder(PhysicsWorld& world) {
        world.SetEventHandler([this](const CollisionEvent& e) {
            lines.push_back(fmt::format("{} {} {} {} {}", step, PhaseName(e.phase),
                                        e.trigger ? "trigger" : "contact", e.selfUserId, e.otherUserId));
            events.push_back(e);
        });
    }
    // The pair is ordered: self 3 with other 2 does not match self 2 with other 3, so a test that
    // wants both sides counts twice.
    int Count(CollisionPhase phase, bool trigger, uint64_t self, uint64_t other) const {
        int n = 0;
        for (const CollisionEvent& e : events) {
            n += e.phase == phase && e.trigger == trigger && e.selfUserId == self && e.otherUserId == other;
        }
        return n;
    }
    int step = 0;
    std::vector<std::string> lines;
    std::vector<CollisionEvent> events;  // points are not kept past their step
};

inline void StepFor(PhysicsWorld& world, float seconds, EventRecorder* recorder = nullptr,
                    float dt = 1.0f / 60) {
    // Rounded because the quotient may fall just short of a whole number: 0.3 seconds at 1/60 must
    // give 18 steps, where plain truncation could give 17.
    const int steps = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < steps; ++i) {
        // Raised before the step, so events of the first step are labelled 1.
        if (recorder) ++recorder->step;
        world.Step(dt);
    }
}

}  // namespace engine::testing
