// The small setup components an A/B cohort's variant runs once at start: ad pacing, objects on and off,
// renderers off.
#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"
#include "engine/render/mesh_renderer.h"

class CustomABTestingBehaviourBase : public engine::Component {
public:
    static void Describe(engine::Type<CustomABTestingBehaviourBase>& type);
    virtual void SetupOnStart() {}
};

// Hands interstitial pacing values to the advertising service, which is not part of the game: it only logs.
class CustomABTestingBehaviourAdsDisplayConditions : public CustomABTestingBehaviourBase {
public:
    static void Describe(engine::Type<CustomABTestingBehaviourAdsDisplayConditions>& type);
    void SetupOnStart() override;

    int DelayInSecondsBeforeFirstInterstitialAd = 60;
    int DelayInSecondsBetweenInterstitialAds = 30;
    int MaxGamesBetweenInterstitialAds = 5;
};

// Activates the first list, then deactivates the second: an object in both ends inactive.
class ABTestObjectsOnOff : public CustomABTestingBehaviourBase {
public:
    static void Describe(engine::Type<ABTestObjectsOnOff>& type);
    void SetupOnStart() override;

    std::vector<engine::Ref<engine::GameObject>> ObjectsToActivate;
    std::vector<engine::Ref<engine::GameObject>> ObjectsToDeactivate;
};

class ABTestRenderersOnOff : public CustomABTestingBehaviourBase {
public:
    static void Describe(engine::Type<ABTestRenderersOnOff>& type);
    void SetupOnStart() override;

    std::vector<engine::Ref<engine::MeshRenderer>> RenderersToTurnOff;
};
