// SafeEvent<Args...>: a multicast event from code to code that holds each listener at most once.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/log/log.h"
#include "engine/object/event.h"

// Listeners are called in the order they were added. The call list is replaced whole on every add and
// remove, so a raise calls exactly the listeners held when it began: one added meanwhile waits for the next
// raise, one removed meanwhile is still called if not reached yet. A listener whose owner was destroyed is
// never called. Which misuse is reported depends on the arity: none without arguments, both with one, only
// a duplicate add with two or more.
template <class... Args>
class SafeEvent {
public:
    static constexpr std::string_view WarningMessage_ListenerExists = "Prevented adding duplicate listener.";
    static constexpr std::string_view WarningMessage_ListenerDoesNotExist =
        "Prevented removing non-existant listener.";

    using Callback = std::function<void(Args...)>;

    SafeEvent() = default;
    // Listeners belong to the object that made them: a copy starts empty.
    SafeEvent(const SafeEvent&) {}
    SafeEvent& operator=(const SafeEvent&) { return *this; }

    // A method of `target`; the same pair added again is refused.
    template <class C, class R, class... P>
    bool AddListener(C* target, R (C::*method)(P...)) {
        return Add(IdentityOf(target, method),
                   [target, method](Args... args) { (target->*method)(args...); });
    }
    template <class C, class R, class... P>
    bool RemoveListener(C* target, R (C::*method)(P...)) {
        return Remove(IdentityOf(target, method));
    }

    // A closure, called while `owner` lives (always, for a null owner); each closure is a new listener.
    // Keep the identity to remove it.
    engine::ListenerIdentity AddListener(const engine::Object* owner, Callback callback) {
        engine::ListenerIdentity identity{
            owner ? owner->Id() : engine::ObjectId{}, owner, {}, engine::detail::NextClosureKey()};
        Add(identity, std::move(callback));
        return identity;
    }
    bool RemoveListener(const engine::ListenerIdentity& identity) { return Remove(identity); }

    void Invoke(Args... args) {
        if (!_onEvent || GetListenerCount() == 0) return;
        const std::shared_ptr<const Calls> calls = _onEvent;  // the list held when the raise began
        for (const Call& call : *calls) {
            if (call.identity.owner && !engine::FindObject(call.identity.owner)) continue;
            call.callback(args...);
        }
    }

    // Listeners held whose owners live.
    int GetListenerCount() const {
        return static_cast<int>(std::count_if(_listeners.begin(), _listeners.end(), [](const auto& identity) {
            return !identity.owner || engine::FindObject(identity.owner);
        }));
    }
    bool IsEmpty() const { return GetListenerCount() == 0; }

    // Drops the calls but keeps the set: held listeners are still refused as duplicates.
    void ClearDelegate() { _onEvent.reset(); }

private:
    static constexpr size_t kArity = sizeof...(Args);
    struct Call {
        engine::ListenerIdentity identity;
        Callback callback;
        engine::detail::ListenerTally tally{};
    };
    using Calls = std::vector<Call>;

    template <class C, class M>
    static engine::ListenerIdentity IdentityOf(C* target, M method) {
        return {engine::detail::OwnerOf(target), target, engine::detail::MethodBytes(method)};
    }

    bool Add(const engine::ListenerIdentity& identity, Callback callback) {
        Prune();
        if (std::find(_listeners.begin(), _listeners.end(), identity) != _listeners.end()) {
            if constexpr (kArity > 0) engine::Log::Warning(WarningMessage_ListenerExists);
            return false;
        }
        auto calls = _onEvent ? std::make_shared<Calls>(*_onEvent) : std::make_shared<Calls>();
        calls->push_back({identity, std::move(callback)});
        _onEvent = std::move(calls);
        _listeners.push_back(identity);
        return true;
    }
    bool Remove(const engine::ListenerIdentity& identity) {
        const auto found = std::find(_listeners.begin(), _listeners.end(), identity);
        if (found == _listeners.end()) {
            if constexpr (kArity == 1) engine::Log::Warning(WarningMessage_ListenerDoesNotExist);
            return false;
        }
        std::erase(_listeners, identity);
        if (_onEvent) {
            auto calls = std::make_shared<Calls>(*_onEvent);
            std::erase_if(*calls, [&](const Call& call) { return call.identity == identity; });
            _onEvent = std::move(calls);
        }
        return true;
    }
    // A destroyed owner is gone for good: forget its listeners.
    void Prune() {
        std::erase_if(_listeners, [](const auto& identity) {
            return identity.owner && !engine::FindObject(identity.owner);
        });
    }

    std::shared_ptr<const Calls> _onEvent;  // the combined listener; none until the first add
    std::vector<engine::ListenerIdentity> _listeners;
};
