/*
 * Polls touch 0 and turns its phases into swipe and tap events. Began stores the start point and
 * real time; Moved measures against both and, once long and far enough, classifies the offset and
 * raises the completion events. IsTrackingMoves links the phases: after a completion or a cancel
 * it is false, so the rest of that touch raises nothing more.
 */
#include "toolkit/input/swipe_gesture_recognizer.h"

#include <cmath>

#include "core/utilities/scene_singleton.h"
#include "engine/input/input.h"
#include "engine/object/world_time.h"
#include "engine/world/world.h"

using engine::TouchPhase;
using engine::Vector2;

DESCRIBE(SwipeGestureRecognizer, engine::Component) {
    FIELDS(MinSwipeDistY, MinSwipeDistX, MinTouchDurationTime, MinTouchMagnitudeScreenPercent, TrackingType,
           startPos, _touchStartTime, UseTap, UseMaxTouchDurationForTap, MaxTouchDurationForTap, CanUpdate,
           IsTrackingMoves);
    OPERATIONS(CancelSwipe);
}

SwipeGestureRecognizer* SwipeGestureRecognizer::Instance() {
    return FindSceneSingleton<SwipeGestureRecognizer>();
}

void SwipeGestureRecognizer::CancelSwipe() {
    IsTrackingMoves = false;
    OnSwipeCancelled.Invoke();
}

// The angle runs counterclockwise from +x in -180..180, and r is the same angle in 0..360. Left
// needs r because its sector straddles the ±180 seam: an angle of -170 gives r = 190, inside
// 135..225. A zero delta has angle 0, which is Right, or Up under UpDown.
SwipeDirection SwipeGestureRecognizer::Classify(Vector2 delta) const {
    const float angle = glm::degrees(std::atan2(delta.y, delta.x));
    float r = angle + 360.0f;
    if (r >= 360.0f) r -= 360.0f;
    switch (TrackingType) {
        case SwipeTrackingType::FourDirections:
            if (angle > -45.0f && angle <= 45.0f) return SwipeDirection::Right;
            if (angle > 45.0f && angle <= 135.0f) return SwipeDirection::Up;
            if (r > 135.0f && r < 225.0f) return SwipeDirection::Left;
            return SwipeDirection::Down;
        case SwipeTrackingType::LeftRight:
            return r >= 90.0f && r <= 270.0f ? SwipeDirection::Left : SwipeDirection::Right;
        case SwipeTrackingType::UpDown:
            break;
    }
    return r >= 0.0f && r <= 180.0f ? SwipeDirection::Up : SwipeDirection::Down;
}

void SwipeGestureRecognizer::Tick() {
    const engine::Input& input = engine::World::Current().GetInput();
    if (!CanUpdate || input.TouchCount() == 0) return;
    const engine::Touch touch = input.GetTouch(0);
    switch (touch.phase) {
        case TouchPhase::Began:
            IsTrackingMoves = true;
            startPos = touch.position;
            _touchStartTime = engine::Time::RealNow();
            OnSwipeStarted.Invoke(startPos);
            break;
        case TouchPhase::Moved: {
            if (!IsTrackingMoves) break;
            OnSwipeMoved.Invoke(touch.position);
            const Vector2 d = touch.position - startPos;
            const float height = static_cast<float>(input.ScreenHeight());
            // Both limits must hold in the same Moved event, so a flick that covers the distance
            // too early completes on a later move. The distance is measured against the height for
            // horizontal swipes too: 0.1 of a 1920 pixel high screen is 192 pixels.
            if (engine::Time::RealNow() - _touchStartTime >= MinTouchDurationTime &&
                glm::length(d) / height >= MinTouchMagnitudeScreenPercent) {
                OnSwipeCompleted.Invoke(Classify(d));
                OnSwipeCompletedVector.Invoke(d);
                IsTrackingMoves = false;
            }
            break;
        }
        case TouchPhase::Ended:
            if (!IsTrackingMoves) break;
            // Reached only when no swipe completed. By default a touch of 0.2 s raises the tap and
            // then OnSwipeEnded, one of 0.3 s only OnSwipeEnded.
            if (UseTap && (!UseMaxTouchDurationForTap ||
                           engine::Time::RealNow() - _touchStartTime <= MaxTouchDurationForTap))
                OnTapCompleted.Invoke();
            OnSwipeEnded.Invoke();
            IsTrackingMoves = false;
            break;
        case TouchPhase::Canceled:
            if (IsTrackingMoves) CancelSwipe();
            break;
        case TouchPhase::Stationary:
            break;
    }
}
