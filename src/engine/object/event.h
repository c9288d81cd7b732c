// Event<Args...>: listeners from code, called in the order they were added.
//
// A raise walks the listeners present when it began (one added meanwhile waits for the next raise; one
// removed meanwhile is skipped), copies its arguments by value, skips listeners whose owner is gone, and
// allocates nothing. A failing listener ends the raise and reaches the raiser.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "engine/ref/ref.h"

namespace engine {

namespace detail {
// Counts a listener record, while it lives, in the world that was current when it was made.
struct ListenerTally {
    ListenerTally() : count(g_objects ? g_objects->ListenerRecords() : nullptr) {
        if (count) ++*count;
    }
    ListenerTally(const ListenerTally& other) : count(other.count) {
        if (count) ++*count;
    }
    ListenerTally& operator=(const ListenerTally&) { return *this; }
    ~ListenerTally() {
        if (count) --*count;
    }
    std::shared_ptr<size_t> count;
};
}  // namespace detail

// Identifies a listener: its owner and its method, or a key unique to one closure.
struct ListenerIdentity {
    ObjectId owner;
    const void* target = nullptr;
    std::array<char, 16> method{};
    uint64_t closure = 0;
    friend bool operator==(const ListenerIdentity&, const ListenerIdentity&) = default;
};

namespace detail {
uint64_t NextClosureKey();

template <class M>
std::array<char, 16> MethodBytes(M method) {
    static_assert(sizeof(M) <= 16);
    std::array<char, 16> bytes{};
    std::memcpy(bytes.data(), &method, sizeof(M));
    return bytes;
}

template <class C>
ObjectId OwnerOf(const C* target) {
    if constexpr (std::is_base_of_v<Object, C>) {
        return target ? target->Id() : ObjectId{};
    } else {
        return {};
    }
}
}  // namespace detail

template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    // Listeners belong to the object that made them: a copy starts empty.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    // A move keeps them: a growing list of records that hold events must not lose their listeners.
    Event(Event&& other) noexcept
        : _listeners(std::move(other._listeners)), _removed(std::exchange(other._removed, 0)) {}

    // False when that (target, method) is already a listener.
    template <class C, class R, class... P>
    bool Add(C* target, R (C::*method)(P...)) {
        ListenerIdentity identity{detail::OwnerOf(target), target, detail::MethodBytes(method)};
        if (Contains(identity)) return false;
        Push(identity, [target, method](Args... args) { (target->*method)(args...); });
        return true;
    }
    template <class C, class R, class... P>
    bool Remove(C* target, R (C::*method)(P...)) {
        return Remove(ListenerIdentity{detail::OwnerOf(target), target, detail::MethodBytes(method)});
    }
    template <class C, class R, class... P>
    bool Contains(C* target, R (C::*method)(P...)) const {
        return Contains(ListenerIdentity{detail::OwnerOf(target), target, detail::MethodBytes(method)});
    }

    // A closure, called while `owner` lives (always, for a null owner). Each closure is distinct.
    ListenerIdentity Add(const Object* owner, Callback callback) {
        ListenerIdentity identity{owner ? owner->Id() : ObjectId{}, owner, {}, detail::NextClosureKey()};
        Push(identity, std::move(callback));
        return identity;
    }

    bool Remove(const ListenerIdentity& identity) {
        for (auto& listener : _listeners) {
            if (listener->active && listener->identity == identity) {
                listener->active = false;
                ++_removed;
                Settle();
                return true;
            }
        }
        return false;
    }
    bool Contains(const ListenerIdentity& identity) const {
        return std::any_of(_listeners.begin(), _listeners.end(),
                           [&](const auto& l) { return l->active && l->identity == identity; });
    }

    void Raise(Args... args) {
        if (_listeners.empty()) return;
        Walk walk(*this);
        const size_t count = _listeners.size();
        for (size_t i = 0; i < count; ++i) {
            Listener& listener = *_listeners[i];  // stays put while listeners are added
            if (!listener.active) continue;
            if (listener.identity.owner && !FindObject(listener.identity.owner)) {
                listener.active = false;  // its owner is gone: drop it
                ++_removed;
                continue;
            }
            listener.callback(args...);
        }
    }

    // Listeners still registered whose owners live.
    size_t Count() const {
        return std::count_if(_listeners.begin(), _listeners.end(), [](const auto& l) {
            return l->active && (!l->identity.owner || FindObject(l->identity.owner));
        });
    }
    bool Empty() const { return Count() == 0; }
    void Clear() {
        for (auto& listener : _listeners) listener->active = false;
        _removed = _listeners.size();
        Settle();
    }

private:
    struct Listener {
        ListenerIdentity identity;
        Callback callback;
        bool active = true;
        detail::ListenerTally tally{};
    };
    void Push(const ListenerIdentity& identity, Callback callback) {
        _listeners.push_back(std::make_unique<Listener>(Listener{identity, std::move(callback)}));
    }
    struct Walk {
        explicit Walk(Event& e) : event(e) { ++event._walking; }
        ~Walk() {
            if (--event._walking == 0) event.Settle();
        }
        Event& event;
    };
    void Settle() {
        if (_walking > 0 || _removed == 0) return;
        std::erase_if(_listeners, [](const auto& l) { return !l->active; });
        _removed = 0;
    }

    std::vector<std::unique_ptr<Listener>> _listeners;
    size_t _removed = 0;
    int _walking = 0;
};

}  // namespace engine
