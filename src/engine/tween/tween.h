// Tween: one animation over time, the base of value tweens and sequences.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/math/curve.h"
#include "engine/ref/ref.h"
#include "engine/tween/ease.h"

namespace engine {

enum class LoopType {
    Restart,      // each loop starts again from the start value
    Yoyo,         // every other loop runs back to the start
    Incremental,  // each loop continues from where the last one ended
};
ENUM_NAMES(LoopType, Restart, Yoyo, Incremental)

class Sequence;

/// A delay, then `loops` passes of `duration` seconds shaped by an ease; driven each frame by the world's
/// TweenRunner. Made by the functions of value_tween.h or as a Sequence, and held by shared_ptr.
///
/// Reports (callbacks) are synchronous: from the runner's frame or from inside Complete, Rewind and Kill.
/// A report may call any control of any tween, this one included; the tween then stops acting on the
/// frame it was in. A killed tween ignores every control.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // ---- settings, for chaining; change them before the tween first moves
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // A custom ease, evaluated over 0..1.
    Tween& SetEase(AnimationCurve curve);
    // `count` passes; -1 loops for ever (counted as one pass inside a sequence); 0 counts as 1.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // On by default: a tween that completes is killed. Off, it stays for Restart, Rewind and playing back.
    Tween& SetAutoKill(bool autoKill);
    // Moves by real frame time, whatever the game's time scale.
    Tween& SetIgnoreTimeScale(bool ignore);
    // The tween is killed once this object is destroyed, before it touches it again.
    Tween& SetTarget(const Object* target);

    Tween& OnPlay(Callback call);          // each time it starts playing, at its next step
    Tween& OnUpdate(Callback call);        // each time it shows a new value
    Tween& OnStepComplete(Callback call);  // each pass of a loop that ends going forward
    Tween& OnComplete(Callback call);      // reached or jumped to its end going forward
    Tween& OnRewind(Callback call);        // rewound, or reached its start playing backwards
    Tween& OnKill(Callback call);

    float Duration() const { return _duration; }
    float Delay() const { return _delay; }
    int Loops() const { return _loops; }
    LoopType GetLoopType() const { return _loopType; }
    bool AutoKill() const { return _autoKill; }
    bool IgnoresTimeScale() const { return _ignoreTimeScale; }
    const Object* Target() const { return _target.Get(); }

    // ---- controls (a tween inside a sequence obeys the sequence only, but may be killed)
    // Resumes; nothing when already at the end it is heading for.
    void Play();
    void Pause();
    // Back to the start, its delay included, playing forward. Never completes inside the call.
    void Restart();
    // Back to the start, its delay included, paused and facing forward. Reports a rewind unless nothing has
    // played or moved it since the last rewind.
    void Rewind();
    // Jumps to the end and reports completion; nothing when already there, or when it loops for ever.
    void Complete();
    // Reverses the direction; a paused tween stays paused.
    void Flip();
    void PlayBackwards();
    void PlayForward();
    void Kill();

    bool IsPlaying() const { return _active && _playing; }
    // False once killed.
    bool IsActive() const { return _active; }
    bool IsBackwards() const { return _backwards; }
    bool IsComplete() const;
    // Seconds played inside the loops (the delay not counted), going down while it plays backwards.
    float Elapsed() const { return static_cast<float>(_progress * _duration); }
    int CompletedLoops() const;

    // ---- for the runner and sequences
    // Kills the tween when its target has been destroyed; true then.
    bool KillIfTargetLost();
    // Moves a playing tween by `delta` seconds.
    void Advance(float delta);
    uint64_t MadeInFrame() const { return _madeInFrame; }
    bool InSequence() const { return _inSequence; }

protected:
    Tween();

    // Reads the start values; called once, when the tween first moves after its delay.
    virtual void Capture() {}
    struct Pose {
        int loop = 0;        // the pass being shown, from 0
        int increments = 0;  // whole passes to add (incremental loops), else 0
        float eased = 0.0f;  // the eased fraction of the way
    };
    virtual void Apply(const Pose& pose) = 0;
    // Kills the sequence's children with it.
    virtual void KilledInside() {}

    void SetDurationInside(float seconds) { _duration = seconds; }
    // Rises at every control call, so a step can tell when a report has changed the tween.
    uint64_t Changes() const { return _changes; }
    // Seconds from the tween's own start (delay included) to its end; one pass when it loops for ever.
    float SpanInSequence() const;
    // Shows the tween at `seconds` from its own start, for the sequence that holds it.
    void SeekInSequence(double seconds);
    void TakeIntoSequence(std::weak_ptr<Tween> holder) {
        _inSequence = true;
        _holder = std::move(holder);
    }
    // The sequence holding this one, if any.
    std::shared_ptr<Tween> Holder() const { return _holder.lock(); }

private:
    friend class Sequence;

    bool Controllable() const { return _active && !_inSequence; }
    bool Endless() const { return _loops < 0 && !_inSequence; }
    double LoopCount() const { return _loops < 0 ? 1.0 : static_cast<double>(_loops); }
    float EaseAt(float t) const;
    // The pose at a progress, in passes from 0 to LoopCount.
    Pose PoseAt(double progress) const;
    // Moves to `progress`, shows it and reports update and passed loops. False when a report changed the
    // tween.
    bool MoveTo(double progress);
    static void Fire(const Callback& call);

    float _duration = 0.0f;
    float _delay = 0.0f;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    Ease _ease = Ease::OutQuad;
    std::optional<AnimationCurve> _curve;
    bool _autoKill = true;
    bool _ignoreTimeScale = false;
    bool _hasTarget = false;
    Ref<Object> _target;
    std::weak_ptr<Tween> _holder;

    double _progress = 0.0;  // passes played, 0 .. LoopCount
    float _delaySpent = 0.0f;
    bool _active = true;
    bool _playing = true;
    bool _backwards = false;
    bool _captured = false;
    bool _playReported = false;
    bool _rewound = false;  // stands as a rewind left it
    bool _inSequence = false;
    uint64_t _changes = 0;
    uint64_t _madeInFrame = 0;

    Callback _onPlay, _onUpdate, _onStepComplete, _onComplete, _onRewind, _onKill;
};

}  // namespace engine
