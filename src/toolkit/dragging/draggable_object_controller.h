// Picks the draggable object under a press with the camera ray and feeds it the drag's moves and release.
#pragma once

#include "core/flow/gameplay_behaviour_base.h"
#include "engine/content/layer_mask.h"
#include "toolkit/dragging/interactive_objects.h"
#include "toolkit/input/gameplay_behaviour_input_manager_draggable.h"

// Holds at most one object, from a press until the release, an interruption or Unsetup. A press that hits
// nothing restarts a drag that was never released.
class DraggableObjectController : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<DraggableObjectController>& type);

    void Setup() override {}
    // Forgets the held object without stopping it.
    void Unsetup(bool isQuittingGameplay) override;

    DraggableObjectBase* CurrentDraggableObject() const { return _currentDraggableObject.Get(); }

private:
    void Started() override;
    void OnPressed(engine::Vector3 screenPosition);
    void OnMoved(engine::Vector3 screenPosition);
    void OnReleased(engine::Vector3 screenPosition);
    void OnCanBeInteractedChanged(bool canBeInteracted);
    // Drops the held object and its subscription, so a later change on it reaches no one.
    void Forget();

    engine::Ref<GameplayBehaviourInputManagerDraggable> _inputManager;
    engine::LayerMask _draggableObjectsCastLayerMask;
    engine::Ref<DraggableObjectBase> _currentDraggableObject;
};
