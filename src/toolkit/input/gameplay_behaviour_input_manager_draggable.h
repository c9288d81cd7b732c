// Drag input of one finger: press, moves and release as events in screen pixels.
#pragma once

#include "core/events/safe_event.h"
#include "toolkit/input/gameplay_behaviour_input_manager_base.h"

// Each move raises the change since the last move, then the change since the press, then the new position;
// while the finger is held the moves come every frame, also with zero changes.
class GameplayBehaviourInputManagerDraggable : public GameplayBehaviourInputManagerBase {
public:
    static void Describe(engine::Type<GameplayBehaviourInputManagerDraggable>& type);

    void Setup() override;
    void Resume() override;
    void OnTouchBegan(engine::Vector3 screenSpacePosition) override;
    // A move with no press reported before it (the press fell on an interface element, or came before
    // Setup or Resume) only takes its position as the press, silently.
    void OnTouchMoved(engine::Vector3 screenSpacePosition) override;
    void OnTouchEnded(engine::Vector3 screenSpacePosition) override;
    void OnTrackInput(bool hasInput) override;

    engine::Vector3 DraggedVector() const { return _draggedVector; }
    engine::Vector3 PressPosition() const { return _pressPosition; }
    engine::Vector3 PreviousDraggedPosition() const { return _previousDraggedPosition; }
    engine::Vector3 CurrentDraggedPosition() const { return _currentDraggedPosition; }

    SafeEvent<engine::Vector3> OnDragPressed;
    SafeEvent<> OnDragReleased;
    SafeEvent<engine::Vector3> OnDragReleasedPosition;
    SafeEvent<engine::Vector3> OnDragChangedDelta;              // position - press position
    SafeEvent<engine::Vector3> OnDragChangedDeltaFromLastMove;  // position - previous move's (or the press)
    SafeEvent<engine::Vector3> OnDragChangedNewPosition;

private:
    void Anchor(engine::Vector3 position);

    engine::Vector3 _draggedVector{0.0f};
    engine::Vector3 _pressPosition{0.0f};
    engine::Vector3 _previousDraggedPosition{0.0f};
    engine::Vector3 _currentDraggedPosition{0.0f};
    // A press was reported for the finger now down.
    bool _isAnchored = false;
};
