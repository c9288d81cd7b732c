/*
 * Lets scene calls play, pause, reverse and jump tweens while keeping a record of where each one
 * stands. An operation wraps its target in a request adapter and passes it to QvoTweenState, which
 * decides what to send; completion and rewind reports come back through OnComplete and OnRewind
 * and update that state. The base controller and the standalone one build their tween on first use
 * if it is not ready, while QvoTweenController works on an animation through its own controls.
 */
#include "effects/tween/qvo_tween_controllers.h"

#include <fmt/format.h>

#include <utility>

#include "effects/tween/qvo_tween_preprocessors.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"

DESCRIBE(QvoTweenControllerBase, engine::Component) {
    FIELDS(PrepareLocation, PreprocessorList, _locationState, _playbackState, _isForward, _didPrepare);
    OPERATIONS(ExecutePrepare, PlayForward, PlayBackward, Pause, Resume, ReverseDirection,
               ReverseAnyStateAndPlay, SetToStart, SetToEnd, OnComplete, OnRewind);
}

DESCRIBE(QvoTweenControllerTween, QvoTweenControllerBase) { FIELDS(MyTweenAnimation); }

DESCRIBE(QvoTweenControllerSequence, QvoTweenControllerBase) { FIELDS(MyTweenAnimationList, SequenceType); }

DESCRIBE(QvoTweenControllerTweenStandalone, engine::Component) {
    FIELDS(MyTweenAnimation, _locationState, _playbackState, _isForward, _didPrepare);
    OPERATIONS(Prepare, PlayForward, PlayBackward, Pause, Resume, ReverseDirection, ReverseAnyStateAndPlay,
               SetToStart, SetToEnd, OnComplete, OnRewind);
}

DESCRIBE(QvoTweenController, engine::Component) {
    FIELDS(MyTweenAnimation, _locationState, _playbackState, _isForward);
    OPERATIONS(PrepareTween, PlayForward, PlayBackward, Pause, Resume, ReverseDirection,
               ReverseAnyStateAndPlay, SetToStart, SetToEnd, OnComplete, OnRewind);
}

namespace {

// Requests sent to a built tween or sequence.
class TweenRequests final : public QvoTweenRequests {
public:
    explicit TweenRequests(engine::Tween& tween) : _tween(tween) {}
    void Restart() override { _tween.Restart(); }
    void Complete() override { _tween.Complete(); }
    void PlayBackwards() override { _tween.PlayBackwards(); }
    void Pause() override { _tween.Pause(); }
    void Play() override { _tween.Play(); }
    void Flip() override { _tween.Flip(); }
    void Rewind() override { _tween.Rewind(); }

private:
    // Borrowed, not owned: an adapter lives on the stack for a single operation.
    engine::Tween& _tween;
};

// Requests sent to an animation's own controls; only the flip goes to its tween.
class AnimationRequests final : public QvoTweenRequests {
public:
    explicit AnimationRequests(engine::TweenAnimation& animation) : _animation(animation) {}
    void Restart() override { _animation.Restart(); }
    void Complete() override { _animation.Complete(); }
    void PlayBackwards() override { _animation.PlayBackwards(); }
    void Pause() override { _animation.Pause(); }
    void Play() override { _animation.Play(); }
    void Flip() override {
        // Without a built tween there is nothing to flip, and the request is dropped.
        if (const auto& tween = _animation.GetTween()) tween->Flip();
    }
    void Rewind() override { _animation.Rewind(); }

private:
    engine::TweenAnimation& _animation;
};

engine::Tween& Must(engine::Tween* tween, const engine::Component& controller) {
    // Turns a missing tween into an exception naming the object, so an operation fails before any
    // state is read or changed.
    if (!tween)
        throw engine::EmptyReference("the tween of " + controller.GetGameObject().Name() + " was not built");
    return *tween;
}

// Auto-play and auto-kill off, both reports on, each replaced by an event that only `owner` hears.
template <class C>
void TakeOverReports(engine::TweenAnimation& animation, C* owner) {
    animation.SetAutoPlay(false);
    // A finished tween has to stay alive, since it may still be rewound or played backwards.
    animation.SetAutoKill(false);
    animation.SetHasOnComplete(true);
    // Assigning a fresh event drops the listeners set up on the animation before, so nothing else
    // attached there is called any more.
    animation.OnComplete = engine::SceneEvent<>{};
    animation.OnComplete.AddListener(owner, &C::OnComplete);
    animation.SetHasOnRewind(true);
    animation.OnRewind = engine::SceneEvent<>{};
    animation.OnRewind.AddListener(owner, &C::OnRewind);
}

}  // namespace

void QvoTweenControllerBase::Created() {
    if (PrepareLocation == QvoTweenPrepareLocation::WhenCreated) ExecutePrepare();
}

void QvoTweenControllerBase::Started() {
    if (PrepareLocation == QvoTweenPrepareLocation::WhenStarted) ExecutePrepare();
}

void QvoTweenControllerBase::ExecutePrepare() {
    // The flag is set before the work begins, so a preprocessor that calls back into this
    // controller does not start a second preparation.
    if (std::exchange(_didPrepare, true)) return;
    // Preprocessors run first, while the controller's tween is not yet built by Prepare.
    for (const auto& preprocessor : PreprocessorList) preprocessor->Prepare();
    Prepare();
}

// Prepares on demand, but may still return null, unlike Drive, which throws in that case.
engine::Tween* QvoTweenControllerBase::MyTween() {
    ExecutePrepare();
    return CustomTween();
}

// The common path of the base operations: prepare if needed, wrap the tween, fetch the state and
// let the operation combine them. A new operation should go through here, or it could run before
// the tween exists.
template <class Operation>
void QvoTweenControllerBase::Drive(Operation operation) {
    ExecutePrepare();
    TweenRequests tween(Must(CustomTween(), *this));
    QvoTweenState state = State();
    operation(state, tween);
}

void QvoTweenControllerBase::PlayForward() {
    Drive([](QvoTweenState& s, QvoTweenRequests& t) { s.PlayForward(t); });
}
void QvoTweenControllerBase::PlayBackward() {
    Drive([](QvoTweenState& s, QvoTweenRequests& t) { s.PlayBackward(t); });
}
void QvoTweenControllerBase::Pause() {
    Drive([](QvoTweenState& s, QvoTweenRequests& t) { s.Pause(t); });
}
void QvoTweenControllerBase::Resume() {
    Drive([](QvoTweenState& s, QvoTweenRequests& t) { s.Resume(t); });
}
void QvoTweenControllerBase::ReverseDirection() {
    Drive([](QvoTweenState& s, QvoTweenRequests& t) { s.ReverseDirection(t); });
}
void QvoTweenControllerBase::ReverseAnyStateAndPlay() {
    Drive([](QvoTweenState& s, QvoTweenRequests& t) { s.ReverseAnyStateAndPlay(t); });
}
void QvoTweenControllerBase::SetToStart() {
    // Skips the state's own rules and only sends the request; the state is updated when the tween
    // reports back through OnRewind.
    Drive([](QvoTweenState&, QvoTweenRequests& t) { t.Rewind(); });
}
void QvoTweenControllerBase::SetToEnd() {
    // As with SetToStart, the state follows from the report, here OnComplete, which also runs any
    // pending completion action.
    Drive([](QvoTweenState&, QvoTweenRequests& t) { t.Complete(); });
}

void QvoTweenControllerBase::OnComplete() {
    // Recorded before the action runs, so an action that plays the tween again starts from the
    // completed state.
    State().Completed();
    // Taken before the call, so an action that sets the next one keeps it.
    if (auto action = std::exchange(_onComplete, nullptr)) action();
}

void QvoTweenControllerBase::OnRewind() { State().Rewound(); }

void QvoTweenControllerTween::AuthoringReset() {
    if (!MyTweenAnimation) MyTweenAnimation = GetGameObject().GetComponent<engine::TweenAnimation>();
}

engine::Tween* QvoTweenControllerTween::CustomTween() {
    // Null when no animation is assigned or its tween is not built; Drive turns that into an
    // exception.
    return MyTweenAnimation ? MyTweenAnimation->GetTween().get() : nullptr;
}

void QvoTweenControllerTween::Prepare() {
    // The cast makes the base class the listener type, as OnComplete and OnRewind are defined
    // there. The settings are in place before CreateTween runs.
    TakeOverReports(*MyTweenAnimation, static_cast<QvoTweenControllerBase*>(this));
    MyTweenAnimation->CreateTween();
}

void QvoTweenControllerSequence::AuthoringReset() {
    // A list filled by hand is kept; only an empty one collects the object's animations, in the
    // order the engine returns them.
    if (!MyTweenAnimationList.empty()) return;
    for (engine::TweenAnimation* animation : GetGameObject().GetComponents<engine::TweenAnimation>()) {
        MyTweenAnimationList.emplace_back(animation);
    }
}

void QvoTweenControllerSequence::Prepare() {
    _mySequence = engine::NewSequence();
    for (const auto& animation : MyTweenAnimationList) {
        // The parts give up their own auto-play and auto-kill because the sequence drives them.
        // Their reports are left as they are, since this controller listens to the sequence as a
        // whole.
        animation->SetAutoPlay(false);
        animation->SetAutoKill(false);
        animation->CreateTween();
        // Every SequenceType other than Append takes the Join branch. List order is the order in
        // which tweens are added.
        if (SequenceType == QvoTweenListToSequenceType::Append) {
            _mySequence->Append(animation->GetTween());
        } else {
            _mySequence->Join(animation->GetTween());
        }
    }
    _mySequence->SetAutoKill(false);
    // The runner may hold the sequence past this controller's life.
    const engine::Ref<QvoTweenControllerSequence> self(this);
    _mySequence->OnRewind([self] {
        if (self) self->OnRewind();
    });
    _mySequence->OnComplete([self] {
        if (self) self->OnComplete();
    });
    // Preparing must not start playback; the sequence waits here for an operation.
    _mySequence->Pause();
}

void QvoTweenControllerTweenStandalone::Created() {
    // An operation called earlier by another object may already have prepared the tween through
    // MyTween.
    if (!_didPrepare) Prepare();
}

void QvoTweenControllerTweenStandalone::Prepare() {
    // The once-only check lies with Created and MyTween, not here, so a direct call always runs
    // the whole preparation.
    _didPrepare = true;
    TakeOverReports(*MyTweenAnimation, this);
    MyTweenAnimation->CreateTween();
}

engine::Tween* QvoTweenControllerTweenStandalone::MyTween() {
    if (!_didPrepare) Prepare();
    return MyTweenAnimation->GetTween().get();
}

// Body is pasted in after the locals tween and state, so it must use exactly those names. MyTween
// prepares on demand, and Must throws before the state is fetched.
#define QVO_STANDALONE_OPERATION(Name, Body)         \
    void QvoTweenControllerTweenStandalone::Name() { \
        TweenRequests tween(Must(MyTween(), *this)); \
        QvoTweenState state = State();               \
        Body;                                        \
    }

QVO_STANDALONE_OPERATION(PlayForward, state.PlayForward(tween))
QVO_STANDALONE_OPERATION(PlayBackward, state.PlayBackward(tween))
QVO_STANDALONE_OPERATION(Pause, state.Pause(tween))
QVO_STANDALONE_OPERATION(Resume, state.Resume(tween))
QVO_STANDALONE_OPERATION(ReverseDirection, state.ReverseDirection(tween))
QVO_STANDALONE_OPERATION(ReverseAnyStateAndPlay, state.ReverseAnyStateAndPlay(tween))
void QvoTweenControllerTweenStandalone::SetToStart() { Must(MyTween(), *this).Rewind(); }

// Bypasses the state, which changes when the animation reports to OnComplete.
void QvoTweenControllerTweenStandalone::SetToEnd() { Must(MyTween(), *this).Complete(); }

void QvoTweenControllerTweenStandalone::OnComplete() { State().Completed(); }

void QvoTweenControllerTweenStandalone::OnRewind() { State().Rewound(); }

void QvoTweenController::Created() {
    if (!MyTweenAnimation) {
        engine::Log::Error(
            fmt::format("No MyTweenAnimation assigned on this object \"{}\"", GetGameObject().Name()), this);
        // Without an animation no listeners are added, so the state would receive no reports.
        return;
    }
    // Adds to the animation's events instead of replacing them, so listeners set up in the scene
    // stay, unlike with TakeOverReports.
    MyTweenAnimation->OnRewind.AddListener(this, &QvoTweenController::OnRewind);
    MyTweenAnimation->OnComplete.AddListener(this, &QvoTweenController::OnComplete);
}

// Changes settings only: it builds no tween and adds no listeners, the latter being done by
// Created.
void QvoTweenController::PrepareTween() {
    MyTweenAnimation->SetAutoKill(false);
    MyTweenAnimation->SetAutoPlay(false);
    MyTweenAnimation->SetHasOnRewind(true);
    MyTweenAnimation->SetHasOnComplete(true);
}

// Differs from the standalone macro in addressing the animation rather than its tween, so it
// neither prepares anything nor checks that a tween was built.
#define QVO_ANIMATION_OPERATION(Name, Body)         \
    void QvoTweenController::Name() {               \
        AnimationRequests tween(*MyTweenAnimation); \
        QvoTweenState state = State();              \
        Body;                                       \
    }

QVO_ANIMATION_OPERATION(PlayForward, state.PlayForward(tween))
QVO_ANIMATION_OPERATION(PlayBackward, state.PlayBackward(tween))
QVO_ANIMATION_OPERATION(Pause, state.Pause(tween))
QVO_ANIMATION_OPERATION(Resume, state.Resume(tween))
QVO_ANIMATION_OPERATION(ReverseDirection, state.ReverseDirection(tween))
QVO_ANIMATION_OPERATION(ReverseAnyStateAndPlay, state.ReverseAnyStateAndPlay(tween))
void QvoTweenController::SetToStart() { MyTweenAnimation->Rewind(); }

// Leaves the state alone until the animation's completion report arrives.
void QvoTweenController::SetToEnd() { MyTweenAnimation->Complete(); }

void QvoTweenController::OnComplete() { State().Completed(); }

void QvoTweenController::OnRewind() { State().Rewound(); }
