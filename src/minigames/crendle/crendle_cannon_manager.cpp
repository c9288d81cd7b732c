/*
 * Fires balls and tracks them until they are removed. Setup starts the firing routine when
 * Autofire is on, and Fire, also callable by hand, creates a ball, lists it and tells the
 * listeners. Balls leave singly through OnBallDestroy or all together through ClearBalls, which
 * Unsetup calls after stopping the routine so that no new ball follows.
 */
#include "minigames/crendle/crendle_cannon_manager.h"

#include "core/flow/gameplay_manager.h"
#include "core/utilities/scene_singleton.h"
#include "engine/math/quaternion.h"
#include "engine/object/transform.h"
#include "engine/world/world.h"
#include "minigames/crendle/crendle_ball.h"

DESCRIBE(CrendleCannonManager, GameplayBehaviourBase) {
    FIELDS(Autofire, BallPrefab, InitialDelay, DelayBetweenFiring, _lastDelayBetweenFiring,
           SpawnPositionTransform, BallInstances, OnBallFired, CurrentBall, UsedBallCountThisLevel);
    OPERATIONS(Setup, Stop, Unsetup, Fire, FireInGameplay, ClearBalls);
}

CrendleCannonManager* CrendleCannonManager::Instance() { return FindSceneSingleton<CrendleCannonManager>(); }

CrendleBall* CrendleCannonManager::GetCurrentBall() const { return CurrentBall.Get(); }

void CrendleCannonManager::Setup() {
    // Counts shots by routine and by hand alike, from zero at each setup.
    UsedBallCountThisLevel = 0;
    if (Autofire) StartRoutine("SpawnCRT", SpawnCRT());
}

engine::Routine CrendleCannonManager::SpawnCRT() {
    co_await engine::Seconds(InitialDelay);
    while (true) {
        Fire();
        // The stored delay starts at 0, so a DelayBetweenFiring of 0 makes no wait object and the
        // next shot comes one frame later. With 2, the first pass builds a two second wait that
        // later passes reuse.
        if (DelayBetweenFiring != _lastDelayBetweenFiring) {
            _lastDelayBetweenFiring = DelayBetweenFiring;
            _wfs = engine::RoutineWait{engine::RoutineWait::Kind::Seconds, DelayBetweenFiring, {}};
        }
        if (_wfs)
            co_await engine::detail::WaitAwaiter{*_wfs};
        else
            co_await engine::NextFrame();
    }
}

void CrendleCannonManager::Fire() {
    engine::GameObject& copy = engine::World::Current().Instantiate(
        *BallPrefab, SpawnPositionTransform->Position(), engine::Quaternion{1.0f, 0.0f, 0.0f, 0.0f}, nullptr);
    CrendleBall* ball = copy.GetComponent<CrendleBall>();
    BallInstances.emplace_back(ball);
    // Set before the event is raised, so a listener that asks GetCurrentBall gets the new ball.
    CurrentBall = ball;
    ++UsedBallCountThisLevel;
    OnCurrentBallChanged.Invoke(ball);
    OnBallFired.Invoke();
}

void CrendleCannonManager::FireInGameplay() {
    if (Must(GameplayManager::Instance()).IsInGameplay()) Fire();
}

void CrendleCannonManager::Stop() {
    if (Autofire) StopRoutine("SpawnCRT");
}

void CrendleCannonManager::Unsetup(bool /*isQuittingGameplay*/) {
    Stop();
    ClearBalls();
    CurrentBall = nullptr;
}

void CrendleCannonManager::ClearBalls() {
    // Takes the list out first, so the member is already empty while the balls are being removed.
    const auto balls = std::move(BallInstances);
    BallInstances.clear();
    // Balls already gone leave an empty reference and are skipped. Passing false keeps their
    // gameplay event from being raised.
    for (const auto& ref : balls)
        if (CrendleBall* ball = ref.Get()) ball->CustomDestroy(false);
}

void CrendleCannonManager::OnBallDestroy(CrendleBall& ball) {
    // Unlisted before it is destroyed, so a later ClearBalls does not meet it again.
    std::erase(BallInstances, engine::Ref<CrendleBall>(&ball));
    ball.CustomDestroy(true);
}

void CrendleCannonManager::OnBallCollidedFirstGlass(CrendleBall& /*ball*/) {
    OnBallCollidedFirstGlassEvent.Invoke();
}
