// The ragdoll switch on a skinned character's bones, with real bodies and joints.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/skinned_mesh_renderer.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/ragdoll_switch.h"
#include "engine/physics/rigidbody.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// A floor, and a figure whose skin has four bones: hips at y = 2, a spine and head above, one leg below.
struct Figure {
    // The references and bone pointers lead into the loaded scene, so a Figure is good only while
    // its TestWorld lives.
    RagdollSwitch& ragdoll;
    Animator& animator;
    // In the order hips, spine, head, leg; the tests pick bones by these indices.
    std::vector<Transform*> bones;
};

Figure SpawnFigure(TestWorld& world) {
    world.LoadScene(R"(objects:
  - {name: Floor, position: [0, -0.5, 0], components: [{BoxCollider: {_size: [40, 1, 40]}}]}
  - name: Figure
    components: [Animator, SkinnedMeshRenderer, {RagdollSwitch: {_animator: ., _skin: .}}]
    children:
      - name: Hips
        position: [0, 2, 0]
        children:
          - name: Spine
            position: [0, 0.5, 0]
            children: [{name: Head, position: [0, 0.5, 0]}]
          - {name: Leg, position: [0, -0.6, 0]}
)");
    // The bones are looked up by path after loading and given to the skin here. The scene lists no
    // bodies for the switch, and the caller expects BuildBodies to make one for each of these four
    // bones.
    GameObject& figure = *world->FindObject("Figure");
    std::vector<Transform*> bones;
    std::vector<Ref<Transform>> refs;
    for (const char* path : {"Hips", "Hips/Spine", "Hips/Spine/Head", "Hips/Leg"}) {
        bones.push_back(figure.GetTransform().Find(path));
        refs.emplace_back(bones.back());
    }
    figure.GetComponent<SkinnedMeshRenderer>()->SetBones(refs);
    return {*figure.GetComponent<RagdollSwitch>(), *figure.GetComponent<Animator>(), bones};
}

}  // namespace

TEST(RagdollSwitch, BuildsJointedBoneBodiesThatFallTogetherAndComeBackUnderAnimation) {
    TestWorld world;
    Figure figure = SpawnFigure(world);
    figure.ragdoll.BuildBodies();
    // Called twice on purpose: the second call must add neither bodies nor joints, which the
    // counts below check.
    figure.ragdoll.BuildBodies();
    ASSERT_EQ(figure.ragdoll.Bodies().size(), 4u);
    int joints = 0;
    for (Transform* bone : figure.bones) {
        EXPECT_EQ(bone->GetGameObject().GetComponents<Rigidbody>().size(), 1u) << "built once";
        if (auto* joint = bone->GetGameObject().GetComponent<BallJoint>()) {
            ++joints;
            EXPECT_TRUE(joint->IsHolding());
            // A bone's joint must tie it to the bone directly above it in the hierarchy. The hips
            // have no bone above them, so four bodies give three joints.
            EXPECT_EQ(&joint->ConnectedBody()->GetTransform(), bone->Parent());
        }
    }
    EXPECT_EQ(joints, 3);
    // Alive, the bones hang on the skeleton.
    world.RunSeconds(1);
    EXPECT_EQ(figure.bones[0]->Position(), Vector3(0, 2, 0));

    figure.ragdoll.EnableRagdoll();
    EXPECT_FALSE(figure.animator.IsEnabled());
    // A sideways push on one body, so the joints must hold through more than a straight drop.
    figure.ragdoll.Bodies()[2]->AddForce({3, 0, 0}, ForceMode::VelocityChange);
    world.RunSeconds(3);
    EXPECT_LT(figure.bones[0]->Position().y, 0.6f) << "the hips fell to the floor";
    // The floor is 1 thick and centred at y = -0.5, so its top is y = 0 and hips below that would
    // have sunk into it.
    EXPECT_GT(figure.bones[0]->Position().y, 0.0f);
    // The rest offsets from the scene: hips to spine 0.5, spine to head 0.5, hips to leg 0.6. A
    // joint that stretches or lets go changes these distances.
    const float lengths[] = {0.5f, 0.5f, 0.6f};
    const int child[] = {1, 2, 3}, parent[] = {0, 1, 0};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(Distance(figure.bones[child[i]]->Position(), figure.bones[parent[i]]->Position()),
                    lengths[i], 0.05f)
            << "joint " << i;
    }

    figure.ragdoll.DisableRagdoll();
    EXPECT_TRUE(figure.animator.IsEnabled());
    for (const auto& body : figure.ragdoll.Bodies()) EXPECT_TRUE(body->IsKinematic());
    // Compared with where the hips lie now, not with their first place at y = 2, so the check is
    // about staying put after the switch.
    const Vector3 lying = figure.bones[0]->Position();
    world.RunSeconds(1);
    EXPECT_LT(Distance(figure.bones[0]->Position(), lying), 1e-4f) << "kinematic again: nothing falls";
}

TEST(RagdollSwitch, ContentLoadedAsARagdollStartsUnderPhysics) {
    const struct { bool isRagdoll; } cases[] = {{false}, {true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.isRagdoll);
        TestWorld world;
        // The scene passes through fmt::format, so literal braces are doubled; the single pair
        // takes isRagdoll as true or false.
        world.LoadScene(fmt::format(R"(objects:
  - name: Figure
    components: [Animator, {{RagdollSwitch: {{_animator: ., _bodies: [Bone], _isRagdoll: {}}}}}]
    children: [{{name: Bone, position: [0, 3, 0], components: [Rigidbody, SphereCollider]}}]
)",
                                    c.isRagdoll));
        world.RunSeconds(0.5f);
        EXPECT_EQ(world->FindObject("Figure")->GetComponent<Animator>()->IsEnabled(), !c.isRagdoll);
        // The bone starts at y = 3. Comparing the outcome with the flag covers both cases: it must
        // have dropped half a unit when on, and must still be held up when off.
        EXPECT_EQ(world->FindObject("Bone")->GetTransform().Position().y < 2.5f, c.isRagdoll)
            << "falls when on";
    }
}
