/*
 * Holds one process-wide list of accessors and searches it by property and by the accessor's own
 * `matches` test, with Alpha folded into Color on both sides.
 */
#include "engine/tween/tween_property.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

struct Entry {
    TweenProperty property;
    TweenAccessor accessor;
};

// Filled by static registrations, like the type registry: the same for every world.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

void RegisterTweenAccessor(TweenProperty property, TweenAccessor accessor) {
    if (property == TweenProperty::Alpha) property = TweenProperty::Color;
    Entries().push_back({property, std::move(accessor)});
}

const TweenAccessor* FindTweenAccessor(const Component& component, TweenProperty property) {
    if (property == TweenProperty::Alpha) property = TweenProperty::Color;
    const auto& entries = Entries();
    // Newest first, so a later registration overrides an earlier one. The pointer returned leads
    // into the vector, and another registration may invalidate it.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        if (entry->property == property && entry->accessor.matches(component)) return &entry->accessor;
    }
    return nullptr;
}

}  // namespace engine
