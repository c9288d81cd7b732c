#include "engine/tween/value_tween.h"

#include "engine/object/transform.h"
#include "engine/object/world_base.h"
#include "engine/tween/tween_runner.h"

namespace engine {

Quaternion TweenMath<Quaternion>::Repeat(const Quaternion& value, const Quaternion& by, int times) {
    const Quaternion turn = Normalize(by);
    return Normalize(glm::angleAxis(glm::angle(turn) * static_cast<float>(times), glm::axis(turn)) * value);
}

void detail::StartTween(const std::shared_ptr<Tween>& tween) {
    TweenRunner::Of(WorldBase::Current()).Add(tween);
}

namespace {

template <class T, class Get, class Set>
std::shared_ptr<ValueTween<T>> TweenTransform(Transform& transform, T end, float duration, Get get, Set set) {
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

std::shared_ptr<ValueTween<Vector2>> TweenAnchoredPosition(ValueTween<Vector2>::Getter get,
                                                           ValueTween<Vector2>::Setter set, Vector2 end,
                                                           float duration, const Object* target) {
    return TweenTo<Vector2>(std::move(get), std::move(set), end, duration, target);
}

std::shared_ptr<ValueTween<Color>> TweenColor(ValueTween<Color>::Getter get, ValueTween<Color>::Setter set,
                                              Color end, float duration, const Object* target) {
    return TweenTo<Color>(std::move(get), std::move(set), end, duration, target);
}

std::shared_ptr<ValueTween<float>> TweenAlpha(ValueTween<Color>::Getter get, ValueTween<Color>::Setter set,
                                              float end, float duration, const Object* target) {
    auto alphaOf = [get] { return get().a; };
    auto setAlpha = [get = std::move(get), set = std::move(set)](const float& alpha) {
        Color color = get();
        color.a = alpha;
        set(color);
    };
    return TweenTo<float>(std::move(alphaOf), std::move(setAlpha), end, duration, target);
}

}  // namespace engine
