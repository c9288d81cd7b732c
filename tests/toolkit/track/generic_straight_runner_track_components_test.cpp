// The run-out generator beyond the finish line and the choose-one groups of a track row.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>

#include "engine/object/game_object.h"
#include "support/test_world.h"
#include "toolkit/track/generic_straight_runner_infinite_lane_object_generation_controller.h"
#include "toolkit/track/generic_straight_runner_object_position_set.h"

using namespace engine;

namespace {

// Puts the finish line at z = 60 and returns the runner, whose position drives the generator. The
// generator's own fields do not name the finish; the level controller in the scene holds it. Extra
// fields are pasted inside the braces right after the prefab path, so they must start with a
// comma.
Transform& GeneratorScene(TestWorld& world, const std::string& fields = "") {
    world.WriteFile("tests/pickup.yaml", "name: Pickup\n");
    world.LoadScene(fmt::format(R"(objects:
  - {{name: Finish, position: [0, 0, 60]}}
  - {{name: Track, components: [{{GenericStraightRunnerLevelController: {{FinishLineTransform: /Finish}}}}]}}
  - {{name: Runner}}
  - name: Pickups
    components:
      - GenericStraightRunnerInfiniteLaneObjectGenerationController:
          {{_myTransform: ., _sourceTransform: /Runner, _objectPrefab: tests/pickup.yaml{}}}
)",
                                fields));
    return world->FindObject("Runner")->GetTransform();
}

// The tests take child order as order of creation, so back() is the farthest pickup. The pointers
// are good only until a frame removes their objects.
std::vector<Transform*> Pickups(TestWorld& world) {
    std::vector<Transform*> live;
    for (Transform* child : world->FindObject("Pickups")->GetTransform().Children()) {
        if (!child->GetGameObject().IsDestroying()) live.push_back(child);
    }
    return live;
}

}  // namespace

TEST(GenericStraightRunnerInfiniteLaneObjectGeneration, FillsAheadOfTheRunnerAndClearsBehind) {
    TestWorld world;
    Transform& runner = GeneratorScene(world);
    runner.SetPosition({0, 0, 14});
    world.Frame();
    EXPECT_TRUE(Pickups(world).empty()) << "the first object at 70 is more than 50 ahead";
    // Two units are enough to cross the limit. At 16 the pickup's own z is still 54 ahead, so the
    // limit of 50 is not measured to the pickup's position.
    runner.SetPosition({0, 0, 16});
    world.Frame();
    ASSERT_EQ(Pickups(world).size(), 1u);
    EXPECT_EQ(Pickups(world)[0]->Position().z, 70.0f);

    std::set<float> lanes;
    // The jump from 16 to 100 must be made up in a single frame: pickups up to 100 + 50 = 150
    // appear at once, and the one at 70 is gone.
    runner.SetPosition({0, 0, 100});
    world.Frame();
    for (Transform* pickup : Pickups(world)) {
        lanes.insert(pickup->Position().x);
        EXPECT_GE(pickup->Position().z, 80.0f) << "70 fell 10 behind; generation goes on from its end";
        EXPECT_LE(pickup->Position().z, 150.0f);
    }
    EXPECT_EQ(Pickups(world).back()->Position().z, 150.0f);
    // The lane of a pickup is checked only as one of three allowed x values, not as a fixed
    // sequence.
    for (const float x : lanes) EXPECT_TRUE(x == -2 || x == 0 || x == 2) << x;

    // A collected pickup is destroyed elsewhere; the generator forgets it.
    for (Transform* pickup : Pickups(world)) Destroy(pickup->GetGameObject());
    // The destruction takes effect here, so the generator goes on with none of its earlier pickups
    // alive and still has to reach 200 + 50 = 250.
    world.Frame();
    runner.SetPosition({0, 0, 200});
    world.Frame();
    EXPECT_EQ(Pickups(world).back()->Position().z, 250.0f);
}

TEST(GenericStraightRunnerInfiniteLaneObjectGeneration, NoLengthGeneratesNothing) {
    TestWorld world;
    // With length and offset both 0 the next position would never advance, and filling up to the
    // limit could not end. The runner at 100 is well past the point where a pickup would otherwise
    // appear.
    Transform& runner = GeneratorScene(world, ", _objectPrefabLength: 0, _offsetBetweenObjects: 0");
    runner.SetPosition({0, 0, 100});
    world.RunFrames(2);
    EXPECT_TRUE(Pickups(world).empty());
}

TEST(GenericStraightRunnerObjectPositionSet, ActivatingOneDeactivatesTheRestOfItsRow) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - {name: Sets, components: [GenericStraightRunnerObjectPositionSetMainController]}
  - {name: A, position: [-1, 0, 8], components: [{GenericStraightRunnerObjectPositionSetController: {_transform: .}}]}
  - {name: B, position: [0, 0, 8], components: [{GenericStraightRunnerObjectPositionSetController: {_transform: .}}]}
  - {name: C, position: [1, 0, 8], components: [{GenericStraightRunnerObjectPositionSetController: {_transform: .}}]}
  - {name: D, position: [0, 0, 12], components: [{GenericStraightRunnerObjectPositionSetController: {_transform: .}}]}
)");
    auto member = [&](const char* name) {
        return world->FindObject(name)->GetComponent<GenericStraightRunnerObjectPositionSetController>();
    };
    std::map<std::string, std::shared_ptr<int>> off;
    // The counters are attached before Setup, so a deactivation fired by Setup itself would show
    // in the numbers too.
    for (const char* name : {"A", "B", "C", "D"}) off[name] = Count(member(name)->OnDeactivate);
    // Setup sees A, B and C together at z = 8 and D alone at 12; that makes the rows.
    FindFirst<GenericStraightRunnerObjectPositionSetMainController>()->Setup();

    member("B")->Activate();
    EXPECT_EQ((std::vector{*off["A"], *off["B"], *off["C"], *off["D"]}), (std::vector{1, 0, 1, 0}));

    Destroy(member("A")->GetGameObject());
    world.Frame();
    // Only B is told this time, so C keeps the 1 it got from B's activation. A's counter is no
    // longer read.
    member("C")->Activate();
    EXPECT_EQ((std::vector{*off["B"], *off["C"], *off["D"]}), (std::vector{1, 1, 0}))
        << "skips the destroyed";

    // D now stands at the z of the other row, but Setup saw it at 12. Standing in a row later does
    // not make it a member, so B and C keep their counts.
    member("D")->GetTransform().SetPosition({0, 0, 8});
    member("D")->Activate();
    EXPECT_EQ((std::vector{*off["B"], *off["C"], *off["D"]}), (std::vector{1, 1, 0}))
        << "a moved member has no group";
}
