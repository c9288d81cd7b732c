// The 2D relays: a loss on 2D contact or entry, during gameplay only, and destruction of what enters.
#include <gtest/gtest.h>

#include "core/flow/game_rig.h"
#include "core/flow/gameplay_manager.h"
#include "effects/relays/dispatch_receivers.h"
#include "effects/relays/relays_2d.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Counts the times it is destroyed in its own way.
class Crumbly2D : public Component, public ICustomDestroy {
public:
    static void Describe(Type<Crumbly2D>& type);
    void CustomDestroy(bool isSilentDestroy) override { destroys.push_back(isSilentDestroy); }
    std::vector<bool> destroys;
};

DESCRIBE(Crumbly2D, Component) {}

// A still 2D box at the origin, solid or a trigger.
GameObject& Pad(TestWorld& world, bool trigger) {
    GameObject& pad = world.Create("Pad");
    pad.AddComponent<BoxCollider2D>().SetSize({4, 1});
    pad.GetComponent<BoxCollider2D>()->SetIsTrigger(trigger);
    return pad;
}

// Drops a ball onto (or through) the pad from above, and waits until it has arrived.
GameObject& DropBall(TestWorld& world, GameObject* parent = nullptr) {
    GameObject& ball = world.Create("Ball", parent);
    ball.GetTransform().SetPosition({0, 2, 0});
    ball.AddComponent<Rigidbody2D>();
    ball.AddComponent<CircleCollider2D>().SetRadius(0.25f);
    world.RunSeconds(1.0f);
    return ball;
}

}  // namespace

TEST(OnCollision2DGameOver, LosesOnContactOrEntryOnlyDuringGameplay) {
    for (const bool trigger : {false, true}) {
        SCOPED_TRACE(trigger ? "2D trigger" : "2D contact");
        TestWorld world;
        WriteTestLevels(world);
        world.LoadScene(
            GameRigYaml("", "", "Menu",
                        fmt::format("  - name: Pad\n    components: [{{BoxCollider2D: {{_size: [4, 1], "
                                    "_trigger: {}}}}}, OnCollision2DGameOver]\n",
                                    trigger)));
        world.Frame();
        ASSERT_NE(world->FindObject("Pad")->GetComponent<OnCollision2DGameOver>(), nullptr);
        GameplayManager& gameplay = *GameplayManager::Instance();
        int losses = 0;
        gameplay.OnGameOver.AddListener(nullptr, [&](int) { ++losses; });
        Destroy(&DropBall(world));
        EXPECT_EQ(losses, 0) << "touched in the menu";
        EXPECT_FALSE(gameplay.IsInGameplay());
        gameplay.GoToSetup();
        ASSERT_TRUE(gameplay.IsInGameplay());
        DropBall(world);
        EXPECT_EQ(losses, 1);
        EXPECT_FALSE(gameplay.IsInGameplay());
    }
}

TEST(OnCollision2DGameOver, WithoutAGameFlowTheContactIsALoggedFailure) {
    TestWorld world;
    Pad(world, false).AddComponent<OnCollision2DGameOver>();
    world.ExpectError("GameplayManager");
    DropBall(world);
}

TEST(OnTrigger2DCustomDestroy, DestroysWhatEntersInItsOwnWay) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - name: Pad
    components: [{BoxCollider2D: {_size: [4, 1], _trigger: true}}, OnTrigger2DCustomDestroy]
)");
    GameObject& pad = *world->FindObject("Pad");
    // Found on the entering object's parent; an entrant without one passes harmlessly.
    GameObject& rig = world.Create("Rig");
    auto& crumbly = rig.AddComponent<Crumbly2D>();
    DropBall(world, &rig);
    EXPECT_EQ(crumbly.destroys, std::vector<bool>{false}) << "once, and not silent";
    DropBall(world);
    EXPECT_EQ(crumbly.destroys.size(), 1u);
    // A solid pad is entered by nothing.
    pad.GetComponent<BoxCollider2D>()->SetIsTrigger(false);
    world.Frame();
    GameObject& second = world.Create("Second");
    auto& other = second.AddComponent<Crumbly2D>();
    DropBall(world, &second);
    EXPECT_TRUE(other.destroys.empty());
}
