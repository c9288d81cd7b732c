// Carries a level's baked navigation data on the level's template.
#pragma once

#include "engine/navigation/nav_mesh_data.h"
#include "engine/object/component.h"

class NavMeshDataModel : public engine::Component {
public:
    static void Describe(engine::Type<NavMeshDataModel>& type);

    engine::Ref<engine::NavMeshData> NavMeshData;
};
