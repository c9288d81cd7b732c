/*
 * Each behaviour overrides SetupOnStart to apply its own listed settings to the scene or the log.
 * The base version does nothing, so a subclass need not call it.
 */
#include "publisher/custom_ab_testing_behaviours.h"

#include <fmt/format.h>

#include "engine/log/log.h"

DESCRIBE(CustomABTestingBehaviourBase, engine::Component) { OPERATIONS(SetupOnStart); }

DESCRIBE(CustomABTestingBehaviourAdsDisplayConditions, CustomABTestingBehaviourBase) {
    FIELDS(DelayInSecondsBeforeFirstInterstitialAd, DelayInSecondsBetweenInterstitialAds,
           MaxGamesBetweenInterstitialAds);
}

DESCRIBE(ABTestObjectsOnOff, CustomABTestingBehaviourBase) { FIELDS(ObjectsToActivate, ObjectsToDeactivate); }

DESCRIBE(ABTestRenderersOnOff, CustomABTestingBehaviourBase) { FIELDS(RenderersToTurnOff); }

void CustomABTestingBehaviourAdsDisplayConditions::SetupOnStart() {
    // With the default values the text ends in (60,30,5).
    engine::Log::Warning(fmt::format("SetInterstitialAdsDisplayConditions to ({},{},{})",
                                     DelayInSecondsBeforeFirstInterstitialAd,
                                     DelayInSecondsBetweenInterstitialAds, MaxGamesBetweenInterstitialAds),
                         this);
}

void ABTestObjectsOnOff::SetupOnStart() {
    CustomABTestingBehaviourBase::SetupOnStart();
    // Sets each object's state outright, so running it again gives the same result.
    for (const auto& object : ObjectsToActivate) object->SetActive(true);
    for (const auto& object : ObjectsToDeactivate) object->SetActive(false);
}

void ABTestRenderersOnOff::SetupOnStart() {
    // Turns off the renderer alone; its game object is not deactivated, unlike those in
    // ABTestObjectsOnOff's second list.
    for (const auto& renderer : RenderersToTurnOff) renderer->SetIsEnabled(false);
}
