// A Zorbel magnet area: keeps stealing pieces from the player while it stays inside.
#pragma once

#include <vector>

#include "engine/content/layer_mask.h"
#include "engine/object/component.h"
#include "minigames/zorbel/izorbel_magnet_controller.h"

class ZorbelPlayerPickupController;

class ZorbelMagnetAreaController : public engine::Component, public IZorbelMagnetController {
public:
    enum class TransformSelectionType { Random = 0, MinDistance = 1 };
    FRIEND_ENUM_NAMES(TransformSelectionType, Random, MinDistance)

    static void Describe(engine::Type<ZorbelMagnetAreaController>& type);

    engine::Transform* GetAttachTransform(engine::Vector3 position) override;

private:
    void TriggerEntered(engine::Collider& other) override;
    void TriggerExited(engine::Collider& other) override;
    // Steals after _delayBeforePickup inside, then every further _delayBetweenPickup.
    void PhysicsTick() override;

    std::vector<engine::Ref<engine::Transform>> _attachTransformList;
    TransformSelectionType _selectionType = TransformSelectionType::Random;
    float _delayBeforePickup = 0.0f;   // seconds
    float _delayBetweenPickup = 0.5f;  // seconds
    float _currentTimeBeforePickup = 0.0f;
    float _currentTimeBetweenPickup = 0.0f;
    engine::LayerMask _layerMask;
    engine::Ref<ZorbelPlayerPickupController> _pickupController;
};
