// The census counts what a world holds and names only what grew.

#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "engine/object/event.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/world/census.h"
#include "support/test_world.h"

using namespace engine;
using testing_support::TestWorld;

TEST(Census, CountsObjectsBodiesAndListenersAndNamesWhatGrew) {
    TestWorld world;
    world.Frame();
    const Census before = TakeCensus(world.World());
    EXPECT_EQ(before.Growth(TakeCensus(world.World())), "");

    GameObject& ball = world.Create("Ball");
    ball.AddComponent<Rigidbody>();
    ball.AddComponent<SphereCollider>();
    Event<int> heard;
    heard.Add(nullptr, [](int) {});
    world.Frame();
    const Census after = TakeCensus(world.World());
    EXPECT_EQ(after.bodies, before.bodies + 1);
    EXPECT_EQ(after.colliders, before.colliders + 1);
    EXPECT_EQ(after.listeners, before.listeners + 1);
    // The starting world holds no Rigidbody, which is why the count here is exactly 1 and the
    // growth text below reads "0 -> 1". The other counts are compared with the first census
    // instead.
    EXPECT_EQ(after.objects.at("Rigidbody"), 1u);
    const std::string grown = before.Growth(after);
    EXPECT_NE(grown.find("Rigidbody: 0 -> 1"), std::string::npos) << grown;
    EXPECT_NE(grown.find("bodies"), std::string::npos) << grown;
    EXPECT_EQ(after.Growth(before), "") << "only growth is named";

    // Both clean-up steps are needed to return to the first census. The listener was added with a
    // null owner, so nothing ties it to the ball, and it goes only when the event is cleared.
    world->Destroy(&ball);
    heard.Clear();
    world.Frame();
    EXPECT_EQ(before.Growth(TakeCensus(world.World())), "");
}

// Each world counts its own listener records and logged errors: a fresh world starts from nothing, whatever
// another world holds, and a record that outlives its world is still let go safely.
TEST(Census, CountsOnlyWhatItsOwnWorldMadeAndLogged) {
    // The echo setting is static and outlasts this test, so it is switched back on at the end.
    Log::SetEcho(false);
    Event<int> outlivesItsWorld;
    {
        World first;
        Event<int> heard;
        heard.Add(nullptr, [](int) {});
        outlivesItsWorld.Add(nullptr, [](int) {});
        Log::Error("while the first world is current");
        EXPECT_EQ(TakeCensus(first).listeners, 2u);
        {
            // Constructing the second world makes it the current one. From here a listener added
            // to heard counts in the second world, although the event itself was made under the
            // first.
            World second;
            EXPECT_EQ(TakeCensus(second).listeners, 0u);
            EXPECT_EQ(second.LoggedErrors(), 0);
            heard.Add(nullptr, [](int) {});
            Log::Error("while the second world is current");
            EXPECT_EQ(TakeCensus(second).listeners, 1u);
            EXPECT_EQ(second.LoggedErrors(), 1);
        }
        EXPECT_EQ(TakeCensus(first).listeners, 2u) << "a record counts in the world it was made in";
        EXPECT_EQ(first.LoggedErrors(), 1);
        // Clear also covers the record added under the second world, which has already ended. The
        // first world's count drops by one, from 2 to 1, not by two.
        heard.Clear();
        EXPECT_EQ(TakeCensus(first).listeners, 1u);
    }
    outlivesItsWorld.Clear();
    Log::SetEcho(true);
}
