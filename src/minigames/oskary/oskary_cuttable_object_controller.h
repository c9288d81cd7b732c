// Something on the Oskary track that the swordsman slices in passing: it charges his katana after a short
// delay and swaps its whole model for the cut pieces, once.
#pragma once

#include "engine/object/component.h"

class OskaryPlayerMainController;

class OskaryCuttableObjectController : public engine::Component {
public:
    static void Describe(engine::Type<OskaryCuttableObjectController>& type);

    bool DidTrigger() const { return _didTrigger; }

    engine::SceneEvent<> OnTrigger;

private:
    void TriggerEntered(engine::Collider& other) override;
    engine::Routine CRT();

    float _amount = 10.0f;
    float _delayToTrigger = 0.25f;  // seconds of game time
    engine::Ref<engine::GameObject> _objectToDeactivate;
    engine::Ref<engine::GameObject> _objectToActivate;
    bool _didTrigger = false;
    engine::Ref<OskaryPlayerMainController> _playerMainController;
};
