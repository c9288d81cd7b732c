/*
 * Answers each event of the distance trigger by asking the currency counter for a flying coin at
 * the reported position. The subscription is made in Started, and the balance is left to the
 * counter.
 */
#include "interface/progression/currency_distance_passed_controller.h"

#include "core/utilities/scene_singleton.h"
#include "effects/triggers/distance_passed_trigger_controller.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"
#include "engine/reflect/math_serializers.h"
#include "interface/progression/currency_visual_controller.h"

DESCRIBE(CurrencyDistancePassedController, engine::Component) {
    FIELDS(CurrencyAmountPerDistance, DisplayCurrencyAmountTextIfSingle, DistanceController,
           UseCustomCurrencySpawnOffset, CustomCurrencySpawnOffset);
}

void CurrencyDistancePassedController::AuthoringReset() {
    // A reference assigned by hand is kept; the search among the children runs just for an empty
    // one.
    if (!DistanceController)
        DistanceController = GetGameObject().GetComponentInChildren<DistancePassedTriggerController>(true);
}

void CurrencyDistancePassedController::Started() {
    DistanceController->OnDistancePassed.AddListener(this,
                                                     &CurrencyDistancePassedController::OnDistancePassed);
}

void CurrencyDistancePassedController::OnDistancePassed(engine::Vector3 worldSpacePosition) {
    CurrencyVisualController& counter = Must(CurrencyVisualController::Instance());
    const engine::Vector3 offset =
        UseCustomCurrencySpawnOffset ? CustomCurrencySpawnOffset : counter.DefaultSourcePositionOffset;
    // An amount of 5 takes the numbered coin whatever the flag says. An amount of 1 takes it when
    // the flag is set, and otherwise uses the plain coin, which is also worth 1.
    if (CurrencyAmountPerDistance != 1 || DisplayCurrencyAmountTextIfSingle) {
        counter.SpawnCurrencyCustomAmountAtPosition(worldSpacePosition, CurrencyAmountPerDistance, offset);
    } else {
        counter.SpawnCurrencySingleAtPosition(worldSpacePosition, offset);
    }
}
