// A behaviour state that shows and hides an interface view with itself.
#pragma once

#include "core/flow/gameplay_behaviour_states.h"

class UIViewBase;

class GameplayBehaviourBaseStateWithView : public GameplayBehaviourBaseState {
public:
    static void Describe(engine::Type<GameplayBehaviourBaseStateWithView>& type);

    // Hides the view, then initialises it.
    void Initialize() override;
    void Show() override;
    void Hide() override;

    engine::Ref<UIViewBase> View;
};
