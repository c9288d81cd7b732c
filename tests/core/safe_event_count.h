// Counting and recording SafeEvent raises in tests.
#pragma once

#include <memory>
#include <vector>

#include "core/events/safe_event.h"

template <class... A>
std::shared_ptr<int> CountRaises(SafeEvent<A...>& event) {
    auto count = std::make_shared<int>(0);
    event.AddListener(nullptr, [count](A...) { ++*count; });
    return count;
}

// Every value a one-argument event was raised with.
template <class A>
std::shared_ptr<std::vector<A>> Record(SafeEvent<A>& event) {
    auto heard = std::make_shared<std::vector<A>>();
    event.AddListener(nullptr, [heard](A value) { heard->push_back(value); });
    return heard;
}
