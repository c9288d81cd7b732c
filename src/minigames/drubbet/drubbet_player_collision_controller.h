// Hands the Drubbet player's contacts with obstacles, solid or trigger alike, to its speed model.
#pragma once

#include "engine/content/layer_mask.h"
#include "engine/object/component.h"

namespace engine {
class Collider;
}
class DrubbetPlayerMainController;

class DrubbetPlayerCollisionController : public engine::Component {
public:
    static void Describe(engine::Type<DrubbetPlayerCollisionController>& type);

private:
    void ContactEntered(const engine::Contact& contact) override;
    void TriggerEntered(engine::Collider& other) override;
    // The other collider's object must lie in the obstacle layers and carry an obstacle, or a parent must.
    void HandleContact(engine::Collider& other);

    engine::Ref<DrubbetPlayerMainController> _playerMainController;
    engine::LayerMask _obstacleLayerMask;
};
