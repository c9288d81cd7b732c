// Recognizes swipes and taps of touch 0 (the mouse is not read), also while the game is paused.
#pragma once

#include "core/events/safe_event.h"
#include "engine/object/component.h"
#include "toolkit/input/swipe_direction.h"

// Tracks one touch from its start until a swipe completes, it ends or it is cancelled; a touch completes at
// most one swipe.
class SwipeGestureRecognizer : public engine::Component {
public:
    enum class SwipeTrackingType { FourDirections, LeftRight, UpDown };
    FRIEND_ENUM_NAMES(SwipeTrackingType, FourDirections, LeftRight, UpDown)

    static void Describe(engine::Type<SwipeGestureRecognizer>& type);
    // The scene's recognizer, or null.
    static SwipeGestureRecognizer* Instance();

    // Stops tracking and raises OnSwipeCancelled.
    void CancelSwipe();
    // The direction of a swipe by `delta` under `TrackingType`.
    SwipeDirection Classify(engine::Vector2 delta) const;

    float MinSwipeDistY = 0.0f;
    float MinSwipeDistX = 0.0f;
    float MinTouchDurationTime = 0.05f;           // seconds
    float MinTouchMagnitudeScreenPercent = 0.1f;  // fraction of the screen height
    SwipeTrackingType TrackingType = SwipeTrackingType::FourDirections;
    engine::Vector2 startPos{0.0f};

    SafeEvent<engine::Vector2> OnSwipeStarted;
    SafeEvent<engine::Vector2> OnSwipeMoved;
    SafeEvent<SwipeDirection> OnSwipeCompleted;
    SafeEvent<engine::Vector2> OnSwipeCompletedVector;
    SafeEvent<> OnSwipeCancelled;
    SafeEvent<> OnSwipeEnded;

    bool UseTap = true;
    bool UseMaxTouchDurationForTap = true;
    float MaxTouchDurationForTap = 0.25f;  // seconds
    SafeEvent<> OnTapCompleted;
    bool CanUpdate = true;
    bool IsTrackingMoves = false;

private:
    void Tick() override;

    float _touchStartTime = 0.0f;  // real seconds since start-up
};
