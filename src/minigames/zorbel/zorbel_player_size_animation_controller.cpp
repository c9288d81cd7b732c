/*
 * Subscribes to the size controller at start and turns each normalized size into an animator speed
 * parameter.
 */
#include "minigames/zorbel/zorbel_player_size_animation_controller.h"

#include "engine/animation/animator.h"
#include "engine/math/scalar.h"
#include "engine/object/transform.h"
#include "minigames/zorbel/zorbel_player_size_controller.h"

DESCRIBE(ZorbelPlayerSizeAnimationController, engine::Component) {
    FIELDS(_sizeController, _animator, _speedParameter, _animationSpeedRange);
    OPERATIONS(OnSizeNormalizedChanged);
}

void ZorbelPlayerSizeAnimationController::Started() {
    _sizeController->OnSizeNormalizedChanged.AddListener(
        this, &ZorbelPlayerSizeAnimationController::OnSizeNormalizedChanged);
}

// Size 0 gives the range's x and size 1 its y, so an x above y slows the animation with growth.
// With 2.0 to 0.5, a size of 0.25 gives 1.625.
void ZorbelPlayerSizeAnimationController::OnSizeNormalizedChanged(float sizeNormalized) {
    _animator->SetFloat(_speedParameter,
                        engine::Lerp(_animationSpeedRange.x, _animationSpeedRange.y, sizeNormalized));
}
