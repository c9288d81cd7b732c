// ShakeManager: runs overlapping positional shakes on one transform, as a rule the camera's.
#pragma once

#include <string>
#include <vector>

#include "effects/shake/shake_preset.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"

class ShakeManager : public engine::Component {
public:
    static void Describe(engine::Type<ShakeManager>& type);

    // On the manager registered under the ID; nothing (and no message) when none is.
    static void Shake(const std::string& managerID);
    static void Shake(const std::string& managerID, const ShakePresetData& shakeData);
    static void Shake(const std::string& managerID, const ShakePresetDataSO& shakeDataSO);
    static void Shake(const std::string& managerID, const std::string& shakePresetDataID);
    // On the manager that shook last, else the first in the scene.
    static void ShakeLastManager(const ShakePresetDataSO& shakeDataSO);

    // With the manager's own preset: by ShakePresetDataID when UseID is set, else ShakeDataSO.
    void Shake();
    // Adds one shake; ignored while the object is inactive.
    void Shake(const ShakePresetData& shakeData);
    // Ends every shake and puts the transform back at rest at once.
    void Stop();

    engine::Ref<engine::Transform> TransformToShake;
    bool RegisterToPool = false;
    std::string ID;
    bool UseID = true;
    std::string ShakePresetDataID;
    engine::Ref<ShakePresetDataSO> ShakeDataSO;
    engine::Vector3 InitialLocalPosition{0.0f};  // captured when enabled
    bool IsShaking = false;
    std::vector<ShakeRuntimeData> ShakeRuntimeDataList;  // oldest first

private:
    void Enabled() override;
    void Disabled() override;
    void AuthoringReset() override;
    engine::Routine ShakeCRT();
};
