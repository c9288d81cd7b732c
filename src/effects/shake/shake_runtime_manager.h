// ShakeRuntimeManager: the scene's way to the game's shake presets by ID.
#pragma once

#include <string>

#include "effects/shake/shake_preset.h"
#include "engine/object/component.h"

class ShakeRuntimeManager : public engine::Component {
public:
    static void Describe(engine::Type<ShakeRuntimeManager>& type);

    // The cached instance, else the first in the scene; each access rebuilds the presets' dictionary, so
    // edits to the list show at the next look-up.
    static ShakeRuntimeManager* Instance();
    // Null for an unknown ID.
    ShakePresetDataSO* GetShakePresetByID(const std::string& id) const;

    engine::Ref<ShakePresetDataManagerSO> DataManager;
};
