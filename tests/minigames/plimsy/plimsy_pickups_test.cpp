/*
 * Runs the player along the straight test road into pickups, obstacles and hazard boxes, and
 * checks the events, speed and end state that follow. Each case builds its own TestWorld, starts
 * the level through the rig and attaches its listeners before the player arrives, so that the
 * contact itself is caught. Distance stands in for time: at 10 units a second a piece at z 10 is
 * met after about one second, and the waits are chosen around that.
 */
#include <gtest/gtest.h>

#include "engine/world/world.h"
#include "geometry/track/generic_curve_movement_controller.h"
#include "minigames/plimsy/plimsy_pickup_controller.h"
#include "minigames/plimsy/plimsy_rig.h"

using PlayerState = PlimsyPlayerMainController::StateType;

namespace {

// The named object must exist in the current world and carry the component, since both pointers
// are followed unchecked.
PlimsyPickupController& Piece(const std::string& name) {
    return *engine::World::Current().FindObject(name)->GetComponent<PlimsyPickupController>();
}

// Every event of the player's pickup controller and of one pickup, in the order raised.
std::shared_ptr<std::vector<std::string>> Journal(PlimsyPlayerPickupController& body,
                                                  PlimsyPickupController& piece) {
    // The listeners hold copies of this pointer, so the log outlives the function.
    auto log = std::make_shared<std::vector<std::string>>();
    // Makes a listener that appends one fixed word. The word is captured by value because the
    // parameter is gone when the event fires.
    const auto note = [log](std::string what) { return [log, what] { log->push_back(what); }; };
    body.OnGoodPickup.AddListener(nullptr, note("player good"));
    body.OnBadPickup.AddListener(nullptr, note("player bad"));
    body.OnObstaclePickup.AddListener(nullptr, note("player obstacle"));
    piece.OnGoodPickup.AddListener(nullptr, note("good"));
    piece.OnBadPickup.AddListener(nullptr, note("bad"));
    piece.OnPickup.AddListener(nullptr, note("pickup"));
    piece.OnPostPickup.AddListener(nullptr, [log](PlimsyPlayerPickupController*) { log->push_back("post"); });
    return log;
}

}  // namespace

TEST(PlimsyPickup, IsJudgedAgainstTheSideShownOnceAndInOrder) {
    struct Case {
        int index;
        bool obstacle;
        int flips;  // flips finished before the piece is reached
        std::vector<std::string> events;
        float speedAfter;
    };
    // The player starts on side 0 and one finished flip shows side 1. So index 1 is bad without a
    // flip and good after one, while index -1 is good on side 1. Only the mismatched obstacle adds
    // "player obstacle" and cuts the speed from 10 to 2.
    const std::vector<Case> cases{
        {1, false, 0, {"player bad", "bad", "pickup", "post"}, 10.0f},
        {0, false, 0, {"player good", "good", "pickup", "post"}, 10.0f},
        {-1, false, 1, {"player good", "good", "pickup", "post"}, 10.0f},
        {1, true, 1, {"player good", "good", "pickup", "post"}, 10.0f},  // a matching obstacle is harmless
        {0, true, 1, {"player bad", "player obstacle", "bad", "pickup", "post"}, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.index << " obstacle " << c.obstacle);
        TestWorld world;
        const PlimsyRig rig =
            StartPlimsyLevel(world, {.objects = PlimsyPiece("Piece", 10, c.index, c.obstacle)});
        for (int i = 0; i < c.flips; ++i) {
            rig.Body().Flip();
            // This covers a whole flip and about 5.5 units of road. Two flips would run to 11,
            // past the piece at 10, so a row can ask for one at most.
            world.RunSeconds(0.55f);
        }
        const auto log = Journal(rig.Body(), Piece("Piece"));
        auto& movement = *rig.Player().MovementController();
        float slowest = movement.UnitSpeed();
        // The box spans 9.75 to 10.25 and the player's sphere has radius 0.4, so contact starts
        // near 9.35 and still holds at 10.5.
        while (movement.DistanceCurrent() < 10.5f) {
            world.Frame();
            // The lowest value is kept because the speed climbs again right after a hit.
            slowest = std::min(slowest, movement.UnitSpeed());
        }
        EXPECT_EQ(*log, c.events);
        EXPECT_TRUE(Piece("Piece").IsPickedUp());
        EXPECT_NEAR(slowest, c.speedAfter, 0.3f);
        world.RunSeconds(0.5f);
        EXPECT_EQ(log->size(), c.events.size());  // spent: staying inside does nothing more
        EXPECT_TRUE(rig.manager->IsInGameplay());
    }
}

TEST(PlimsyPickup, APickupMidFlipIsJudgedOnTheSideBeforeTheFlip) {
    TestWorld world;
    const PlimsyRig rig = StartPlimsyLevel(world, {.objects = PlimsyPiece("Piece", 10, 0)});
    const auto log = Journal(rig.Body(), Piece("Piece"));
    auto& movement = *rig.Player().MovementController();
    while (movement.DistanceCurrent() < 8.0f) world.Frame();
    // From 8 to 10.5 takes 0.25 s, less than a flip, so the contact falls inside it. Judged on the
    // coming side 1, index 0 would be bad.
    rig.Body().Flip();
    while (movement.DistanceCurrent() < 10.5f) world.Frame();
    EXPECT_TRUE(rig.Body().IsFlipping());
    EXPECT_EQ(log->front(), "player good");
}

TEST(PlimsyPickup, AWrongPickupLosesWhenTheLevelAsksForIt) {
    TestWorld world;
    const PlimsyRig rig = StartPlimsyLevel(
        world, {.pickup = "_loseOnIncorrectPickup: true", .objects = PlimsyPiece("Piece", 10, 1)});
    const auto log = Journal(rig.Body(), Piece("Piece"));
    const auto lost = Count(rig.Player().OnLose);
    // Writing into the same journal shows the order: the loss comes before the piece's own "bad".
    rig.Player().OnLose.AddListener(nullptr, [log] { log->push_back("lose"); });
    world.RunSeconds(1.2f);
    EXPECT_EQ(rig.Player().CurrentState(), PlayerState::Lose);
    EXPECT_TRUE(rig.manager->IsGameLost());
    EXPECT_EQ((*log)[0], "player bad");
    EXPECT_EQ((*log)[1], "lose");
    const float stoppedAt = rig.Player().MovementController()->DistanceCurrent();
    // A second loss must change nothing: the count stays 1 and the player stays where it stopped.
    rig.Player().Lose();
    world.RunSeconds(0.5f);
    EXPECT_EQ(*lost, 1);
    EXPECT_EQ(rig.Player().MovementController()->DistanceCurrent(), stoppedAt);
}

TEST(PlimsyObstacle, SlowsThenRestoresTheInitialSpeedAfterEachHit) {
    TestWorld world;
    // At 10 units a second, then 2 after the first hit: the second obstacle is met about 0.5 s later.
    const PlimsyRig rig = StartPlimsyLevel(
        world, {.objects = PlimsyPiece("First", 10, 1, true) + PlimsyPiece("Second", 13.2f, 1, true)});
    auto& movement = *rig.Player().MovementController();
    while (!Piece("First").IsPickedUp()) world.Frame();
    EXPECT_FLOAT_EQ(movement.UnitSpeed(), 2.0f);
    float climbed = 0.0f;
    while (!Piece("Second").IsPickedUp()) {
        world.Frame();
        climbed = std::max(climbed, movement.UnitSpeed());
    }
    EXPECT_GT(climbed, 4.0f);
    EXPECT_FLOAT_EQ(movement.UnitSpeed(), 2.0f);
    world.RunSeconds(0.9f);
    // A first climb still running would be back at 10 about 0.5 s after the second hit, so a lower
    // speed at 0.9 s shows that the hit restarted it. At 1.05 s the speed is the initial 10, not
    // the value the second hit interrupted.
    EXPECT_LT(movement.UnitSpeed(), 10.0f);
    world.RunSeconds(0.15f);
    EXPECT_FLOAT_EQ(movement.UnitSpeed(), 10.0f);
}

TEST(PlimsyCollision, OnlyTheDeadlyLayersKill) {
    struct Case {
        std::string layer;
        bool trigger;
        bool dies;
    };
    for (const Case& c : std::vector<Case>{{"Obstacle", true, true},
                                           {"Obstacle", false, true},
                                           {"Zone", true, false},
                                           {"Ground", false, false}}) {
        SCOPED_TRACE(c.layer + (c.trigger ? " trigger" : " solid"));
        TestWorld world;
        const PlimsyRig rig = StartPlimsyLevel(world, {.objects = fmt::format(R"(  - name: Hazard
    position: [0, 0.5, 10]
    layer: {}
    components: [{{BoxCollider: {{_isTrigger: {}, _size: [6, 2, 0.5]}}}}]
)",
                                                                              c.layer, c.trigger)});
        const auto died = Count(rig.Player().OnDie);
        // Long enough to reach about 15, so a survivor has gone right through the box at 10.
        world.RunSeconds(1.5f);
        EXPECT_EQ(*died, c.dies ? 1 : 0);
        EXPECT_EQ(rig.manager->IsGameLost(), c.dies);
        if (c.dies) {
            EXPECT_EQ(rig.Player().CurrentState(), PlayerState::Dead);
        }
    }
}
