/*
 * Builds transform tweens by wrapping a getter and setter pair of Transform in closures and
 * passing them to TweenTo, which creates the tween and hands it to the current world's runner
 * through StartTween. The repeat step for rotations, used when a tween's pose carries increments,
 * is here too.
 */
#include "engine/tween/value_tween.h"

#include "engine/object/transform.h"
#include "engine/object/world_base.h"
#include "engine/tween/tween_runner.h"

namespace engine {

Quaternion TweenMath<Quaternion>::Repeat(const Quaternion& value, const Quaternion& by, int times) {
    const Quaternion turn = Normalize(by);
    // Multiplies the angle about a fixed axis instead of composing in a loop: a 90 degree turn
    // with `times` 3 becomes one turn of 270 degrees, applied after `value`.
    return Normalize(glm::angleAxis(glm::angle(turn) * static_cast<float>(times), glm::axis(turn)) * value);
}

void detail::StartTween(const std::shared_ptr<Tween>& tween) {
    // Of throws when the current world has no runner, so a tween can't be started without one.
    TweenRunner::Of(WorldBase::Current()).Add(tween);
}

namespace {

template <class T, class Get, class Set>
std::shared_ptr<ValueTween<T>> TweenTransform(Transform& transform, T end, float duration, Get get, Set set) {
    // The closures outlive this call, so they hold a Ref by value, not the reference parameter.
    Ref<Transform> ref(transform);
    return TweenTo<T>([ref, get] { return ((*ref).*get)(); },
                      [ref, set](const T& value) { ((*ref).*set)(value); }, std::move(end), duration,
                      &transform);
}

}  // namespace

std::shared_ptr<ValueTween<Vector3>> TweenPosition(Transform& transform, Vector3 end, float duration) {
    return TweenTransform(transform, end, duration, &Transform::Position, &Transform::SetPosition);
}

std::shared_ptr<ValueTween<Vector3>> TweenLocalPosition(Transform& transform, Vector3 end, float duration) {
    return TweenTransform(transform, end, duration, &Transform::LocalPosition, &Transform::SetLocalPosition);
}

std::shared_ptr<ValueTween<Quaternion>> TweenRotation(Transform& transform, Quaternion end, float duration) {
    return TweenTransform(transform, end, duration, &Transform::Rotation, &Transform::SetRotation);
}

std::shared_ptr<ValueTween<Quaternion>> TweenLocalRotation(Transform& transform, Quaternion end,
                                                           float duration) {
    return TweenTransform(transform, end, duration, &Transform::LocalRotation, &Transform::SetLocalRotation);
}

std::shared_ptr<ValueTween<Vector3>> TweenScale(Transform& transform, Vector3 end, float duration) {
    return TweenTransform(transform, end, duration, &Transform::LocalScale, &Transform::SetLocalScale);
}

}  // namespace engine
