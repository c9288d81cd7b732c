// A rewarded-video offer inside gameplay: a skip button that appears some seconds into a level and wiggles,
// asks for a video when clicked, and remembers on the device when such a video was last watched.
#pragma once

#include <string>
#include <string_view>

#include "core/flow/state.h"
#include "engine/device/local_time.h"
#include "engine/math/curve.h"
#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "engine/time/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "publisher/video_intent_type.h"

class GameplayRVPlacementManager : public engine::Component {
public:
    static constexpr std::string_view PPKey_LastWatchedSkipTime = "LastWatchedSkipTime";
    static constexpr std::string_view TimePattern = "yyyy_MM_dd_HH_mm_ss";
    static inline const engine::LocalDateTime DateTime1970{};
    static constexpr std::string_view DateTime1970s = "1970_01_01_00_00_00";

    static void Describe(engine::Type<GameplayRVPlacementManager>& type);

    static GameplayRVPlacementManager* Instance();

    // Reads the last watch (with UseSkipPeriod), wires the button, the game flow and the ads manager, hides.
    // A saved text that does not fit the pattern reads as 1970.
    void Setup();
    // The scene binds it to the level's start; outside the tutorial the button shows after a while.
    void OnGameSetupBeforeCarving();
    void Show();
    void Hide();
    void TestShake();
    void OnSkipButtonClicked();
    void OnRewardVideoCompletedEventListener(bool isWatchedUntilEnd, VideoIntentType intent);
    // Hides the button unless the game is in gameplay now: a listener that changes the state from inside
    // the same notification leaves this one hearing the pair that came before.
    void OnGameStateChanged(State* oldState, State* newState);
    void SaveLastWatchedSkipTime();
    void ResetTimeLastWatched();
    // With UseSkipPeriod: at most SkipPeriod seconds since the last watch, on the local clock.
    bool AreObstaclesDisabledByLastWatch() const;

    engine::Ref<engine::Button> SkipButton;
    float TimeBeforeShowingSkip = 20.0f;  // seconds of game time
    engine::Ref<engine::RectTransform> ButtonTransform;
    engine::Ref<engine::Canvas> SkipCanvas;
    float WaitTimeBeforeShake = 2.0f;  // seconds of game time
    float ShakeTime = 2.0f;
    engine::AnimationCurve ShakeCurve;  // empty: no rotation
    float ShakeAngleRotation = 30.0f;   // degrees about z
    bool OverrideShowButtonEventIfNoVideo = true;
    bool UseSkipPeriod = false;
    float SkipPeriod = 0.0f;  // seconds
    std::string LastWatchedDateTimeString;
    engine::LocalDateTime LastWatchDateTime;

private:
    engine::Routine WaitShowButtonCRT();
    engine::Routine WaitAndShakeCRT();
};
