// Calls that components ask for after some game time, once or repeating, by name.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ref/ref.h"

namespace engine {

class Clock;
class Component;

class DelayedCalls {
public:
    explicit DelayedCalls(const Clock& clock) : _clock(clock) {}

    // Due `seconds` of game time from now, and never in the frame that asked; `interval` above zero
    // repeats it.
    void Add(Component& owner, std::string name, float seconds, float interval, std::function<void()> call);
    // Those of `owner` under `name`, or all of its calls.
    void Cancel(const Component& owner, std::string_view name, bool all = false);
    bool Has(const Component& owner, std::string_view name) const;
    // Runs each call that is due through `run`, which guards it in its owner's name. A call added meanwhile
    // waits for the next frame; one whose owner is gone is dropped.
    void RunDue(const std::function<void(Component& owner, const std::function<void()>& call)>& run);

private:
    struct Call {
        Ref<Component> owner;
        std::string name;
        double due = 0.0;
        float interval = 0.0f;
        uint64_t madeInFrame = 0;
        std::function<void()> call;
        bool cancelled = false;
    };
    const Clock& _clock;
    std::vector<Call> _calls;
};

}  // namespace engine
