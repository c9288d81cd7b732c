// Cross promotion: shown in the menu and on game over, hidden in every other state.
#pragma once

#include "core/flow/state.h"
#include "engine/object/component.h"

class QuorvaneVorlundCrossPromo : public engine::Component {
public:
    static void Describe(engine::Type<QuorvaneVorlundCrossPromo>& type);

    static QuorvaneVorlundCrossPromo* Instance();

    void OnStateChanged(State* oldState, State* newState);
    void ShowCrossPromo();
    void HideCrossPromo();
    // The cross-promotion service's failure callback.
    void OnShowCrossPromoFailure();

    bool OverrideIsPremium = false;
    bool OverrideIsPremiumValue = false;

private:
    // Subscribes, then applies the current state.
    void Started() override;
};
