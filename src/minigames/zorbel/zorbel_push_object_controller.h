// A Zorbel push object: slides away from the player while the player is inside its trigger.
#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"

class ZorbelPlayerPickupController;

class ZorbelPushObjectController : public engine::Component {
public:
    static void Describe(engine::Type<ZorbelPushObjectController>& type);

private:
    void AuthoringReset() override;
    void TriggerEntered(engine::Collider& other) override;
    void TriggerExited(engine::Collider& other) override;
    // After all frame updates; the push grows with the distance, whatever the player's polarity.
    void LateTick() override;

    engine::Ref<engine::Transform> _myTransform;
    float _moveAwaySpeed = 2.0f;
    engine::Vector2 _moveAwayXRange{-3.0f, 3.0f};
    engine::Ref<ZorbelPlayerPickupController> _pickupController;
};
