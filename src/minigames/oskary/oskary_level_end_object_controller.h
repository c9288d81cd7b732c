// A block at the end of an Oskary level: whole until the last slash, then one of its broken versions.
#pragma once

#include <vector>

#include "core/events/scene_events.h"
#include "engine/object/component.h"

class OskaryLevelEndObjectController : public engine::Component {
public:
    static void Describe(engine::Type<OskaryLevelEndObjectController>& type);

    // The whole object shown, every broken version hidden.
    void ResetVisibility();
    // Shows broken version `index` (worst first) in place of the whole object.
    void Deactivate(int index);

    int ObjectCount() const { return static_cast<int>(_objectsToActivateList.size()); }

    engine::SceneEvent<> OnObjectDeactivate;
    SceneEventInt OnObjectDeactivateInt;

private:
    engine::Ref<engine::GameObject> _objectToDeactivate;
    std::vector<engine::Ref<engine::GameObject>> _objectsToActivateList;
};
