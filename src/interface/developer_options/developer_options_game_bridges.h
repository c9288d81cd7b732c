// Feature bridges that act on the running game: the time scale, and the coin balance.
#pragma once

#include <string>

#include "interface/developer_options/developer_options_bridges.h"

namespace Quorvane::DeveloperOptions {

// Runs the game at the chosen speed. It leaves a stopped clock (pause, countdown) and the game's own slow
// motion alone, and takes the chosen speed back up whenever the game returns the clock to normal speed.
class DeveloperOptionsTimeScaleBridge : public DeveloperOptionsFeatureBridgeControllerBase {
public:
    static void Describe(engine::Type<DeveloperOptionsTimeScaleBridge>& type);
    void OnFeatureChanged(std::string propertyID, DeveloperOptionsDataSerializableBase* property) override;

    std::string PropertyID = "time_scale";  // a limited float
    float ChosenTimeScale = 1.0f;

private:
    void Tick() override;
};

// Sets the saved coin balance to the chosen amount.
class DeveloperOptionsCurrencyBridge : public DeveloperOptionsFeatureBridgeControllerBase {
public:
    static void Describe(engine::Type<DeveloperOptionsCurrencyBridge>& type);
    void OnFeatureChanged(std::string propertyID, DeveloperOptionsDataSerializableBase* property) override;

    std::string PropertyID = "coins";  // a limited int
};

}  // namespace Quorvane::DeveloperOptions
