/*
 * Checks rays, sphere overlaps and sphere casts against one fixed row of colliders, built afresh
 * for each test. Expected hits are named by user id: 1 floor, 2 wall, 3 trigger, 4 ball, 5 quad.
 * Distances follow from the placement in SetUp, so moving or resizing anything there changes the
 * numbers in the tests. Two tests also change the world, one by moving and disabling the ball, the
 * other by dropping a mesh onto the floor.
 */
#include <gtest/gtest.h>

#include "engine/content/layer_mask.h"
#include "engine/physics/physics_world.h"
#include "physics_test_world.h"

namespace engine {
namespace {

using namespace engine::testing;

// Along +z from the origin at height 0.5: a trigger (faces 1.5 and 2.5), a wall (face at 4.5), a ball on a
// body (centre 8, radius 0.5) and a static mesh quad at 12; a floor below.
class PhysicsQueries : public ::testing::Test {
protected:
    void SetUp() override {
        floor = world.CreateCollider(BoxCollider({40, 1, 40}, {0, -0.5f, 0}, 1));
        ColliderDesc wall = BoxCollider({4, 4, 1}, {0, 0.5f, 5}, 2);
        wall.layer = 1;
        world.CreateCollider(wall);
        ColliderDesc zone = BoxCollider({1, 1, 1}, {0, 0.5f, 2}, 3);
        zone.layer = 2;
        zone.trigger = true;
        world.CreateCollider(zone);
        BodyDesc desc = Body(BodyType::Dynamic, {0, 0.5f, 8});
        // Keeps the ball at height 0.5 in tests that step the world.
        desc.useGravity = false;
        ball = world.CreateBody(desc);
        ColliderDesc sphere = SphereCollider(0.5f, Vector3(0.0f), 4);
        sphere.layer = 3;
        world.CreateCollider(sphere, ball);
        auto quad = std::make_shared<CollisionMesh>();
        quad->vertices = {{-1, -1, 12}, {1, -1, 12}, {1, 2, 12}, {-1, 2, 12}};
        // By the right-hand rule both triangles face +z, away from the origin, so a ray from there
        // meets the quad from behind and must still hit it.
        quad->indices = {0, 1, 2, 0, 2, 3};
        ColliderDesc mesh;
        mesh.userId = 5;
        mesh.layer = 4;
        mesh.shape.kind = ShapeKind::Mesh;
        mesh.shape.mesh = quad;
        world.CreateCollider(mesh);
    }

    static LayerMask Layers(std::initializer_list<int> layers) { return LayerMask::Of(layers); }

    // Declared ahead of the world, so it is built first and outlives it.
    LogWatch log;
    PhysicsWorld world;
    ColliderId floor;
    BodyId ball;
};

TEST_F(PhysicsQueries, RaycastFindsTheNearestThatTheFilterSees) {
    const Vector3 origin{0, 0.5f, 0};
    // LayerMask{} lets all layers through, while LayerMask{0} lets none. A default filter passes
    // over triggers, which is why the first row finds the wall at 4.5 and not the zone at 1.5. The
    // "down" row has a direction of length 3 and still expects 0.5, since distance is in world
    // units, not multiples of the direction.
    const struct {
        const char* name;
        Vector3 direction;
        float maxDistance;
        QueryFilter filter;
        uint64_t expected;  // 0 for no hit
        float distance;
    } cases[] = {
        {"everything", kForward, kUnlimited, {}, 2, 4.5f},
        {"triggers too", kForward, kUnlimited, {LayerMask{}, QueryTriggers::Hit}, 3, 1.5f},
        {"past the wall", kForward, kUnlimited, {Layers({3, 4})}, 4, 7.5f},
        {"mesh only", kForward, 1000.0f, {Layers({4})}, 5, 12.0f},
        {"too short", kForward, 4.4f, {}, 0, 0},
        {"empty mask", kForward, kUnlimited, {LayerMask{0}}, 0, 0},
        {"no direction", Vector3(0.0f), kUnlimited, {}, 0, 0},
        {"down", kDown * 3.0f, kUnlimited, {}, 1, 0.5f},
        {"away", kBack, kUnlimited, {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hit = world.Raycast(origin, c.direction, c.maxDistance, c.filter);
        ASSERT_EQ(hit.has_value(), c.expected != 0);
        // Also keeps the zero direction away from the normalize below, which would give NaN.
        if (!hit) continue;
        EXPECT_EQ(hit->userId, c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        EXPECT_NEAR(glm::distance(hit->point, origin + glm::normalize(c.direction) * c.distance), 0.0f,
                    1e-3f);
    }
    const auto ballHit = world.Raycast(origin, kForward, kUnlimited, {Layers({3})});
    ASSERT_TRUE(ballHit);
    EXPECT_EQ(ballHit->body, ball);
    EXPECT_NEAR(ballHit->normal.z, -1.0f, 1e-3f);
}

TEST_F(PhysicsQueries, RaycastAllListsEachColliderNearestFirst) {
    const auto hits = world.RaycastAll({0, 0.5f, 0}, kForward, kUnlimited, {LayerMask{}, QueryTriggers::Hit});
    std::vector<uint64_t> ids;
    for (const RaycastHit& hit : hits) ids.push_back(hit.userId);
    // The floor is absent because the ray runs parallel to it, half a unit above.
    EXPECT_EQ(ids, (std::vector<uint64_t>{3, 2, 4, 5}));
    EXPECT_TRUE(world.RaycastAll({0, 0.5f, 0}, kForward, kUnlimited, {LayerMask{0}}).empty());
    // A ray from far outside everything still reaches in.
    const auto far = world.RaycastAll({0, 0.5f, -1e6f}, kForward);
    // Floats near a million are 0.0625 apart, so the id is compared but no exact distance.
    ASSERT_FALSE(far.empty());
    EXPECT_EQ(far.front().userId, 2u);
}

TEST_F(PhysicsQueries, OverlapSphereAndSphereCast) {
    // Reach decides each row: at z 4.2 a radius of 0.4 gets to 4.6, past the wall face at 4.5, and
    // lowering the centre to 0.2 takes in the floor too. The quad has no thickness: from 12.2 a
    // radius of 0.3 crosses it, from 12.4 it stops at 12.1.
    const struct {
        Vector3 center;
        float radius;
        QueryFilter filter;
        std::vector<uint64_t> expected;  // in creation order
    } overlaps[] = {
        {{0, 0.5f, 4.2f}, 0.4f, {}, {2}},
        {{0, 0.2f, 4.2f}, 0.4f, {}, {1, 2}},
        {{0, 0.5f, 2}, 0.1f, {}, {}},
        {{0, 0.5f, 2}, 0.1f, {LayerMask{}, QueryTriggers::Hit}, {3}},
        {{0, 0.5f, 8.7f}, 0.3f, {}, {4}},
        {{0.5f, 0.5f, 12.2f}, 0.3f, {}, {5}},
        {{0.5f, 0.5f, 12.4f}, 0.3f, {}, {}},
        {{0, 0.2f, 4.2f}, 0.4f, {Layers({1})}, {2}},
        {{0, 0.2f, 4.2f}, 0.4f, {LayerMask{0}}, {}},
    };
    for (const auto& c : overlaps) {
        SCOPED_TRACE(fmt::format("{} {} {} r {}", c.center.x, c.center.y, c.center.z, c.radius));
        std::vector<uint64_t> ids;
        for (ColliderId id : world.OverlapSphere(c.center, c.radius, c.filter))
            ids.push_back(world.UserId(id));
        EXPECT_EQ(ids, c.expected);
        const auto first = world.OverlapSphereFirst(c.center, c.radius, c.filter);
        ASSERT_EQ(first.has_value(), !c.expected.empty());
        if (first) {
            // First means earliest created, not nearest.
            EXPECT_EQ(world.UserId(*first), c.expected.front());
        }
    }
    const auto cast = world.SphereCast({0, 0.5f, 0}, 0.25f, kForward);
    ASSERT_TRUE(cast);
    EXPECT_EQ(cast->userId, 2u);
    // Distance is how far the centre travels, 4.5 less the radius of 0.25, while the point lies on
    // the wall itself. A limit of 4.0 therefore falls short.
    EXPECT_NEAR(cast->distance, 4.25f, 1e-2f);
    EXPECT_NEAR(cast->point.z, 4.5f, 1e-2f);
    EXPECT_FALSE(world.SphereCast({0, 0.5f, 0}, 0.25f, kForward, 0.0f));
    EXPECT_FALSE(world.SphereCast({0, 0.5f, 0}, 0.25f, Vector3(0.0f)));
    EXPECT_FALSE(world.SphereCast({0, 0.5f, 0}, 0.25f, kForward, kUnlimited, {LayerMask{0}}));
    EXPECT_FALSE(world.SphereCast({0, 0.5f, 0}, 0.25f, kForward, 4.0f));
    EXPECT_TRUE(log.errors.empty());
}

// Queries see a body where it was just put, before any step.
TEST_F(PhysicsQueries, SeeMovesAtOnce) {
    world.SetPosition(ball, {0, 0.5f, 3.5f});
    const auto hit = world.Raycast({0, 0.5f, 0}, kForward);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->userId, 4u);
    EXPECT_NEAR(hit->distance, 3.0f, 1e-3f);
    // The ball's front is now at 3.0, ahead of the wall, so the same ray finds it again; once it
    // is disabled the wall is next.
    world.SetEnabled(world.Raycast({0, 0.5f, 0}, kForward)->collider, false);
    EXPECT_EQ(world.Raycast({0, 0.5f, 0}, kForward)->userId, 2u);
}

// A mesh on a dynamic body is its convex hull: a tetrahedron falls and rests on the floor.
TEST_F(PhysicsQueries, MovingMeshBecomesItsHull) {
    auto tetra = std::make_shared<CollisionMesh>();
    tetra->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}};
    tetra->indices = {0, 1, 2, 0, 1, 3, 0, 2, 3, 1, 2, 3};
    ColliderDesc desc;
    desc.userId = 6;
    desc.shape.kind = ShapeKind::Mesh;
    desc.shape.mesh = tetra;
    const BodyId body = world.CreateBody(Body(BodyType::Dynamic, {-10, 2, -10}));
    world.CreateCollider(desc, body);
    StepFor(world, 2.0f);
    // The base of the tetrahedron lies at local height 0, so the body's origin ends level with the
    // floor.
    EXPECT_NEAR(world.Position(body).y, 0.0f, 0.05f);
    // Comes down at local (0.2, 0.2), inside the base triangle, so it must strike the hull before
    // the floor.
    const auto hit = world.Raycast({-9.8f, 5, -9.8f}, kDown);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->userId, 6u);
}

}  // namespace
}  // namespace engine
