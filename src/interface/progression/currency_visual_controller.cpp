/*
 * Shows the currency balance and flies coins to it from points in the world. The public spawn
 * methods all lead to Spawn, which places a coin at the projected screen point, stores its worth
 * in the text and enables it. When the text completes, its worth is added to CurrencyController,
 * whose change event returns here to rewrite the number and pop the icon. The balance is therefore
 * owned by CurrencyController, and this class keeps no copy of it.
 */
#include "interface/progression/currency_visual_controller.h"

#include "core/progression/currency_controller.h"
#include "core/services/camera_manager.h"
#include "core/utilities/scene_singleton.h"
#include "effects/tween/restartable_scale_tween.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "engine/math/saturating.h"
#include "engine/reflect/math_serializers.h"
#include "engine/world/world.h"
#include "interface/floating_text/floating_text.h"

DESCRIBE(CurrencyVisualController, engine::Component) {
    FIELDS(RootRectTransform, TargetRectTransform, CurrencyAmountText, CurrencyAmountText_RichText,
           RestartableScaleTweenCurrencyImage, CurrencyFloatingPrefab, CurrencyWithNumberFloatingPrefab,
           DefaultSourcePositionOffset, DefaultTargetPositionOffset);
    // The method has two overloads, so the signature is given to pick the one without an offset.
    OVERLOAD(SpawnCurrencySingleAtPosition, void(const engine::Vector3&));
    OPERATIONS(OnCurrencyChangedCallback);
}

CurrencyVisualController* CurrencyVisualController::Instance() {
    return FindSceneSingleton<CurrencyVisualController>();
}

void CurrencyVisualController::Created() {
    CurrencyController& currency = Must(CurrencyController::Instance());
    currency.OnCurrencyChanged.AddListener(this, &CurrencyVisualController::OnCurrencyChangedCallback);
    // Shows the starting balance without waiting for a change. This also starts the icon's tween,
    // so that reference must already be set.
    OnCurrencyChangedCallback(currency.CurrentCurrency());
}

void CurrencyVisualController::OnCurrencyChangedCallback(int amount) {
    // One label is written at most; if both are set, the rich one is left alone.
    if (CurrencyAmountText) {
        CurrencyAmountText->SetText(std::to_string(amount));
    } else if (CurrencyAmountText_RichText) {
        CurrencyAmountText_RichText->SetText(std::to_string(amount));
    }
    RestartableScaleTweenCurrencyImage->StartScale();
}

void CurrencyVisualController::OnFloatingTextCompletedSafeCallback(FloatingText* text) {
    CurrencyController& currency = Must(CurrencyController::Instance());
    // The balance is read at landing, not at spawning, so coins in the air together add up: from
    // 10, two coins worth 5 give 15 and then 20. The sum stops at the integer limit.
    currency.SetCurrentCurrency(engine::SaturatingAdd(currency.CurrentCurrency(), text->Amount));
}

void CurrencyVisualController::SpawnCurrencySingleAtPosition(const engine::Vector3& worldSpacePosition,
                                                             const engine::Vector3& customOffset) {
    // No text is written for this coin, so it keeps the prefab's look; the 1 is still what it
    // pays.
    Spawn(*CurrencyFloatingPrefab, worldSpacePosition, customOffset, 1, false);
}

void CurrencyVisualController::SpawnCurrencySingleAtPosition(const engine::Vector3& worldSpacePosition) {
    SpawnCurrencySingleAtPosition(worldSpacePosition, DefaultSourcePositionOffset);
}

void CurrencyVisualController::SpawnCurrencyCustomAmountAtPosition(const engine::Vector3& worldSpacePosition,
                                                                   int amount,
                                                                   const engine::Vector3& customOffset) {
    Spawn(*CurrencyWithNumberFloatingPrefab, worldSpacePosition, customOffset, amount, true);
}

void CurrencyVisualController::SpawnCurrencyCustomAmountAtPosition(const engine::Vector3& worldSpacePosition,
                                                                   int amount) {
    SpawnCurrencyCustomAmountAtPosition(worldSpacePosition, amount, DefaultSourcePositionOffset);
}

void CurrencyVisualController::Spawn(const engine::GameObject& prefab,
                                     const engine::Vector3& worldSpacePosition, const engine::Vector3& offset,
                                     int amount, bool showAmount) {
    engine::World& world = engine::World::Current();
    const engine::Input& input = world.GetInput();
    const engine::Camera& camera = *Must(CameraManager::Instance()).Camera;
    // The offset is added after the projection, so it is measured in screen units and does not
    // shrink with distance from the camera.
    const engine::Vector3 start =
        camera.WorldToScreenPoint(worldSpacePosition, {input.ScreenWidth(), input.ScreenHeight()}) + offset;
    engine::GameObject& coin = world.Instantiate(prefab, start, engine::kIdentity, RootRectTransform.Get());
    FloatingText& text = Must(coin.GetComponent<FloatingText>());
    text.ShouldOverrideEndPosition = true;
    // Computed once at spawn: a counter that moves later does not change this coin's end position.
    text.OverrideEndPosition = TargetRectTransform->Position() + DefaultTargetPositionOffset;
    if (showAmount) text.SetText("+" + std::to_string(amount));
    // The completion callback takes the payment from this field, so plain coins need it as well as
    // numbered ones.
    text.Amount = amount;
    // Listening before the start: a text that completes at once still pays.
    text.OnCompletedSafe.AddListener(this, &CurrencyVisualController::OnFloatingTextCompletedSafeCallback);
    // Enabling comes last because it starts the flight, which needs the end position, label and
    // amount in place.
    text.SetIsEnabled(true);
}
