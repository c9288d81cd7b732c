/*
 * Checks how a flying player's speed rises on straight frames, drops on swerves and slow hits, and
 * decides whether a hit smashes the obstacle or loses the game. A test builds its own world,
 * starts a level from rig options, then sets the speed, steers or hits an obstacle directly and
 * reads back speed, events, game state and time scale. Event counters are connected before the
 * action they measure. Where a frame would otherwise add speed and blur the expected value, the
 * shared far-wall options turn the straight-flight gain off, so that only the tested action moves
 * it.
 */
#include <gtest/gtest.h>

#include "core/flow/game_logic.h"
#include "core/flow/game_states.h"
#include "engine/object/world_time.h"
#include "minigames/drubbet/drubbet_obstacle_controller.h"
#include "minigames/drubbet/drubbet_rig.h"
#include "toolkit/movement/generic_straight_runner_movement_controller.h"

using namespace engine;

namespace {

using Flight = DrubbetPlayerMainController::GameStateType;

// A wall far down the track, so that only a direct hit reaches it.
const DrubbetRigOptions kFarWall{.lane = "_;_;_;_;_;_;_;_;_;_;_;_;_;_;_;_;_;_;_;_;_;_;_;_;_;_;_;_;_;_;W",
                                 .finishOffset = 100,
                                 .speed = ", _speedIncreasePerSecondOfNonSwerving: 0"};

// Takes the options by value, so the shared constant stays as it is for the next test. The texts
// are appended to the fields already there, so that the far wall keeps its zero gain; each added
// text therefore has to begin with a comma.
DrubbetRigOptions With(DrubbetRigOptions o, std::string speed, std::string obstacle = "") {
    o.speed += speed;
    o.obstacle += obstacle;
    return o;
}

}  // namespace

// The level starts at speed 5 and gains 2 per second, 0.02 in a frame of 0.01 s. The maximum of 20
// is thus due after 15 / 2 = 7.5 s, and the 9 s of the loop leave 1.5 s in which a repeated event
// would show.
TEST(DrubbetSpeed, StraightFlightGainsUpToTheMaximumAndStaysThere) {
    TestWorld world;
    // The default finish at z 50 would be crossed long before top speed, which ends the run; this
    // one stands at z 404.
    DrubbetRig rig = StartDrubbetLevel(world, {.finishOffset = 400});
    DrubbetPlayerSpeedController& speed = rig.Speed();
    EXPECT_EQ(speed.CurrentSpeed(), 5.0f);
    const auto above = Count(speed.OnAboveThreshold);
    const auto max = Count(speed.OnReachMaxSpeed);
    float aboveAt = -1.0f;
    // Reads the speed inside the event, so the new value must already be stored when listeners are
    // called.
    speed.OnAboveThreshold.AddListener(nullptr, [&] { aboveAt = speed.CurrentSpeed(); });
    float time = 0.0f;
    float maxAt = -1.0f;
    for (int frame = 0; frame < 900; ++frame) {
        const float before = speed.CurrentSpeed();
        world.Frame(0.01f);
        time += 0.01f;
        if (before < 20.0f) {
            // The last step is cut to land on 20, which is why the exact comparison for the time
            // of the maximum can succeed.
            EXPECT_NEAR(speed.CurrentSpeed(), std::min(before + 0.02f, 20.0f), 1e-4f);
        }
        if (maxAt < 0.0f && speed.CurrentSpeed() == 20.0f) maxAt = time;
    }
    EXPECT_EQ(*above, 1);
    EXPECT_GE(aboveAt, 13.75f);
    // The crossing is noticed at the end of a frame, so it may overshoot by one frame's gain of
    // 0.02, plus a little for rounding: 13.74 is still below, 13.76 fires.
    EXPECT_LT(aboveAt, 13.75f + 0.021f);
    EXPECT_NEAR(maxAt, 7.5f, 0.011f);
    EXPECT_EQ(*max, 1);
    EXPECT_FALSE(speed.CanChangeSpeed());
    // Steering at top speed costs nothing: frame updates no longer change the speed.
    for (int frame = 0; frame < 20; ++frame) {
        rig.Player().Move(0.3f);
        world.Frame();
    }
    EXPECT_EQ(speed.CurrentSpeed(), 20.0f);
    EXPECT_FLOAT_EQ(rig.drubbet->Player()->GetComponent<GenericStraightRunnerMovementController>()->Speed(),
                    20.0f);
}

// A swerving frame gains nothing and pays for the distance moved sideways: 8 - 0.1 = 7.9, and
// -0.25 costs 0.25 just the same. At 15, past the threshold of 13.75, the swerve is free unless
// the option says otherwise. In per-second mode the distance does not matter, only the frame time:
// 8 - 0.02 x 2 = 7.96.
TEST(DrubbetSpeed, SwervesCostSpeedBelowTheUpperZoneOnly) {
    const struct {
        const char* name;
        std::string speed;
        float start, swerve, expected;
    } cases[] = {
        {"per unit of sideways input", "", 8.0f, 0.1f, 7.9f},
        {"either way across", "", 8.0f, -0.25f, 7.75f},
        {"never below the minimum", "", 0.05f, 0.1f, 0.0f},
        {"nothing in the upper zone", "", 15.0f, 0.1f, 15.0f},
        {"in the upper zone when set to", ", _useLoseSpeedOnSwerveAboveThreshold: true", 15.0f, 0.1f, 14.9f},
        {"per second when set to", ", _useSpeedDecreasePerMeterSwerved: false", 8.0f, 0.1f,
         8.0f - 0.02f * 2.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        DrubbetRig rig = StartDrubbetLevel(world, {.finishOffset = 400, .speed = c.speed});
        world.Frame(0.02f);
        // Set after the first frame, because that frame is a straight one and would add its own
        // gain to the starting value.
        rig.Speed().SetCurrentSpeed(c.start);
        rig.Player().Move(c.swerve);
        world.Frame(0.02f);
        EXPECT_NEAR(rig.Speed().CurrentSpeed(), c.expected, 1e-5f);
        // The swerve is charged once: the next straight frame gains again.
        world.Frame(0.02f);
        // A straight frame of 0.02 s adds 0.02 x 2 = 0.04, so the case that ended at 7.9 comes to
        // 7.94.
        EXPECT_NEAR(rig.Speed().CurrentSpeed(), std::min(c.expected + 0.04f, 20.0f), 1e-5f);
    }
}

// No frame runs here, so the direct speed changes are the sole source of events. From 5, the step
// to 13.75 crosses upward and the one to 13 crosses back; the rest stay within their zone.
TEST(DrubbetSpeed, ZoneCrossingsFireOncePerCrossing) {
    TestWorld world;
    DrubbetRig rig = StartDrubbetLevel(world, kFarWall);
    DrubbetPlayerSpeedController& speed = rig.Speed();
    const auto above = Count(speed.OnAboveThreshold);
    const auto below = Count(speed.OnBelowThreshold);
    const auto changed = Count(speed.OnCurrentSpeedChangedNormalized);
    float normalized = -1.0f;
    speed.OnCurrentSpeedChangedNormalized.AddListener(nullptr, [&](float t) { normalized = t; });
    speed.SetCurrentSpeed(13.75f);  // exactly the threshold counts as above
    EXPECT_TRUE(speed.IsAboveThreshold());
    speed.SetCurrentSpeed(14.0f);
    speed.SetCurrentSpeed(13.0f);
    speed.SetCurrentSpeed(13.0f);  // unchanged, yet announced
    // Clamped to the minimum of 0, which is 0 on the normalized scale; the 30 further down is
    // clamped to 20, which is 1.
    speed.SetCurrentSpeed(-5.0f);
    EXPECT_EQ(*above, 1);
    EXPECT_EQ(*below, 1);
    // One announcement for each of the five calls so far, the unchanged 13 and the clamped -5
    // included.
    EXPECT_EQ(*changed, 5);
    EXPECT_EQ(speed.CurrentSpeed(), 0.0f);
    EXPECT_EQ(normalized, 0.0f);
    speed.SetCurrentSpeed(30.0f);
    EXPECT_EQ(speed.CurrentSpeed(), 20.0f);
    EXPECT_EQ(normalized, 1.0f);
}

// Even a tiny sideways move makes a frame a swerving one, which earns no speed, so a runner at 0
// can't get going while it is steered.
TEST(DrubbetSpeed, AtSpeedZeroTheRunnerStandsUntilAStraightFrame) {
    TestWorld world;
    DrubbetRig rig = StartDrubbetLevel(world, {.finishOffset = 400});
    world.Frame();
    rig.Speed().SetCurrentSpeed(0.0f);
    const float z = rig.BodyPosition().z;
    for (int frame = 0; frame < 5; ++frame) {
        rig.Player().Move(0.01f);
        world.Frame();
    }
    EXPECT_EQ(rig.Speed().CurrentSpeed(), 0.0f);
    EXPECT_EQ(rig.BodyPosition().z, z);
    // One second without steering gains speed 2 from a standstill, an average of 1, so the body
    // moves by about one unit; the check asks for half of that.
    world.RunSeconds(1.0f);
    EXPECT_GT(rig.BodyPosition().z, z + 0.5f);
    EXPECT_NEAR(rig.Speed().CurrentSpeed(), 2.0f, 0.05f);
}

// An obstacle's fast threshold is 10 unless its options change it, and 10 itself counts as fast.
// Below it a hit loses the game and leaves the obstacle and the speed alone, or, with losing
// turned off, breaks it for 1 speed and no score: 9.9 becomes 8.9. An obstacle that can't slow the
// player always breaks without loss or freeze, and the speed only decides whether it scores.
TEST(DrubbetSpeed, AHitBreaksTheObstacleOrThePlayerByTheSpeed) {
    const struct {
        const char* name;
        std::string speed, obstacle;
        float at;
        bool lost, dip, broken;
        int score, withoutScore;
        float after;
    } cases[] = {
        {"slow break loses", "", "", 9.9f, true, true, false, 0, 0, 9.9f},
        {"slow break slows", ", _useLoseOnSlowBreak: false", "", 9.9f, false, true, true, 0, 1, 8.9f},
        {"fast smash", "", "", 10.0f, false, false, true, 1, 0, 10.0f},
        {"harmless prop, slow", "", ", _canSlowDown: false", 3.0f, false, false, true, 0, 1, 3.0f},
        {"harmless prop, fast", "", ", _canSlowDown: false", 12.0f, false, false, true, 1, 0, 12.0f},
        {"a higher threshold", "", ", _fastSpeedThreshold: 15", 12.0f, true, true, false, 0, 0, 12.0f},
        {"no freeze when unset", ", _useTimescaleDip: false", "", 5.0f, true, false, false, 0, 0, 5.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        DrubbetRig rig = StartDrubbetLevel(world, With(kFarWall, c.speed, c.obstacle));
        rig.Speed().SetCurrentSpeed(c.at);
        world.Frame();
        world.Frame();
        // Held through a reference that turns false once the object is gone, since a broken wall
        // is destroyed before the last check reads it.
        Ref<DrubbetObstacleController> wall{FindFirst<DrubbetObstacleController>()};
        ASSERT_TRUE(wall);
        const auto score = Count(wall->OnScore);
        const auto without = Count(wall->OnWithoutScore);
        const auto destroyed = Count(wall->OnCustomDestroy);
        rig.Player().Hit(wall.Get());
        EXPECT_EQ(rig.manager->IsGameLost(), c.lost);
        EXPECT_EQ(rig.Player().CurrentGameState() == Flight::Lose, c.lost);
        EXPECT_EQ(Time::Scale(), c.dip ? 0.0f : 1.0f);
        EXPECT_NEAR(rig.Speed().CurrentSpeed(), c.after, 1e-5f);
        EXPECT_EQ(*score, c.score);
        EXPECT_EQ(*without, c.withoutScore);
        EXPECT_EQ(*destroyed, c.broken ? 1 : 0);
        // The freeze outlasts 0.03 s but is over by 0.06 s. Time scale is 0 meanwhile, so it could
        // not end if it were counted in scaled time.
        world.Frame(0.03f);
        EXPECT_EQ(Time::Scale(), c.dip ? 0.0f : 1.0f);
        world.Frame(0.03f);
        EXPECT_EQ(Time::Scale(), 1.0f);  // one dip, in real seconds
        EXPECT_EQ(static_cast<bool>(wall), !c.broken);
    }
}

// The obstacle is told not to destroy its object, so the plain pointer remains usable after the
// break. Three attempts to break it cost 1 speed once, 8 to 7, and raise each event once.
TEST(DrubbetSpeed, ABrokenObstacleCountsNoMore) {
    TestWorld world;
    DrubbetRig rig = StartDrubbetLevel(
        world,
        With(kFarWall, ", _useLoseOnSlowBreak: false, _useTimescaleDip: false", ", _shouldDestroy: false"));
    rig.Speed().SetCurrentSpeed(8.0f);
    world.RunFrames(2);
    auto* wall = FindFirst<DrubbetObstacleController>();
    const auto without = Count(wall->OnWithoutScore);
    const auto destroyed = Count(wall->OnCustomDestroy);
    rig.Player().Hit(wall);
    rig.Player().Hit(wall);  // its second collider, or the same one again
    wall->CustomDestroy();
    EXPECT_NEAR(rig.Speed().CurrentSpeed(), 7.0f, 1e-5f);
    EXPECT_EQ(*without, 1);
    EXPECT_EQ(*destroyed, 1);
    EXPECT_TRUE(wall->WasDestroyed());
    // A broken obstacle stays in its last mode.
    rig.Speed().SetCurrentSpeed(15.0f);
    EXPECT_TRUE(wall->IsInSlowSpeedMode());
}

// From the starting 5, 9.99 changes nothing, 10 switches to fast, 12 stays, 9 switches to slow and
// 11 to fast again: two switches up, one down. The counters are connected before the first frames,
// so settling into the initial slow mode must not raise an event.
TEST(DrubbetSpeed, ObstaclesFollowTheSpeedAcrossTheirThreshold) {
    TestWorld world;
    DrubbetRig rig = StartDrubbetLevel(world, kFarWall);
    auto* wall = FindFirst<DrubbetObstacleController>();
    const auto toFast = Count(wall->OnSwitchToFast);
    const auto toSlow = Count(wall->OnSwitchToSlow);
    world.RunFrames(2);
    EXPECT_TRUE(wall->IsInSlowSpeedMode());
    for (float s : {9.99f, 10.0f, 12.0f, 9.0f, 11.0f}) rig.Speed().SetCurrentSpeed(s);
    EXPECT_FALSE(wall->IsInSlowSpeedMode());
    EXPECT_EQ(*toFast, 2);
    EXPECT_EQ(*toSlow, 1);
}

// At top speed the frames no longer change the speed, so an obstacle made now can't wait for a
// change to learn its mode. It has to take up the current speed in its first frames and still
// raise the switch event once.
TEST(DrubbetSpeed, AnObstacleMadeAfterTopSpeedIsFast) {
    TestWorld world;
    DrubbetRig rig = StartDrubbetLevel(world, {.finishOffset = 400});
    world.Frame();
    rig.Speed().SetCurrentSpeed(20.0f);
    world.RunFrames(3);
    GameObject& late = world.InstantiateYaml(R"(name: Late
components: [{DrubbetObstacleController: {_canUseSwitchEvents: true}}]
)");
    auto* wall = late.GetComponent<DrubbetObstacleController>();
    const auto toFast = Count(wall->OnSwitchToFast);
    world.RunFrames(3);
    EXPECT_FALSE(wall->IsInSlowSpeedMode());
    EXPECT_EQ(*toFast, 1);
    rig.Player().Hit(wall);
    EXPECT_EQ(rig.Player().CurrentGameState(), Flight::Running);
    EXPECT_EQ(Time::Scale(), 1.0f);
}

// A second slow hit during the freeze starts its duration anew instead of adding to it or letting
// the first one end it. Both hits still cost speed: 5 - 1 - 1 = 3.
TEST(DrubbetSpeed, TheFreezeLastsOneDipAfterTheLastSlowBreak) {
    TestWorld world;
    DrubbetRig rig =
        StartDrubbetLevel(world, With(kFarWall, ", _useLoseOnSlowBreak: false", ", _shouldDestroy: false"));
    world.RunFrames(2);
    auto* first = FindFirst<DrubbetObstacleController>();
    auto& second = world.InstantiateYaml("name: Second\ncomponents: [DrubbetObstacleController]\n");
    world.RunFrames(2);
    rig.Player().Hit(first);
    world.Frame(0.03f);
    rig.Player().Hit(second.GetComponent<DrubbetObstacleController>());
    world.Frame(0.03f);
    EXPECT_EQ(Time::Scale(), 0.0f);  // 0.06 s after the first, 0.03 after the second
    world.Frame(0.03f);
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_NEAR(rig.Speed().CurrentSpeed(), 3.0f, 1e-5f);
}

TEST(DrubbetSpeed, AFreezeNeverOutlivesThePlayerNorEndsAPause) {
    {
        SCOPED_TRACE("the player cleared away in the freeze");
        TestWorld world;
        DrubbetRig rig = StartDrubbetLevel(world, With(kFarWall, ", _useLoseOnSlowBreak: false"));
        world.RunFrames(2);
        rig.Player().Hit(FindFirst<DrubbetObstacleController>());
        EXPECT_EQ(Time::Scale(), 0.0f);
        rig.manager->GoToMenu();
        // Far shorter than the freeze, so the time scale is back because the player was cleared
        // away and not because the freeze ran out.
        world.Frame(0.001f);
        EXPECT_EQ(rig.drubbet->Player(), nullptr);
        EXPECT_EQ(Time::Scale(), 1.0f);
        rig.manager->GoToSetup();
        world.RunSeconds(0.5f);
        // Half a second at the starting speed of 5 covers about 2.5 units, which shows that time
        // runs for the new player.
        EXPECT_GT(rig.Body().Position().z, 2.0f);
    }
    {
        SCOPED_TRACE("a pause begun in the freeze");
        TestWorld world;
        DrubbetRig rig = StartDrubbetLevel(world, With(kFarWall, ", _useLoseOnSlowBreak: false"));
        world.RunFrames(2);
        rig.Player().Hit(FindFirst<DrubbetObstacleController>());
        GameLogic::Instance()->ChangeState<GameStatePaused>();
        // Long enough for the freeze to run out during the pause. Its end must leave the time
        // scale at 0, which now belongs to the pause; going back to gameplay then restores 1, not
        // the 0 that was in force when the pause began.
        world.RunSeconds(0.2f);
        EXPECT_EQ(Time::Scale(), 0.0f);
        EXPECT_FALSE(rig.Speed().IsDipping());
        GameLogic::Instance()->ChangeState<GameStateGameplay>();
        EXPECT_EQ(Time::Scale(), 1.0f);
    }
}
