// Scene setters: curved lines, line and trail colours, random rotations and one-property setters.
#include <gtest/gtest.h>

#include "effects/particles/particle_system_utility_qel.h"
#include "effects/scene/line_and_trail_setters.h"
#include "effects/scene/property_setters.h"
#include "effects/scene/random_rotation_setters.h"
#include "engine/object/game_object.h"
#include "support/test_world.h"

using namespace engine;

TEST(SetLineRendererByCurve, LaysTheLiftedCurveBetweenPulledInEnds) {
    TestWorld world;
    world.LoadScene(R"(
objects:
  - {name: A}
  - {name: B, position: [10, 0, 0]}
  - name: Line
    components:
      - LineRenderer
      - SetLineRendererByCurve: {Start: /A, End: /B, PointCount: 3}
      - SetLineRendererColor: {Color: "#ff0000"}
      - TrailRenderer
      - SetTrailColor: {Trail: .}
)");
    GameObject& line = *world->FindObject("Line");
    auto& curve = *line.GetComponent<SetLineRendererByCurve>();
    auto& renderer = *line.GetComponent<LineRenderer>();
    curve.Generate();
    // The ends are pulled in by 0.1, so x runs from 0.1 to 9.9, and the lift grows from 0.5 to
    // 0.75. The middle of three points lies halfway: x = 5, y = 0.625.
    const std::vector<Vector3> expected = {{0.1f, 0.5f, 0}, {5, 0.625f, 0}, {9.9f, 0.75f, 0}};
    ASSERT_EQ(renderer.Positions().size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(glm::distance(renderer.Positions()[i], expected[i]), 0.0f, 1e-5f);

    // A single point leaves no interval to spread over, and a step of 1 / (PointCount - 1) would
    // divide by zero. The point is expected at the start of the line.
    curve.PointCount = 1;
    curve.Generate();
    ASSERT_EQ(renderer.Positions().size(), 1u);
    EXPECT_NEAR(glm::distance(renderer.Positions()[0], expected[0]), 0.0f, 1e-5f) << "one point, no NaN";
    curve.End = nullptr;
    curve.Generate();
    EXPECT_EQ(renderer.Positions().size(), 1u) << "nothing without both ends";

    line.GetComponent<SetLineRendererColor>()->SetColor();
    EXPECT_EQ(renderer.StartColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(renderer.EndColor(), (Color{1, 0, 0, 1}));
    // The fade keeps the colour at both ends and takes only the alpha to 0 at the far end.
    line.GetComponent<SetTrailColor>()->SetColorFade({1, 0, 0, 1});
    EXPECT_EQ(line.GetComponent<TrailRenderer>()->StartColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(line.GetComponent<TrailRenderer>()->EndColor(), (Color{1, 0, 0, 0}));
}

TEST(RandomRotationSetters, DrawWithinLimitsUniformlyOrFromTheList) {
    TestWorld world;
    // Equal minimum and maximum make the first random rotation predictable. The second setter is
    // told not to run on enabling, and the third does run then, but with an empty list, so A and B
    // are still unturned at the first check.
    GameObject& object = world.InstantiateYaml(R"(
name: Spinner
position: [0, 0, 0]
components:
  - SetRandomRotation: {RandomUniform: false, RotationLimitMin: [10, 20, 30], RotationLimitMax: [10, 20, 30]}
  - SetRandomRotationMultipleTransforms: {SetOnEnable: false, UseSameRotationForAllTransforms: false,
                                          TransformList: [A, B], UseLocalRotation: true}
  - SetRandomRotationFromEulerListEffect: {Transform: A, ExecuteOnEnable: true}
children:
  - {name: A}
  - {name: B}
)");
    EXPECT_NEAR(glm::distance(EulerAngles(object.GetTransform().Rotation()), Vector3(10, 20, 30)), 0.0f,
                1e-3f)
        << "equal limits give exactly them, on enabling";

    auto& many = *object.GetComponent<SetRandomRotationMultipleTransforms>();
    Transform& a = *object.GetTransform().Child(0);
    Transform& b = *object.GetTransform().Child(1);
    EXPECT_EQ(a.LocalRotation(), Quaternion(1, 0, 0, 0)) << "off on enabling";
    many.Execute();
    // The values are random, so only a difference is asked for. With the shared setting below,
    // both must match whatever was drawn.
    EXPECT_GT(Angle(a.LocalRotation(), b.LocalRotation()), 0.01f) << "each drawn anew";
    many.UseSameRotationForAllTransforms = true;
    many.Execute();
    EXPECT_NEAR(Angle(a.LocalRotation(), b.LocalRotation()), 0.0f, 1e-3f);

    auto& list = *object.GetComponent<SetRandomRotationFromEulerListEffect>();
    // A has a random rotation by now, so keeping it is a real result; a reset to the identity
    // would show.
    const Quaternion before = a.Rotation();
    list.Execute();
    EXPECT_EQ(a.Rotation(), before) << "an empty list does nothing";
    list.RotationList = {{0, 90, 0}};
    list.Execute();
    // This reads the world rotation, and the parent is itself turned by (10, 20, 30), so the entry
    // must be applied in world space to come out as 90.
    EXPECT_NEAR(EulerAngles(a.Rotation()).y, 90.0f, 1e-3f);
}

TEST(PropertySetters, SetTheirOneProperty) {
    TestWorld world;
    world.LoadScene(R"(
objects:
  - name: Main
    tag: MainCamera
    components: [Camera]
  - name: Props
    components:
      - SetCameraNearPlaneEffect: {NearClipPlaneValue: 0.05}
      - SpriteRenderer
      - SetSpriteRendererAlphaEffect: {AlphaRange: [0.2, 0.8]}
      - SetTransformScale: {CustomScale: [2, 3, 4]}
      - ParticleSystem
      - SetParticleSystemStartColorEffect: {Color: "#00ff00"}
      - Light
      - SetLightShadowsMode: {Light: ., LightShadowsType: None}
      - Rigidbody
      - SetRigidbodyVelocityEffect: {Rigidbody: ., CustomVelocity: [0, 5, 0]}
)");
    GameObject& props = *world->FindObject("Props");
    // The effect is given no camera, so it has to find the one tagged MainCamera on another
    // object.
    props.GetComponent<SetCameraNearPlaneEffect>()->Execute();
    EXPECT_EQ(world->FindObject("Main")->GetComponent<Camera>()->NearClip(), 0.05f) << "the main camera";

    auto& alpha = *props.GetComponent<SetSpriteRendererAlphaEffect>();
    auto& sprite = *props.GetComponent<SpriteRenderer>();
    sprite.SetColor({1, 0, 0, 1});
    // The factor is limited to 0..1, then mapped onto 0.2..0.8; the inverse uses 1 - f. So 2
    // counts as 1 and gives 0.8, 0.5 gives 0.2 + 0.5 * 0.6 = 0.5, and an inverse of 1 gives 0.2.
    const struct {
        bool inverse;
        float f, a;
    } cases[] = {{false, 2, 0.8f}, {true, 0, 0.8f}, {false, 0.5f, 0.5f}, {true, 1, 0.2f}};
    for (const auto& c : cases) {
        c.inverse ? alpha.SetFactorInverse(c.f) : alpha.SetFactor(c.f);
        EXPECT_NEAR(sprite.GetColor().a, c.a, 1e-6f);
        EXPECT_EQ(sprite.GetColor().r, 1.0f);
    }

    auto& shadows = *props.GetComponent<SetLightShadowsMode>();
    auto& light = *props.GetComponent<Light>();
    // Without an argument the configured type is used, here None. The numbered form takes 1 for
    // hard and 2 for soft shadows.
    shadows.Apply();
    EXPECT_FALSE(light.Shadows());
    shadows.Apply(1);
    EXPECT_EQ(light.ShadowMode(), LightShadows::Hard);
    shadows.Apply(2);
    EXPECT_EQ(light.ShadowMode(), LightShadows::Soft);
    // The error is announced before the call that logs it. A number outside the known modes must
    // leave the light as it was, still soft.
    world.ExpectError("Invalid shadow mode 3");
    shadows.Apply(3);
    EXPECT_EQ(light.ShadowMode(), LightShadows::Soft);

    props.GetComponent<SetTransformScale>()->SetScale();
    EXPECT_EQ(props.GetTransform().LocalScale(), Vector3(2, 3, 4));
    props.GetComponent<SetParticleSystemStartColorEffect>()->SetColor();
    EXPECT_EQ(ParticleSystemUtilityQel::GetStartColor(*props.GetComponent<ParticleSystem>()),
              (Color{0, 1, 0, 1}));
    // Both velocities are read straight after being set, with no frame in between, so gravity
    // cannot have changed them and exact comparison works.
    auto& velocity = *props.GetComponent<SetRigidbodyVelocityEffect>();
    velocity.SetCustomVelocity();
    EXPECT_EQ(props.GetComponent<Rigidbody>()->Velocity(), Vector3(0, 5, 0));
    velocity.SetVelocityToZero();
    EXPECT_EQ(props.GetComponent<Rigidbody>()->Velocity(), Vector3(0));
}
