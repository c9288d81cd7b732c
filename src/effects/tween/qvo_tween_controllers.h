// Tween controllers: a small play state machine over authored tween animations, for buttons, scene events
// and code to play forward or backward, pause, resume, reverse, jump to either end and learn of the finish.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "effects/tween/qvo_tween_state_machine.h"
#include "engine/object/component.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_animation.h"

class QvoTweenPreprocessorBase;

// The base of the controllers that build their own tween after running their preprocessors once.
class QvoTweenControllerBase : public engine::Component {
public:
    enum class QvoTweenPrepareLocation { WhenCreated, WhenStarted };
    FRIEND_ENUM_NAMES(QvoTweenPrepareLocation, WhenCreated, WhenStarted)

    static void Describe(engine::Type<QvoTweenControllerBase>& type);

    QvoTweenStateLocation LocationState() const { return _locationState; }
    QvoTweenStatePlayback PlaybackState() const { return _playbackState; }
    bool IsForward() const { return _isForward; }

    // Prepares when it has not yet.
    engine::Tween* MyTween();
    // Runs the preprocessors, then Prepare, once for the controller's life.
    void ExecutePrepare();
    // Run once by the next completion report, replacing one still pending.
    void SetOnComplete(std::function<void()> action) { _onComplete = std::move(action); }

    void PlayForward();
    void PlayBackward();
    void Pause();
    void Resume();
    void ReverseDirection();
    void ReverseAnyStateAndPlay();
    // The state follows the rewind report.
    void SetToStart();
    // The state follows the completion report.
    void SetToEnd();
    void OnComplete();
    void OnRewind();

    QvoTweenPrepareLocation PrepareLocation = QvoTweenPrepareLocation::WhenCreated;
    std::vector<engine::Ref<QvoTweenPreprocessorBase>> PreprocessorList;

protected:
    // The tween or sequence the controller drives; null before it is prepared.
    virtual engine::Tween* CustomTween() = 0;
    virtual void Prepare() = 0;
    void Created() override;
    void Started() override;

private:
    QvoTweenState State() { return {_locationState, _playbackState, _isForward, this}; }
    template <class Operation>
    void Drive(Operation operation);

    QvoTweenStateLocation _locationState = QvoTweenStateLocation::Start;
    QvoTweenStatePlayback _playbackState = QvoTweenStatePlayback::NotPlaying;
    bool _isForward = true;
    bool _didPrepare = false;
    std::function<void()> _onComplete;
};

// Drives the tween of one animation; the animation's own completion and rewind listeners are dropped.
class QvoTweenControllerTween : public QvoTweenControllerBase {
public:
    static void Describe(engine::Type<QvoTweenControllerTween>& type);

    engine::Ref<engine::TweenAnimation> MyTweenAnimation;

protected:
    engine::Tween* CustomTween() override;
    void Prepare() override;

private:
    void AuthoringReset() override;
};

// Drives one sequence of several animations, joined or appended in list order.
class QvoTweenControllerSequence : public QvoTweenControllerBase {
public:
    static void Describe(engine::Type<QvoTweenControllerSequence>& type);

    std::vector<engine::Ref<engine::TweenAnimation>> MyTweenAnimationList;
    QvoTweenListToSequenceType SequenceType = QvoTweenListToSequenceType::Join;

protected:
    engine::Tween* CustomTween() override { return _mySequence.get(); }
    void Prepare() override;

private:
    void AuthoringReset() override;

    std::shared_ptr<engine::Sequence> _mySequence;
};

// The same state machine over one animation's tween, without preprocessors or a one-shot action.
class QvoTweenControllerTweenStandalone : public engine::Component {
public:
    static void Describe(engine::Type<QvoTweenControllerTweenStandalone>& type);

    QvoTweenStateLocation LocationState() const { return _locationState; }
    QvoTweenStatePlayback PlaybackState() const { return _playbackState; }
    bool IsForward() const { return _isForward; }

    // Prepares on first access.
    engine::Tween* MyTween();
    void Prepare();

    void PlayForward();
    void PlayBackward();
    void Pause();
    void Resume();
    void ReverseDirection();
    void ReverseAnyStateAndPlay();
    void SetToStart();
    void SetToEnd();
    void OnComplete();
    void OnRewind();

    engine::Ref<engine::TweenAnimation> MyTweenAnimation;

private:
    void Created() override;
    QvoTweenState State() { return {_locationState, _playbackState, _isForward, this}; }

    QvoTweenStateLocation _locationState = QvoTweenStateLocation::Start;
    QvoTweenStatePlayback _playbackState = QvoTweenStatePlayback::NotPlaying;
    bool _isForward = true;
    bool _didPrepare = false;
};

// The state machine over an animation's own controls, listening beside the animation's other listeners.
class QvoTweenController : public engine::Component {
public:
    static void Describe(engine::Type<QvoTweenController>& type);

    QvoTweenStateLocation LocationState() const { return _locationState; }
    QvoTweenStatePlayback PlaybackState() const { return _playbackState; }
    bool IsForward() const { return _isForward; }

    // Auto-kill and auto-play off, completion and rewind events on.
    void PrepareTween();

    void PlayForward();
    void PlayBackward();
    void Pause();
    void Resume();
    void ReverseDirection();
    void ReverseAnyStateAndPlay();
    void SetToStart();
    void SetToEnd();
    void OnComplete();
    void OnRewind();

    engine::Ref<engine::TweenAnimation> MyTweenAnimation;

private:
    void Created() override;
    QvoTweenState State() { return {_locationState, _playbackState, _isForward, this}; }

    QvoTweenStateLocation _locationState = QvoTweenStateLocation::Start;
    QvoTweenStatePlayback _playbackState = QvoTweenStatePlayback::NotPlaying;
    bool _isForward = true;
};
