/*
 * Applies play, pause and reverse requests to a tween and keeps location, playback and direction
 * in step with them. The state is held by reference, so a temporary QvoTweenState still changes
 * its controller's fields. Requests move playback to Playing or Paused, and the Completed and
 * Rewound reports end the run.
 */
#include "effects/tween/qvo_tween_state_machine.h"

#include "engine/log/log.h"

void QvoTweenState::PlayForward(QvoTweenRequests& tween) {
    tween.Restart();
    isForward = true;
    location = QvoTweenStateLocation::Between;
    playback = QvoTweenStatePlayback::Playing;
}

void QvoTweenState::PlayBackward(QvoTweenRequests& tween) {
    isForward = false;
    tween.Complete();
    tween.PlayBackwards();
    // Set after Complete, because a completion report handled by Completed would otherwise leave
    // End and NotPlaying while the tween runs backwards.
    location = QvoTweenStateLocation::Between;
    playback = QvoTweenStatePlayback::Playing;
}

void QvoTweenState::Pause(QvoTweenRequests& tween) {
    if (playback != QvoTweenStatePlayback::Playing) {
        engine::Log::Error("Cannot pause non-playing", context);
        return;
    }
    tween.Pause();
    playback = QvoTweenStatePlayback::Paused;
}

void QvoTweenState::Resume(QvoTweenRequests& tween) {
    if (playback != QvoTweenStatePlayback::Paused) {
        engine::Log::Error("Cannot resume non-paused", context);
        return;
    }
    tween.Play();
    playback = QvoTweenStatePlayback::Playing;
}

void QvoTweenState::ReverseDirection(QvoTweenRequests& tween) {
    if (playback == QvoTweenStatePlayback::NotPlaying) {
        engine::Log::Error("Cannot reverse non-playing", context);
        return;
    }
    tween.Flip();
    // While paused, only the direction changes; playback stays Paused until Resume.
    isForward = !isForward;
}

void QvoTweenState::ReverseAnyStateAndPlay(QvoTweenRequests& tween) {
    switch (playback) {
        case QvoTweenStatePlayback::NotPlaying:
            if (location == QvoTweenStateLocation::Start) {
                PlayForward(tween);
            } else {
                PlayBackward(tween);
            }
            break;
        case QvoTweenStatePlayback::Playing:
            ReverseDirection(tween);
            break;
        case QvoTweenStatePlayback::Paused:
            // ReverseDirection leaves playback at Paused, which Resume requires.
            ReverseDirection(tween);
            Resume(tween);
            break;
    }
}

void QvoTweenState::Completed() {
    location = QvoTweenStateLocation::End;
    playback = QvoTweenStatePlayback::NotPlaying;
}

void QvoTweenState::Rewound() {
    location = QvoTweenStateLocation::Start;
    playback = QvoTweenStatePlayback::NotPlaying;
}
