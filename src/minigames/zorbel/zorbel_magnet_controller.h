// A Zorbel track magnet: steals one piece from the first player that touches it.
#pragma once

#include <vector>

#include "engine/object/component.h"
#include "minigames/zorbel/izorbel_magnet_controller.h"

class ZorbelMagnetController : public engine::Component, public IZorbelMagnetController {
public:
    enum class TransformSelectionType { Random = 0, MinDistance = 1 };
    FRIEND_ENUM_NAMES(TransformSelectionType, Random, MinDistance)

    static void Describe(engine::Type<ZorbelMagnetController>& type);

    engine::Transform* GetAttachTransform(engine::Vector3 position) override;

    engine::SceneEvent<> OnPickupStart;

private:
    // Once per level, also when the player carries nothing.
    void TriggerEntered(engine::Collider& other) override;

    std::vector<engine::Ref<engine::Transform>> _attachTransformList;
    bool _didGetPickedUp = false;
    TransformSelectionType _selectionType = TransformSelectionType::Random;
};
