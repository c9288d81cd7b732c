/*
 * Reaches the preset list through one scene component. Callers go through Instance first, since it
 * rebuilds the dictionary that GetShakePresetByID reads; without a DataManager a look-up gives
 * null.
 */
#include "effects/shake/shake_runtime_manager.h"

#include "core/utilities/scene_singleton.h"

DESCRIBE(ShakeRuntimeManager, engine::Component) { FIELDS(DataManager); }

ShakeRuntimeManager* ShakeRuntimeManager::Instance() {
    ShakeRuntimeManager* instance = FindSceneSingleton<ShakeRuntimeManager>();
    if (instance && instance->DataManager) instance->DataManager->Initialize();
    return instance;
}

ShakePresetDataSO* ShakeRuntimeManager::GetShakePresetByID(const std::string& id) const {
    if (!DataManager) return nullptr;
    const auto found = DataManager->Dict.find(id);
    return found != DataManager->Dict.end() ? found->second.Get() : nullptr;
}
