/*
 * Collects load errors and postponed work, and redirects object ids when a tree is copied. A load
 * adds steps and authoring requests as it reads; RunDeferred drains the steps, while the authoring
 * queues wait to be taken by their runner. CopyContext is filled with Map first and then asked
 * through Remap.
 */
#include "engine/reflect/load_context.h"

#include <algorithm>

namespace engine {

void LoadContext::Error(const ContentNode& at, const std::string& message) {
    ++_errorCount;
    std::string text = message;
    // The innermost template is named first: a chain of a, b gives "message (in template b) (in
    // template a)".
    for (auto it = _templateChain.rbegin(); it != _templateChain.rend(); ++it)
        text += " (in template " + *it + ")";
    _errors.push_back({at.Where(), text});
}

void LoadContext::RunDeferred() {
    // Resolving can load templates, which defer steps of their own.
    while (!_deferred.empty()) {
        // The batch is moved out because a step may call Defer, which would otherwise grow the
        // vector being looped over. Steps added meanwhile run in the next round.
        std::vector<std::function<void()>> steps = std::move(_deferred);
        _deferred.clear();
        for (auto& step : steps) step();
    }
}

void LoadContext::QueueAuthoringReset(Object& component, std::vector<const FieldInfo*> authored) {
    // Queued by id, not by pointer, so the queue itself does not refer to the component's memory.
    _resets.emplace_back(component.Id(), std::move(authored));
}

void LoadContext::QueueAuthorCommand(Object& target, const OperationInfo& command) {
    _commands.emplace_back(target.Id(), &command);
}

ObjectId CopyContext::Remap(ObjectId id) const {
    // Sorting waits for the first lookup after a Map call, so adding many pairs costs one sort.
    if (!_sorted) {
        std::sort(_map.begin(), _map.end(),
                  [](const Pair& a, const Pair& b) { return a.original.index < b.original.index; });
        _sorted = true;
    }
    auto it = std::lower_bound(_map.begin(), _map.end(), id.index,
                               [](const Pair& p, uint32_t index) { return p.original.index < index; });
    // An object outside the copied tree keeps its id. With originals at index 3 and 7, looking up
    // 5 lands on 7, does not match and returns 5. The whole id is compared, since an equal index
    // alone is not enough.
    if (it == _map.end() || !(it->original == id)) return id;
    return it->copy;
}

}  // namespace engine
