/*
 * Checks how bodies in a PhysicsWorld respond to the calls made on them, from exact pose storage
 * and force modes to drag, refused input, resting height and materials. The tests follow one path:
 * build a world, create a body, attach a collider by the body's id, change state, step, then read
 * the result back. Expected values in the case tables follow from mass, step length and a gravity
 * of 9.81 downwards. A new world for each table row keeps cases from disturbing one another. Poses
 * that must come through untouched are compared bit for bit.
 */
#include <gtest/gtest.h>

#include <bit>

#include "engine/physics/physics_world.h"
#include "physics_test_world.h"

namespace engine {
namespace {

using namespace engine::testing;

// Compares raw bytes, so it is stricter than ==: -0.0f and 0.0f differ here although == calls them
// equal. T must be trivially copyable and free of padding, as padding bytes would be compared too.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

TEST(PhysicsBodies, MovedBodyReadsBackExactly) {
    const Vector3 positions[] = {{0.1f, -7.3e-5f, 12345.678f}, {-0.0f, 1e30f, 3.3333333f}};
    // The first one's squares add up to 0.63, a length of about 0.79, so normalising it on the way
    // in or out would change its bits.
    const Quaternion rotations[] = {
        Quaternion(0.7f, 0.1f, -0.2f, 0.3f),   // not unit length
        Quaternion(-0.5f, 0.5f, -0.5f, 0.5f),  // negative w: the same turn as its negation, other bits
        glm::angleAxis(glm::radians(33.0f), glm::normalize(Vector3(1, 2, 3))),
    };
    for (const BodyType type : {BodyType::Static, BodyType::Kinematic, BodyType::Dynamic}) {
        for (const bool move : {false, true}) {
            SCOPED_TRACE(fmt::format("type {} {}", static_cast<int>(type), move ? "moved" : "set"));
            PhysicsWorld world;
            const BodyId body = world.CreateBody(Body(type, Vector3(0.0f)));
            world.CreateCollider(BoxCollider(Vector3(1.0f)), body);
            // One body takes all six pose pairs in turn with no step in between, so a moved pose
            // must be readable at once and not only after the next Step.
            for (const Vector3& p : positions) {
                for (const Quaternion& q : rotations) {
                    if (move) {
                        world.MovePosition(body, p);
                        world.MoveRotation(body, q);
                    } else {
                        world.SetPosition(body, p);
                        world.SetRotation(body, q);
                    }
                    EXPECT_TRUE(SameBits(world.Position(body), p));
                    EXPECT_TRUE(SameBits(world.Rotation(body), q));
                }
            }
        }
    }
    // A body nothing moves in a step keeps its exact pose through the step.
    PhysicsWorld world;
    for (const BodyType type : {BodyType::Static, BodyType::Kinematic, BodyType::Dynamic}) {
        SCOPED_TRACE(static_cast<int>(type));
        // The three bodies share one world. Spreading them by 3 per enum value keeps spheres of
        // radius 0.5 out of contact, which could nudge a pose.
        const Vector3 position = positions[0] + Vector3(3.0f * static_cast<float>(type), 0, 0);
        BodyDesc desc = Body(type, position);
        desc.rotation = rotations[0];
        desc.useGravity = false;
        const BodyId body = world.CreateBody(desc);
        world.CreateCollider(SphereCollider(0.5f), body);
        StepFor(world, 0.5f);
        EXPECT_TRUE(SameBits(world.Position(body), position));
        EXPECT_TRUE(SameBits(world.Rotation(body), rotations[0]));
    }
}

// The body starts kinematic and is made dynamic just before the push: the push must act in full.
TEST(PhysicsBodies, ForceModesActRightAfterKinematicIsCleared) {
    // With these numbers a push of 10 gives 0.1 as Force, 0.2 as Acceleration, 5 as Impulse and 10
    // as VelocityChange, so a mix-up of two modes fails the check.
    constexpr float dt = 0.02f, mass = 2.0f;
    const struct {
        ForceMode mode;
        float expected;  // speed along x after one step for a push of 10
    } cases[] = {
        {ForceMode::Force, 10 / mass * dt},
        {ForceMode::Acceleration, 10 * dt},
        {ForceMode::Impulse, 10 / mass},
        {ForceMode::VelocityChange, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        PhysicsWorld world;
        BodyDesc desc = Body(BodyType::Kinematic, Vector3(0.0f));
        desc.mass = mass;
        const BodyId body = world.CreateBody(desc);
        world.CreateCollider(BoxCollider(Vector3(1.0f)), body);
        world.Step(dt);
        // The step above ran the body as kinematic. No step separates this change from the push,
        // so a push still judged by the old type would be lost.
        world.SetType(body, BodyType::Dynamic);
        world.AddForce(body, {10, 0, 0}, c.mode);
        world.Step(dt);
        EXPECT_NEAR(world.Velocity(body).x, c.expected, 1e-4f);
        // Gravity counts for the second step only: -9.81 * 0.02 = -0.196. Had the kinematic step
        // counted too, this would be -0.392.
        EXPECT_NEAR(world.Velocity(body).y, -9.81f * dt, 1e-4f);
    }
}

TEST(PhysicsBodies, TorqueTurnsAboutWorldOrBodyAxes) {
    // AddTorque takes a world axis, so turning the body must not change the spin axis.
    // AddRelativeTorque takes a body axis, so there the expected axis is kUp turned by the body's
    // rotation. The sphere has equal inertia about every axis and so does not pull the spin off
    // it.
    const struct {
        bool relative;
        Quaternion rotation;
        Vector3 spinAxis;  // in the world
    } cases[] = {
        {false, kIdentity, kUp},
        {false, glm::angleAxis(glm::radians(90.0f), kForward), kUp},
        {true, glm::angleAxis(glm::radians(90.0f), kForward),
         glm::angleAxis(glm::radians(90.0f), kForward) * kUp},
    };
    for (const auto& c : cases) {
        PhysicsWorld world;
        BodyDesc desc = Body(BodyType::Dynamic, Vector3(0.0f));
        desc.rotation = c.rotation;
        desc.useGravity = false;
        desc.angularDrag = 0;
        const BodyId body = world.CreateBody(desc);
        world.CreateCollider(SphereCollider(0.5f), body);
        if (c.relative) {
            world.AddRelativeTorque(body, kUp * 2.0f, ForceMode::VelocityChange);
        } else {
            world.AddTorque(body, kUp * 2.0f, ForceMode::VelocityChange);
        }
        world.Step(1.0f / 60);
        const Vector3 w = world.AngularVelocity(body);
        EXPECT_NEAR(glm::length(w), 2.0f, 1e-4f);
        EXPECT_NEAR(glm::dot(glm::normalize(w), c.spinAxis), 1.0f, 1e-4f);
    }
}

TEST(PhysicsBodies, FreezeGravityAndDragShapeTheMotion) {
    const struct {
        const char* name;
        uint8_t freeze;
        bool gravity;
        // Works step by step, not as a smooth decay: 60 divisions by 1 + 2/60 leave about 0.140 of
        // the speed, while exp(-2) would be 0.135. The tolerance of 0.001 tells the two apart.
        float drag;
        Vector3 push;      // velocity change at the start
        Vector3 expected;  // velocity after one second
    } cases[] = {
        {"falls", kFreezeNone, true, 0, {0, 0, 0}, {0, -9.81f, 0}},
        {"no gravity", kFreezeNone, false, 0, {1, 0, 0}, {1, 0, 0}},
        {"frozen height", kFreezePositionY, true, 0, {1, 0, 0}, {1, 0, 0}},
        {"frozen everywhere", kFreezePosition, true, 0, {0, 0, 0}, {0, 0, 0}},
        // 60 steps dividing by 1 + 2/60 each.
        {"drag", kFreezeNone, false, 2, {1, 0, 0}, {std::pow(1.0f / (1.0f + 2.0f / 60), 60.0f), 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        BodyDesc desc = Body(BodyType::Dynamic, Vector3(0.0f));
        desc.freeze = c.freeze;
        desc.useGravity = c.gravity;
        desc.drag = c.drag;
        const BodyId body = world.CreateBody(desc);
        world.CreateCollider(SphereCollider(0.5f), body);
        world.AddForce(body, c.push, ForceMode::VelocityChange);
        StepFor(world, 1.0f);
        const Vector3 v = world.Velocity(body);
        EXPECT_NEAR(v.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(v.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(v.z, c.expected.z, 1e-3f);
    }
    // Frozen rotation: a push off centre moves the body without turning it.
    PhysicsWorld world;
    BodyDesc desc = Body(BodyType::Dynamic, Vector3(0.0f));
    desc.freeze = kFreezeRotation;
    desc.useGravity = false;
    const BodyId body = world.CreateBody(desc);
    world.CreateCollider(BoxCollider(Vector3(1.0f)), body);
    // The impulse along z acts one unit out along x, which gives a turning push of (1,0,0) x
    // (0,0,5) = (0,-5,0). Without the freeze the box would spin about y.
    world.AddForceAtPosition(body, {0, 0, 5}, {1, 0, 0}, ForceMode::Impulse);
    StepFor(world, 0.5f);
    EXPECT_GT(world.Velocity(body).z, 4.9f);
    EXPECT_TRUE(SameBits(world.Rotation(body), kIdentity));
}

TEST(PhysicsBodies, InterpolatedPoseLiesBetweenSteps) {
    PhysicsWorld world;
    BodyDesc desc = Body(BodyType::Dynamic, Vector3(0.0f));
    desc.useGravity = false;
    desc.angularDrag = 0;
    desc.interpolation = Interpolation::Interpolate;
    const BodyId body = world.CreateBody(desc);
    world.CreateCollider(SphereCollider(0.5f), body);
    world.SetVelocity(body, {6, 0, 0});
    world.SetAngularVelocity(body, {0, 1, 0});
    world.Step(0.1f);
    const Pose before{world.Position(body), world.Rotation(body)};
    world.Step(0.1f);
    const Pose after{world.Position(body), world.Rotation(body)};
    for (const float alpha : {0.0f, 0.25f, 0.5f, 1.0f}) {
        const Pose p = world.InterpolatedPose(body, alpha);
        // One step of 0.1 covers 6 * 0.1 = 0.6 units and 0.1 radians. Alpha 0 is the pose before
        // the latest step and 1 the pose after it; 0.25 lies 0.15 units along.
        EXPECT_NEAR(p.position.x, before.position.x + 0.6f * alpha, 1e-4f);
        EXPECT_NEAR(glm::angle(p.rotation * glm::inverse(before.rotation)), 0.1f * alpha, 1e-3f);
    }
    // A teleport is not smeared, and a body that does not interpolate is always where it is.
    world.SetPosition(body, {-3, 0, 0});
    // Alpha 0 asks for the older end of the blend. It must already be the new place, so
    // SetPosition has to reset both ends and not just the latest pose.
    EXPECT_EQ(world.InterpolatedPose(body, 0.0f).position, Vector3(-3, 0, 0));
    world.Step(0.1f);
    world.SetInterpolation(body, Interpolation::None);
    EXPECT_EQ(world.InterpolatedPose(body, 0.0f).position, world.Position(body));
    EXPECT_NE(after.position, world.Position(body));
}

TEST(PhysicsBodies, NonFiniteValuesNeverReachTheSimulation) {
    // These must stay constexpr: the lambdas below capture nothing and can read them only as
    // compile-time constants.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Two rows hold finite values that are refused all the same: an all-zero quaternion, which
    // cannot be normalised to a rotation, and a mass of -1. A refused call returns false and logs
    // one error with the body's name.
    const struct {
        const char* name;
        std::function<bool(PhysicsWorld&, BodyId)> call;
    } cases[] = {
        {"set position",
         [](PhysicsWorld& w, BodyId b) {
             return w.SetPosition(b, {nan, 0, 0});
         }},
        {"move position",
         [](PhysicsWorld& w, BodyId b) {
             return w.MovePosition(b, {0, inf, 0});
         }},
        {"set rotation",
         [](PhysicsWorld& w, BodyId b) { return w.SetRotation(b, Quaternion(nan, 0, 0, 0)); }},
        {"zero rotation",
         [](PhysicsWorld& w, BodyId b) { return w.MoveRotation(b, Quaternion(0, 0, 0, 0)); }},
        {"force",
         [](PhysicsWorld& w, BodyId b) {
             return w.AddForce(b, {0, nan, 0}, ForceMode::Impulse);
         }},
        {"force point",
         [](PhysicsWorld& w, BodyId b) {
             return w.AddForceAtPosition(b, {1, 0, 0}, {inf, 0, 0});
         }},
        {"torque",
         [](PhysicsWorld& w, BodyId b) {
             return w.AddRelativeTorque(b, {0, 0, -inf});
         }},
        {"velocity",
         [](PhysicsWorld& w, BodyId b) {
             return w.SetVelocity(b, {nan, nan, nan});
         }},
        {"mass", [](PhysicsWorld& w, BodyId b) { return w.SetMass(b, -1.0f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogWatch log;
        PhysicsWorld world;
        const BodyId body = world.CreateBody(Body(BodyType::Dynamic, {1, 2, 3}, 0, "Crate"));
        world.CreateCollider(BoxCollider(Vector3(1.0f)), body);
        EXPECT_FALSE(c.call(world, body));
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find("'Crate'"), std::string::npos) << log.errors[0];
        StepFor(world, 0.5f);
        const Vector3 p = world.Position(body);
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        EXPECT_EQ(p.x, 1.0f);
        // The refused call must leave an ordinary fall behind. The formula gives a drop of 1.226;
        // stepping at 1/60 with velocity updated before position gives about 1.267, so the
        // tolerance of 0.05 covers the difference.
        EXPECT_NEAR(p.y, 2.0f - 0.5f * 9.81f * 0.25f, 0.05f);
    }
    LogWatch log;
    PhysicsWorld world;
    EXPECT_FALSE(world.CreateBody(Body(BodyType::Dynamic, {nan, 0, 0}, 0, "Ghost")));
    // Three vertices allow the indices 0 to 2, so the 3 points past the end and the mesh must be
    // refused.
    auto mesh = std::make_shared<CollisionMesh>(CollisionMesh{{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1, 3}});
    ColliderDesc desc;
    desc.shape.kind = ShapeKind::Mesh;
    desc.shape.mesh = mesh;
    EXPECT_FALSE(world.CreateCollider(desc));
    ASSERT_EQ(log.errors.size(), 2u);
    EXPECT_NE(log.errors[0].find("'Ghost'"), std::string::npos);
    EXPECT_NE(log.errors[1].find("index 3"), std::string::npos) << log.errors[1];
    // A read has no false to return, so an id that names no body in this world throws instead of
    // logging.
    EXPECT_THROW(world.Position(BodyId{7, 1}), std::invalid_argument);
}

// Each shape comes to rest on the floor at its own extent below its origin.
TEST(PhysicsBodies, ShapesRestAtTheirSize) {
    ColliderDesc box = BoxCollider({1, 0.6f, 1});
    ColliderDesc sphere = SphereCollider(0.25f);
    ColliderDesc capsule;
    capsule.shape.kind = ShapeKind::Capsule;
    capsule.shape.radius = 0.3f;
    capsule.shape.height = 2.0f;  // caps included
    // The sphere's centre sits 0.5 above the body's origin and its lowest point 0.25 above it, so
    // at rest the origin is 0.25 below the floor's surface.
    ColliderDesc offset = SphereCollider(0.25f, {0, 0.5f, 0});
    const struct {
        const char* name;
        ColliderDesc collider;
        float restingY;
    } cases[] = {{"box", box, 0.3f},
                 {"sphere", sphere, 0.25f},
                 {"capsule", capsule, 1.0f},
                 {"offset", offset, -0.25f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsWorld world;
        // Sizes are full extents: a box 1 high centred at -0.5 has its top at y = 0, so a resting
        // height is read directly.
        world.CreateCollider(BoxCollider({10, 1, 10}, {0, -0.5f, 0}));
        BodyDesc desc = Body(BodyType::Dynamic, {0, 3, 0});
        // Keeps the capsule upright; lying on its side it would rest at its radius of 0.3 instead
        // of half its height.
        desc.freeze = kFreezeRotation;
        const BodyId body = world.CreateBody(desc);
        world.CreateCollider(c.collider, body);
        StepFor(world, 2.0f);
        EXPECT_NEAR(world.Position(body).y, c.restingY, 0.02f);
    }
}

// Bounce and friction are each the average of the two colliders'.
TEST(PhysicsBodies, MaterialsDecideBounceAndSlide) {
    const struct {
        float bounce;
        float friction;
        float minRebound, maxRebound;  // highest point after the first touch, dropped from 2
        // Friction 0.6 stops the crate after v*v / (2 * 0.6 * 9.81) = 9 / 11.77, about 0.76 units.
        // Without friction it covers nearly 3 * 2 = 6 in two seconds.
        float minSlide, maxSlide;      // distance slid after a push of 3 units a second
    } cases[] = {
        {0, 0.6f, 0.0f, 0.05f, 0.3f, 1.5f}, {1, 0.6f, 1.5f, 2.25f, 0.3f, 1.5f}, {0, 0, 0, 0.05f, 5.0f, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("bounce {} friction {}", c.bounce, c.friction));
        PhysicsWorld world;
        ColliderDesc floor = BoxCollider({40, 1, 40}, {0, -0.5f, 0});
        floor.bounce = c.bounce;
        floor.friction = c.friction;
        world.CreateCollider(floor);
        const BodyId ball = world.CreateBody(Body(BodyType::Dynamic, {0, 2.25f, 0}));
        ColliderDesc sphere = SphereCollider(0.25f);
        sphere.bounce = c.bounce;
        world.CreateCollider(sphere, ball);
        float highest = 0;
        bool touched = false;
        for (int step = 0; step < 120; ++step) {
            world.Step(1.0f / 60);
            // Heights count only from the first contact event on, or the drop height of 2 would
            // itself be the highest point. Subtracting the radius gives the gap under the ball.
            touched = touched || !world.Events().empty();
            if (touched) highest = std::max(highest, world.Position(ball).y - 0.25f);
        }
        EXPECT_GE(highest, c.minRebound);
        EXPECT_LE(highest, c.maxRebound);
        const BodyId crate = world.CreateBody(Body(BodyType::Dynamic, {5, 0.25f, 0}));
        ColliderDesc box = BoxCollider(Vector3(0.5f));
        box.friction = c.friction;
        world.CreateCollider(box, crate);
        // Friction acts at the crate's base and could tip it over; with rotation frozen the
        // distance measures sliding alone.
        world.SetFreeze(crate, kFreezeRotation);
        world.SetVelocity(crate, {3, 0, 0});
        StepFor(world, 2.0f);
        const float slide = world.Position(crate).x - 5;
        EXPECT_GE(slide, c.minSlide);
        EXPECT_LE(slide, c.maxSlide);
    }
}

// Several worlds keep apart: stepping one moves nothing in another.
TEST(PhysicsBodies, WorldsAreIndependent) {
    PhysicsWorld a, b;
    const BodyId inA = a.CreateBody(Body(BodyType::Dynamic, {0, 5, 0}));
    a.CreateCollider(SphereCollider(0.5f), inA);
    const BodyId inB = b.CreateBody(Body(BodyType::Dynamic, {0, 5, 0}));
    b.CreateCollider(SphereCollider(0.5f), inB);
    // Gravity differs between two worlds alive together, so a setting shared by both would show:
    // the first body falls about 1.23 to below 4, while the second must stay at exactly 5.
    b.SetGravity({0, 0, 0});
    StepFor(a, 0.5f);
    StepFor(b, 0.5f);
    EXPECT_LT(a.Position(inA).y, 4.0f);
    EXPECT_EQ(b.Position(inB).y, 5.0f);
}

}  // namespace
}  // namespace engine
