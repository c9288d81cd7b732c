// The two-bone solver on a real hierarchy of transforms.
#include <gtest/gtest.h>

#include "engine/ik/two_bone_ik.h"
#include "engine/math/quaternion.h"
#include "engine/object/transform.h"
#include "support/test_world.h"

using namespace engine;

TEST(TwoBoneIK, ReachesBendsTowardsTheHintAndKeepsBoneLengths) {
    // Rows 1 and 2 share a target and differ only in the hint, so the sign of the elbow's z shows
    // that the hint picks the side. Beyond reach the arm points straight at the target: 5 units
    // along z with two bones of 1 ends at z = 2.
    const struct {
        const char* name;
        Vector3 target;
        std::optional<Vector3> hint;
        float weight;
        Vector3 expectedEnd;
        float elbowZSign;  // which side the middle joint ends on; 0: not checked
    } cases[] = {
        {"reachable, bend forward", {1, 1, 0}, Vector3(0, 1, 3), 1, {1, 1, 0}, 1},
        {"reachable, bend back", {1, 1, 0}, Vector3(0, 1, -3), 1, {1, 1, 0}, -1},
        {"close to the shoulder", {0.3f, 0.4f, 0}, Vector3(0, 0, 3), 1, {0.3f, 0.4f, 0}, 1},
        {"beyond reach stretches", {0, 0, 5}, std::nullopt, 1, {0, 0, 2}, 0},
        {"no weight keeps the pose", {1, 1, 0}, std::nullopt, 0, {0, 1.2f, 0.6f}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        // A bent arm: shoulder at the origin, elbow and hand one unit apart each.
        Transform& upper = world.Create("Shoulder").GetTransform();
        Transform& lower = world.Create("Elbow", &upper.GetGameObject()).GetTransform();
        Transform& end = world.Create("Hand", &lower.GetGameObject()).GetTransform();
        lower.SetLocalPosition({0, 1, 0});
        // Starts the arm bent, so the solver has to fold or open it from a pose that is not
        // straight.
        lower.SetLocalRotation(Euler(-37, 0, 0));
        end.SetLocalPosition({0, 1, 0});
        const Vector3 before = end.Position();
        TwoBoneGoal goal{.position = c.target, .hint = c.hint, .positionWeight = c.weight};
        // Zero weight still counts as solved: the call returns true and leaves the pose alone.
        ASSERT_TRUE(SolveTwoBoneIK(upper, lower, end, goal));
        // For zero weight the pose measured before the solve is what counts, and the row's
        // expectedEnd is not used.
        const Vector3 expected = c.weight == 0 ? before : c.expectedEnd;
        EXPECT_LT(Distance(end.Position(), expected), 1e-3f);
        // Bones may turn but not stretch, even when the target is out of reach.
        EXPECT_NEAR(Distance(upper.Position(), lower.Position()), 1.0f, 1e-4f);
        EXPECT_NEAR(Distance(lower.Position(), end.Position()), 1.0f, 1e-4f);
        if (c.elbowZSign != 0) {
            // Multiplying by the sign lets one check serve both sides: an elbow at z = -0.5 with
            // sign -1 gives 0.5. The margin of 0.1 rules out an arm that is merely straight.
            EXPECT_GT(lower.Position().z * c.elbowZSign, 0.1f);
        }
    }
}

TEST(TwoBoneIK, WeighsRotationAndRefusesNonFiniteGoals) {
    TestWorld world;
    Transform& upper = world.Create("Hip").GetTransform();
    Transform& lower = world.Create("Knee", &upper.GetGameObject()).GetTransform();
    Transform& end = world.Create("Foot", &lower.GetGameObject()).GetTransform();
    // The small z offset keeps the leg from being exactly straight, so its pose already has a bend
    // direction; the goal below gives no hint.
    lower.SetLocalPosition({0, -1, 0.01f});
    end.SetLocalPosition({0, -1, 0});
    const Quaternion flat = Euler(0, 90, 0);
    TwoBoneGoal goal{
        .position = {0, -1.5f, 0.5f}, .rotation = flat, .positionWeight = 1, .rotationWeight = 1};
    ASSERT_TRUE(SolveTwoBoneIK(upper, lower, end, goal));
    EXPECT_LT(Distance(end.Position(), goal.position), 1e-3f);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // ignored.
    EXPECT_GT(std::abs(Dot(end.Rotation(), flat)), 0.9999f);
    // The second solve starts from the foot as the first left it, turned 90 degrees. Half the
    // weight towards no rotation leaves 45 degrees to the old one.
    goal.rotationWeight = 0.5f;
    goal.rotation = kIdentity;
    ASSERT_TRUE(SolveTwoBoneIK(upper, lower, end, goal));
    EXPECT_NEAR(Angle(end.Rotation(), flat), 45.0f, 0.1f);

    const Vector3 held = end.Position();
    goal.position.x = NAN;
    EXPECT_FALSE(SolveTwoBoneIK(upper, lower, end, goal));
    // Compared exactly, without a tolerance: a refused goal must not move the foot at all.
    EXPECT_EQ(end.Position(), held);
}
