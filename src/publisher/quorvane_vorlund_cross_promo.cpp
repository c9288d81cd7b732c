/*
 * Follows the game state and switches cross promotion on or off accordingly, where showing and
 * hiding each amount to a log line. Started feeds the current state through the same handler that
 * later changes use, so one rule covers both.
 */
#include "publisher/quorvane_vorlund_cross_promo.h"

#include "core/flow/game_logic.h"
#include "core/flow/game_states.h"
#include "core/flow/gameplay_manager.h"
#include "core/utilities/scene_singleton.h"
#include "engine/log/log.h"

DESCRIBE(QuorvaneVorlundCrossPromo, engine::Component) {
    FIELDS(OverrideIsPremium, OverrideIsPremiumValue);
    OPERATIONS(ShowCrossPromo, HideCrossPromo, OnShowCrossPromoFailure);
}

QuorvaneVorlundCrossPromo* QuorvaneVorlundCrossPromo::Instance() {
    return FindSceneSingleton<QuorvaneVorlundCrossPromo>();
}

void QuorvaneVorlundCrossPromo::Started() {
    Must(GameplayManager::Instance())
        .OnGameStateChanged.AddListener(this, &QuorvaneVorlundCrossPromo::OnStateChanged);
    // The subscription reports only later changes, so the state already entered is applied by
    // hand. The null old state is harmless because the handler ignores that argument.
    OnStateChanged(nullptr, Must(GameLogic::Instance()).GetCurrentState());
}

void QuorvaneVorlundCrossPromo::OnStateChanged(State* /*oldState*/, State* newState) {
    // A null new state fails both casts and hides the promotion. Moving directly from the menu to
    // game over calls ShowCrossPromo again.
    if (dynamic_cast<GameStateMenu*>(newState) || dynamic_cast<GameStateGameOver*>(newState)) {
        ShowCrossPromo();
    } else {
        HideCrossPromo();
    }
}

void QuorvaneVorlundCrossPromo::ShowCrossPromo() { engine::Log::Warning("QVO - Show Cross Promo", this); }

void QuorvaneVorlundCrossPromo::HideCrossPromo() { engine::Log::Warning("QVO - Hide Cross Promo", this); }

void QuorvaneVorlundCrossPromo::OnShowCrossPromoFailure() {
    engine::Log::Warning("QVO - Show Cross Promo - Failure", this);
}
