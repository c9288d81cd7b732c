// The world's clocks: game time (scaled), real time, the frame count and the fixed physics step.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
public:
    // In a physics step, the step: scaled time already sets how many steps a frame takes.
    float Delta() const { return _inPhysicsStep ? _fixedStep : _delta; }
    float UnscaledDelta() const { return _inPhysicsStep ? _fixedStep : _unscaledDelta; }
    float Now() const { return static_cast<float>(_time); }
    float UnscaledNow() const { return static_cast<float>(_unscaledTime); }
    float RealNow() const { return static_cast<float>(_realTime); }
    double PreciseNow() const { return _time; }
    double PreciseUnscaledNow() const { return _unscaledTime; }
    float Scale() const { return _scale; }
    void SetScale(float scale) { _scale = scale < 0.0f ? 0.0f : scale; }
    float FixedStep() const { return _fixedStep; }
    void SetFixedStep(float step) { _fixedStep = step > 0.0001f ? step : 0.0001f; }
    uint64_t FrameCount() const { return _frame; }
    // How far game time has run past the last physics step, in steps: the interpolation factor.
    float PhysicsAlpha() const { return static_cast<float>(_physicsAccumulator / _fixedStep); }
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int rate) { _targetFrameRate = rate; }
    int VSyncCount() const { return _vSyncCount; }
    void SetVSyncCount(int count) { _vSyncCount = count; }
    // The longest frame the game clock accepts, so a stall does not teleport the game.
    static constexpr float kMaximumDelta = 1.0f / 3.0f;

    // Starts a frame of `realDelta` seconds: real time takes all of it, the game clocks at most
    // kMaximumDelta, game time scaled.
    void Advance(float realDelta);
    // Hands this frame's game time to the fixed steps.
    void QueuePhysicsTime() { _physicsAccumulator += _delta; }
    // Takes one fixed step out of the queued game time; false when less than a step is left. Until the
    // step ends, Delta() and UnscaledDelta() are the fixed step.
    bool BeginPhysicsStep();
    void EndPhysicsStep() { _inPhysicsStep = false; }
    // A frame that ran out of steps drops the rest of its time, so a slow frame does not snowball.
    void DropPhysicsBacklog() { _physicsAccumulator = 0.0; }

private:
    float _delta = 0.0f;
    float _unscaledDelta = 0.0f;
    double _time = 0.0;
    double _unscaledTime = 0.0;
    double _realTime = 0.0;
    float _scale = 1.0f;
    float _fixedStep = 0.02f;
    double _physicsAccumulator = 0.0;
    uint64_t _frame = 0;
    bool _inPhysicsStep = false;
    int _targetFrameRate = -1;
    int _vSyncCount = 1;
};

inline void Clock::Advance(float realDelta) {
    _realTime += realDelta;
    _unscaledDelta = kMaximumDelta < realDelta ? kMaximumDelta : realDelta;
    _delta = _unscaledDelta * _scale;
    _time += _delta;
    _unscaledTime += _unscaledDelta;
    ++_frame;
}

inline bool Clock::BeginPhysicsStep() {
    if (_physicsAccumulator < _fixedStep) return false;
    _physicsAccumulator -= _fixedStep;
    _inPhysicsStep = true;
    return true;
}

}  // namespace engine
