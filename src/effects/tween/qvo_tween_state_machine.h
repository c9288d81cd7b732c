// The play state every tween controller keeps, and the operations they share over whatever they drive.
#pragma once

#include "engine/ref/object.h"
#include "engine/reflect/serializer.h"

enum class QvoTweenStatePlayback { NotPlaying, Playing, Paused };
ENUM_NAMES(QvoTweenStatePlayback, NotPlaying, Playing, Paused)

enum class QvoTweenStateLocation { Start, Between, End };
ENUM_NAMES(QvoTweenStateLocation, Start, Between, End)

enum class QvoTweenListToSequenceType { Join, Append };
ENUM_NAMES(QvoTweenListToSequenceType, Join, Append)

// What a controller asks of the tween it drives.
class QvoTweenRequests {
public:
    // From the start, its delay included.
    virtual void Restart() = 0;
    // Jumps to the end, reporting completion.
    virtual void Complete() = 0;
    virtual void PlayBackwards() = 0;
    virtual void Pause() = 0;
    virtual void Play() = 0;
    virtual void Flip() = 0;
    // To the start, its delay included, reporting the rewind.
    virtual void Rewind() = 0;

protected:
    ~QvoTweenRequests() = default;
};

// A controller's state; the only ways back to NotPlaying are the completion and rewind reports.
struct QvoTweenState {
    QvoTweenStateLocation& location;
    QvoTweenStatePlayback& playback;
    bool& isForward;
    const engine::Object* context;  // for the refusals' log lines

    void PlayForward(QvoTweenRequests& tween);
    // Jumps to the end first; the completion that reports comes before the state is set playing.
    void PlayBackward(QvoTweenRequests& tween);
    // The refused ones log an error and change nothing.
    void Pause(QvoTweenRequests& tween);
    void Resume(QvoTweenRequests& tween);
    void ReverseDirection(QvoTweenRequests& tween);
    void ReverseAnyStateAndPlay(QvoTweenRequests& tween);
    void Completed();
    void Rewound();
};
