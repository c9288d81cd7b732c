// The components that receive one per-frame callback, in priority and then enabling order.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Component;

enum CallbackKind : uint32_t {
    kTickCallback = 1u << 0,
    kLateTickCallback = 1u << 1,
    kPhysicsTickCallback = 1u << 2,
    kEndOfFrameCallback = 1u << 3,
    kGuiCallback = 1u << 4,
};
inline constexpr int kCallbackKinds = 5;

class CallbackList {
public:
    void Add(Component* component, int priority, uint64_t order);
    void Remove(Component* component);
    // Calls `visit` for each member present when the walk began and still present.
    template <class F>
    void ForEach(F&& visit) {
        ++_walking;
        const size_t count = _entries.size();
        for (size_t i = 0; i < count; ++i) {
            if (Component* component = _entries[i].component) visit(*component);
        }
        if (--_walking == 0) Settle();
    }
    size_t Size() const { return _entries.size() - _holes; }

private:
    struct Entry {
        Component* component;
        int priority;
        uint64_t order;
    };
    void Insert(const Entry& entry);
    void Settle();

    std::vector<Entry> _entries;
    std::vector<Entry> _pending;
    size_t _holes = 0;
    int _walking = 0;
};

}  // namespace engine
