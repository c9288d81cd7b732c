// A value that several requesters set at once: the highest priority decides, the default when none is left.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "engine/object/event.h"

template <class T>
class AbstractPriorityProperty {
public:
    using ValueChanged = std::function<void(T newPriorityValue)>;

    // False when a request of that priority is held. Raises the change when the new request decides,
    // also with an unchanged value.
    bool AddValue(int priority, T value) {
        if (_sorted.contains(priority)) return false;
        const bool decides = _sorted.empty() || priority > _sorted.rbegin()->first;
        _sorted.emplace(priority, value);
        if (decides) InvokeValueChanged(value);
        return true;
    }
    // Raises the current value on every removal, also of a request that did not decide.
    bool RemoveValue(int priority) {
        if (_sorted.erase(priority) == 0) return false;
        InvokeValueChanged(GetCurrentValue());
        return true;
    }
    void ClearValues() { _sorted.clear(); }
    T GetCurrentValue() const { return _sorted.empty() ? _defaultValue : _sorted.rbegin()->second; }
    void SetDefault(T newDefault) { _defaultValue = newDefault; }

    int GetPriorityCount() const { return static_cast<int>(_sorted.size()); }
    std::vector<int> GetPriorities() const {
        std::vector<int> priorities;
        for (const auto& [priority, value] : _sorted) priorities.push_back(priority);
        return priorities;
    }
    std::vector<T> GetValues() const {
        std::vector<T> values;
        for (const auto& [priority, value] : _sorted) values.push_back(value);
        return values;
    }
    std::map<int, T> GetCopy() const { return _sorted; }

    // A method of `target`; false when already subscribed.
    template <class C, class R, class P>
    bool Subscribe(C* target, R (C::*method)(P)) {
        if (OnPriorityValueChangedEvent.Contains(target, method)) return false;
        return OnPriorityValueChangedEvent.Add(target, method);
    }
    template <class C, class R, class P>
    bool Unsubscribe(C* target, R (C::*method)(P)) {
        return OnPriorityValueChangedEvent.Remove(target, method);
    }
    // A closure; keep the identity to unsubscribe.
    engine::ListenerIdentity Subscribe(const engine::Object* owner, ValueChanged handler) {
        return OnPriorityValueChangedEvent.Add(owner, std::move(handler));
    }
    bool Unsubscribe(const engine::ListenerIdentity& identity) {
        return OnPriorityValueChangedEvent.Remove(identity);
    }

    void InvokeValueChanged(T value) { OnPriorityValueChangedEvent.Raise(value); }

    engine::Event<T> OnPriorityValueChangedEvent;

private:
    std::map<int, T> _sorted;
    T _defaultValue{};
};

class PriorityPropertyBool : public AbstractPriorityProperty<bool> {};
