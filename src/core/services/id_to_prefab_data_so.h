// A data asset mapping IDs to object templates.
#pragma once

#include <string>
#include <vector>

#include "engine/object/asset.h"
#include "engine/object/game_object.h"

struct IDPrefab {
    static void Describe(engine::Type<IDPrefab>& type);

    std::string ID;
    engine::Ref<engine::GameObject> Prefab;
};

class IDToPrefabDataSO : public engine::DataAsset {
public:
    static void Describe(engine::Type<IDToPrefabDataSO>& type);

    // The template of the first entry with that ID; an unknown ID gives the first entry's template, and an
    // empty list none.
    engine::GameObject* GetPrefabForID(const std::string& id) const;

    std::vector<IDPrefab> List;
};
