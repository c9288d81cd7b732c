// A bubble or obstacle on the Plimsy road: judged once against the side of the player that runs into it.
#pragma once

#include "core/events/safe_event.h"
#include "engine/object/component.h"
#include "engine/object/scene_event.h"

class PlimsyPlayerPickupController;

class PlimsyPickupController : public engine::Component {
public:
    static void Describe(engine::Type<PlimsyPickupController>& type);

    int Index() const { return _index; }
    bool IsObstacle() const { return _isObstacle; }
    bool DoesPlayerScale() const { return _doesPlayerScale; }
    bool IsPickedUp() const { return _isPickedUp; }

    engine::SceneEvent<> OnGoodPickup;
    engine::SceneEvent<> OnBadPickup;
    engine::SceneEvent<> OnPickup;
    SafeEvent<PlimsyPlayerPickupController*> OnPostPickup;  // raised last, with the player that took it

private:
    // The player judges first, then this pickup's own events; a spent pickup stays inert.
    void TriggerEntered(engine::Collider& other) override;

    int _index = 0;  // the side it belongs to; below 0 it matches every side
    bool _isObstacle = false;
    bool _doesPlayerScale = true;
    bool _isPickedUp = false;
    bool _destroyOnPickup = false;
};
