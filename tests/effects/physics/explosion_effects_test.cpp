// Destruction feedback in a real physics world: pieces thrown apart, bodies pushed from a hit, reparenting.
#include <gtest/gtest.h>

#include "effects/color_data/extra_blink_set.h"
#include "effects/objects/hierarchy_effects.h"
#include "effects/physics/explosion_effects.h"
#include "engine/math/scalar.h"
#include "engine/physics/collider.h"
#include "engine/physics/explosion_force.h"
#include "engine/render/shader.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Gravity is switched off so that any velocity read later comes from the force under test alone.
// The mass stays at its default, which lets the tests read an impulse directly as a speed.
Rigidbody& Body(TestWorld& world, const char* name, Vector3 at) {
    GameObject& object = world.Create(name);
    object.GetTransform().SetPosition(at);
    object.AddComponent<BoxCollider>();
    auto& body = object.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    return body;
}

}  // namespace

// Covers the two kinds of piece the effect has to handle: Lid is inactive and has a collider but
// no body, while Plank is active with a kinematic body. Both must end up as free, moving bodies.
TEST(ExplodeEffect, FreesSpinsAndThrowsEachPieceThenDestroysIt) {
    TestWorld world;
    world.LoadScene(
        "objects:\n"
        "  - name: Crate\n"
        "    position: [0, 2, 0]\n"
        "    components:\n"
        "      - ExplodeEffect: {_objects: [Lid, Plank]}\n"
        "    children:\n"
        "      - {name: Lid, position: [1, 0, 0], active: false, components: [BoxCollider]}\n"
        "      - name: Plank\n"
        "        components: [BoxCollider, {Rigidbody: {_isKinematic: true}}]\n");
    GameObject& crate = *world->FindObject("Crate");
    // Held as Ref because the pieces are destroyed during the test: a Ref turns false once its
    // object is gone, where a plain pointer would dangle in the last checks.
    const Ref<GameObject> lid = crate.GetTransform().Find("Lid")->GetGameObject();
    const Ref<GameObject> plank = crate.GetTransform().Find("Plank")->GetGameObject();
    auto& effect = *crate.GetComponent<ExplodeEffect>();
    // The counter has to be attached before Execute, since the event is raised during that call.
    const auto before = Count(effect.OnBeforeExplode);
    effect.Execute();
    EXPECT_EQ(*before, 1);
    // The crate itself leaves; the pieces must outlive it.
    Destroy(crate);
    for (GameObject* piece : {lid.Get(), plank.Get()}) {
        SCOPED_TRACE(piece->Name());
        EXPECT_EQ(piece->GetTransform().Parent(), nullptr);
        EXPECT_TRUE(piece->ActiveSelf());
        Rigidbody* body = piece->GetComponent<Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_FALSE(body->IsKinematic());
        EXPECT_TRUE(body->Interpolates());
    }
    // Crate stands at (0, 2, 0) and Lid sits at local (1, 0, 0), so the world position to keep is
    // (1, 2, 0). Had the local position been kept instead, Lid would jump to (1, 0, 0).
    EXPECT_EQ(lid->GetTransform().Position(), Vector3(1, 2, 0)) << "detached where it was";
    world.RunFrames(2);
    for (GameObject* piece : {lid.Get(), plank.Get()}) {
        const Rigidbody& body = *piece->GetComponent<Rigidbody>();
        // Speed is impulse over mass, 20 / 1 = 20. The direction isn't checked, only the
        // magnitude, and the 0.6 leaves room for what the two simulated frames change.
        EXPECT_NEAR(Magnitude(body.Velocity()), 20.0f, 0.6f) << "an impulse of the default 20 on mass 1";
        EXPECT_GT(Magnitude(body.AngularVelocity()), 0.1f);
    }
    // The two waits bracket the pieces' lifetime: they still exist a little over 2.9 seconds after
    // the explosion and are gone a little over 3.1 seconds after it.
    world.RunSeconds(2.9f);
    EXPECT_TRUE(lid);
    world.RunSeconds(0.2f);
    EXPECT_FALSE(lid);
    EXPECT_FALSE(plank);
}

TEST(ExplodeEffect, RangesAndExecuteOnEnable) {
    TestWorld world;
    // Shard is a separate root object reached by an absolute path, so this also shows that the
    // pieces need not be children of the exploding object.
    world.LoadScene(
        "objects:\n"
        "  - name: Bomb\n"
        "    components:\n"
        "      - ExplodeEffect:\n"
        "          _executeOnEnable: true\n"
        "          _useForceAmountRange: true\n"
        "          _forceAmountRange: [4, 6]\n"
        "          _objects: [/Shard]\n"
        "  - {name: Shard, components: [BoxCollider, {Rigidbody: {_useGravity: false}}]}\n");
    // Nothing calls Execute here: enabling the component must set it off, and the one frame also
    // carries the impulse into the velocity.
    world.Frame();
    const float speed = Magnitude(world->FindObject("Shard")->GetComponent<Rigidbody>()->Velocity());
    // The force is picked from the range, so only its bounds can be tested. With gravity off and a
    // mass of 1 the speed equals the force, and the 1e-3 absorbs rounding.
    EXPECT_GE(speed, 4.0f - 1e-3f);
    EXPECT_LE(speed, 6.0f + 1e-3f);
}

TEST(ExplosionForceEffect, DirectedImpulseAddsDirectionUpForwardAndSideways) {
    // The x bounds hold a sideways spread of 50 either way. With no horizontal offset from the hit
    // this gives -50 to 50; three units to the right, the push away from the hit moves the middle
    // to 250, giving 200 to 300. The upward part is 100 in each row, so a body five units above
    // the hit gains no extra height from its offset.
    const struct {
        const char* name;
        Vector3 at;
        float xMin, xMax, y;
    } cases[] = {
        {"three units right", {3, 0, 0}, 200, 300, 100},
        {"above the hit, flattened", {0, 5, 0}, -50, 50, 100},
        {"at the hit point", {0, 0, 0}, -50, 50, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        world.WriteFile("tests/blast.yaml",
                        "name: Blast\ncomponents: [{ExplosionForceEffect: {_useExplosionForce: false}}]\n");
        Rigidbody& body = Body(world, "Box", c.at);
        // Starts on a layer other than 0, or the layer check at the end would pass even if the
        // effect changed nothing.
        body.GetGameObject().SetLayer(5);
        GameObject& blast = world.InstantiateYaml("{name: Hit, template: tests/blast.yaml}");
        auto& effect = *blast.GetComponent<ExplosionForceEffect>();
        effect.BodyGameObjects = {&body.GetGameObject()};
        // In the last row the body sits exactly on this point, so its offset has zero length.
        // Normalizing that without a guard would give NaN, which fails the bounds below.
        effect.Hit(Vector3(0));
        world.Frame();
        const Vector3 v = body.Velocity();
        EXPECT_GE(v.x, c.xMin - 0.5f);
        EXPECT_LE(v.x, c.xMax + 0.5f);
        EXPECT_NEAR(v.y, c.y, 0.5f);
        EXPECT_NEAR(v.z, 0.0f, 0.5f);
        EXPECT_EQ(body.GetGameObject().Layer(), 0) << "moved to the default layer";
    }
}

TEST(ExplosionForceEffect, BlastFadesToTheRadiusAndRemovesHoldersOnce) {
    TestWorld world;
    world.LoadScene(
        "objects:\n"
        "  - name: Tower\n"
        "    components:\n"
        "      - ExplosionForceEffect: {_forceAmount: 10, _forceUpwardsModifier: 0}\n"
        "    children:\n"
        "      - {name: Glue, components: [BoxCollider]}\n"
        "      - {name: Near, position: [5, 0, 0], components: [BoxCollider, {Rigidbody: {_useGravity: "
        "false}}]}\n"
        "      - {name: Far, position: [0, 0, 12], components: [BoxCollider, {Rigidbody: {_useGravity: "
        "false}}]}\n"
        "      - {name: Plain, position: [0, 0, -4], components: [BoxCollider]}\n");
    auto& effect = *world->FindObject("Tower")->GetComponent<ExplosionForceEffect>();
    // Only children that have a Rigidbody are collected, in child order: Near, then Far. Glue and
    // Plain have just colliders and are left out, hence the size of 2.
    effect.CacheAllRigidbodiesInChildren();
    ASSERT_EQ(effect.BodyGameObjects.size(), 2u);
    EXPECT_EQ(effect.BodyGameObjects[0]->Name(), "Near");
    // Added by hand because the cache skips it; this is the entry that makes the effect create a
    // missing body.
    effect.BodyGameObjects.emplace_back(world->FindObject("Plain"));
    const Ref<Component> glue = world->FindObject("Glue")->GetComponent<BoxCollider>();
    effect.ComponentsToRemove = {glue};
    effect.Hit();
    // The list is emptied within Hit itself, so a second Hit would find nothing left to remove.
    // The component is checked only after the next frame.
    EXPECT_TRUE(effect.ComponentsToRemove.empty());
    world.Frame();
    EXPECT_FALSE(glue);
    // The push fades linearly: 10 * (1 - 5 / 10) = 5 for a body 5 units away with a radius of 10.
    // The zero upwards modifier in the scene keeps it purely along x.
    EXPECT_NEAR(world->FindObject("Near")->GetComponent<Rigidbody>()->Velocity().x, 5.0f, 0.1f)
        << "half the force halfway to the radius";
    // At 12 units Far lies beyond the radius, and the comparison is exact because it must receive
    // no force at all, not a small one.
    EXPECT_EQ(world->FindObject("Far")->GetComponent<Rigidbody>()->Velocity(), Vector3(0));
    Rigidbody* added = world->FindObject("Plain")->GetComponent<Rigidbody>();
    ASSERT_NE(added, nullptr) << "a body is added where there is none";
}

TEST(AddExplosionForce, LiftsBodiesByTheUpwardModifier) {
    TestWorld world;
    Rigidbody& body = Body(world, "Box", {4, 0, 0});
    // Strength and direction use different centres. The strength fades with the distance to the
    // real centre, 10 * (1 - 4 / 8) = 5, while the direction runs from the centre lowered by 4,
    // from (0, -4, 0) to (4, 0, 0), so x and y are equal at about 3.54 each.
    AddExplosionForce(body, 10, Vector3(0), 8, 4, ForceMode::Impulse);
    world.Frame();
    const Vector3 v = body.Velocity();
    EXPECT_NEAR(Magnitude(v), 5.0f, 0.1f);
    EXPECT_NEAR(v.x, v.y, 0.1f) << "pushed from (0, -4, 0)";
    Rigidbody& other = Body(world, "Other", {1, 0, 0});
    // With a radius of zero the fade would divide by zero; the expected outcome is a body left at
    // rest.
    AddExplosionForce(other, 10, Vector3(0), 0, 0, ForceMode::Impulse);
    world.Frame();
    EXPECT_EQ(other.Velocity(), Vector3(0)) << "no radius, no blast";
}

TEST(ParentEffect, ReparentsKeepingTheWorldPlacement) {
    TestWorld world;
    GameObject& hand = world.Create("Hand");
    hand.GetTransform().SetPosition({1, 2, 3});
    hand.GetTransform().SetLocalScale(Vector3(2));
    GameObject& cup = world.Create("Cup");
    cup.GetTransform().SetPosition({4, 4, 4});
    auto& effect = world.Spawn<ParentEffect>();
    effect.ParentToBe = &hand.GetTransform();
    effect.ChildToBe = &cup.GetTransform();
    effect.Execute();
    EXPECT_EQ(cup.GetTransform().Parent(), &hand.GetTransform());
    EXPECT_NEAR(glm::distance(cup.GetTransform().Position(), Vector3(4, 4, 4)), 0.0f, 1e-5f);
    // The parent has scale 2 and the cup must still look the same size, so its local scale becomes
    // 1 / 2 = 0.5.
    EXPECT_NEAR(cup.GetTransform().LocalScale().x, 0.5f, 1e-5f);
}

TEST(ExtraBlinkSet, TintsItsMaterialAlongTheGradient) {
    TestWorld world;
    ExtraBlinkSet set;
    // The first list holds colours with their times, the second alphas with theirs. Between black
    // at 0 and white at 1, the time 0.25 gives a red of 0.25.
    set.Gradient.SetKeys({{kBlack, 0}, {kWhite, 1}}, {{1, 0}, {1, 1}});
    auto& material = world->CreateAsset<Material>(FindShader("lit"));
    set.Material = &material;
    set.Apply(0.25f);
    EXPECT_NEAR(material.MainColor().r, 0.25f, 1e-4f);
}
