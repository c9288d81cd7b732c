// Coins in the world: a pickup that pays when a collector touches it, and the collector on the player.
#pragma once

#include <string>

#include "core/events/safe_event.h"
#include "core/events/scene_events.h"
#include "engine/math/curve.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"

class CurrencyPickupTrigger;

class CurrencyPickupController : public engine::Component {
public:
    static void Describe(engine::Type<CurrencyPickupController>& type);
    // Raised by every collection of every pickup.
    static SafeEvent<>& OnCurrencyPickedUp();

    // Collects once: pays when the collector asks, raises the pickup events, and destroys the pickup when
    // DestroyOnTriggerEnter.
    void Pickup(CurrencyPickupTrigger& trigger);
    // Flying coins, else at once, else the pickup's own flight, else nothing.
    void SpawnCurrency(const engine::Vector3& worldSpacePosition);
    // Pays n at once and raises the pickup events; neither collects nor destroys.
    void DirectlyAddCurrencyAmount(int currencyAmount);
    // Pays n as SpawnCurrency does, then raises the pickup events.
    void Invoke(int currencyAmount);
    void InvokeOnPickedUpPosition();

    int CurrencyAmount = 1;
    bool UseFloatingText = true;
    bool InstantlyAddCurrency = true;
    bool DisplayCurrencyAmountTextIfSingle = true;
    bool UseCustomCurrencySpawnOffset = false;
    engine::Vector3 CustomCurrencySpawnOffset{0.0f};
    engine::Ref<engine::Transform> MyTransform;
    bool DestroyOnTriggerEnter = true;
    bool UsePickupTriggerPosition = false;
    bool UsePickupID = false;
    std::string PickupID;
    bool FlyToUI = false;
    float FlyToUITime = 0.5f;  // seconds; 0 arrives at once
    engine::AnimationCurve FlyToUICurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float FlyToUICameraDistance = 10.0f;
    bool IsFlyingToUI = false;
    float FlyToUICurrentTime = 0.0f;
    engine::Vector3 FlyToUIStartPosition{0.0f};
    bool IsPickedUp = false;
    SceneEventInt OnPickedUpAmount;
    SceneEventVector3 OnPickedUpPosition;
    engine::SceneEvent<> OnPickedUp;

private:
    void TriggerEntered(engine::Collider& other) override;
    void Tick() override;
    void AuthoringReset() override;
    void RaisePickedUp(const engine::Vector3& position);
};

// The collector side: counts and reports every pickup it touches.
class CurrencyPickupTrigger : public engine::Component {
public:
    static void Describe(engine::Type<CurrencyPickupTrigger>& type);

    bool CollectOnPickup = true;
    bool CountLocally = false;
    std::string PickupID;
    SceneEventVector3 OnPickup;  // the entering collider's position
    SafeEvent<> OnPickupCountLocally;
    int LocalCount = 0;

private:
    void TriggerEntered(engine::Collider& other) override;
};
