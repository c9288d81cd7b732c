// Loses the level when the Zorbel player's collider meets a solid obstacle.
#pragma once

#include "engine/content/layer_mask.h"
#include "engine/object/component.h"

class ZorbelPlayerMainController;

class ZorbelPlayerCollisionController : public engine::Component {
public:
    static void Describe(engine::Type<ZorbelPlayerCollisionController>& type);

private:
    // Solid contacts only; an obstacle tagged "Obstacle" also makes the death sticky.
    void ContactEntered(const engine::Contact& contact) override;

    engine::Ref<ZorbelPlayerMainController> _playerMainController;
    engine::LayerMask _obstacleLayerMask;
};
