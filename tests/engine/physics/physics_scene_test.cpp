// Rigidbodies and colliders on scene objects, stepped by a real world's frames.
#include <gtest/gtest.h>

#include "engine/content/layer_mask.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_service.h"
#include "engine/physics/rigidbody.h"
#include "support/test_world.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Writes down what its object hears: "contact enter Floor", "trigger exit Zone".
class Listener : public Component {
public:
    static void Describe(Type<Listener>& type);
    std::vector<std::string> heard;
    Contact lastContact;

protected:
    void TriggerEntered(Collider& other) override { Note("trigger enter", other); }
    void TriggerExited(Collider& other) override { Note("trigger exit", other); }
    void ContactEntered(const Contact& contact) override {
        lastContact = contact;
        lastContact.points = {};
        Note("contact enter", *contact.other);
    }
    void ContactExited(const Contact& contact) override { Note("contact exit", *contact.other); }

private:
    void Note(const char* what, Collider& other) {
        heard.push_back(fmt::format("{} {}", what, other.Name()));
    }
};

DESCRIBE(Listener, Component) {}

GameObject& Floor(TestWorld& world) {
    GameObject& floor = world.Create("Floor");
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    floor.GetTransform().SetLocalScale({20, 1, 20});
    floor.AddComponent<BoxCollider>();
    return floor;
}

TEST(PhysicsScene, BallFallsOntoAScaledFloorAndBothHear) {
    TestWorld world;
    GameObject& floor = Floor(world);
    auto& floorEars = floor.AddComponent<Listener>();
    GameObject& ball = world.Create("Ball");
    ball.GetTransform().SetPosition({3, 2, 0});
    ball.AddComponent<SphereCollider>().SetRadius(0.25f);
    auto& body = ball.AddComponent<Rigidbody>();
    auto& ballEars = ball.AddComponent<Listener>();
    world.RunSeconds(1.5f);
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.25f, 0.02f);
    EXPECT_NEAR(ball.GetTransform().Position().x, 3.0f, 0.01f);
    EXPECT_EQ(ballEars.heard, std::vector<std::string>{"contact enter Floor"});
    EXPECT_EQ(floorEars.heard, std::vector<std::string>{"contact enter Ball"});
    EXPECT_EQ(ballEars.lastContact.otherRigidbody, nullptr);
    EXPECT_EQ(floorEars.lastContact.otherRigidbody, &body);
    EXPECT_NEAR(ballEars.lastContact.normal.y, 1.0f, 1e-3f);
    // Lifted by code, it falls again from there.
    ball.GetTransform().SetPosition({3, 5, 0});
    world.RunSeconds(0.05f);
    EXPECT_GT(ball.GetTransform().Position().y, 4.5f);
    EXPECT_EQ(ballEars.heard.back(), "contact exit Floor");
}

// A kinematic body with a child collider off to one side: moved by its transform, the child reaches a static
// trigger, and both the child's object and the body's object hear it.
TEST(PhysicsScene, ChildCollidersMoveWithTheirBodyAndReportToIt) {
    TestWorld world;
    GameObject& zone = world.Create("Zone");
    zone.GetTransform().SetPosition({2, 0, 5});
    zone.AddComponent<BoxCollider>().SetIsTrigger(true);
    GameObject& cart = world.Create("Cart");
    cart.AddComponent<Rigidbody>().SetIsKinematic(true);
    auto& cartEars = cart.AddComponent<Listener>();
    GameObject& arm = world.Create("Arm", &cart);
    arm.GetTransform().SetLocalPosition({2, 0, 0});
    arm.AddComponent<BoxCollider>();
    auto& armEars = arm.AddComponent<Listener>();
    world.Frame();
    for (int i = 1; i <= 10; ++i) {
        cart.GetTransform().SetPosition({0, 0, 0.5f * i});
        world.Frame();
    }
    EXPECT_EQ(armEars.heard, std::vector<std::string>{"trigger enter Zone"});
    EXPECT_EQ(cartEars.heard, std::vector<std::string>{"trigger enter Zone"});
    // The child moved within its body: the physics follows it there.
    arm.GetTransform().SetLocalPosition({-2, 0, 0});
    world.Frame();
    EXPECT_EQ(armEars.heard.back(), "trigger exit Zone");
    PhysicsWorld& physics = world->Service<PhysicsService>()->Physics();
    const auto hit = physics.Raycast({-2, 5, 5}, kDown);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->userId, PhysicsUserId(*arm.GetComponent<BoxCollider>()));
}

// Without its rigidbody, a child collider stays where it is, static; a rigidbody higher up takes it over.
TEST(PhysicsScene, CollidersFindTheNearestBody) {
    TestWorld world;
    Floor(world);
    GameObject& crate = world.Create("Crate");
    crate.GetTransform().SetPosition({0, 3, 0});
    auto& outer = crate.AddComponent<Rigidbody>();
    GameObject& lid = world.Create("Lid", &crate);
    lid.GetTransform().SetLocalPosition({0, 0.5f, 0});
    auto& inner = lid.AddComponent<Rigidbody>();
    auto& box = lid.AddComponent<BoxCollider>();
    world.Frame();
    EXPECT_EQ(box.AttachedRigidbody(), &inner);
    world->DestroyImmediate(&inner);
    world.Frame();
    EXPECT_EQ(box.AttachedRigidbody(), &outer);
    world.RunSeconds(1.5f);
    // The crate, carried by the lid's box, lands with the box on the floor.
    EXPECT_NEAR(crate.GetTransform().Position().y, 0.0f, 0.03f);
    world->DestroyImmediate(&outer);
    world.Frame();
    EXPECT_EQ(box.AttachedRigidbody(), nullptr);
    const auto hit = world->Service<PhysicsService>()->Physics().Raycast({0, 5, 0}, kDown);
    ASSERT_TRUE(hit);
    EXPECT_FALSE(hit->body);
    EXPECT_NEAR(hit->point.y, 1.0f, 0.03f);
}

// At 144 frames a second with 50 physics steps, an interpolating body moves a little every frame.
TEST(PhysicsScene, InterpolationSmoothsMotionBetweenSteps) {
    for (const bool interpolate : {true, false}) {
        SCOPED_TRACE(interpolate);
        TestWorld world;
        GameObject& puck = world.Create("Puck");
        auto& body = puck.AddComponent<Rigidbody>();
        puck.AddComponent<SphereCollider>();
        body.SetUseGravity(false);
        body.SetInterpolates(interpolate);
        body.SetVelocity({1, 0, 0});
        int still = 0;
        float last = puck.GetTransform().Position().x;
        for (int frame = 0; frame < 144; ++frame) {
            world.Frame(1.0f / 144);
            const float x = puck.GetTransform().Position().x;
            EXPECT_GE(x, last);
            // Drawing runs a step behind, so it starts moving once the first step is done.
            still += frame > 3 && x == last;
            last = x;
        }
        if (interpolate) {
            EXPECT_EQ(still, 0);
        } else {
            EXPECT_GT(still, 80);
        }
        EXPECT_NEAR(last, 1.0f, 0.03f);
    }
}

}  // namespace

namespace {

// A lamp hangs a unit below a ball joint on the world, with a shade fixed to it: kicked, the lamp swings
// within its cone and the shade keeps its place on it.
TEST(PhysicsScene, JointsHoldBodiesOnTheirObjects) {
    TestWorld world;
    GameObject& lamp = world.InstantiateYaml(R"(
name: Lamp
components:
  - Rigidbody: {}
  - BoxCollider: {_size: [0.3, 0.3, 0.3]}
  - BallJoint: {_anchor: [0, 1, 0], _coneAngle: 30}
)");
    auto& lampBody = *lamp.GetComponent<Rigidbody>();
    ASSERT_TRUE(lamp.GetComponent<BallJoint>()->IsHolding());
    GameObject& shade = world.Create("Shade");
    shade.GetTransform().SetPosition({0.5f, 0, 0});
    shade.AddComponent<SphereCollider>().SetRadius(0.1f);
    shade.AddComponent<Rigidbody>();
    auto& fixed = shade.AddComponent<FixedJoint>();
    fixed.SetIsEnabled(false);
    fixed.SetConnectedBody(&lampBody);
    fixed.SetIsEnabled(true);
    ASSERT_TRUE(fixed.IsHolding());
    lampBody.AddForce({3.5f, 0, 0}, ForceMode::VelocityChange);
    float widest = 0;
    for (int frame = 0; frame < 180; ++frame) {
        world.Frame();
        const Vector3 arm = lamp.GetTransform().Position() - Vector3(0, 1, 0);
        EXPECT_NEAR(glm::length(arm), 1.0f, 0.05f);
        widest =
            std::max(widest, glm::degrees(std::acos(std::clamp(glm::normalize(arm).y * -1.0f, -1.0f, 1.0f))));
        EXPECT_NEAR(
            glm::distance(shade.GetTransform().Position(), lamp.GetTransform().TransformPoint({0.5f, 0, 0})),
            0.0f, 0.02f);
    }
    EXPECT_GT(widest, 15.0f);
    EXPECT_LT(widest, 34.0f);
    // A joint on an object without a rigidbody holds nothing and says so.
    world.ExpectError("a joint needs a rigidbody");
    EXPECT_FALSE(world.Create("Loose").AddComponent<FixedJoint>().IsHolding());
}

}  // namespace

namespace {

// A unit quad scaled up into a static floor, and a tetrahedron on a body that falls onto it as its hull.
TEST(PhysicsScene, MeshCollidersStayStaticOrMoveAsHulls) {
    TestWorld world;
    auto quad = std::make_shared<CollisionMesh>();
    quad->vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
    quad->indices = {0, 2, 1, 0, 3, 2};
    GameObject& floor = world.Create("Floor");
    floor.GetTransform().SetLocalScale({10, 1, 10});
    auto& floorMesh = floor.AddComponent<MeshCollider>();  // no mesh yet: nothing, and no error
    floorMesh.SetMesh(quad);
    auto tetra = std::make_shared<CollisionMesh>();
    tetra->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}};
    tetra->indices = {0, 1, 2, 0, 1, 3, 0, 2, 3, 1, 2, 3};
    GameObject& rock = world.Create("Rock");
    rock.GetTransform().SetPosition({7, 2, 7});  // over the scaled part of the quad
    rock.AddComponent<Rigidbody>();
    rock.AddComponent<MeshCollider>().SetMesh(tetra);
    auto& ears = rock.AddComponent<Listener>();
    world.RunSeconds(1.5f);
    EXPECT_NEAR(rock.GetTransform().Position().y, 0.0f, 0.05f);
    EXPECT_EQ(ears.heard, std::vector<std::string>{"contact enter Floor"});
    // A mesh that points past its vertices is refused by name.
    world.ExpectError("Floor");
    floorMesh.SetMesh(std::make_shared<CollisionMesh>(CollisionMesh{{{0, 0, 0}}, {0, 0, 1}}));
}

}  // namespace

TEST(PhysicsScene, ResizingAColliderInsideATriggerNeitherLeavesNorEntersAgain) {
    TestWorld world;
    GameObject& zone = world.Create("Zone");
    zone.AddComponent<BoxCollider>().SetIsTrigger(true);
    auto& heard = zone.AddComponent<Listener>().heard;
    GameObject& runner = world.Create("Runner");
    runner.GetTransform().SetPosition({0, 0, -3});
    auto& body = runner.AddComponent<Rigidbody>();
    body.SetIsKinematic(true);
    auto& capsule = runner.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.3f);
    for (int step = 0; step < 60; ++step) {
        body.MovePosition(runner.GetTransform().Position() + Vector3(0, 0, 0.1f));
        capsule.SetRadius(0.3f + 0.01f * static_cast<float>(step % 7));
        world.Frame(0.02f);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"trigger enter Runner", "trigger exit Runner"}));
}

TEST(PhysicsScene, TheProjectDecidesWhichLayersMeet) {
    // content/project.yaml keeps Pickup and Zone apart; Pickup and Player meet.
    for (const auto& [layer, meets] : {std::pair{"Zone", false}, std::pair{"Player", true}}) {
        SCOPED_TRACE(layer);
        TestWorld world;
        GameObject& zone = world.Create("Zone");
        zone.SetLayer(LayerMask::NameToLayer(layer));
        zone.AddComponent<BoxCollider>().SetIsTrigger(true);
        auto& heard = zone.AddComponent<Listener>().heard;
        GameObject& piece = world.Create("Piece");
        piece.SetLayer(LayerMask::NameToLayer("Pickup"));
        piece.GetTransform().SetPosition({0, 0, -3});
        auto& body = piece.AddComponent<Rigidbody>();
        body.SetIsKinematic(true);
        piece.AddComponent<SphereCollider>().SetIsTrigger(true);
        for (int step = 0; step < 60; ++step) {
            body.MovePosition(piece.GetTransform().Position() + Vector3(0, 0, 0.1f));
            world.Frame(0.02f);
        }
        EXPECT_EQ(heard.size(), meets ? 2u : 0u);
    }
}
