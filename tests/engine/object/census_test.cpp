// The census counts what a world holds and names only what grew.

#include <gtest/gtest.h>

#include "engine/object/census.h"
#include "engine/object/event.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "support/test_world.h"

using namespace engine;
using testing_support::TestWorld;

TEST(Census, CountsObjectsBodiesAndListenersAndNamesWhatGrew) {
    TestWorld world;
    // The frame runs before the baseline, so anything the world sets up in it is not taken for
    // growth.
    world.Frame();
    const Census before = TakeCensus(world.World());
    EXPECT_EQ(before.Growth(TakeCensus(world.World())), "");

    GameObject& ball = world.Create("Ball");
    ball.AddComponent<Rigidbody>();
    ball.AddComponent<SphereCollider>();
    Event<int> heard;
    // The event is a local of the test, yet its listener is counted, so it must be cleared before
    // the last census.
    heard.Add(nullptr, [](int) {});
    world.Frame();
    const Census after = TakeCensus(world.World());
    EXPECT_EQ(after.bodies, before.bodies + 1);
    EXPECT_EQ(after.colliders, before.colliders + 1);
    EXPECT_EQ(after.listeners, before.listeners + 1);
    EXPECT_EQ(after.objects.at("Rigidbody"), 1u);
    // Growth is asked of the older census with the newer as argument; the other way round it stays
    // empty.
    const std::string grown = before.Growth(after);
    EXPECT_NE(grown.find("Rigidbody: 0 -> 1"), std::string::npos) << grown;
    EXPECT_NE(grown.find("bodies"), std::string::npos) << grown;
    EXPECT_EQ(after.Growth(before), "") << "only growth is named";

    world->Destroy(&ball);
    heard.Clear();
    // A frame has to pass before the comparison so that the destroyed ball is no longer counted.
    world.Frame();
    EXPECT_EQ(before.Growth(TakeCensus(world.World())), "");
}
