#include "toolkit/input/gameplay_behaviour_input_manager_draggable.h"

#include "engine/ui/event_system.h"

using engine::Vector3;

DESCRIBE(GameplayBehaviourInputManagerDraggable, GameplayBehaviourInputManagerBase) {
    FIELDS(_draggedVector, _pressPosition, _previousDraggedPosition, _currentDraggedPosition);
}

void GameplayBehaviourInputManagerDraggable::Setup() {
    GameplayBehaviourInputManagerBase::Setup();
    _isAnchored = false;
}

void GameplayBehaviourInputManagerDraggable::Resume() {
    GameplayBehaviourInputManagerBase::Resume();
    _isAnchored = false;
}

void GameplayBehaviourInputManagerDraggable::Anchor(Vector3 position) {
    _pressPosition = _currentDraggedPosition = _previousDraggedPosition = position;
    _isAnchored = true;
}

void GameplayBehaviourInputManagerDraggable::OnTouchBegan(Vector3 screenSpacePosition) {
    Anchor(screenSpacePosition);
    OnDragPressed.Invoke(screenSpacePosition);
}

void GameplayBehaviourInputManagerDraggable::OnTouchMoved(Vector3 screenSpacePosition) {
    if (!_isAnchored) {
        Anchor(screenSpacePosition);
        return;
    }
    _draggedVector = screenSpacePosition - _pressPosition;
    const Vector3 deltaFromLast = screenSpacePosition - _currentDraggedPosition;
    _previousDraggedPosition = _currentDraggedPosition;
    _currentDraggedPosition = screenSpacePosition;
    OnDragChangedDeltaFromLastMove.Invoke(deltaFromLast);
    OnDragChangedDelta.Invoke(_draggedVector);
    OnDragChangedNewPosition.Invoke(screenSpacePosition);
}

void GameplayBehaviourInputManagerDraggable::OnTouchEnded(Vector3 screenSpacePosition) {
    // A finger that slid on and lifted within one slow frame still drags its last stretch; a touch ended by
    // sliding onto the interface does not drag onto it.
    const bool lifted = !(CheckPointerOverObjects && engine::IsPointerOverInterface());
    if (lifted && _isAnchored && screenSpacePosition != _currentDraggedPosition)
        OnTouchMoved(screenSpacePosition);
    _isAnchored = false;
    OnDragReleased.Invoke();
    OnDragReleasedPosition.Invoke(screenSpacePosition);
}

void GameplayBehaviourInputManagerDraggable::OnTrackInput(bool hasInput) {
    // A frame without a finger ends the press, also one lifted over an interface element.
    if (!hasInput) _isAnchored = false;
}
