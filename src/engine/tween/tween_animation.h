// TweenAnimation: a tween that designers author on an object.
#pragma once

#include <memory>

#include "engine/object/component.h"
#include "engine/object/scene_event.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_property.h"

namespace engine {

/// Moves one property of a target (a transform, or a component that offers the property) to an end value.
/// It builds its tween when started, playing or, with auto-play off, paused; CreateTween builds it on request
/// instead, before or after that, and the tween built last is the one in use.
///
///   - TweenAnimation:
///       _target: Panel              empty: this object's transform
///       _property: AnchoredPosition
///       _endValue: [0, 300, 0]      rotations in Euler degrees; colours as r, g, b (alpha kept)
///       _ease: OutBack
///       _hasOnComplete: true
///       OnComplete: [{target: Menu, call: MenuView.Opened}]
template <class T>
class ValueTween;

class TweenAnimation : public Component {
public:
    static void Describe(Type<TweenAnimation>& type);

    // Builds the tween from the fields now, killing the one built before. Nothing (and an error) when the
    // target does not offer the property.
    void CreateTween();
    // The tween in use; null before one is built or when none could be.
    const std::shared_ptr<Tween>& GetTween() const { return _tween; }

    // The tween's controls; each builds the tween first if none was built yet. With auto-kill on, a
    // completed tween is gone and these do nothing.
    void Restart();
    void Pause();
    void Play();
    void Complete();
    void PlayBackwards();
    void Rewind();

    // Read when the tween is built.
    TweenProperty Property() const { return _property; }
    Vector3 EndValue() const { return _endValue; }
    void SetEndValue(const Vector3& value) { _endValue = value; }
    float Duration() const { return _duration; }
    bool AutoPlay() const { return _autoPlay; }
    void SetAutoPlay(bool autoPlay) { _autoPlay = autoPlay; }
    bool AutoKill() const { return _autoKill; }
    void SetAutoKill(bool autoKill);
    // Read at each report: the events are invoked only while their flag is on.
    bool HasOnComplete() const { return _hasOnComplete; }
    void SetHasOnComplete(bool has) { _hasOnComplete = has; }
    bool HasOnRewind() const { return _hasOnRewind; }
    void SetHasOnRewind(bool has) { _hasOnRewind = has; }

    SceneEvent<> OnComplete;
    SceneEvent<> OnRewind;

private:
    void Started() override;
    void Destroyed() override;
    void EnsureBuilt();
    std::shared_ptr<Tween> Build();
    std::shared_ptr<Tween> BuildOnComponent(Component& target);
    template <class T>
    std::shared_ptr<Tween> Relative(std::shared_ptr<ValueTween<T>> tween) const;

    Ref<Component> _target;
    TweenProperty _property = TweenProperty::LocalPosition;
    Vector3 _endValue{0.0f};
    float _duration = 1.0f;  // seconds
    Ease _ease = Ease::OutQuad;
    float _delay = 0.0f;  // seconds
    int _loops = 1;       // -1 for ever
    LoopType _loopType = LoopType::Restart;
    bool _isRelative = false;
    bool _ignoreTimeScale = false;
    bool _autoPlay = true;
    bool _autoKill = true;
    bool _hasOnComplete = false;
    bool _hasOnRewind = false;

    std::shared_ptr<Tween> _tween;
    bool _built = false;
};

}  // namespace engine
