// Crendle's cannon: fires a ball along the ring's edge on a timer (or on demand) and keeps the balls in
// flight.
#pragma once

#include <optional>
#include <vector>

#include "core/events/safe_event.h"
#include "core/flow/gameplay_behaviour_base.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/scene_event.h"
#include "engine/time/routine.h"

class CrendleBall;

class CrendleCannonManager : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<CrendleCannonManager>& type);
    static CrendleCannonManager* Instance();

    void Setup() override;
    void Stop() override;
    void Unsetup(bool isQuittingGameplay) override;

    // One ball at once, whatever the game state.
    void Fire();
    // Only while a level is played: for a fire button.
    void FireInGameplay();
    void OnBallDestroy(CrendleBall& ball);
    void OnBallCollidedFirstGlass(CrendleBall& ball);
    void ClearBalls();

    // Null once its ball is gone.
    CrendleBall* GetCurrentBall() const;

    bool Autofire = true;
    engine::Ref<engine::GameObject> BallPrefab;
    float InitialDelay = 0.0f;        // seconds of game time
    float DelayBetweenFiring = 2.0f;  // seconds of game time
    engine::Ref<engine::Transform> SpawnPositionTransform;
    std::vector<engine::Ref<CrendleBall>> BallInstances;
    SafeEvent<CrendleBall*> OnCurrentBallChanged;
    SafeEvent<> OnBallCollidedFirstGlassEvent;
    engine::SceneEvent<> OnBallFired;
    engine::Ref<CrendleBall> CurrentBall;
    int UsedBallCountThisLevel = 0;

private:
    engine::Routine SpawnCRT();

    float _lastDelayBetweenFiring = 0.0f;
    // The wait between shots, made again only when the delay changes.
    std::optional<engine::RoutineWait> _wfs;
};
