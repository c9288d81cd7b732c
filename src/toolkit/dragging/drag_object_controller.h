// Moves one rigid body by drag deltas inside a box around a reference point.
#pragma once

#include "core/events/safe_event.h"
#include "core/flow/gameplay_behaviour_base.h"
#include "engine/physics/rigidbody.h"
#include "toolkit/input/gameplay_behaviour_input_manager_draggable.h"

// Both drag axes are divided by the screen's width, so a drag of a full width moves DragSpeed units.
class DragObjectController : public GameplayBehaviourBaseUpdateable {
public:
    static void Describe(engine::Type<DragObjectController>& type);

    void CustomUpdate() override {}
    // Moves the body by delta, each coordinate kept within the box; raises the move made, also a zero one.
    void MoveRigidbody(engine::Vector3 delta);

    engine::Ref<GameplayBehaviourInputManagerDraggable> InputDraggable;
    engine::Ref<engine::Transform> InitialPositionTransform;  // the box's reference
    engine::Vector3 MinLimit{-1.0f};
    engine::Vector3 MaxLimit{1.0f};
    float DragSpeed = 1.0f;  // world units per screen width
    engine::Vector3 InputXAxisOffset{1.0f, 0.0f, 0.0f};
    engine::Vector3 InputYAxisOffset{0.0f, 1.0f, 0.0f};
    engine::Ref<engine::Rigidbody> RigidbodyToMove;
    bool CanMove = true;

    SafeEvent<engine::Vector3> OnPositionChanged;  // position moved to - position before

private:
    void Created() override;
    // The box the body is kept in, as a wire box around the reference.
    void DrawOverlaySelected(engine::Overlay& overlay) override;
    void OnPressed(engine::Vector3 screenPosition);
    void OnMoved(engine::Vector3 screenPosition);

    engine::Vector3 _lastScreenPosition{0.0f};
};
