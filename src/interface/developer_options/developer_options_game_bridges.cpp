/*
 * Applies two developer options to the running game. Both bridges get the changes of their feature
 * from the base class, pick out one property by its ID and type, and ignore the rest. The coin
 * amount is written once per change, while the time scale is also checked on every tick.
 */
#include "interface/developer_options/developer_options_game_bridges.h"

#include "core/progression/currency_controller.h"
#include "core/utilities/scene_singleton.h"
#include "engine/object/world_time.h"
#include "engine/reflect/type.h"
#include "interface/developer_options/developer_options_property.h"

DESCRIBE(Quorvane::DeveloperOptions::DeveloperOptionsTimeScaleBridge,
         Quorvane::DeveloperOptions::DeveloperOptionsFeatureBridgeControllerBase) {
    FIELDS(PropertyID, ChosenTimeScale);
}
DESCRIBE(Quorvane::DeveloperOptions::DeveloperOptionsCurrencyBridge,
         Quorvane::DeveloperOptions::DeveloperOptionsFeatureBridgeControllerBase) {
    FIELDS(PropertyID);
}

namespace Quorvane::DeveloperOptions {

void DeveloperOptionsTimeScaleBridge::OnFeatureChanged(std::string propertyID,
                                                       DeveloperOptionsDataSerializableBase* property) {
    auto* scale = dynamic_cast<DevOpsLimitedFloat*>(property);
    // The cast gives null for a null property or one of another type, so a matching ID alone is
    // not enough.
    if (propertyID != PropertyID || !scale) return;
    const float previous = ChosenTimeScale;
    // Zero or a negative speed keeps the earlier choice, so this option cannot stop the clock.
    ChosenTimeScale = scale->CurrentValue > 0.0f ? scale->CurrentValue : previous;
    const float now = engine::Time::Scale();
    // Only a clock at normal speed or at the last chosen speed is changed. Going from 2 to 3 with
    // the clock at 2 sets 3 at once; with the clock at 0 it stays 0, and Tick sets 3 when it is
    // back at 1.
    if (now == 1.0f || now == previous) engine::Time::SetScale(ChosenTimeScale);
}

void DeveloperOptionsTimeScaleBridge::Tick() {
    if (ChosenTimeScale != 1.0f && engine::Time::Scale() == 1.0f) engine::Time::SetScale(ChosenTimeScale);
}

void DeveloperOptionsCurrencyBridge::OnFeatureChanged(std::string propertyID,
                                                      DeveloperOptionsDataSerializableBase* property) {
    auto* coins = dynamic_cast<DevOpsLimitedInt*>(property);
    if (propertyID != PropertyID || !coins) return;
    Must(CurrencyController::Instance()).SetCurrentCurrency(coins->CurrentValue);
}

}  // namespace Quorvane::DeveloperOptions
