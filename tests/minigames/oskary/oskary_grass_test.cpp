#include <gtest/gtest.h>

#include "effects/particles/particle_rotation_controllers.h"
#include "effects/particles/particle_system_periodic_proximity_kill_controller.h"
#include "engine/particles/particle_system.h"
#include "engine/render/texture_passes.h"
#include "geometry/painting/uv_painting_controller.h"
#include "geometry/painting/world_space_uv_painting_controller.h"
#include "minigames/oskary/oskary_grass_patch_controller.h"
#include "minigames/oskary/oskary_player_grass_controller.h"
#include "minigames/oskary/oskary_rig.h"

using engine::ParticleSystem;
using engine::Vector3;

namespace {

// A 6 x 6 patch at (x, 0, z) with grass every unit along its centre line.
OskaryGrassPatchController& Patch(TestWorld& world, const std::string& name, Vector3 at) {
    world.WriteFile("tests/oskary/ground.yaml", "type: Material\nshader: unlit\n");
    world.WriteFile("tests/oskary/brush.yaml", "type: Material\nshader: uv_brush\n");
    engine::GameObject& patch = world.InstantiateYaml(fmt::format(R"(name: {}
layer: Zone
components:
  - BoxCollider: {{_isTrigger: true, _size: [6, 2, 6], _center: [0, 1, 0]}}
  - ParticleSystem
  - ParticleSystemPeriodicProximityKillController: {{MyTransform: ., PS: ., TargetRadius: 0.5}}
  - ParticleSystemPeriodicRotationController: {{MyTransform: ., PS: .}}
  - MeshFilter
  - MeshRenderer
  - UVPaintingController: {{RTMaterial: tests/oskary/brush.yaml, ResolutionX: 16, ResolutionY: 16}}
  - WorldSpaceUVPaintingController:
      {{MyTransform: ., UVPaintingController: ., Material: tests/oskary/ground.yaml, MeshRenderer: ., Size: [6, 0, 6]}}
  - OskaryGrassPatchController:
      {{_rotationController: ., _proximityKillController: ., _paintingController: ., _playerKillParticleRadius: 2.5}}
)",
                                                                  name));
    patch.GetTransform().SetPosition(at);
    auto& ps = *patch.GetComponent<ParticleSystem>();
    ps.Stop(true, true);
    ps.main.startLifetime = 100.0f;
    ps.main.maxParticles = 64;
    ps.emission.enabled = false;
    for (int z = -3; z <= 3; ++z) ps.EmitAt({0.0f, 0.0f, float(z)});
    return *patch.GetComponent<OskaryGrassPatchController>();
}

int Grass(OskaryGrassPatchController& patch) {
    return patch.GetGameObject().GetComponent<ParticleSystem>()->ParticleCount();
}

bool Tracking(OskaryGrassPatchController& patch) {
    const engine::GameObject& o = patch.GetGameObject();
    const bool all = o.GetComponent<ParticleSystemPeriodicProximityKillController>()->IsEnabled() &&
                     o.GetComponent<ParticleSystemPeriodicRotationController>()->IsEnabled() &&
                     o.GetComponent<WorldSpaceUVPaintingController>()->IsEnabled();
    EXPECT_EQ(all, patch.HasTransform());
    return patch.HasTransform();
}

}  // namespace

TEST(OskaryGrassPatchController, TracksTheSwordsmanWhileHeIsInsideAndMowsEveryPatchHeStandsIn) {
    TestWorld world;
    // Two overlapping patches at z 14 and 16, and a third off to the side.
    OskaryRig rig = StartOskaryLevel(world, {.lane = "_;_;_;_;_;_;_;_", .speed = 4.0f});
    OskaryGrassPatchController& a = Patch(world, "A", {0, 0, 14});
    OskaryGrassPatchController& b = Patch(world, "B", {0, 0, 16});
    OskaryGrassPatchController& aside = Patch(world, "Aside", {30, 0, 16});
    const auto enteredA = Count(a.OnEnter);
    auto& mower = *rig.Player().GetGameObject().GetComponent<OskaryPlayerGrassController>();
    engine::TexturePasses& passes = *world->Service<engine::TexturePasses>();
    world.Frame();

    // Outside every patch a mowing does nothing.
    const int before = passes.PassCount();
    mower.Execute();
    EXPECT_EQ(passes.PassCount(), before);
    EXPECT_FALSE(Tracking(a) || Tracking(b) || Tracking(aside));

    while (rig.Body().Position().z < 15.0f) world.Frame();
    ASSERT_TRUE(Tracking(a));
    ASSERT_TRUE(Tracking(b));
    EXPECT_FALSE(Tracking(aside));
    EXPECT_EQ(*enteredA, 1);
    EXPECT_EQ(OskaryGrassPatchController::Tracking().size(), 2u);

    // Each grass ring near the swordsman falls to one mowing wider than the patch's own passes.
    const int grassA = Grass(a), grassB = Grass(b);
    const int stamps = passes.PassCount();
    mower.Execute();
    EXPECT_LT(Grass(a), grassA);
    EXPECT_LT(Grass(b), grassB);
    EXPECT_EQ(passes.PassCount(), stamps + 4);  // one stamp of two passes on each ground
    EXPECT_EQ(Grass(aside), 7);

    // Leaving the first patch stops all three of its controllers; the grass stays as they left it.
    while (rig.Body().Position().z < 17.5f) world.Frame();
    EXPECT_FALSE(Tracking(a));
    EXPECT_TRUE(Tracking(b));
    const int left = Grass(a);
    world.RunSeconds(0.5f);
    EXPECT_EQ(Grass(a), left);

    // A patch destroyed with the swordsman inside leaves the set; a later mowing skips it.
    world->Destroy(&b.GetGameObject());
    world.Frame();
    EXPECT_TRUE(OskaryGrassPatchController::Tracking().empty());
    mower.Execute();
}
