// Merges the meshes of an object and its children into one mesh on the object, within a vertex budget, and
// switches the merged children off.
#pragma once

#include "engine/object/component.h"

class MeshCombineController : public engine::Component {
public:
    static constexpr int MAX_VERTEX_COUNT = 65535;

    static void Describe(engine::Type<MeshCombineController>& type);

    // False as soon as the meshes of the object and its active children exceed the budget.
    bool CanCombine() const;
    // Refuses, with "Cannot combine meshes", when what it would merge exceeds the budget, inactive children
    // included when it merges them too.
    void Combine(bool includeInactive);
};
