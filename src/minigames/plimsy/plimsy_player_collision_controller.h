// Kills the Plimsy player when its collider touches, or is entered by, anything on a deadly layer.
#pragma once

#include "engine/content/layer_mask.h"
#include "engine/object/component.h"

class PlimsyPlayerMainController;

class PlimsyPlayerCollisionController : public engine::Component {
public:
    static void Describe(engine::Type<PlimsyPlayerCollisionController>& type);

private:
    void ContactEntered(const engine::Contact& contact) override;
    void TriggerEntered(engine::Collider& other) override;
    void DieOn(const engine::GameObject& other);

    engine::Ref<PlimsyPlayerMainController> _mainController;
    engine::LayerMask _deathLayerMask;  // every layer: narrow it to the hazards
};
