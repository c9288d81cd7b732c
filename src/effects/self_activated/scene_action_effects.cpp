/*
 * Two actions for scenes to call through Execute: one hands over to a game state, the other writes
 * a stored position to a transform.
 */
#include "effects/self_activated/scene_action_effects.h"

#include "core/flow/state.h"
#include "engine/object/ref_serializer.h"
#include "engine/reflect/math_serializers.h"

DESCRIBE(EffectChangeGameState, engine::Component) {
    FIELDS(GameState);
    OPERATIONS(Execute);
}

DESCRIBE(EffectSetTransformPosition, engine::Component) {
    FIELDS(TransformToSet, PositionToSet, IsLocalPosition);
    OPERATIONS(Execute);
}

void EffectChangeGameState::Execute() { GameState->ChangeToThisState(); }

void EffectSetTransformPosition::AuthoringReset() {
    // Defaults to the component's own transform, keeping a target already chosen.
    if (!TransformToSet) TransformToSet = &GetTransform();
}

void EffectSetTransformPosition::Execute() {
    engine::Transform* target = TransformToSet.Get();
    if (!target) return;
    // Local positions are relative to the parent, so moving the parent changes where the target
    // ends up.
    if (IsLocalPosition) {
        target->SetLocalPosition(PositionToSet);
    } else {
        target->SetPosition(PositionToSet);
    }
}
