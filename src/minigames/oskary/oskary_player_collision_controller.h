// Loses the level when the Oskary swordsman's collider meets a solid obstacle.
#pragma once

#include "engine/content/layer_mask.h"
#include "engine/object/component.h"

class OskaryPlayerMainController;

class OskaryPlayerCollisionController : public engine::Component {
public:
    static void Describe(engine::Type<OskaryPlayerCollisionController>& type);

private:
    // Solid contacts only: cuttable objects and grass patches are triggers.
    void ContactEntered(const engine::Contact& contact) override;

    engine::Ref<OskaryPlayerMainController> _playerMainController;
    engine::LayerMask _obstacleLayerMask;
};
