/*
 * Builds a tween from the component's authored fields and passes control calls on to it.
 * CreateTween replaces the current tween, and Build picks either a transform tween or a component
 * that has an accessor for the property. The controls build on first use, so they work before
 * Started runs, and _built then keeps Started from building a second time.
 */
#include "engine/tween/tween_animation.h"

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/transform.h"
#include "engine/tween/value_tween.h"

namespace engine {

DESCRIBE(TweenAnimation, Component) {
    // _tween and _built are not described as fields: they are running state that CreateTween sets
    // up from the described ones.
    FIELDS(_target, _property, _endValue, _duration, _ease, _delay, _loops, _loopType, _isRelative,
           _ignoreTimeScale, _autoPlay, _autoKill, _hasOnComplete, _hasOnRewind, OnComplete, OnRewind);
    OPERATIONS(CreateTween, Restart, Pause, Play, Complete, PlayBackwards, Rewind);
}

void TweenAnimation::Started() {
    if (!_built) CreateTween();
}

void TweenAnimation::Destroyed() {
    // The tween is shared and can outlive this component, so dropping the pointer alone might
    // leave it moving the target.
    if (_tween) _tween->Kill();
}

void TweenAnimation::SetAutoKill(bool autoKill) {
    _autoKill = autoKill;
    // Passed to the live tween at once, unlike the other setters, whose values wait for the next
    // build.
    if (_tween) _tween->SetAutoKill(autoKill);
}

void TweenAnimation::CreateTween() {
    // Set even when Build fails, so a control called later does not try again and log the same
    // error; an explicit CreateTween does try again.
    _built = true;
    // _tween is emptied before the kill, so a kill report that asks for the current tween does not
    // get the dying one. Killing the old tween also keeps two tweens from writing the same
    // property.
    if (const auto old = std::exchange(_tween, nullptr)) old->Kill();
    std::shared_ptr<Tween> tween = Build();
    if (!tween) return;
    tween->SetDelay(_delay)
        .SetEase(_ease)
        .SetLoops(_loops, _loopType)
        .SetAutoKill(_autoKill)
        .SetIgnoreTimeScale(_ignoreTimeScale);
    // The reports hold a Ref instead of a bare this, because the tween may report after the
    // component is gone. The flags are read inside them, so changing one affects a tween already
    // built.
    const Ref<TweenAnimation> self(this);
    tween->OnComplete([self] {
        if (TweenAnimation* me = self.Get(); me && me->_hasOnComplete) me->OnComplete.Invoke();
    });
    tween->OnRewind([self] {
        if (TweenAnimation* me = self.Get(); me && me->_hasOnRewind) me->OnRewind.Invoke();
    });
    // A new tween counts as playing by default, so with auto-play off it has to be paused here,
    // before its first step.
    if (!_autoPlay) tween->Pause();
    _tween = std::move(tween);
}

void TweenAnimation::EnsureBuilt() {
    // Tests _built and not _tween, so a build that gave no tween is not repeated; callers must
    // still check _tween for null.
    if (!_built) CreateTween();
}

void TweenAnimation::Restart() {
    EnsureBuilt();
    if (_tween) _tween->Restart();
}

void TweenAnimation::Pause() {
    EnsureBuilt();
    if (_tween) _tween->Pause();
}

void TweenAnimation::Play() {
    EnsureBuilt();
    if (_tween) _tween->Play();
}

void TweenAnimation::Complete() {
    EnsureBuilt();
    if (_tween) _tween->Complete();
}

void TweenAnimation::PlayBackwards() {
    EnsureBuilt();
    if (_tween) _tween->PlayBackwards();
}

void TweenAnimation::Rewind() {
    EnsureBuilt();
    if (_tween) _tween->Rewind();
}

template <class T>
std::shared_ptr<Tween> TweenAnimation::Relative(std::shared_ptr<ValueTween<T>> tween) const {
    // Set while the type is still ValueTween<T>; the base pointer returned here has no such
    // setting.
    tween->SetRelative(_isRelative);
    return tween;
}

std::shared_ptr<Tween> TweenAnimation::Build() {
    // With no target set, this object's own transform stands in, and the search below then covers
    // this object's components.
    Component& target = _target ? *_target : static_cast<Component&>(GetTransform());
    Transform& transform = target.GetTransform();
    switch (_property) {
        case TweenProperty::Position:
            return Relative(TweenPosition(transform, _endValue, _duration));
        case TweenProperty::LocalPosition:
            return Relative(TweenLocalPosition(transform, _endValue, _duration));
        case TweenProperty::Scale:
            return Relative(TweenScale(transform, _endValue, _duration));
        case TweenProperty::Rotation:
            return Relative(TweenRotation(transform, Euler(_endValue), _duration));
        case TweenProperty::LocalRotation:
            return Relative(TweenLocalRotation(transform, Euler(_endValue), _duration));
        default:
            break;
    }
    // The property comes from a component: the target itself, else the first on its object that offers it.
    Component* owner = FindTweenAccessor(target, _property) ? &target : nullptr;
    for (Component* candidate : target.GetGameObject().Components()) {
        if (owner) break;
        // Components being destroyed are passed over, as a tween built on one would soon lose what
        // it writes to.
        if (!candidate->IsDestroying() && FindTweenAccessor(*candidate, _property)) owner = candidate;
    }
    if (!owner) {
        Log::Error(fmt::format("TweenAnimation: {} offers no {} to tween", target.GetGameObject().Path(),
                               DescribeEnum(_property).NameOf(static_cast<int>(_property))),
                   this);
        return nullptr;
    }
    return BuildOnComponent(*owner);
}

std::shared_ptr<Tween> TweenAnimation::BuildOnComponent(Component& target) {
    // Build must have found an accessor on this component first, since the result is dereferenced
    // unchecked.
    const TweenAccessor accessor = *FindTweenAccessor(target, _property);
    const Ref<Component> ref(target);
    // The accessor is a local, so its functions are copied into the closures, which live as long
    // as the tween. Values pass through as a Vector4, and each case below picks the parts it
    // moves.
    auto read = [ref, get = accessor.get] { return get(*ref); };
    auto write = [ref, set = accessor.set](const Vector4& value) { set(*ref, value); };
    switch (_property) {
        case TweenProperty::AnchoredPosition:
            return Relative(TweenTo<Vector2>([read] { return Vector2(read()); },
                                             [read, write](const Vector2& v) {
                                                 // Reads the current value at each write, so z and w
                                                 // keep what others have set since the tween was
                                                 // built. An end value of [0, 300, 0] moves x and y
                                                 // to 0 and 300.
                                                 const Vector4 old = read();
                                                 write({v.x, v.y, old.z, old.w});
                                             },
                                             Vector2(_endValue), _duration, &target));
        case TweenProperty::Color:
            // Only r, g and b move, so an alpha tween on the same graphic keeps its say.
            return Relative(TweenTo<Vector3>([read] { return Vector3(read()); },
                                             [read, write](const Vector3& rgb) {
                                                 write({rgb, read().w});
                                             },
                                             _endValue, _duration, &target));
        case TweenProperty::Alpha:
            // Alpha lives in w, but its end value is authored in x: [0.5, 0, 0] fades to 0.5 and
            // leaves r, g and b as they are.
            return Relative(TweenTo<float>([read] { return read().w; },
                                           [read, write](const float& alpha) {
                                               Vector4 value = read();
                                               value.w = alpha;
                                               write(value);
                                           },
                                           _endValue.x, _duration, &target));
        default:
            // Other properties are treated as a single number in x; y, z and w are written back as
            // just read.
            return Relative(TweenTo<float>([read] { return read().x; },
                                           [read, write](const float& number) {
                                               Vector4 value = read();
                                               value.x = number;
                                               write(value);
                                           },
                                           _endValue.x, _duration, &target));
    }
}

}  // namespace engine
