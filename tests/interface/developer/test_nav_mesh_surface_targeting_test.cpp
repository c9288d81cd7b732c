// Click-to-walk in a test scene: a press sends the entity to the ground point under the pointer.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input.h"
#include "engine/math/matrix.h"
#include "engine/math/quaternion.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_data.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "interface/developer/test_nav_mesh_surface_targeting.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// The eye hangs 20 units above the origin and faces straight down, which ties the screen's middle
// to a known ground point. The walker starts about 7 units from there, far enough to reach its
// full speed of 6. A lone dot in a reference means the component's own object.
constexpr const char* kScene = R"(objects:
  - name: Eye
    tag: MainCamera
    position: [0, 20, 0]
    rotation: [90, 0, 0]
    components: [Camera]
  - name: Walker
    position: [-5, 0, -5]
    components:
      - Rigidbody: {_isKinematic: true, _useGravity: false}
      - NavMeshAgent: {_speed: 6, _stoppingDistance: 0.2}
      - NavMeshEntityController: {_useManualStop: true}
      - NavMeshAgentVelocityView: {_navMeshAgent: .}
      - TestNavMeshSurfaceTargeting: {_navMeshEntityController: ., _navMeshAgentVelocityView: .}
)";

}  // namespace

TEST(TestNavMeshSurfaceTargeting, APressWalksTheEntityToTheGroundUnderThePointerAndLogsItsStages) {
    TestWorld world;
    auto& data = world->CreateAsset<NavMeshData>();
    // The box is one unit thick and centred half a unit below zero, so its top, the walkable
    // ground, lies at y = 0.
    const std::vector<NavMeshBuildSource> floor = {
        NavMeshBuildSource::Box(TRS({0, -0.5f, 0}, kIdentity, Vector3(1.0f)), Vector3(0.0f), {20, 1, 20})};
    ASSERT_TRUE(data.Bake(floor, {}));
    // The mesh has to be registered before the scene loads, so that the agent has ground to stand
    // on when it starts.
    NavMesh::AddData(data);
    world.LoadScene(kScene);
    GameObject& walker = *world->FindObject("Walker");
    auto& targeting = *walker.GetComponent<TestNavMeshSurfaceTargeting>();
    world.Frame();

    // Looking straight down, the middle of the screen is the origin of the ground.
    const Vector2 middle = world->GetInput().ScreenSize() * 0.5f;
    world.Press(middle);
    world.Frame();
    world.Release(middle);
    EXPECT_TRUE(world.Logged("OnStartNavigation"));
    float fastest = 0.0f;
    // Five seconds of frames is the ceiling, so a walker that never arrives fails the checks below
    // instead of hanging the test. The rotation stage ends the loop because it comes after the
    // position stage.
    for (int frame = 0; frame < 60 * 5 && !world.Logged("OnReachDestinationRotation"); ++frame) {
        world.Frame();
        fastest = std::max(fastest, targeting.DebugSpeed);
    }
    const Vector3 end = walker.GetTransform().Position();
    // Height is dropped from the comparison, and half a unit leaves room for the stopping distance
    // of 0.2.
    EXPECT_LT(Distance(Vector3(end.x, 0, end.z), Vector3(0.0f)), 0.5f);
    EXPECT_TRUE(world.Logged("OnReachDestinationPosition"));
    EXPECT_TRUE(world.Logged("OnReachDestinationRotation"));
    EXPECT_NEAR(fastest, 6.0f, 0.1f) << "the velocity view's magnitudes reach DebugSpeed";

    // The factor is pushed in directly; the walk above does not exercise it.
    targeting.SetMoveFactor(2.5f);
    EXPECT_EQ(targeting.DebugMoveFactor, 2.5f);
}
