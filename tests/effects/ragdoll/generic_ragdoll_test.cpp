// Ragdolls on real physics: a character that dies falls as jointed bones, once; a second ragdoll copies it.
#include <gtest/gtest.h>

#include <string>

#include "effects/anim/simple_animation_controller.h"
#include "effects/ragdoll/generic_ragdoll.h"
#include "effects/ragdoll/generic_ragdoll_sync_controller.h"
#include "engine/animation/animator.h"
#include "engine/content/layer_mask.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// A standing character NAME at x = X: its own body and capsule, an animator, and below an inactive Root
// three bones (hips, spine, head) with bodies held together by ball joints.
std::string Character(const std::string& name, float x, const std::string& ragdollFields) {
    // Doubled braces are literal ones for fmt; {0}, {1} and {2} take the name, the x position and
    // the extra fields. The fields are pasted straight in front of "author:", so a non-empty text
    // must end with a comma and a space. All references are absolute paths built from the name, so
    // two characters in one scene need different names.
    return fmt::format(R"(
  - name: {0}
    position: [{1}, 1, 0]
    components:
      - Rigidbody: {{_freezeRotationX: true, _freezeRotationY: true, _freezeRotationZ: true, _interpolate: true, _collisionDetection: Continuous}}
      - CapsuleCollider: {{_radius: 0.3, _height: 2}}
      - Animator
      - SimpleAnimationController: {{Animator: /{0}}}
      - GenericRagdoll: {{RagdollRootObject: /{0}/Root, MyRigidbody: /{0}, AC: /{0}, MainCollider: /{0}, {2}author: [CacheRagdollColliders, CacheRigidbodiesMass]}}
    children:
      - name: Root
        active: false
        children:
          - name: Hips
            components: [{{Rigidbody: {{_mass: 3}}}}, {{SphereCollider: {{_radius: 0.15}}}}]
            children:
              - name: Spine
                position: [0, 0.5, 0]
                components: [{{Rigidbody: {{_mass: 2}}}}, {{SphereCollider: {{_radius: 0.15}}}}, {{BallJoint: {{_connectedBody: /{0}/Root/Hips}}}}]
                children:
                  - name: Head
                    position: [0, 0.5, 0]
                    components: [{{Rigidbody: {{_mass: 1}}}}, {{SphereCollider: {{_radius: 0.15}}}}, {{BallJoint: {{_connectedBody: /{0}/Root/Hips/Spine}}}}]
)",
                       name, x, ragdollFields);
}

// The floor's top lies at y = 0, where a capsule 2 high centred at y = 1 just stands. The
// characters are appended as raw YAML, so their text must begin with a line break and use the same
// two-space list indent.
std::string SceneWith(const std::string& characters) {
    return "objects:\n  - {name: Floor, position: [0, -0.5, 0], components: [{BoxCollider: {_size: [40, 1, "
           "40]}}]}" +
           characters;
}

// Dereferences both lookups unchecked, so the scene must contain an object of that name with a
// GenericRagdoll.
GenericRagdoll& RagdollOf(TestWorld& world, const std::string& name) {
    return *world->FindObject(name)->GetComponent<GenericRagdoll>();
}

}  // namespace

TEST(GenericRagdoll, DiesOnceFallingAsBonesThatHoldTogether) {
    TestWorld world;
    world.LoadScene(SceneWith(Character("Hero", 0, "")));
    GenericRagdoll& ragdoll = RagdollOf(world, "Hero");
    // The lists are already filled after loading, by the two methods named under "author" in the
    // scene. ASSERT stops the test here, because the later lines index bones 0 to 2.
    ASSERT_EQ(ragdoll.RagdollRigidbodies.size(), 3u);
    ASSERT_EQ(ragdoll.RigidbodyMassDataList.size(), 4u) << "the own body is listed too";
    for (const auto& body : ragdoll.RagdollRigidbodies) EXPECT_TRUE(body->IsKinematic());
    world.RunSeconds(0.5f);
    // Copied by value, since the body it comes from is destroyed in the course of the test.
    const Vector3 standing = ragdoll.MyRigidbody->Position();
    // The listener holds its own share of the vector, so the storage lives as long as either the
    // test or the event needs it.
    const auto died = std::make_shared<std::vector<Vector3>>();
    ragdoll.OnDiePosition.AddListener(nullptr, [died](Vector3 p) { died->push_back(p); });

    ragdoll.Die();
    // The second call in the same frame must be ignored; otherwise the listener would record two
    // positions.
    ragdoll.Die();
    ASSERT_EQ(died->size(), 1u);
    // Exact equality works because no physics step runs between reading the position and dying.
    EXPECT_EQ((*died)[0], standing);
    EXPECT_FALSE(ragdoll.MainCollider->IsEnabled());
    EXPECT_FALSE(ragdoll.AC->Animator->IsEnabled());
    EXPECT_TRUE(ragdoll.RagdollRootObject->ActiveSelf());
    // Pushed over, the bones fall to the floor, and the joints keep them half a unit apart.
    ragdoll.RagdollRigidbodies[2]->AddForce({4, 0, 0}, ForceMode::VelocityChange);
    world.RunSeconds(3);
    EXPECT_FALSE(ragdoll.MyRigidbody) << "the own body is destroyed at the frame's end";
    const Transform& hips = ragdoll.RagdollRigidbodies[0]->GetTransform();
    const Transform& spine = ragdoll.RagdollRigidbodies[1]->GetTransform();
    const Transform& head = ragdoll.RagdollRigidbodies[2]->GetTransform();
    // The head starts at y = 2 and its sphere has a radius of 0.15, so below 0.5 means it has
    // really fallen, and above 0 that it hasn't sunk through the floor.
    EXPECT_LT(head.Position().y, 0.5f) << "the head lies near the floor";
    EXPECT_GT(head.Position().y, 0.0f);
    // Spine and head each start 0.5 from their parent bone. Loose bones would drift apart once the
    // head is pushed, so this distance shows that the joints hold.
    EXPECT_NEAR(Distance(hips.Position(), spine.Position()), 0.5f, 0.05f);
    EXPECT_NEAR(Distance(spine.Position(), head.Position()), 0.5f, 0.05f);
    EXPECT_EQ(died->size(), 1u);

    // Re-enabled after death, the bones hang kinematic again and death does not come twice.
    ragdoll.SetIsEnabled(false);
    // Enabling resets the bones to kinematic but not the memory of having died. By now the
    // character's own body no longer exists, so the Die below also has to cope with that.
    ragdoll.SetIsEnabled(true);
    for (const auto& body : ragdoll.RagdollRigidbodies) EXPECT_TRUE(body->IsKinematic());
    ragdoll.Die();
    EXPECT_EQ(died->size(), 1u);
}

TEST(GenericRagdoll, DyingWithoutItsPartsStillReportsTheTransformsPosition) {
    TestWorld world;
    // None of the ragdoll's references is set. With no body to ask, the reported position has to
    // come from the transform, (1, 2, 3).
    world.LoadScene("objects:\n  - {name: Lone, position: [1, 2, 3], components: [GenericRagdoll]}\n");
    GenericRagdoll& ragdoll = RagdollOf(world, "Lone");
    const auto died = std::make_shared<std::vector<Vector3>>();
    ragdoll.OnDiePosition.AddListener(nullptr, [died](Vector3 p) { died->push_back(p); });
    ragdoll.Die();
    EXPECT_EQ(*died, std::vector<Vector3>{Vector3(1, 2, 3)});
    // Runs on for two frames so that anything death leaves for later also gets its turn with the
    // parts absent.
    world.RunFrames(2);
}

TEST(GenericRagdoll, DeathChangesTheLayerOfTheBonesOrOfEverything) {
    const struct {
        const char* fields;
        int hipsLayer, heroLayer;  // -1: the default layer 0 stays
    } cases[] = {
        {"", 0, 0},
        {"ChangePhysicsLayerOnDie: true, ", 14, 0},
        {"ChangePhysicsLayerOnDie: true, ChangeLayerOfAllSubobjects: true, ", 14, 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        TestWorld world;
        world.LoadScene(SceneWith(Character("Hero", 0, c.fields)));
        // The 14 in the table depends on the project's layer names. If this mapping changed, the
        // rows would fail for a reason unrelated to ragdolls, so it is asserted first.
        ASSERT_EQ(LayerMask::NameToLayer("NonPlayer"), 14);
        RagdollOf(world, "Hero").Die();
        // The character's own layer changes only when both flags are set; the first flag alone
        // moves the bones and leaves the character on layer 0.
        EXPECT_EQ(world->FindObject("Hero")->Layer(), c.heroLayer);
        EXPECT_EQ(RagdollOf(world, "Hero").RagdollRigidbodies[0]->GetGameObject().Layer(), c.hipsLayer);
    }
}

TEST(GenericRagdoll, AnUnknownLayerIsReportedAndTheDeathStillCompletes) {
    TestWorld world;
    world.LoadScene(
        SceneWith(Character("Hero", 0, "ChangePhysicsLayerOnDie: true, PhysicsLayerName: Ghosts, ")));
    GenericRagdoll& ragdoll = RagdollOf(world, "Hero");
    // Announced before Die because the error is raised during that call.
    world.ExpectError("no physics layer named \"Ghosts\"");
    ragdoll.Die();
    // The failed layer lookup must not cut death short: the bones are still released and the root
    // is still shown.
    for (const auto& body : ragdoll.RagdollRigidbodies) EXPECT_FALSE(body->IsKinematic());
    EXPECT_TRUE(ragdoll.RagdollRootObject->ActiveSelf());
}

TEST(GenericRagdoll, MassesAreCachedScaledAndSummed) {
    TestWorld world;
    world.LoadScene(SceneWith(Character("Hero", 0, "RigidbodyMassScale: 2, ")));
    GenericRagdoll& ragdoll = RagdollOf(world, "Hero");
    ragdoll.SumRigidbodyMass();
    // The bones weigh 3 + 2 + 1 = 6 and the character's own body adds its default 1.
    EXPECT_EQ(ragdoll.TotalRigidbodyMass, 7.0f);
    ragdoll.ApplyRigidbodyMassScale();
    // Applied twice to show that the scale works on the cached masses: 7 * 2 = 14 both times,
    // where scaling the current masses would reach 28.
    ragdoll.ApplyRigidbodyMassScale();
    ragdoll.SumRigidbodyMass();
    EXPECT_EQ(ragdoll.TotalRigidbodyMass, 14.0f) << "scaled from the cached masses, not compounded";
}

TEST(GenericRagdollSyncController, MirrorsTheOtherRagdollAndPairsBonesAfreshOnEachCall) {
    TestWorld world;
    // The characters stand four units apart so they don't collide. Only Sync names an OtherSync,
    // so the copying is set up in one direction, from Hero to Shadow.
    world.LoadScene(SceneWith(Character("Hero", -2, "") + Character("Shadow", 2, "") + R"(
  - name: Sync
    components:
      - GenericRagdollSyncController: {MyRagdoll: /Hero, ScaleTransform: /Hero, OtherSync: /ShadowSync}
  - name: ShadowSync
    components:
      - GenericRagdollSyncController: {MyRagdoll: /Shadow, ScaleTransform: /Shadow}
)"));
    // The shadow lacks its head: pairs stop at the shorter list.
    GenericRagdoll& shadow = RagdollOf(world, "Shadow");
    // Leaves two bodies against Hero's three, so Hero's head has no partner and must be skipped
    // without reading past the shorter list.
    shadow.RagdollRigidbodies.pop_back();
    auto& sync = *world->FindObject("Sync")->GetComponent<GenericRagdollSyncController>();
    RagdollOf(world, "Hero").Die();
    shadow.Die();
    sync.SetIsSyncing(true);
    // A repeated call must rebuild the pairs. If it appended to them, the lists would hold 4
    // entries instead of 2.
    sync.SetIsSyncing(true);
    EXPECT_EQ(sync.MyTransformsList.size(), 2u);
    EXPECT_EQ(sync.OtherTransformsList.size(), 2u);

    RagdollOf(world, "Hero").RagdollRigidbodies[1]->AddForce({0, 0, 3}, ForceMode::VelocityChange);
    // Copied before each step, so compared once the ragdoll lies still.
    world.RunSeconds(3);
    // The mirroring comes from a negative x scale on the Shadow object as a whole, which is why
    // the bones below it can take over Hero's local values unchanged.
    EXPECT_LT(world->FindObject("Shadow")->GetTransform().LocalScale().x, 0.0f);
    for (const auto& body : shadow.RagdollRigidbodies) {
        // The copied bones are placed by the controller, so physics must not move them as well:
        // they are kinematic and their colliders are off. Shadow's head was taken off the list and
        // isn't covered by this loop.
        EXPECT_TRUE(body->IsKinematic());
        EXPECT_FALSE(body->GetGameObject().GetComponent<Collider>()->IsEnabled());
    }
    // Index 1 is the spine in both lists, the bone that was pushed.
    const Transform& mySpine = *sync.MyTransformsList[1];
    const Transform& otherSpine = *sync.OtherTransformsList[1];
    // Compared in local space, because the world positions differ by the characters' distance and
    // by the mirroring.
    EXPECT_LT(Distance(mySpine.LocalPosition(), otherSpine.LocalPosition()), 1e-3f);
    // The spine turned right over; its copy follows, a step behind, under the mirrored parent.
    EXPECT_GT(Angle(otherSpine.LocalRotation(), kIdentity), 90.0f);
    // The check above requires a turn of more than 90 degrees, so a copy that never moved could
    // not come within 5 degrees by chance.
    EXPECT_LT(Angle(mySpine.LocalRotation(), otherSpine.LocalRotation()), 5.0f);
}
