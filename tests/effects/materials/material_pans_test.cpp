// Texture pans: continuous ones and what they put back, the stepped pan, random offsets, the UV tween step.
#include <gtest/gtest.h>

#include "effects/materials/material_pans.h"
#include "effects/materials/material_uv_tween_effect.h"
#include "engine/content/content.h"
#include "engine/object/game_object.h"
#include "engine/render/shader.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// The _ST vector of a texture holds its tiling in x and y and its offset in z and w.
Vector2 Offset(const Material& material, const std::string& texture = "_MainTex") {
    const Vector4 st = material.GetVector(texture + "_ST");
    return {st.z, st.w};
}

template <class T>
T& Inactive(TestWorld& world) {
    // The object must be inactive before the component is added, because the pans record or apply
    // values once enabled and need their material and ids set first.
    GameObject& object = world.Create("Object");
    object.SetActive(false);
    return object.AddComponent<T>();
}

}  // namespace

TEST(MaterialPan, ThePansMoveBySpeedTimesFactorAndPutTheStartBack) {
    TestWorld world;
    Material& material = world->CreateAsset<Material>(LoadShader("lit"));
    material.SetTextureOffset("_MainTex", {0.1f, 0.0f});
    material.SetTextureOffset("_Detail", {0.0f, 0.2f});
    material.SetVector("_Flow", {1.0f, 2.0f, 3.0f, 4.0f});
    auto& main = Inactive<MaterialPan>(world);
    main.MaterialToPan = &material;
    // Half speed for 1 s moves x by 0.5, from 0.1 to 0.6. PanSpeed stays at its default here, and
    // the result fits a speed of 1 along x.
    main.SpeedFactor = 0.5f;
    auto& texture = Inactive<MaterialPanCustomTexture>(world);
    texture.MaterialToPan = &material;
    texture.TextureIDToPan = "_Detail";
    texture.PanSpeed = {0.0f, 1.0f};
    auto& vector = Inactive<MaterialPanCustomVector>(world);
    vector.MaterialToPan = &material;
    vector.VectorIDToPan = "_Flow";
    // All three pans run on the same material at once. Each writes a different property, so none
    // may disturb what another one moves or later puts back.
    for (Component* pan : std::initializer_list<Component*>{&main, &texture, &vector})
        pan->GetGameObject().SetActive(true);
    world.RunFrames(4, 0.25f);
    EXPECT_EQ(Offset(material), (Vector2{0.6f, 0.0f}));
    // The offset goes from 0.2 to 1.2 and isn't wrapped into the range 0 to 1.
    EXPECT_EQ(Offset(material, "_Detail"), (Vector2{0.0f, 1.2f}));
    // Only x moves; the remaining parts of the vector must keep their values.
    EXPECT_EQ(material.GetVector("_Flow"), (Vector4{2.0f, 2.0f, 3.0f, 4.0f}));
    for (Component* pan : std::initializer_list<Component*>{&main, &texture, &vector})
        Destroy(&pan->GetGameObject());
    world.Frame();
    EXPECT_EQ(Offset(material), (Vector2{0.1f, 0.0f}));
    EXPECT_EQ(Offset(material, "_Detail"), (Vector2{0.0f, 0.2f}));
    EXPECT_EQ(material.GetVector("_Flow"), (Vector4{1.0f, 2.0f, 3.0f, 4.0f}));
}

TEST(MaterialPan, DestroyedBeforeItStartedLeavesTheMaterialAlone) {
    TestWorld world;
    Material& material = world->CreateAsset<Material>(LoadShader("lit"));
    // The offset is not zero, so a pan that put back an unrecorded, zero start on destruction
    // would be noticed.
    material.SetTextureOffset("_MainTex", {0.3f, 0.4f});
    GameObject& object = world.Create("Pan");
    object.AddComponent<MaterialPan>().MaterialToPan = &material;
    world->DestroyImmediate(&object);
    EXPECT_EQ(Offset(material), (Vector2{0.3f, 0.4f}));
}

TEST(MaterialDiscretePan, StepsFromItsOwnOffsetRestoresOnDisableAndContinuesAfter) {
    TestWorld world;
    Material& material = world->CreateAsset<Material>(LoadShader("lit"));
    // This start is not a multiple of the step. The pan counts from zero in its own total, so its
    // first step lands on 0.25 and not on 0.3 + 0.25 = 0.55.
    material.SetTextureOffset("_MainTex", {0.3f, 0.0f});
    auto& pan = Inactive<MaterialDiscretePan>(world);
    pan.Material = &material;
    pan.Offset = {0.25f, 0.0f};
    pan.GetGameObject().SetActive(true);
    for (const float x : {0.25f, 0.5f, 0.75f}) {
        // Two frames of 0.125 s make one step at the default interval. Multiples of 0.25 are exact
        // in floats, which allows EXPECT_EQ.
        world.RunSeconds(0.25f, 0.125f);
        EXPECT_EQ(Offset(material).x, x);
    }
    pan.GetGameObject().SetActive(false);
    EXPECT_EQ(Offset(material).x, 0.3f);
    pan.GetGameObject().SetActive(true);
    world.RunSeconds(0.25f, 0.125f);
    // The pan's own total outlives the disable: it stood at 0.75, so the next step gives 1.0, even
    // though the material went back to 0.3 in between.
    EXPECT_EQ(Offset(material).x, 1.0f);
}

TEST(MaterialRandomUVOffset, JumpsAtItsIntervalAndPutsBackTheOffsetOfTheFirstEnable) {
    // Factor 0 removes the wait, so the offset changes on about each of the 60 frames. Factor 1
    // leaves an interval of about 0.1 s, which gives some 6 changes in 0.6 s.
    for (const float factor : {0.0f, 1.0f}) {
        SCOPED_TRACE(factor);
        TestWorld world;
        Material& material = world->CreateAsset<Material>(LoadShader("lit"));
        // Random offsets lie between 0 and 1, so -1 can only be the recorded original. It also
        // makes the range check fail if the first frame hasn't replaced it.
        material.SetTextureOffset("_Noise", {-1.0f, -1.0f});
        auto& noise = Inactive<MaterialRandomUVOffset>(world);
        noise.Material = &material;
        noise.IDOfTextureToOffset = "_Noise";
        noise.TimeBetweenOffsetsFactor = factor;
        noise.GetGameObject().SetActive(true);
        int changes = 0;
        Vector2 last = Offset(material, "_Noise");
        for (int frame = 0; frame < 60; ++frame) {
            world.Frame(0.01f);
            const Vector2 now = Offset(material, "_Noise");
            EXPECT_TRUE(now.x >= 0.0f && now.x <= 1.0f && now.y >= 0.0f && now.y <= 1.0f);
            changes += now != last ? 1 : 0;
            last = now;
        }
        EXPECT_NEAR(changes, factor == 0.0f ? 60 : 6, 1);
        noise.GetGameObject().SetActive(false);
        EXPECT_EQ(Offset(material, "_Noise"), (Vector2{-1.0f, -1.0f}));
        // The material gets a new offset while the component is off. The next enable must not
        // record it, so the following disable still puts back -1.
        material.SetTextureOffset("_Noise", {0.5f, 0.5f});
        noise.GetGameObject().SetActive(true);
        noise.GetGameObject().SetActive(false);
        EXPECT_EQ(Offset(material, "_Noise"), (Vector2{-1.0f, -1.0f})) << "recorded at the first enable only";
    }
}

// The three cases differ only in when OnExecuted fires; the movement of the texture is the same in
// each. The second case relies on the default delay, which fits 0.25 s.
TEST(MaterialUVTweenEffect, ReportsAtOnceAfterItsDelayOrAtTheEndAndKeepsTheTiling) {
    const struct {
        const char* flags;
        float reportsAt;
    } cases[] = {{"_executeImmediately: true", 0.0f}, {"_useDurationToExecute: false", 0.25f}, {"", 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        TestWorld world;
        // The material file has to exist before the object is instantiated, because the
        // component's _material field names it.
        world.WriteFile("tests/uv/belt.yaml", "type: Material\nshader: lit\n");
        // Doubled braces come out of fmt as single ones. The flags go in as the last field; when
        // they are empty a trailing comma remains, which YAML accepts in a flow map.
        GameObject& object =
            world.InstantiateYaml(fmt::format("name: Step\ncomponents:\n  - MaterialUVTweenEffect: "
                                              "{{_material: tests/uv/belt.yaml, _duration: 0.5, "
                                              "_curveX: {{linear: [0, 0, 1, 1]}}, {}}}\n",
                                              c.flags));
        auto& step = *object.GetComponent<MaterialUVTweenEffect>();
        // Loading the same path gives the material that the component animates, so the test can
        // set its values here and watch the step change them.
        Material& material = *world->GetContent().Load<Material>("tests/uv/belt.yaml");
        // The offset of 9 must be overwritten at once by the curve's start, while the tiling of 2
        // and 3 has to survive the whole step.
        material.SetVector("_MainTex_ST", {2.0f, 3.0f, 9.0f, 9.0f});
        float reportedAt = -1.0f;
        float now = 0.0f;
        // The listener stores the value of now at the moment it is called. The loop sets now
        // before each frame, so a report made within a frame gets the time at that frame's end.
        step.OnExecuted.AddListener(nullptr, [&](SequenceEffectBase*) { reportedAt = now; });
        world.Frame(0.125f);
        step.Execute();
        EXPECT_EQ(material.GetVector("_MainTex_ST"), (Vector4{2.0f, 3.0f, 0.0f, 0.0f}));
        // Six frames reach 0.75 s, past the 0.5 s duration, so the last check also shows that the
        // end offset holds. No y curve is given, and y stays at 0.
        for (int frame = 1; frame <= 6; ++frame) {
            now = frame * 0.125f;
            world.Frame(0.125f);
        }
        EXPECT_FLOAT_EQ(reportedAt, c.reportsAt);
        EXPECT_EQ(material.GetVector("_MainTex_ST"), (Vector4{2.0f, 3.0f, 1.0f, 0.0f}));
    }
}
