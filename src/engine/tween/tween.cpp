/*
 * Runs a tween's life: settings, controls, and the steps that carry it along. Progress is counted
 * in passes, not seconds, and Advance, SeekInSequence and the jumping controls change it through
 * MoveTo, which captures the start on first use, applies the pose and fires the reports. Reports
 * run synchronously and may control the tween again, so control calls raise _changes, and a step
 * that finds the count changed after a report gives up. Methods that go on after a report hold a
 * shared_ptr to the tween, because the report may drop its last owner.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/object/world_base.h"

namespace engine {

Tween::Tween() {
    if (WorldBase* world = WorldBase::CurrentOrNull()) _madeInFrame = world->GetClock().FrameCount();
}

Tween& Tween::SetDelay(float seconds) {
    // Infinity and NaN count as no delay, since a delay that never runs out would hold the tween
    // at its start.
    _delay = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    // EaseAt prefers a curve to the named ease, so a curve set earlier must go or this call would
    // have no effect.
    _curve.reset();
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    _curve = std::move(curve);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    _loops = count < 0 ? -1 : std::max(count, 1);
    _loopType = type;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    _autoKill = autoKill;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    _ignoreTimeScale = ignore;
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    // Kept apart from the reference, because an empty _target alone cannot tell a tween that never
    // had a target from one whose target is gone.
    _hasTarget = target != nullptr;
    _target = Ref<Object>(const_cast<Object*>(target));
    return *this;
}

Tween& Tween::OnPlay(Callback call) { return _onPlay = std::move(call), *this; }
Tween& Tween::OnUpdate(Callback call) { return _onUpdate = std::move(call), *this; }
Tween& Tween::OnStepComplete(Callback call) { return _onStepComplete = std::move(call), *this; }
Tween& Tween::OnComplete(Callback call) { return _onComplete = std::move(call), *this; }
Tween& Tween::OnRewind(Callback call) { return _onRewind = std::move(call), *this; }
Tween& Tween::OnKill(Callback call) { return _onKill = std::move(call), *this; }

bool Tween::IsComplete() const { return !Endless() && _captured && _progress >= LoopCount(); }

int Tween::CompletedLoops() const {
    const double done = std::floor(_progress);
    // The cap keeps the count of an endless tween within int; 2.7 passes played count as 2.
    return Endless() ? static_cast<int>(std::min(done, 2.0e9))
                     : static_cast<int>(std::min(done, LoopCount()));
}

// ---------------------------------------------------------------- controls

void Tween::Play() {
    if (!Controllable() || _playing) return;
    if (!_backwards && IsComplete()) return;
    ++_changes;
    _playing = true;
    _playReported = false;
    _rewound = false;
}

void Tween::Pause() {
    if (!Controllable() || !_playing) return;
    ++_changes;
    _playing = false;
}

void Tween::Restart() {
    if (!Controllable() || KillIfTargetLost()) return;
    const auto keep = weak_from_this().lock();
    ++_changes;
    _backwards = false;
    _delaySpent = 0.0f;
    _playing = true;
    _playReported = false;
    _rewound = false;
    // Before the first move there is nothing to put back, and MoveTo would capture the start value
    // before the delay has run.
    if (_captured) MoveTo(0.0);
}

void Tween::Rewind() {
    if (!Controllable() || KillIfTargetLost()) return;
    const auto keep = weak_from_this().lock();
    // Worked out before the fields below are reset, since they are what tells whether there is
    // anything to report.
    const bool moved = !_rewound || _progress > 0.0 || _delaySpent > 0.0f;
    ++_changes;
    _rewound = true;
    _playing = false;
    _backwards = false;
    _delaySpent = 0.0f;
    _playReported = false;
    if (_captured && !MoveTo(0.0)) return;
    if (moved) Fire(_onRewind);
}

void Tween::Complete() {
    if (!Controllable() || Endless() || IsComplete() || KillIfTargetLost()) return;
    const auto keep = weak_from_this().lock();
    const uint64_t mark = ++_changes;
    // The delay counts as served, so playing back and then forward again does not wait for it a
    // second time.
    _delaySpent = _delay;
    _rewound = false;
    if (!MoveTo(LoopCount())) return;
    _playing = false;
    Fire(_onComplete);
    // An OnComplete that calls Restart or another effective control raises _changes, and the tween
    // then survives auto-kill.
    if (_changes == mark && _autoKill) Kill();
}

void Tween::Flip() {
    if (!Controllable()) return;
    ++_changes;
    _backwards = !_backwards;
}

// A tween already playing just turns round and does not report OnPlay again; a paused one starts
// and reports it at its next step.
void Tween::PlayBackwards() {
    if (!Controllable()) return;
    ++_changes;
    _backwards = true;
    if (!_playing) {
        _playing = true;
        _playReported = false;
        _rewound = false;
    }
}

void Tween::PlayForward() {
    if (!Controllable()) return;
    ++_changes;
    _backwards = false;
    if (!_playing && !IsComplete()) {
        _playing = true;
        _playReported = false;
        _rewound = false;
    }
}

void Tween::Kill() {
    if (!_active) return;
    const auto keep = weak_from_this().lock();
    ++_changes;
    // Cleared before the children and the report, so a Kill called from inside them returns at
    // once.
    _active = false;
    _playing = false;
    KilledInside();
    Fire(_onKill);
}

// ---------------------------------------------------------------- stepping

void Tween::Advance(float delta) {
    if (!Controllable() || !_playing || KillIfTargetLost()) return;
    const auto keep = weak_from_this().lock();
    const uint64_t mark = _changes;
    if (!_playReported) {
        _playReported = true;
        Fire(_onPlay);
        if (_changes != mark) return;
    }
    // The delay holds back forward play only. Time beyond it is carried into the first pass: with
    // a delay of 0.5, 0.4 spent and a delta of 0.3, about 0.2 goes into movement.
    if (!_backwards && _delaySpent < _delay) {
        _delaySpent += delta;
        if (_delaySpent < _delay) return;
        delta = _delaySpent - _delay;
        _delaySpent = _delay;
    }
    // A pass of no length is over at the first step: all of them, or one at a time when endless.
    const double step = _duration > 0.0f ? delta / _duration : (Endless() ? 1.0 : LoopCount());
    const double next = _progress + (_backwards ? -step : step);
    // Reaching the start backwards stops the tween but does not auto-kill it, so it can be played
    // again.
    if (_backwards && next <= 0.0) {
        if (!MoveTo(0.0)) return;
        _playing = false;
        _rewound = true;
        Fire(_onRewind);
    } else if (!_backwards && !Endless() && next >= LoopCount()) {
        if (!MoveTo(LoopCount())) return;
        _playing = false;
        Fire(_onComplete);
        if (_changes == mark && _autoKill) Kill();
    } else {
        MoveTo(next);
    }
}

float Tween::EaseAt(float t) const { return _curve ? _curve->Evaluate(t) : Evaluate(_ease, t); }

Tween::Pose Tween::PoseAt(double progress) const {
    int loop = 0;
    float t = 1.0f;
    if (!Endless() && progress >= LoopCount()) {
        // The end belongs to the last pass at its full fraction, not to the start of a pass after
        // it: with 3 loops, progress 3 gives loop 2 and t 1, while 2.25 gives loop 2 and t 0.25.
        loop = static_cast<int>(LoopCount()) - 1;
    } else {
        const double whole = std::floor(std::max(progress, 0.0));
        loop = static_cast<int>(std::min(whole, 2.0e9));
        t = static_cast<float>(progress - whole);
    }
    // Mirrored before easing, so the way back retraces the same curve: progress 1.25 shows t 0.75.
    // Two yoyo loops therefore end at t 0, the start value.
    if (_loopType == LoopType::Yoyo && loop % 2 == 1) t = 1.0f - t;
    return {loop, _loopType == LoopType::Incremental ? loop : 0, EaseAt(t)};
}

bool Tween::MoveTo(double progress) {
    const uint64_t mark = _changes;
    if (!_captured) {
        _captured = true;
        Capture();
    }
    const double old = _progress;
    const int passedBefore = CompletedLoops();
    // Crossing into a new pass forward, the pass just left is shown at its end first, so that a sequence's
    // children and callbacks see it through.
    const double newPass = std::floor(progress);
    if (progress > old && newPass > std::floor(old) && _loopType != LoopType::Yoyo &&
        (Endless() || progress < LoopCount())) {
        // From 0.9 to 1.2, pass 0 is shown at its end and then pass 1 at 0.2. A jump over several
        // passes shows just the last one left, so 0.5 to 2.3 shows the end of pass 1.
        const int ended = static_cast<int>(std::min(newPass, 2.0e9)) - 1;
        Apply({ended, _loopType == LoopType::Incremental ? ended : 0, EaseAt(1.0f)});
        if (_changes != mark || !_active) return false;
    }
    _progress = progress;
    Apply(PoseAt(progress));
    if (_changes != mark || !_active) return false;
    Fire(_onUpdate);
    if (_changes != mark || !_active) return false;
    // Each pass gone by reports once: completing 3 loops from progress 0.5 reports three times.
    // Going backwards the count does not rise, so nothing is reported.
    for (int pass = passedBefore; pass < CompletedLoops(); ++pass) {
        Fire(_onStepComplete);
        if (_changes != mark || !_active) return false;
    }
    return true;
}

bool Tween::KillIfTargetLost() {
    if (!_hasTarget || _target) return false;
    Kill();
    return true;
}

void Tween::Fire(const Callback& call) {
    if (!call) return;
    // A copy, so that a report may replace or drop the callback it runs from.
    const Callback copy = call;
    copy();
}

// A 0.5 s delay and 3 loops of 2 s give 6.5 s. An endless tween counts one pass, which keeps the
// sequence finite.
float Tween::SpanInSequence() const { return _delay + static_cast<float>(_duration * LoopCount()); }

void Tween::SeekInSequence(double seconds) {
    if (!_active || KillIfTargetLost()) return;
    const double count = LoopCount();
    const double into = seconds - _delay;
    const double progress =
        _duration > 0.0f ? std::clamp(into / _duration, 0.0, count) : (into >= 0.0 ? count : 0.0);
    // Completion is reported on arrival, not at each seek that stays past the end. Auto-kill is
    // not applied here, so the sequence can still play this child back.
    const bool wasComplete = _captured && _progress >= count;
    if (!MoveTo(progress)) return;
    if (!wasComplete && progress >= count) Fire(_onComplete);
}

}  // namespace engine
