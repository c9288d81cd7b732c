// Navigation entities on a real baked mesh: walking round a wall, arriving, turning, and loading level data.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/flow/level_manager.h"
#include "core/levels/level_data.h"
#include "engine/content/content.h"
#include "engine/math/matrix.h"
#include "engine/math/quaternion.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_data.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/reflect/load_context.h"
#include "engine/render/line_renderer.h"
#include "source_dir.h"
#include "support/test_world.h"
#include "toolkit/navigation/nav_mesh_agent_velocity_view.h"
#include "toolkit/navigation/nav_mesh_data_model.h"
#include "toolkit/navigation/nav_mesh_entity_controller.h"
#include "toolkit/navigation/nav_mesh_entity_path_drawer.h"
#include "toolkit/navigation/nav_mesh_surface_gameplay_behaviour.h"

using namespace engine;

namespace {

// Sends an agent across a small baked level and checks the route, the order of the events and how
// the level's mesh is loaded and removed. WalledFloor bakes the geometry from boxes, SpawnWalker
// loads the agent and records its events, and SetDestination starts a walk that the frames carry
// out. A mesh has to be added before a destination is set, or the controller only warns. The later
// tests get the mesh through the level's data model or from content files, including content that
// cannot be baked.
NavMeshBuildSource Box(const Vector3& center, const Vector3& size) {
    return NavMeshBuildSource::Box(TRS(center, kIdentity, Vector3(1.0f)), Vector3(0.0f), size);
}

// A 20 x 20 floor with its top at y = 0, a wall across the middle open beyond |z| = 6, and a platform far
// above that nothing reaches.
NavMeshData& WalledFloor(TestWorld& world) {
    auto& data = world->CreateAsset<NavMeshData>();
    data.SetName("walled floor");
    // The floor's centre is half its height below zero, which puts its top at y = 0. The wall
    // covers x from -0.5 to 0.5 and z from -6 to 6, the area InsideWall tests. The platform's top
    // is at y = 10 and it starts at z = 27, far past the floor's edge at z = 10, so no path can
    // join the two.
    const std::vector<NavMeshBuildSource> sources = {
        Box({0, -0.5f, 0}, {20, 1, 20}), Box({0, 1, 0}, {1, 2, 12}), Box({0, 9.5f, 30}, {6, 1, 6})};
    EXPECT_TRUE(data.Bake(sources, {}));
    return data;
}

// MANUAL is a placeholder that SpawnWalker replaces before loading. The walker starts at x = -5,
// so a straight line to x = 5 runs through the wall.
constexpr const char* kWalker = R"(objects:
  - name: Walker
    position: [-5, 0, 0]
    components:
      - Rigidbody: {_isKinematic: true, _useGravity: false}
      - NavMeshAgent: {_speed: 4, _stoppingDistance: 0.3}
      - NavMeshEntityController: {_useManualStop: MANUAL}
      - LineRenderer
      - NavMeshEntityPathDrawer: {_navMeshEntityController: ., _lineRenderer: .}
      - NavMeshAgentVelocityView: {_navMeshAgent: .}
)";

// The walker's controller, with every event written into `events` by name as it fires.
struct Walker {
    NavMeshEntityController& controller;
    // Shared, because the listeners keep their own hold on the list: a Walker can be returned and
    // copied and still see the events raised later.
    std::shared_ptr<std::vector<std::string>> events = std::make_shared<std::vector<std::string>>();

    int CountOf(const std::string& name) const {
        return static_cast<int>(std::count(events->begin(), events->end(), name));
    }
};

// The listeners are added before the first frame, so events raised while the components start up
// would be recorded too. With manualStop false, stopping is left to the agent.
Walker SpawnWalker(TestWorld& world, bool manualStop = true) {
    std::string yaml = kWalker;
    yaml.replace(yaml.find("MANUAL"), 6, manualStop ? "true" : "false");
    world.LoadScene(yaml);
    Walker walker{*world->FindObject("Walker")->GetComponent<NavMeshEntityController>()};
    const auto record = [events = walker.events](SceneEvent<>& event, std::string name) {
        event.AddListener(nullptr, [events, name] { events->push_back(name); });
    };
    record(walker.controller.OnStop, "stop");
    record(walker.controller.OnStartNavigation, "start");
    record(walker.controller.OnStartNavigationFailed, "failed");
    record(walker.controller.OnReachDestinationPosition, "position");
    record(walker.controller.OnReachDestinationRotation, "rotation");
    world.Frame();
    return walker;
}

// Height is ignored and the edges do not count as inside. The test is on the walker's centre, not
// its full width.
bool InsideWall(const Vector3& p) { return std::abs(p.x) < 0.5f && std::abs(p.z) < 6.0f; }

}  // namespace

// A new destination first stops whatever was going on, hence "stop" before "start". On arrival the
// walker stops, reports the position, and reports the rotation only once the turn is done.
TEST(NavMeshEntityController, WalksRoundTheWallStopsThenTurnsOverSeveralSteps) {
    TestWorld world;
    NavMesh::AddData(WalledFloor(world));
    Walker walker = SpawnWalker(world);
    GameObject& object = walker.controller.GetGameObject();
    auto& velocityView = *object.GetComponent<NavMeshAgentVelocityView>();
    const auto speeds = std::make_shared<std::vector<float>>();
    velocityView.OnVelocityMagnitudeChanged.AddListener(nullptr, [speeds](float s) { speeds->push_back(s); });

    const Quaternion facing = Euler(0, 90, 0);
    walker.controller.SetDestination(Vector3(5, 0, 0), facing);
    EXPECT_EQ(*walker.events, (std::vector<std::string>{"stop", "start"}));
    const std::vector<Vector3> path = walker.controller.GetPath();
    // A direct way would have two points. Going round an end of the wall needs at least one corner
    // more.
    ASSERT_GE(path.size(), 3u) << "round the wall's end";
    // No frame has run since SetDestination, so the drawer must have taken the path from the start
    // event itself.
    EXPECT_EQ(object.GetComponent<LineRenderer>()->Positions(), path);

    bool enteredWall = false;
    int turningFrames = 0;
    // The way round is about 16 units, some 4 s at speed 4. The limit of 12 s only keeps a walker
    // that never arrives from looping for ever.
    for (int frame = 0; frame < 60 * 12 && walker.CountOf("rotation") == 0; ++frame) {
        world.Frame();
        enteredWall = enteredWall || InsideWall(object.GetTransform().Position());
        // Counts the frames from the position event up to the one that ends the turn. A snap would
        // raise both events together and leave the count at 1.
        if (walker.CountOf("position") == 1) ++turningFrames;
    }
    // Gives the velocity view time to report the standstill, and would expose an event raised
    // twice.
    world.RunFrames(30);
    const Vector3 end = object.GetTransform().Position();
    // The agent may stop 0.3 short, so the end is compared loosely, and y is dropped because only
    // the place on the floor matters.
    EXPECT_LT(Distance(Vector3(end.x, 0, end.z), Vector3(5, 0, 0)), 0.6f);
    EXPECT_FALSE(enteredWall);
    EXPECT_EQ(*walker.events, (std::vector<std::string>{"stop", "start", "stop", "position", "rotation"}));
    EXPECT_GT(turningFrames, 3) << "the turn is a slerp over several steps, not a snap";
    EXPECT_LT(Angle(object.GetComponent<Rigidbody>()->Rotation(), facing), 0.01f);
    // The view reported the walk and the stop.
    ASSERT_FALSE(speeds->empty());
    EXPECT_NEAR(*std::max_element(speeds->begin(), speeds->end()), 4.0f, 0.05f);
    EXPECT_EQ(speeds->back(), 0.0f);
}

TEST(NavMeshEntityController, ADestinationWithinReachArrivesAtOnceFacingItsRotation) {
    TestWorld world;
    NavMesh::AddData(WalledFloor(world));
    Walker walker = SpawnWalker(world);
    GameObject& object = walker.controller.GetGameObject();
    // The walker is turned away first, so that facing the default rotation afterwards is a visible
    // change.
    object.GetComponent<Rigidbody>()->SetRotation(Euler(0, 90, 0));
    const Vector3 start = object.GetTransform().Position();
    // Higher by two, but height does not count.
    walker.controller.SetDestination(Vector3(-5.3f, 2, 0.3f));
    // The target is about 0.42 away across the floor, more than the agent's stopping distance of
    // 0.3, yet it counts as reached in manual mode. There is no "start": the first stop belongs to
    // the new destination, the second to the arrival, and everything is raised within the call.
    EXPECT_EQ(*walker.events, (std::vector<std::string>{"stop", "stop", "position", "rotation"}));
    EXPECT_EQ(object.GetComponent<Rigidbody>()->Rotation(), kIdentity);
    world.RunFrames(60);
    // A second of frames later nothing has been added to the list and the body has not moved.
    EXPECT_EQ(walker.events->size(), 4u);
    EXPECT_EQ(object.GetTransform().Position(), start);
}

// With the agent doing the stopping, a target 0.2 away lies within its 0.3 and arrives without a
// "start". The platform has a mesh of its own but no link to the floor, so that case ends in
// "failed" with no arrival.
TEST(NavMeshEntityController, AgentStopModeReportsEachArrivalOnce) {
    const struct {
        const char* name;
        Vector3 target;
        std::vector<std::string> events;
    } cases[] = {
        {"a walk", {-2, 0, -3}, {"stop", "start", "stop", "position", "rotation"}},
        {"already there", {-5.2f, 0, 0}, {"stop", "stop", "position", "rotation"}},
        {"unreachable platform", {0, 10, 30}, {"stop", "failed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        NavMesh::AddData(WalledFloor(world));
        Walker walker = SpawnWalker(world, false);
        walker.controller.SetDestination(c.target, kIdentity);
        // The idle test holds on every step after the arrival.
        world.RunSeconds(6);
        EXPECT_EQ(*walker.events, c.events);
    }
}

TEST(NavMeshEntityController, OffTheMeshOnlyWarnsAndStopBeforeSetupDoesNothing) {
    TestWorld world;
    // No mesh is added in this test, so the agent has nothing to stand on. Neither Stop nor the
    // refused destination may raise an event, not even the "stop" that a destination otherwise
    // begins with.
    Walker walker = SpawnWalker(world);
    walker.controller.Stop();
    walker.controller.SetDestination(Vector3(5, 0, 0));
    EXPECT_TRUE(world.Logged("NavMeshEntityController not on NavMesh"));
    EXPECT_TRUE(walker.events->empty());
    EXPECT_TRUE(walker.controller.GetPath().empty());
    world.RunFrames(10);
    EXPECT_TRUE(walker.events->empty());
}

TEST(NavMeshSurfaceGameplayBehaviour, LoadsTheLevelsDataAtSetupAndRemovesItAfterwards) {
    const struct {
        bool fromLevel, clearOnStop;
        // How many meshes are loaded after Stop: 1 when the mesh is kept for later, 0 when Stop
        // clears it. Unsetup has to bring the count to 0 from either state.
        int afterStop;
    } cases[] = {{false, false, 1}, {false, true, 0}, {true, false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("from level {} clear on stop {}", c.fromLevel, c.clearOnStop));
        TestWorld world;
        world.LoadScene(R"(objects:
  - {name: Level, components: [NavMeshDataModel]}
  - {name: Flow, components: [LevelManager, NavMeshSurfaceGameplayBehaviour]}
)");
        NavMeshData& data = WalledFloor(world);
        GameObject& flow = *world->FindObject("Flow");
        auto& surface = *flow.GetComponent<NavMeshSurfaceGameplayBehaviour>();
        // Chooses where Setup looks for the model: on the prefab of the current level's data, or
        // in the scene. Only the chosen place is given the mesh, so looking in the wrong one would
        // find no data.
        surface.GetNavMeshDataFromCurrentLevelData = c.fromLevel;
        surface.ClearNavMeshOnStop = c.clearOnStop;
        // From the level, the model is on the level's template; the scene's own holds no data then.
        GameObject& levelTemplate = world.Create("Template");
        // Lives on the stack and is handed to the manager by address, so it has to stay in scope
        // until the last call that may read it.
        LevelDataPrefabSerializable level;
        level.Prefab = &levelTemplate;
        (c.fromLevel ? levelTemplate.AddComponent<NavMeshDataModel>()
                     : *world->FindObject("Level")->GetComponent<NavMeshDataModel>())
            .NavMeshData = &data;
        flow.GetComponent<LevelManager>()->CurrentLevelData = &level;

        surface.Setup();
        EXPECT_EQ(NavMesh::LoadedCount(), 1);
        surface.Stop();
        EXPECT_EQ(NavMesh::LoadedCount(), c.afterStop);
        surface.Unsetup(false);
        EXPECT_EQ(NavMesh::LoadedCount(), 0);
    }
}

TEST(NavMeshSurfaceGameplayBehaviour, SetupWithoutAModelFailsAndAddsNothing) {
    TestWorld world;
    auto& surface = world.Spawn<NavMeshSurfaceGameplayBehaviour>("Flow");
    // There is neither a model in the scene nor level data to take one from. The reference fails
    // before anything is added, so a failed Setup leaves no mesh behind to be removed.
    EXPECT_THROW(surface.Setup(), EmptyReference);
    EXPECT_EQ(NavMesh::LoadedCount(), 0);
}

// The level's data baked from its template as the content loads, from the fixtures beside this file.
TEST(NavMeshSurfaceGameplayBehaviour, LoadsDataBakedFromContentOnWhichAnAgentWalksRoundTheWall) {
    TestWorld world;
    // Links the fixtures into the test world's content root, so that they load under "navigation/"
    // like other content.
    std::filesystem::create_directory_symlink(
        std::filesystem::path(QEL_SOURCE_DIR) / "tests/toolkit/navigation/fixtures",
        std::filesystem::path(world.ContentRoot()) / "navigation");
    world.LoadScene(world->GetContent().ReadText("navigation/walled_arena_level.yaml"));
    auto& model = *world->FindObject("Level")->GetComponent<NavMeshDataModel>();
    // The mesh exists right after loading, before Setup; Setup only adds it to the navigation that
    // agents use.
    ASSERT_TRUE(model.NavMeshData);
    EXPECT_GT(model.NavMeshData->PolygonCount(), 0);
    EXPECT_EQ(model.NavMeshData->Settings().agentRadius, 0.4f);

    auto& surface = *world->FindObject("Flow")->GetComponent<NavMeshSurfaceGameplayBehaviour>();
    // The mesh goes in before the first frame and the destination after it, so the agent finds
    // ground to stand on when it starts. In the other order SetDestination would only warn.
    surface.Setup();
    ASSERT_EQ(NavMesh::LoadedCount(), 1);
    GameObject& walker = *world->FindObject("Walker");
    world.Frame();
    walker.GetComponent<NavMeshEntityController>()->SetDestination(Vector3(5, 0, 0));
    bool enteredWall = false;
    // Runs the full 10 s without watching for an arrival, since no listeners are attached here.
    // That also shows that the walker stays at the goal.
    for (int frame = 0; frame < 60 * 10; ++frame) {
        world.Frame();
        enteredWall = enteredWall || InsideWall(walker.GetTransform().Position());
    }
    const Vector3 end = walker.GetTransform().Position();
    EXPECT_LT(Distance(Vector3(end.x, 0, end.z), Vector3(5, 0, 0)), 0.6f);
    EXPECT_FALSE(enteredWall);
    surface.Unsetup(false);
    EXPECT_EQ(NavMesh::LoadedCount(), 0);
}

// Four ways to fail: no geometry named, a file that does not exist, geometry with nothing solid in
// it, and a key the type does not know. Each must surface as a content error whose text points to
// the cause.
TEST(NavMeshSurfaceGameplayBehaviour, NavigationDataThatCannotBeBakedIsAContentError) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"type: NavMeshData\nsettings: {agentRadius: 0.4}\n", "`geometry:`"},
        {"type: NavMeshData\ngeometry: nowhere.yaml\n", "cannot be read"},
        {"type: NavMeshData\ngeometry: gate.yaml\n", "nothing an agent can walk on"},
        {"type: NavMeshData\ngeometry: gate.yaml\nheight: 2\n", "no key \"height\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        TestWorld world;
        // The only collider is a trigger, which does not count as ground, so this file can be read
        // and still gives the bake nothing to use.
        world.WriteFile("gate.yaml", "name: Gate\ncomponents:\n  - BoxCollider: {_isTrigger: true}\n");
        world.WriteFile("data.yaml", c.text);
        world.AllowErrors();  // the bake itself logs what it could not find
        world->GetContent().Load<NavMeshData>("data.yaml");
        std::string errors;
        // All messages are joined before the search, because one bad file may produce several and
        // the expected one need not come first.
        for (const ContentError& error : world->GetContent().TakeErrors())
            errors += error.where + ": " + error.message + "\n";
        EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
    }
}
