/*
 * Collects pickups on trigger contact and pays their amount by one of three routes. The pickup
 * checks the collector, latches IsPickedUp, and then pays, raises its events and destroys itself,
 * in that order. Payment goes to a flying coin credited by the counter, straight to the balance,
 * or to the pickup's own flight, which Tick advances and credits on arrival. The collector handles
 * the contact in its own handler, where it reports and counts but does not pay.
 */
#include "interface/progression/currency_pickup.h"

#include "core/progression/currency_controller.h"
#include "core/services/camera_manager.h"
#include "core/utilities/scene_singleton.h"
#include "engine/input/input.h"
#include "engine/math/saturating.h"
#include "engine/math/scalar.h"
#include "engine/object/world_time.h"
#include "engine/physics/collider.h"
#include "engine/reflect/math_serializers.h"
#include "engine/world/world.h"
#include "interface/progression/currency_visual_controller.h"

DESCRIBE(CurrencyPickupController, engine::Component) {
    FIELDS(CurrencyAmount, UseFloatingText, InstantlyAddCurrency, DisplayCurrencyAmountTextIfSingle,
           UseCustomCurrencySpawnOffset, CustomCurrencySpawnOffset, MyTransform, DestroyOnTriggerEnter,
           UsePickupTriggerPosition, UsePickupID, PickupID, FlyToUI, FlyToUITime, FlyToUICurve,
           FlyToUICameraDistance, IsFlyingToUI, FlyToUICurrentTime, FlyToUIStartPosition, IsPickedUp,
           OnPickedUpAmount, OnPickedUpPosition, OnPickedUp);
    OPERATIONS(DirectlyAddCurrencyAmount, Invoke, InvokeOnPickedUpPosition);
}

DESCRIBE(CurrencyPickupTrigger, engine::Component) {
    FIELDS(CollectOnPickup, CountLocally, PickupID, OnPickup, LocalCount);
}

namespace {

// Held through the current world's Statics instead of a global, so the listeners belong to that
// world.
struct PickupStatics {
    SafeEvent<> onCurrencyPickedUp;
};

// Saturates at the integer limit: a balance of 2147483645 plus 5 becomes 2147483647 instead of
// overflowing.
void AddCurrency(int amount) {
    CurrencyController& currency = Must(CurrencyController::Instance());
    currency.SetCurrentCurrency(engine::SaturatingAdd(currency.CurrentCurrency(), amount));
}

}  // namespace

SafeEvent<>& CurrencyPickupController::OnCurrencyPickedUp() {
    return engine::World::Current().Statics<PickupStatics>().onCurrencyPickedUp;
}

void CurrencyPickupController::AuthoringReset() {
    if (!MyTransform) MyTransform = &GetTransform();
}

void CurrencyPickupController::TriggerEntered(engine::Collider& other) {
    // The parent search lets the collector's colliders sit on child objects.
    auto* trigger = other.GetComponentInParent<CurrencyPickupTrigger>();
    if (!trigger || IsPickedUp) return;
    // A mismatched id returns before the latch is set, so the right collector can still take the
    // pickup later.
    if (UsePickupID && trigger->PickupID != PickupID) return;
    // Latched before any event is raised, so a further contact cannot pay again, even when the
    // pickup is not destroyed.
    IsPickedUp = true;
    Pickup(*trigger);
}

void CurrencyPickupController::Pickup(CurrencyPickupTrigger& trigger) {
    const engine::Vector3 position =
        UsePickupTriggerPosition ? trigger.GetTransform().Position() : MyTransform->Position();
    if (trigger.CollectOnPickup) SpawnCurrency(position);
    RaisePickedUp(position);
    // The pickup's own flight pays from Tick, so that route needs DestroyOnTriggerEnter to be off;
    // an object destroyed here would not reach its payment.
    if (DestroyOnTriggerEnter) engine::Destroy(&GetGameObject());
}

void CurrencyPickupController::RaisePickedUp(const engine::Vector3& position) {
    OnPickedUpAmount.Invoke(CurrencyAmount);
    OnPickedUpPosition.Invoke(position);
    OnPickedUp.Invoke();
    OnCurrencyPickedUp().Invoke();
}

void CurrencyPickupController::SpawnCurrency(const engine::Vector3& worldSpacePosition) {
    // The first flag set wins. UseFloatingText and InstantlyAddCurrency both default to true, so
    // FlyToUI takes effect once both are turned off.
    if (UseFloatingText) {
        CurrencyVisualController& counter = Must(CurrencyVisualController::Instance());
        const engine::Vector3 offset =
            UseCustomCurrencySpawnOffset ? CustomCurrencySpawnOffset : counter.DefaultSourcePositionOffset;
        if (CurrencyAmount != 1 || DisplayCurrencyAmountTextIfSingle) {
            counter.SpawnCurrencyCustomAmountAtPosition(worldSpacePosition, CurrencyAmount, offset);
        } else {
            counter.SpawnCurrencySingleAtPosition(worldSpacePosition, offset);
        }
    } else if (InstantlyAddCurrency) {
        AddCurrency(CurrencyAmount);
    } else if (FlyToUI) {
        IsFlyingToUI = true;
        // The flight starts from the pickup itself, not from the position passed in, which may be
        // the collector's.
        FlyToUIStartPosition = MyTransform->Position();
    }
}

void CurrencyPickupController::Tick() {
    if (!IsFlyingToUI) return;
    FlyToUICurrentTime += engine::Time::Delta();
    // At 0.25 s of a 0.5 s flight the curve is read at 0.5. A duration of zero gives 1 directly
    // and avoids the division.
    const float u =
        FlyToUITime > 0.0f ? engine::Clamp01(FlyToUICurve.Evaluate(FlyToUICurrentTime / FlyToUITime)) : 1.0f;
    const engine::Input& input = engine::World::Current().GetInput();
    const engine::Vector3 counter =
        Must(CurrencyVisualController::Instance()).TargetRectTransform->Position();
    // The counter lies in screen space, so its world position is found again each tick along a
    // camera ray. This keeps the flight on target while the camera moves.
    const engine::Ray ray =
        Must(CameraManager::Instance())
            .Camera->ScreenPointToRay(engine::Vector2(counter), {input.ScreenWidth(), input.ScreenHeight()});
    MyTransform->SetPosition(engine::Lerp(FlyToUIStartPosition, ray.GetPoint(FlyToUICameraDistance), u));
    // Arrival is judged by the eased value, not by the elapsed time, so the curve has to reach 1
    // for the amount to be paid.
    if (u >= 1.0f) {
        IsFlyingToUI = false;
        AddCurrency(CurrencyAmount);
        engine::Destroy(&GetGameObject());
    }
}

void CurrencyPickupController::DirectlyAddCurrencyAmount(int currencyAmount) {
    // Stored first because RaisePickedUp reports CurrencyAmount, which must match what was paid.
    CurrencyAmount = currencyAmount;
    AddCurrency(currencyAmount);
    RaisePickedUp(MyTransform->Position());
}

void CurrencyPickupController::Invoke(int currencyAmount) {
    CurrencyAmount = currencyAmount;
    SpawnCurrency(MyTransform->Position());
    RaisePickedUp(MyTransform->Position());
}

void CurrencyPickupController::InvokeOnPickedUpPosition() {
    OnPickedUpPosition.Invoke(MyTransform->Position());
}

void CurrencyPickupTrigger::TriggerEntered(engine::Collider& other) {
    // Looks on the collider's own object, not its parents, so the pickup component must sit beside
    // its collider to be counted.
    auto* pickup = other.GetGameObject().GetComponent<CurrencyPickupController>();
    if (!pickup) return;
    OnPickup.Invoke(other.GetTransform().Position());
    if (CountLocally) {
        // Raised after the addition, so listeners read the new LocalCount.
        LocalCount += pickup->CurrencyAmount;
        OnPickupCountLocally.Invoke();
    }
}
