/*
 * Touches from the base class place the joystick, drag its knob and release it, and the knob's
 * offset goes out through OnJoystickMove to the delta event. A touch start fixes the knob's rest
 * position, moves measure from it, and the end or a level stop sends a zero offset. CanUseInput
 * gates the three touch hooks, but not the hiding done by Stop and Unsetup.
 */
#include "toolkit/input/gameplay_behaviour_input_manager_joystick.h"

#include "engine/object/game_object.h"

using engine::Vector2;
using engine::Vector3;

DESCRIBE(GameplayBehaviourInputManagerJoystick, GameplayBehaviourInputManagerBase) {
    FIELDS(Joystick, JoystickRoot, JoystickBaseTransform, CanvasTransform, UseJoystickAnywhereOnScreen,
           KeepJoystickVisibleInGameplay, ResetJoystickRootOnTouchEnd, _joystickBaseTranformInitialPosition,
           CanUseInput);
    OPERATIONS(HideJoystick);
}

void GameplayBehaviourInputManagerJoystick::Started() {
    if (DisableInPause && !_isRunning) SetIsEnabled(false);
    // Taken once, here: later resets return to this place, and SetBaseTransformPosition does not
    // change it.
    _joystickBaseTranformInitialPosition = JoystickBaseTransform->Position();
}

void GameplayBehaviourInputManagerJoystick::Setup() {
    GameplayBehaviourInputManagerBase::Setup();
    JoystickRoot->SetActive(KeepJoystickVisibleInGameplay);
}

void GameplayBehaviourInputManagerJoystick::Stop() {
    GameplayBehaviourInputManagerBase::Stop();
    HideAndRestoreBase();
}

void GameplayBehaviourInputManagerJoystick::Unsetup(bool isQuittingGameplay) {
    GameplayBehaviourInputManagerBase::Unsetup(isQuittingGameplay);
    HideAndRestoreBase();
}

void GameplayBehaviourInputManagerJoystick::HideAndRestoreBase() {
    HideJoystick();
    if (ResetJoystickRootOnTouchEnd) JoystickBaseTransform->SetPosition(_joystickBaseTranformInitialPosition);
}

void GameplayBehaviourInputManagerJoystick::OnJoystickMove(Vector2 moveDelta) {
    OnJoystickDeltaChanged.Invoke(moveDelta);
}

void GameplayBehaviourInputManagerJoystick::HideJoystick() {
    JoystickRoot->SetActive(false);
    Joystick->DeltaOffset = Vector2(0.0f);
    // Sent even if the joystick was already hidden, so no listener is left with an old offset
    // after a stop.
    OnJoystickMove(Vector2(0.0f));
}

Vector3 GameplayBehaviourInputManagerJoystick::GetBaseTransformPosition() const {
    return JoystickBaseTransform->Position();
}

void GameplayBehaviourInputManagerJoystick::SetBaseTransformPosition(Vector3 position,
                                                                     bool /*isScreenSpace*/) {
    JoystickBaseTransform->SetPosition(position);
}

void GameplayBehaviourInputManagerJoystick::OnTouchBegan(Vector3 screenSpacePosition) {
    if (!CanUseInput) return;
    // The joystick's canvas works in screen pixels.
    if (UseJoystickAnywhereOnScreen) JoystickBaseTransform->SetPosition(screenSpacePosition);
    if (!KeepJoystickVisibleInGameplay) JoystickRoot->SetActive(true);
    // Has to follow the move of the base: the rest position is a world position, and one cached
    // earlier would not include that move.
    Joystick->CachePosition();
}

void GameplayBehaviourInputManagerJoystick::OnTouchMoved(Vector3 screenSpacePosition) {
    // Without permanent visibility, an inactive root means that no press was accepted, for example
    // because it fell on an interface element, so the rest of that touch is ignored.
    if (!CanUseInput || !JoystickRoot->ActiveInHierarchy()) return;
    Joystick->CustomDrag(Vector2(screenSpacePosition));
    if (Joystick->DeltaOffset != Vector2(0.0f)) OnJoystickMove(Joystick->DeltaOffset);
}

void GameplayBehaviourInputManagerJoystick::OnTouchEnded(Vector3 /*screenSpacePosition*/) {
    if (!CanUseInput) return;
    if (KeepJoystickVisibleInGameplay) {
        // The knob goes back before the base does, because ResetDrag writes the world position
        // cached at the press, which no longer fits once the base has moved.
        Joystick->ResetDrag();
        Joystick->DeltaOffset = Vector2(0.0f);
        OnJoystickMove(Vector2(0.0f));
        if (ResetJoystickRootOnTouchEnd)
            JoystickBaseTransform->SetPosition(_joystickBaseTranformInitialPosition);
    } else {
        HideJoystick();
    }
    // Comes after the zero move, so listeners have already had the final offset.
    OnJoystickReleased.Invoke();
}
