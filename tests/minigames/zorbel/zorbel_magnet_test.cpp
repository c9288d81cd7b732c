// Zorbel's magnets, magnet areas, polarity zones, push objects and slow zones, met by a player moved by hand.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "minigames/zorbel/zorbel_magnet_area_controller.h"
#include "minigames/zorbel/zorbel_magnet_controller.h"
#include "minigames/zorbel/zorbel_pickup_controller.h"
#include "minigames/zorbel/zorbel_player_attach_point_controller.h"
#include "minigames/zorbel/zorbel_player_pickup_controller.h"
#include "support/test_world.h"
#include "toolkit/movement/generic_straight_runner_movement_controller.h"

using namespace engine;

namespace {

// A kinematic player far from everything, with one attach point already carrying `pieces` pieces, and the
// scene's own objects.
struct Field {
    // Owns the scene; the two pointers below lead into it and are valid only as long as this Field
    // lives.
    TestWorld world;
    ZorbelPlayerPickupController* load = nullptr;
    Transform* player = nullptr;

    // `objects` is pasted after the player as further list items, so its entries must begin with
    // the same two-space indent. With `pieces` at 2 the point's children become P0 and P1; with 0
    // the list is empty.
    Field(int pieces, const std::string& objects) {
        std::string stacked;
        for (int i = 0; i < pieces; ++i)
            stacked += fmt::format("{}{{name: P{}, components: [ZorbelPickupController]}}", i ? ", " : "", i);
        world.LoadScene(fmt::format(R"(objects:
  - name: Player
    layer: Player
    position: [0, 0, -50]
    components:
      - Rigidbody: {{_isKinematic: true, _useGravity: false}}
      - SphereCollider: {{_radius: 0.5}}
      - GenericStraightRunnerMovementController: {{_rigidbody: ., _transform: .}}
      - ZorbelPlayerPickupController: {{_attachPointList: [Point]}}
    children:
      - name: Point
        components: [ZorbelPlayerAttachPointController]
        children: [{0}]
{1})",
                                    stacked, objects));
        // The pointers can be looked up only once the scene is loaded.
        load = world->FindFirst<ZorbelPlayerPickupController>();
        player = &load->GetTransform();
        // The pieces are handed to the point in name order, which makes the highest number the top
        // one: with two pieces, P1 is the one a magnet takes.
        auto& point = *world->FindObject("Point")->GetComponent<ZorbelPlayerAttachPointController>();
        for (int i = 0; i < pieces; ++i)
            point.AddPickup(
                *world->FindObject(fmt::format("P{}", i))->GetComponent<ZorbelPickupController>());
        // The player's total is set by hand because these pieces never went through a pickup. It
        // has to match the number given to the point, or the totals expected after a steal would
        // be wrong.
        load->SetCurrentPickupCount(pieces);
    }
    // Frames are shorter than physics steps: give the move a step or two.
    void MoveTo(Vector3 at) {
        // The position is set directly and the way between is not travelled, so a test needs a
        // separate call for each place the player has to touch.
        player->SetPosition(at);
        world.RunFrames(3);
    }
};

// Builds a scene item for Field with a trigger reaching 1 to each side of `at`. Together with the
// player's radius of 0.5, contact ends 1.5 from the centre, so the tests' stops at z 10 and 20 are
// well outside. `component` becomes one list entry and may be a bare name or a one-line map. Land
// is local, two above the magnet.
std::string Magnet(const std::string& name, Vector3 at, const std::string& component) {
    return fmt::format(R"(  - name: {0}
    layer: Zone
    position: [{1}, {2}, {3}]
    components:
      - BoxCollider: {{_size: [2, 2, 2], _isTrigger: true}}
      - {4}
    children:
      - {{name: Land, position: [0, 2, 0]}}
)",
                       name, at.x, at.y, at.z, component);
}

TEST(ZorbelMagnet, StealsOneTopPieceOnceAndFliesItToItsLanding) {
    // The empty-handed case shows that the magnet still reports its touch when there is nothing to
    // take.
    for (const int carried : {0, 2}) {
        SCOPED_TRACE(fmt::format("{} pieces carried", carried));
        Field field(carried,
                    Magnet("Magnet", {0, 0, 0}, "ZorbelMagnetController: {_attachTransformList: [Land]}"));
        auto removed = Count(field.load->OnRemovePickup);
        auto touched =
            Count(field.world->FindObject("Magnet")->GetComponent<ZorbelMagnetController>()->OnPickupStart);
        // In, out and in again: the second entry must neither raise the touch event nor take
        // another piece.
        field.MoveTo({0, 0, 0});
        field.MoveTo({0, 0, 10});
        field.MoveTo({0, 0, 0});
        // Gives the stolen piece time to finish its flight before its position is compared.
        field.world.RunSeconds(1.0f);
        EXPECT_EQ(*touched, 1);
        EXPECT_EQ(*removed, carried ? 1 : 0);
        // Two pieces become one; the max keeps the empty case at zero instead of -1.
        EXPECT_EQ(field.load->CurrentPickupCount(), std::max(carried - 1, 0));
        if (carried) {
            // The top piece left the player at once and sits on the landing transform.
            Transform& top = field.world->FindObject(fmt::format("P{}", carried - 1))->GetTransform();
            EXPECT_EQ(top.Parent(), &field.world->FindObject("Land")->GetTransform());
            EXPECT_NEAR(glm::distance(top.Position(), Vector3(0, 2, 0)), 0.0f, 1e-4f);
        }
    }
}

TEST(ZorbelMagnet, MinDistanceLandsOnTheNearestTransformAndTheFirstOfEquals) {
    // No collider is needed, because the test asks the controller for its target directly and the
    // player never comes near.
    Field field(0, R"(  - name: Magnet
    components:
      - ZorbelMagnetAreaController: {_attachTransformList: [A, B, C], _selectionType: MinDistance}
    children:
      - {name: A, position: [-2, 0, 0]}
      - {name: B, position: [2, 0, 0]}
      - {name: C, position: [5, 0, 0]}
)");
    auto& magnet = *field.world->FindObject("Magnet")->GetComponent<ZorbelMagnetAreaController>();
    // From x 0, A and B are both 2 away and A wins by being listed first. From 2.5, B is 0.5 away
    // and C 2.5. From (9, 1, 1), C is about 4.2 away and B about 7.1.
    const struct {
        Vector3 from;
        const char* nearest;
    } cases[] = {{{-3, 0, 0}, "A"}, {{2.5f, 0, 0}, "B"}, {{0, 0, 0}, "A"}, {{9, 1, 1}, "C"}};
    for (const auto& c : cases) EXPECT_EQ(magnet.GetAttachTransform(c.from)->Name(), c.nearest);
}

// Steal times inside an area: at once (or after the first delay), then every half second; re-entering
// restarts.
TEST(ZorbelMagnetArea, KeepsStealingWhileThePlayerStaysInside) {
    const struct {
        float delayBefore;
        std::vector<float> steals;
    } cases[] = {{0.0f, {0.0f, 0.5f, 1.0f, 1.5f, 2.0f}}, {1.0f, {1.0f, 1.5f, 2.0f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("first delay {}", c.delayBefore));
        // Twenty pieces outlast both visits, which take ten at the most, so a missing steal cannot
        // come from an empty load.
        Field field(20, Magnet("Area", {0, 0, 0},
                               fmt::format("ZorbelMagnetAreaController: {{_attachTransformList: [Land], "
                                           "_delayBeforePickup: {}, _layerMask: [Player]}}",
                                           c.delayBefore)));
        std::vector<float> steals;
        float entered = 0;
        // The times are measured from the current visit's entry, as the listener reads `entered`
        // anew at each steal.
        field.load->OnRemovePickup.AddListener(nullptr, [&] { steals.push_back(Time::Now() - entered); });
        for (int visit = 0; visit < 2; ++visit) {
            steals.clear();
            // Sets the position without MoveTo, whose three frames would pass before the entry
            // time is noted.
            field.player->SetPosition({0, 0, 0});
            entered = Time::Now();
            // 2.2 s includes the steal due at 2.0 and stops well short of one at 2.5.
            field.world.RunSeconds(2.2f);
            ASSERT_EQ(steals.size(), c.steals.size()) << "visit " << visit;
            // Within a step or two of the physics rate.
            for (size_t i = 0; i < steals.size(); ++i) EXPECT_NEAR(steals[i], c.steals[i], 0.07f);
            field.MoveTo({0, 0, 20});
            // The pause outside lets the second visit show a fresh start: with a first delay of
            // 1.0, its first steal must again come after 1.0 and not after 0.5.
            field.world.RunSeconds(1.0f);
        }
    }
}

TEST(ZorbelPolarityZone, PolarityHoldsUntilTheNextZone) {
    Field field(
        0,
        R"(  - {name: Minus, layer: Zone, position: [0, 0, 0], components: [{BoxCollider: {_isTrigger: true}}, {ZorbelPolarityZoneController: {_setToPositiveValue: false}}]}
  - {name: Plus, layer: Zone, position: [0, 0, 10], components: [{BoxCollider: {_isTrigger: true}}, ZorbelPolarityZoneController]}
)");
    // Keeps the values in order, so a repeated or extra event would show up as well as a wrong
    // one.
    std::vector<bool> heard;
    field.load->OnPolarityChanged.AddListener(nullptr, [&](bool positive) { heard.push_back(positive); });
    field.MoveTo({0, 0, 0});
    // This stop lies between the zones and touches neither, so it shows that leaving Minus does
    // not switch the polarity back.
    field.MoveTo({0, 0, 5});
    EXPECT_FALSE(field.load->IsPositive());
    field.MoveTo({0, 0, 10});
    EXPECT_TRUE(field.load->IsPositive());
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

// The push grows with the offset and stops at the x range.
TEST(ZorbelPushObject, SlidesAwayFromThePlayerInside) {
    Field field(
        0,
        R"(  - {name: Crate, position: [0, 0, 0], components: [{SphereCollider: {_radius: 6, _isTrigger: true}}, ZorbelPushObjectController]}
)");
    Transform& crate = field.world->FindObject("Crate")->GetTransform();
    // The player stands 1 to the left of the crate, inside its radius of 6, so the push goes
    // towards +x.
    field.MoveTo({-1, 0, 0});
    std::vector<float> xs;
    // MoveTo has already run three frames, so the first sample is taken after the push began. Each
    // shift widens the offset, and the next shift must be larger.
    for (int frame = 0; frame < 3; ++frame) {
        xs.push_back(crate.Position().x);
        field.world.Frame();
    }
    EXPECT_GT(xs[0], 0.0f);
    EXPECT_GT(xs[2] - xs[1], xs[1] - xs[0]) << "farther means faster";
    field.world.RunSeconds(2.0f);
    // At x 3 the crate is 4 from the player and still within the trigger's reach, so the range
    // stops it and not the end of contact. The value is compared exactly because the crate rests
    // on the limit itself.
    EXPECT_EQ(crate.Position().x, 3.0f);
    // Far down z the contact is over, and the crate must neither drift on nor slide back.
    field.MoveTo({0, 0, 30});
    const Vector3 left = crate.Position();
    field.world.RunSeconds(0.5f);
    EXPECT_EQ(crate.Position(), left);
}

// Runs a runner through a slow zone at x 0: braked inside, given its speed back after, and pulled to the
// centre line (+x from the line itself).
TEST(ZorbelSlowZone, BrakesAndCentresTheRunnerOnlyInside) {
    Field field(
        0,
        R"(  - {name: Slow, layer: Zone, position: [0, 0, 5], components: [{BoxCollider: {_size: [4, 2, 2], _isTrigger: true}}, ZorbelZoneController]}
)");
    auto& runner = *field.load->GetComponent<GenericStraightRunnerMovementController>();
    // Field parks the player at z -50, so it is brought to the start of the run before the runner
    // is set going.
    field.player->SetPosition({0, 0, 0});
    field.world.Frame();
    runner.Setup();
    std::vector<float> inside;
    std::vector<float> xs;
    // 180 frames are three seconds at 60 a second. At 5 units a second, and 3 while braked, the
    // runner clears the zone in under two, so the speed read after the loop is the one outside.
    for (int frame = 0; frame < 180; ++frame) {
        field.world.Frame();
        const float z = field.player->Position().z;
        // The zone's box covers z 4 to 6, but the player's radius makes contact begin and end half
        // a unit further out. Sampling only while the centre is within the box leaves out the
        // frames around entry and exit.
        if (z > 4.0f && z < 6.0f) {
            inside.push_back(runner.Speed());
            xs.push_back(runner.PositionX());
        }
    }
    // With no samples the loop over speeds would pass without checking anything.
    ASSERT_FALSE(inside.empty());
    for (float speed : inside) EXPECT_EQ(speed, 3.0f);
    EXPECT_EQ(runner.Speed(), 5.0f);
    // Some sample must lie right of the line, which proves that the pull acts at all; the bound
    // below then limits how far it goes to either side.
    EXPECT_GT(*std::max_element(xs.begin(), xs.end()), 0.0f);
    for (float x : xs) EXPECT_LE(std::abs(x), 0.021f) << "pulled back to the line every other step";
}

}  // namespace
