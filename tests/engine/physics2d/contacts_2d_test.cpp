// 2D contacts and triggers heard by the components of both sides after each step.
#include <gtest/gtest.h>

#include "engine/object/transform.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/physics2d/contact_2d.h"
#include "engine/physics2d/physics_world_2d.h"
#include "engine/physics2d/rigidbody_2d.h"
#include "support/test_world.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Writes down what its object hears: "contact enter Ground", "trigger exit Zone"; stays are counted.
class Listener2D : public Component, public ContactListener2D {
public:
    static void Describe(Type<Listener2D>& type);
    std::vector<std::string> heard;
    int contactStays = 0, triggerStays = 0;
    // Its points are emptied when it is stored; read lastPoints for them.
    Contact2D lastContact;
    std::vector<Vector2> lastPoints;
    // Runs for trigger and contact enters alike, after the line has been written to heard. Tests
    // use it to change the world in the middle of delivery.
    std::function<void(Collider2D&)> onEnter;

private:
    void TriggerEntered2D(Collider2D& other) override { Note("trigger enter", other); }
    void TriggerStayed2D(Collider2D& /*other*/) override { ++triggerStays; }
    void TriggerExited2D(Collider2D& other) override { Note("trigger exit", other); }
    void ContactEntered2D(const Contact2D& contact) override {
        // The points are copied into a vector owned by the listener and then cleared in the stored
        // contact, so nothing kept here depends on the event's points after the callback returns.
        lastContact = contact;
        lastPoints.assign(contact.points.begin(), contact.points.end());
        lastContact.points = {};
        Note("contact enter", *contact.other);
    }
    void ContactStayed2D(const Contact2D& /*contact*/) override { ++contactStays; }
    void ContactExited2D(const Contact2D& contact) override {
        // Checked at each contact exit in these tests: the sides have parted, so there are no
        // points to report.
        EXPECT_TRUE(contact.points.empty());
        Note("contact exit", *contact.other);
    }
    void Note(const char* what, Collider2D& other) {
        // The name is read before onEnter runs, because the callback may destroy the object that
        // other belongs to.
        heard.push_back(fmt::format("{} {}", what, other.Name()));
        if (onEnter && std::string_view(what).ends_with("enter")) onEnter(other);
    }
};

DESCRIBE(Listener2D, Component) {}

// The box is 1 high and centred at y = -0.5, so its top is y = 0. It has no Rigidbody2D, which is
// why the ball hears a null otherRigidbody.
GameObject& Ground(TestWorld& world) {
    GameObject& ground = world.Create("Ground");
    ground.GetTransform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider2D>().SetSize({20, 1});
    return ground;
}

// With a radius of 0.25 a resting ball has its centre near y = 0.25. The listener is left to the
// caller, since some balls need none and one needs two.
GameObject& Ball(TestWorld& world, const char* name, Vector2 at) {
    GameObject& ball = world.Create(name);
    ball.GetTransform().SetPosition(Vector3(at, 0));
    ball.AddComponent<Rigidbody2D>();
    ball.AddComponent<CircleCollider2D>().SetRadius(0.25f);
    return ball;
}

}  // namespace

TEST(Contacts2D, BallLandsAndBothSidesHearBeginStayAndEnd) {
    TestWorld world;
    GameObject& ground = Ground(world);
    auto& groundEars = ground.AddComponent<Listener2D>();
    GameObject& ball = Ball(world, "Ball", {3, 2});
    auto& ballEars = ball.AddComponent<Listener2D>();
    // Long enough to land and then rest: from y = 2 the ball drops 1.75 units, about 0.6 seconds
    // at a gravity of 9.81, and the remaining time is spent collecting stays.
    world.RunSeconds(1.5f);
    EXPECT_EQ(ballEars.heard, std::vector<std::string>{"contact enter Ground"});
    EXPECT_EQ(groundEars.heard, std::vector<std::string>{"contact enter Ball"});
    EXPECT_GT(ballEars.contactStays, 20);
    // Stays are delivered to both sides in pairs, so the two counts must agree exactly.
    EXPECT_EQ(ballEars.contactStays, groundEars.contactStays);
    EXPECT_EQ(ballEars.lastContact.otherRigidbody, nullptr);
    EXPECT_EQ(groundEars.lastContact.otherRigidbody, ball.GetComponent<Rigidbody2D>());
    EXPECT_EQ(ballEars.lastContact.collider, ball.GetComponent<CircleCollider2D>());
    // Normals point from the other side towards the hearer; the ball was falling when it met the ground.
    EXPECT_NEAR(ballEars.lastContact.normal.y, 1.0f, 1e-3f);
    EXPECT_NEAR(groundEars.lastContact.normal.y, -1.0f, 1e-3f);
    EXPECT_LT(ballEars.lastContact.relativeVelocity.y, -1.0f);
    EXPECT_GT(groundEars.lastContact.relativeVelocity.y, 1.0f);
    ASSERT_FALSE(ballEars.lastPoints.empty());
    // The ball dropped straight down from x = 3 onto the ground's top at y = 0, so that is where
    // they touch.
    EXPECT_NEAR(ballEars.lastPoints[0].x, 3.0f, 0.05f);
    EXPECT_NEAR(ballEars.lastPoints[0].y, 0.0f, 0.05f);

    // Lifting the ball far off the ground ends the contact. The short run lets physics notice, yet
    // is too brief for the ball to fall back and add a new enter.
    ball.GetComponent<Rigidbody2D>()->SetPosition({3, 5});
    world.RunSeconds(0.05f);
    EXPECT_EQ(ballEars.heard.back(), "contact exit Ground");
    EXPECT_EQ(groundEars.heard.back(), "contact exit Ball");
    // A collider switched off mid-contact ends it too.
    world.RunSeconds(1.5f);
    // The ball must have landed again from y = 5, or the exit checked below would be the old one
    // and prove nothing.
    ASSERT_EQ(ballEars.heard.back(), "contact enter Ground");
    ground.GetComponent<BoxCollider2D>()->SetIsEnabled(false);
    world.Frame();
    EXPECT_EQ(ballEars.heard.back(), "contact exit Ground");
}

// Box2D keeps its newest contacts first; the hearers get them in the order their colliders were made.
TEST(Contacts2D, PairsBeginningInOneStepArriveInCreationOrder) {
    TestWorld world;
    GameObject& ground = Ground(world);
    auto& groundEars = ground.AddComponent<Listener2D>();
    // Equal heights make the three land in the same step, and the 4 units between them keep them
    // from touching one another.
    Ball(world, "First", {-4, 2});
    Ball(world, "Second", {0, 2});
    Ball(world, "Third", {4, 2});
    world.RunSeconds(1.5f);
    EXPECT_EQ(groundEars.heard, (std::vector<std::string>{"contact enter First", "contact enter Second",
                                                          "contact enter Third"}));
}

// A body's child colliders report to the child's object and to the body's; a trigger meeting a trigger
// reports as well.
TEST(Contacts2D, TriggersReportEntryAndExitToChildAndBody) {
    TestWorld world;
    GameObject& zone = world.Create("Zone");
    zone.GetTransform().SetPosition({5, 0, 0});
    zone.AddComponent<BoxCollider2D>().SetIsTrigger(true);
    auto& zoneEars = zone.AddComponent<Listener2D>();
    GameObject& cart = world.Create("Cart");
    auto& body = cart.AddComponent<Rigidbody2D>();
    // Without gravity the cart keeps to the line y = 0 and passes straight through the zone.
    body.SetGravityScale(0);
    auto& cartEars = cart.AddComponent<Listener2D>();
    GameObject& arm = world.Create("Arm", &cart);
    arm.GetTransform().SetLocalPosition({0, 0, 0});
    // The arm has no Rigidbody2D of its own, so its collider belongs to the cart's body; that is
    // why both arm and cart listen.
    auto& armCollider = arm.AddComponent<BoxCollider2D>();
    auto& armEars = arm.AddComponent<Listener2D>();
    body.SetVelocity({5, 0});
    // At 5 units a second the cart covers 10 units, from x = 0 through the zone at x = 5 and out
    // on the far side, giving one enter and one exit.
    world.RunSeconds(2.0f);
    const std::vector<std::string> passed{"trigger enter Zone", "trigger exit Zone"};
    EXPECT_EQ(armEars.heard, passed);
    EXPECT_EQ(cartEars.heard, passed);
    // The zone is told the name of the collider's object, Arm and not Cart, and hears it once
    // although two objects listen on the other side.
    EXPECT_EQ(zoneEars.heard, (std::vector<std::string>{"trigger enter Arm", "trigger exit Arm"}));
    EXPECT_GT(armEars.triggerStays, 5);
    EXPECT_EQ(armEars.contactStays, 0);

    armCollider.SetIsTrigger(true);
    // Put back in the middle of the zone; it still moves at 5 units a second, but in 0.05 seconds
    // that is just 0.25 units, so the two still overlap.
    body.SetPosition({5, 0});
    world.RunSeconds(0.05f);
    EXPECT_EQ(zoneEars.heard.back(), "trigger enter Arm");
}

// A hearer may destroy either side in its callback: the other side then hears nothing of that pair.
TEST(Contacts2D, DestroyingASideInACallbackIsSafe) {
    TestWorld world;
    GameObject& ground = Ground(world);
    ground.AddComponent<Listener2D>();
    GameObject& ball = Ball(world, "Ball", {0, 1});
    auto& ballEars = ball.AddComponent<Listener2D>();
    // A second listener on the same ball, added after the first, so the ground is already
    // destroyed when its turn comes.
    auto& lateEars = ball.AddComponent<Listener2D>();
    GameObject& other = Ball(world, "Other", {4, 1});
    auto& otherEars = other.AddComponent<Listener2D>();
    // Destroys the ground while the step's events are still being handed out. The events left over
    // that name it must be dropped, not delivered with a dead collider.
    ballEars.onEnter = [&](Collider2D&) { world->DestroyImmediate(&ground); };
    world.RunSeconds(1.0f);
    EXPECT_EQ(ballEars.heard, std::vector<std::string>{"contact enter Ground"});
    EXPECT_TRUE(lateEars.heard.empty()) << "heard after the ground was gone";
    EXPECT_TRUE(otherEars.heard.empty());  // it landed in the same step, after the ground was gone
    world.RunSeconds(1.0f);
    // With the ground gone nothing holds the ball, so it falls well below the old surface.
    EXPECT_LT(ball.GetTransform().Position().y, -1.0f);
}
