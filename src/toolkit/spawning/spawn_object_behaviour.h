// Makes one instance of a template on demand, at an offset from a root transform.
#pragma once

#include "engine/object/component.h"

class SpawnObjectBehaviour : public engine::Component {
public:
    static void Describe(engine::Type<SpawnObjectBehaviour>& type);

    // Without a root the template keeps its own pose and gets no parent; with one, the instance goes under
    // it without rotation.
    void Execute();

    engine::Ref<engine::GameObject> PrefabToInstantiate;
    engine::Ref<engine::Transform> RootTransform;
    engine::Vector3 PositionOffset{0.0f};
    bool IsPositionOffsetLocal = true;  // the offset is a point in the root's space
};
