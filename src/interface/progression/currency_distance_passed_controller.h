// Pays a flying coin each time a tracked transform has travelled its distance.
#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"

class DistancePassedTriggerController;

class CurrencyDistancePassedController : public engine::Component {
public:
    static void Describe(engine::Type<CurrencyDistancePassedController>& type);

    void OnDistancePassed(engine::Vector3 worldSpacePosition);

    // The worth of one coin, not a number of coins.
    int CurrencyAmountPerDistance = 1;
    bool DisplayCurrencyAmountTextIfSingle = true;
    // Must be set by the time Started runs, which subscribes to it without a check.
    engine::Ref<DistancePassedTriggerController> DistanceController;
    bool UseCustomCurrencySpawnOffset = false;
    // Added to the coin's start in screen space, and read only while UseCustomCurrencySpawnOffset
    // is set.
    engine::Vector3 CustomCurrencySpawnOffset{0.0f};

private:
    void Started() override;
    void AuthoringReset() override;
};
