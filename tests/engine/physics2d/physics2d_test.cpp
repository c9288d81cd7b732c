// 2D bodies and colliders stepped by Box2D at the fixed step.
#include <gtest/gtest.h>

#include "engine/math/scalar.h"
#include "engine/object/transform.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "support/test_world.h"

using namespace engine;

TEST(Physics2D, PlacementReadsBackExactlyAndTheObjectFollows) {
    TestWorld world;
    auto& body = world.Spawn<Rigidbody2D>("Puck");
    body.SetGravityScale(0);
    const struct {
        Vector2 position;
        float degrees;
    } cases[] = {{{0.1f, -0.3f}, 33.3f}, {{1234.567f, 1e-7f}, -30.0f}, {{-5.5f, 7.25f}, 400.0f}};
    for (const auto& c : cases) {
        body.SetPosition(c.position);
        body.SetRotation(c.degrees);
        EXPECT_EQ(body.Position(), c.position);
        EXPECT_EQ(body.Rotation(), c.degrees);
        // No step has run since the setters, so the transform must follow at once.
        EXPECT_EQ(Vector2(body.GetTransform().Position()), c.position);
        // The transform may give the same turn as another number, 40 for 400, so the difference is
        // taken round the circle.
        EXPECT_NEAR(DeltaAngle(body.GetTransform().EulerAngles().z, c.degrees), 0.0f, 1e-3f);
    }
    // Moving the object moves the body at the next step.
    body.GetTransform().SetPosition({2, 3, 5});
    world.RunSeconds(0.05f);
    EXPECT_NEAR(body.Position().x, 2.0f, 1e-6f);
    EXPECT_NEAR(body.Position().y, 3.0f, 1e-6f);
    // The 2D body drives x and y and must leave the object's depth alone.
    EXPECT_EQ(body.GetTransform().Position().z, 5.0f);

    world.ExpectError("non-finite position");
    // The bad position is refused with an error, and the body keeps its last good one.
    body.SetPosition({INFINITY, 0});
    EXPECT_NEAR(body.Position().x, 2.0f, 1e-6f);
}

TEST(Physics2D, BodiesFallOntoBoxesAndIntoConcavePolygons) {
    TestWorld world;
    // A still ground box with its top at y = 0, and a cup-shaped polygon with its floor at y = 1.
    GameObject& ground = world.Create("Ground");
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider2D>().SetSize({20, 1});
    GameObject& cup = world.Create("Cup");
    cup.GetTransform().SetPosition({10, 0, 0});
    // The outline runs round a slab 1 thick with two walls half a unit wide. With the cup at x =
    // 10 the hollow lies between x = 8.5 and 11.5.
    cup.AddComponent<PolygonCollider2D>().SetPath(
        0, {{-2, 0}, {2, 0}, {2, 3}, {1.5f, 3}, {1.5f, 1}, {-1.5f, 1}, {-1.5f, 3}, {-2, 3}});
    // Box2D's polygon shapes are convex, so a concave outline has to be split into several
    // fixtures.
    EXPECT_GT(cup.GetComponent<PolygonCollider2D>()->FixtureCount(), 1);

    GameObject& crate = world.Create("Crate");
    crate.GetTransform().SetPosition({-3, 4, 0});
    auto& crateBody = crate.AddComponent<Rigidbody2D>();
    crate.AddComponent<BoxCollider2D>();
    GameObject& ball = world.Create("Ball");
    ball.GetTransform().SetPosition({10.3f, 6, 0});
    auto& ballBody = ball.AddComponent<Rigidbody2D>();
    // Resting on the cup's floor at y = 1, a ball of radius 0.4 has its centre at y = 1.4.
    ball.AddComponent<CircleCollider2D>().SetRadius(0.4f);
    EXPECT_GT(ballBody.Mass(), 0.0f);

    world.RunSeconds(4);
    EXPECT_NEAR(crateBody.Position().y, 0.5f, 0.03f);
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.03f);
    // Inside the cup, on its floor, between its walls.
    EXPECT_NEAR(ballBody.Position().y, 1.4f, 0.03f);
    EXPECT_GT(ballBody.Position().x, 8.5f);
    EXPECT_LT(ballBody.Position().x, 11.5f);
    EXPECT_LT(Magnitude(ballBody.Velocity()), 0.05f);

    auto* polygon = cup.GetComponent<PolygonCollider2D>();
    // The point is in world coordinates: (10, 0.5) is the middle of the slab, while (10, 2) is
    // between the walls.
    EXPECT_TRUE(polygon->OverlapPoint({10, 0.5f}));
    EXPECT_FALSE(polygon->OverlapPoint({10, 2}));  // the hollow
    world.ExpectError("crosses itself");
    // The edges from (0, 0) to (1, 1) and from (1, 0) to (0, 1) meet at (0.5, 0.5). Refusing this
    // path must leave path 0 working, as the next check shows.
    polygon->SetPath(1, {{0, 0}, {1, 1}, {1, 0}, {0, 1}});
    EXPECT_TRUE(polygon->OverlapPoint({10, 0.5f}));

    // Without its body the crate's collider stands still where it is.
    crateBody.SetIsEnabled(false);
    // Switching the body off must not take the collider out of the world: it keeps its one fixture
    // at the crate's place.
    EXPECT_EQ(crate.GetComponent<BoxCollider2D>()->FixtureCount(), 1);
    EXPECT_TRUE(crate.GetComponent<BoxCollider2D>()->OverlapPoint(Vector2(crate.GetTransform().Position())));
}

TEST(Physics2D, MovedBodiesArriveInOneStepAndPushWhatIsInTheWay) {
    TestWorld world;
    // Without gravity the paddle is the one thing that can set the puck moving.
    world->Service<PhysicsWorld2D>()->SetGravity({0, 0});
    const float step = world->GetClock().FixedStep();  // one physics step a frame
    GameObject& paddle = world.Create("Paddle");
    auto& paddleBody = paddle.AddComponent<Rigidbody2D>();
    paddleBody.SetBodyType(BodyType2D::Kinematic);
    paddle.AddComponent<BoxCollider2D>().SetSize({0.5f, 3});
    GameObject& puck = world.Create("Puck");
    puck.GetTransform().SetPosition({1.5f, 0, 0});
    auto& puckBody = puck.AddComponent<Rigidbody2D>();
    puck.AddComponent<CircleCollider2D>();

    paddleBody.MovePosition({0.4f, 0});
    paddleBody.MoveRotation(10);
    world.Frame(step);
    EXPECT_EQ(paddleBody.Position(), Vector2(0.4f, 0));
    EXPECT_EQ(paddleBody.Rotation(), 10.0f);
    // The move was for one step. With no new target the paddle must be at rest, not drifting on at
    // the speed that carried it there.
    EXPECT_EQ(paddleBody.Velocity(), Vector2(0.0f));
    // Turned upright again before the pushes, so its face meets the puck squarely.
    paddleBody.MoveRotation(0);
    world.Frame(step);
    for (int i = 1; i <= 30; ++i) {
        // A new target for each step, 0.1 further on, from 0.5 up to 3.4; this sweeps the paddle
        // through the puck's start at x = 1.5.
        paddleBody.MovePosition({0.4f + 0.1f * i, 0});
        world.Frame(step);
    }
    // The puck was struck and pushed on ahead of the paddle.
    EXPECT_GT(puckBody.Position().x, paddleBody.Position().x + 0.7f);
    // The puck must have gained speed from the blow, not just been shifted out of the overlap.
    EXPECT_GT(puckBody.Velocity().x, 0.5f);
}
