/*
 * Applies level progress to an object's active state, switches colliders across a subtree, and
 * adjusts the currency balance. The level effect takes the index from two sides, a listener for
 * later changes and a direct read on enable, and both end in Apply. The currency effect reads the
 * balance, adds to it and writes the result back through the controller.
 */
#include "effects/objects/level_and_currency_effects.h"

#include "core/flow/level_manager.h"
#include "core/progression/currency_controller.h"
#include "core/utilities/scene_singleton.h"
#include "engine/math/saturating.h"
#include "engine/physics/collider.h"

DESCRIBE(ChangeActiveAfterLevelX, engine::Component) {
    FIELDS(VisibleBeforeLevelIndex, LevelIndexThreshold, Go);
}

void ChangeActiveAfterLevelX::Started() {
    // The listener's owner is this component's object, so it lapses with it.
    Must(LevelManager::Instance())
        .OnCurrentLevelIndexChanged.AddListener(this, &ChangeActiveAfterLevelX::Apply);
}

// Reads the index directly, because a change made before the listener was added would otherwise be
// missed.
void ChangeActiveAfterLevelX::Enabled() { Apply(Must(LevelManager::Instance()).CurrentLevelIndex()); }

void ChangeActiveAfterLevelX::Apply(int levelIndex) {
    // With threshold 2 and the flag true, index 1 shows the object and index 2 hides it; with the
    // flag false, the two swap.
    Go->SetActive((levelIndex < LevelIndexThreshold) == VisibleBeforeLevelIndex);
}

DESCRIBE(ChangeColliderActiveInChildren, engine::Component) {
    OPERATIONS(EnableAllColliders, DisableAllColliders, SetAllCollidersEnabled);
}

void ChangeColliderActiveInChildren::EnableAllColliders() { SetAllCollidersEnabled(true); }

void ChangeColliderActiveInChildren::DisableAllColliders() { SetAllCollidersEnabled(false); }

void ChangeColliderActiveInChildren::SetAllCollidersEnabled(bool value) {
    for (engine::Collider* collider : GetGameObject().GetComponentsInChildren<engine::Collider>(false))
        collider->SetIsEnabled(value);
}

DESCRIBE(ChangeCurrencyEffect, engine::Component) {
    FIELDS(CurrencyOffset, CanGoToNegativeCurrency);
    OVERLOAD(Execute, void());
    OVERLOAD(Execute, void(int));
}

void ChangeCurrencyEffect::Execute() { Execute(CurrencyOffset); }

void ChangeCurrencyEffect::Execute(int amount) {
    CurrencyController& currency = Must(CurrencyController::Instance());
    // Saturating keeps a huge amount from wrapping round to the opposite sign.
    int result = engine::SaturatingAdd(currency.CurrentCurrency(), amount);
    // A balance of 5 with -10 ends at 0, not -5. A balance already below zero is lifted to 0 too
    // if the sum stays negative.
    if (!CanGoToNegativeCurrency && result < 0) result = 0;
    currency.SetCurrentCurrency(result);
}
