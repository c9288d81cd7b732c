/*
 * Sends 2D contacts and trigger entries either to the game flow as a loss or to the entering
 * object's own destroy method.
 */
#include "effects/relays/relays_2d.h"

#include "core/flow/gameplay_manager.h"
#include "core/utilities/scene_singleton.h"
#include "effects/relays/dispatch_receivers.h"
#include "engine/object/game_object.h"
#include "engine/physics2d/collider_2d.h"

DESCRIBE(OnCollision2DGameOver, engine::Component) {}

void OnCollision2DGameOver::ContactEntered2D(const engine::Contact2D& /*contact*/) { GameOver(); }

void OnCollision2DGameOver::TriggerEntered2D(engine::Collider2D& /*other*/) { GameOver(); }

void OnCollision2DGameOver::GameOver() { Must(GameplayManager::Instance()).GameOver(); }

DESCRIBE(OnTrigger2DCustomDestroy, engine::Component) {}

void OnTrigger2DCustomDestroy::TriggerEntered2D(engine::Collider2D& other) {
    // Objects with no ICustomDestroy on themselves or a parent are ignored. The false is
    // isSilentDestroy.
    if (auto* destroy = other.GetGameObject().GetComponentInParent<ICustomDestroy>(true))
        destroy->CustomDestroy(false);
}
