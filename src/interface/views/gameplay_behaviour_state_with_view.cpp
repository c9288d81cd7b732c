/*
 * Forwards a state's initialise, show and hide calls to its View, which must be set before the
 * first of them.
 */
#include "interface/views/gameplay_behaviour_state_with_view.h"

#include "interface/views/view_base.h"

DESCRIBE(GameplayBehaviourBaseStateWithView, GameplayBehaviourBaseState) { FIELDS(View); }

void GameplayBehaviourBaseStateWithView::Initialize() {
    Hide();
    View->Initialize();
}

void GameplayBehaviourBaseStateWithView::Show() { View->Show(); }

void GameplayBehaviourBaseStateWithView::Hide() { View->Hide(); }
