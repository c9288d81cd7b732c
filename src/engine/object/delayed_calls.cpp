/*
 * Keeps every component's waiting calls in one list, in the order they were asked for. Cancelling
 * only marks a record, and RunDue erases marked ones after its walk, so a running call may add or
 * cancel others without shifting the indices.
 */
#include "engine/object/delayed_calls.h"

#include <algorithm>

#include "engine/object/component.h"
#include "engine/time/clock.h"

namespace engine {

void DelayedCalls::Add(Component& owner, std::string name, float seconds, float interval,
                       std::function<void()> call) {
    _calls.push_back({Ref<Component>(owner), std::move(name), _clock.PreciseNow() + seconds, interval,
                      _clock.FrameCount(), std::move(call)});
}

void DelayedCalls::Cancel(const Component& owner, std::string_view name, bool all) {
    for (Call& call : _calls) {
        if (call.owner.Get() == &owner && (all || call.name == name)) call.cancelled = true;
    }
}

bool DelayedCalls::Has(const Component& owner, std::string_view name) const {
    return std::any_of(_calls.begin(), _calls.end(), [&](const Call& call) {
        return !call.cancelled && call.owner.Get() == &owner && call.name == name;
    });
}

void DelayedCalls::RunDue(const std::function<void(Component&, const std::function<void()>&)>& run) {
    const size_t count = _calls.size();
    for (size_t i = 0; i < count; ++i) {
        Call& call = _calls[i];
        Component* owner = call.owner.Get();
        if (call.cancelled || !owner || owner->IsDestroying()) {
            call.cancelled = true;
            continue;
        }
        if (_clock.PreciseNow() < call.due || _clock.FrameCount() <= call.madeInFrame) continue;
        // Copied, and the record updated before the run, because the call may add others and
        // reallocate `_calls`, leaving `call` dangling.
        std::function<void()> due = call.call;
        if (call.interval > 0.0f) {
            // Counted from the due time, not from now, so lateness does not add up: due at 10.0
            // with interval 0.5 but run at 10.2, it is next due at 10.5.
            call.due += call.interval;
        } else {
            call.cancelled = true;
        }
        run(*owner, due);
    }
    std::erase_if(_calls, [](const Call& call) { return call.cancelled; });
}

}  // namespace engine
