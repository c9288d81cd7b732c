// ShakeInvoker: shakes a registered manager from a scene event, with a given preset or the manager's own.
#pragma once

#include <string>

#include "effects/shake/shake_preset.h"
#include "engine/object/component.h"

class ShakeInvoker : public engine::Component {
public:
    static void Describe(engine::Type<ShakeInvoker>& type);

    void Execute();

    std::string ManagerID;
    engine::Ref<::ShakePresetDataSO> ShakePresetDataSO;  // may be empty: the manager's own preset
};
