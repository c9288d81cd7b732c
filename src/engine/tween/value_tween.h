// Value tweens over a getter and a setter, and the functions that make and start them.
//
//   TweenPosition(door, open, 0.5f)->SetEase(Ease::OutBack).OnComplete([this] { Opened(); });
//   TweenTo<float>([this] { return _fill; }, [this](float v) { _fill = v; }, 1.0f, 2.0f, this);
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/tween/tween.h"

namespace engine {

class Transform;

// How a tweened type blends, offsets and repeats. Rotations offset by composing, the turn applied last.
template <class T>
struct TweenMath {
    static T Blend(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Offset(const T& value, const T& by) { return value + by; }
    static T Difference(const T& to, const T& from) { return to - from; }
    static T Repeat(const T& value, const T& by, int times) { return value + by * static_cast<float>(times); }
};

template <>
struct TweenMath<Quaternion> {
    static Quaternion Blend(const Quaternion& a, const Quaternion& b, float t) {
        return SlerpUnclamped(a, b, t);
    }
    static Quaternion Offset(const Quaternion& value, const Quaternion& by) { return Normalize(by * value); }
    static Quaternion Difference(const Quaternion& to, const Quaternion& from) { return to * Inverse(from); }
    static Quaternion Repeat(const Quaternion& value, const Quaternion& by, int times);
};

/// A tween of one value read and written through a getter and a setter. The start value is read when the
/// tween first moves (after its delay); a relative end value is added to it then.
template <class T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    // Use TweenTo and its kin, which also hand the tween to the runner.
    ValueTween(Getter get, Setter set, T end, float duration)
        : _get(std::move(get)), _set(std::move(set)), _given(std::move(end)) {
        SetDurationInside(std::isfinite(duration) ? std::max(duration, 0.0f) : 0.0f);
    }

    // The end value is an offset from the start value.
    ValueTween& SetRelative(bool relative = true) { return _relative = relative, *this; }
    // Starts from `from` (an offset from the current value when relative) instead of the current value.
    ValueTween& From(T from) {
        _from = std::move(from);
        _hasFrom = true;
        return *this;
    }
    // Runs from the end value to the current value.
    ValueTween& FromEnd() { return _fromEnd = true, *this; }

    // Both are known once the tween has moved.
    const T& StartValue() const { return _start; }
    const T& EndValue() const { return _end; }

private:
    using Math = TweenMath<T>;

    void Capture() override {
        const T current = _get();
        const T target = _relative ? Math::Offset(current, _given) : _given;
        if (_fromEnd) {
            _start = target;
            _end = current;
        } else {
            _start = _hasFrom ? (_relative ? Math::Offset(current, _from) : _from) : current;
            _end = target;
        }
    }

    void Apply(const Pose& pose) override {
        if (pose.increments == 0) {
            _set(Math::Blend(_start, _end, pose.eased));
            return;
        }
        const T step = Math::Difference(_end, _start);
        _set(Math::Blend(Math::Repeat(_start, step, pose.increments),
                         Math::Repeat(_end, step, pose.increments), pose.eased));
    }

    Getter _get;
    Setter _set;
    T _given;
    T _from{};
    T _start{};
    T _end{};
    bool _relative = false;
    bool _hasFrom = false;
    bool _fromEnd = false;
};

namespace detail {
// Hands a new tween to the current world's runner.
void StartTween(const std::shared_ptr<Tween>& tween);
}  // namespace detail

// A playing tween of the value behind `get` and `set` towards `end`. With a target, the tween is killed once
// the target is destroyed.
template <class T>
std::shared_ptr<ValueTween<T>> TweenTo(typename ValueTween<T>::Getter get, typename ValueTween<T>::Setter set,
                                       T end, float duration, const Object* target = nullptr) {
    auto tween = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), std::move(end), duration);
    tween->SetTarget(target);
    detail::StartTween(tween);
    return tween;
}

// Transform tweens; each is killed with its transform.
std::shared_ptr<ValueTween<Vector3>> TweenPosition(Transform& transform, Vector3 end, float duration);
std::shared_ptr<ValueTween<Vector3>> TweenLocalPosition(Transform& transform, Vector3 end, float duration);
// The short way round; a whole turn is no motion.
std::shared_ptr<ValueTween<Quaternion>> TweenRotation(Transform& transform, Quaternion end, float duration);
std::shared_ptr<ValueTween<Quaternion>> TweenLocalRotation(Transform& transform, Quaternion end,
                                                           float duration);
std::shared_ptr<ValueTween<Vector3>> TweenScale(Transform& transform, Vector3 end, float duration);

}  // namespace engine
