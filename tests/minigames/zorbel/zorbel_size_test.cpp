// The Zorbel player's size: one step per landed or stolen piece between the radius limits, eased, and the run
// animation slowing as it grows.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "minigames/zorbel/zorbel_player_pickup_controller.h"
#include "minigames/zorbel/zorbel_player_size_controller.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Checks a lone player whose size is driven by hand, with no real pieces in the scene. Land and
// Steal raise the pickup controller's events, the size controller answers by moving its radius,
// and the model's scale, the capsule and the animator's Speed follow. The radius runs from 0.5 to
// 1.5 in steps of 0.025, so 40 pieces cover the whole range. Changes are eased over several frames
// unless the easing time is 0, so tests run the world before reading final values.
struct Sized {
    TestWorld world;
    ZorbelPlayerPickupController* load = nullptr;
    ZorbelPlayerSizeController* size = nullptr;
    Transform* model = nullptr;
    CapsuleCollider* capsule = nullptr;
    Animator* animator = nullptr;

    // The extra fields are spliced into an inline YAML map right after its last entry, so they
    // must begin with a comma, as in ", _timeToUpdateRadius: 0".
    explicit Sized(const std::string& sizeFields = "") {
        // Written before the player is created, since the Animator in its template names this
        // file.
        world.WriteFile("tests/zorbel/run.yaml", R"(type: AnimatorController
parameters:
  - {name: Speed, kind: Float, defaultFloat: 1}
layers:
  - {name: Base, defaultState: Run, states: [{name: Run}]}
)");
        GameObject& player = world.InstantiateYaml(fmt::format(R"(name: Player
components:
  - CapsuleCollider
  - ZorbelPlayerPickupController
  - ZorbelPlayerSizeController: {{_pickupController: ., _transformToScale: Model, _colliderToScale: .{}}}
  - ZorbelPlayerSizeAnimationController: {{_sizeController: ., _animator: Model}}
children:
  - name: Model
    components: [{{Animator: {{_controller: tests/zorbel/run.yaml}}}}]
)",
                                                               sizeFields));
        load = player.GetComponent<ZorbelPlayerPickupController>();
        size = player.GetComponent<ZorbelPlayerSizeController>();
        capsule = player.GetComponent<CapsuleCollider>();
        model = &player.GetTransform().Find("Model")->GetTransform();
        animator = model->GetGameObject().GetComponent<Animator>();
        // Tests add their listeners after this run, so events from the first 0.3 s never enter
        // their lists.
        world.RunSeconds(0.3f);
    }
    // Raises the event and nothing else; the pickup controller's own count is not touched here.
    void Land(int pieces) {
        for (int i = 0; i < pieces; ++i) load->OnAddPickup.Invoke();
    }
    void Steal(int pieces) {
        for (int i = 0; i < pieces; ++i) load->OnRemovePickup.Invoke();
    }
};

// A piece is worth 0.025: 20 pieces give 0.5 + 20 * 0.025 = 1.0. 45 would give 1.625 and stop at
// 1.5, while one landed and three stolen stop at 0.5.
TEST(ZorbelPlayerSize, GrowsAndShrinksOneStepAPieceWithinItsRange) {
    const struct {
        int landed;
        int stolen;
        float radius;
    } cases[] = {{0, 0, 0.5f},  {1, 0, 0.525f}, {20, 0, 1.0f}, {40, 0, 1.5f},
                 {45, 0, 1.5f}, {2, 1, 0.525f}, {1, 3, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} landed, {} stolen", c.landed, c.stolen));
        Sized player;
        player.Land(c.landed);
        player.Steal(c.stolen);
        player.world.RunSeconds(0.3f);
        EXPECT_NEAR(player.size->CurrentRadius(), c.radius, 1e-4f);
        EXPECT_NEAR(player.model->LocalScale().x, c.radius, 1e-4f);
        // The capsule keeps half the model's scale, 0.25 at the smallest and 0.75 at the largest.
        EXPECT_NEAR(player.capsule->Radius(), 0.5f * c.radius, 1e-4f);
        // 2 at the smallest, 0.5 at the largest.
        EXPECT_NEAR(player.animator->GetFloat("Speed"), 2.0f - 1.5f * (c.radius - 0.5f), 1e-4f);
    }
}

// Each change starts from the radius shown so far, so three quick pieces grow without a jump back.
TEST(ZorbelPlayerSize, QuickChangesEaseOnFromWhereTheyAre) {
    Sized player;
    std::vector<float> heard;
    player.size->OnSizeNormalizedChanged.AddListener(nullptr, [&](float size) { heard.push_back(size); });
    float last = player.model->LocalScale().x;
    for (int i = 0; i < 3; ++i) {
        player.Land(1);
        // Five frames are too few for the ease to finish, so each new piece interrupts the one
        // before.
        for (int frame = 0; frame < 5; ++frame) {
            player.world.Frame();
            EXPECT_GE(player.model->LocalScale().x, last);
            last = player.model->LocalScale().x;
        }
    }
    EXPECT_LT(last, 0.575f);
    // Every frame of an eased change announces the size it is heading for.
    ASSERT_FALSE(heard.empty());
    // The normalized size is the radius minus 0.5, as the range is 1 wide: one piece gives 0.025
    // and three give 0.075.
    EXPECT_NEAR(heard.front(), 0.025f, 1e-5f);
    EXPECT_NEAR(heard.back(), 0.075f, 1e-5f);
    player.world.RunSeconds(0.3f);
    EXPECT_NEAR(player.model->LocalScale().x, 0.575f, 1e-5f);
    // 2 - 1.5 * 0.075 = 1.8875.
    EXPECT_NEAR(player.animator->GetFloat("Speed"), 1.8875f, 1e-4f);
}

TEST(ZorbelPlayerSize, WithoutEasingItJumpsWithOneEventAChange) {
    Sized player(", _timeToUpdateRadius: 0");
    std::vector<float> heard;
    player.size->OnSizeNormalizedChanged.AddListener(nullptr, [&](float size) { heard.push_back(size); });
    player.Land(2);
    // No frame has run since Land, so the jump must happen inside the event itself.
    EXPECT_NEAR(player.model->LocalScale().x, 0.55f, 1e-5f);
    player.Steal(1);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_NEAR(heard[0], 0.025f, 1e-5f);
    EXPECT_NEAR(heard[1], 0.05f, 1e-5f);
    EXPECT_NEAR(heard[2], 0.025f, 1e-5f);
    player.world.RunSeconds(0.3f);
    // Running on adds no event, unlike an eased change, which announces itself every frame.
    EXPECT_EQ(heard.size(), 3u);
}

}  // namespace
