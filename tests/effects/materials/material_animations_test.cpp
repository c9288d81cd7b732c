// Material animations: the alpha pulse, the colour tween (shared or on a copy), the sine float, timed swaps.
#include <gtest/gtest.h>

#include "effects/materials/material_animations.h"
#include "engine/object/game_object.h"
#include "engine/render/shader.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Green is 0.5, which a float holds exactly, so the pulse test can compare it with EXPECT_EQ.
// Alpha is 1, outside the 0.2 to 0.8 pulse, so a restored material can't be mistaken for a pulsed
// one.
const Color kTeal{0.0f, 0.5f, 0.5f, 1.0f};
const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

// Each call makes a separate material, so the tests can tell two of them apart by address even
// when both have the same tint.
Material& MakeMaterial(TestWorld& world, const Color& tint = kTeal) {
    Material& material = world->CreateAsset<Material>(LoadShader("lit"));
    material.SetColor("_TintColor", tint);
    return material;
}

// An inactive object with a component of type T, for the test to set up before it is activated.
template <class T>
T& Inactive(TestWorld& world, const char* name = "Object") {
    // The object is switched off before the component is added, so enabling waits for the test's
    // SetActive(true) and sees the fields set by then.
    GameObject& object = world.Create(name);
    object.SetActive(false);
    return object.AddComponent<T>();
}

}  // namespace

TEST(MaterialAlphaTween, PulsesFromTheHighEndKeepingTheColourAndPutsItBack) {
    TestWorld world;
    Material& material = MakeMaterial(world);
    auto& pulse = Inactive<MaterialAlphaTween>(world);
    pulse.Material = &material;
    pulse.AlphaRange = {0.2f, 0.8f};
    pulse.GetGameObject().SetActive(true);
    // A frame of zero length lets the pulse write its first value without moving time on, so alpha
    // must be exactly at the high end.
    world.Frame(0.0f);
    EXPECT_NEAR(material.GetColor("_TintColor").a, 0.8f, 1e-5f);
    // Six frames of 0.25 s are 1.5 s, which takes alpha from 0.8 down to 0.2; six more bring it
    // back. This relies on the default SinePeriod, and the numbers fit one of 3 s.
    world.RunFrames(6, 0.25f);
    EXPECT_NEAR(material.GetColor("_TintColor").a, 0.2f, 1e-5f);
    EXPECT_EQ(material.GetColor("_TintColor").g, 0.5f);
    world.RunFrames(6, 0.25f);
    EXPECT_NEAR(material.GetColor("_TintColor").a, 0.8f, 1e-5f);
    // A zero period is corrected in the field itself during the next frame, so the test reads
    // SinePeriod back instead of judging by the alpha.
    pulse.SinePeriod = 0.0f;
    world.Frame();
    EXPECT_EQ(pulse.SinePeriod, 0.01f);
    // The destruction is checked after one more frame. The whole colour is compared, so alpha must
    // be back at 1 as well.
    Destroy(&pulse.GetGameObject());
    world.Frame();
    EXPECT_EQ(material.GetColor("_TintColor"), kTeal);
}

TEST(MaterialAlphaTween, ARangeBeyondZeroToOneIsClampedAtBothEnds) {
    TestWorld world;
    Material& material = MakeMaterial(world);
    auto& pulse = Inactive<MaterialAlphaTween>(world);
    pulse.Material = &material;
    pulse.AlphaRange = {-0.5f, 1.5f};
    // With a period of 2 s, the four frames of 0.25 s below cover half a cycle. The sine goes from
    // 1.5 to -0.5, and the material must show 1 and then 0.
    pulse.SinePeriod = 2.0f;
    pulse.GetGameObject().SetActive(true);
    world.Frame(0.0f);
    EXPECT_EQ(material.GetColor("_TintColor").a, 1.0f);
    world.RunFrames(4, 0.25f);
    EXPECT_EQ(material.GetColor("_TintColor").a, 0.0f);
}

TEST(MaterialAlphaTween, DestroyedBeforeItStartedLeavesTheMaterialAlone) {
    TestWorld world;
    Material& material = MakeMaterial(world);
    GameObject& object = world.Create("Pulse");
    // The object is active here but no frame runs before it is destroyed, so the component has had
    // no frame in which to change the tint. Putting back a colour that was never recorded would
    // show up as a change from kTeal.
    object.AddComponent<MaterialAlphaTween>().Material = &material;
    world->DestroyImmediate(&object);
    EXPECT_EQ(material.GetColor("_TintColor"), kTeal);
}

namespace {

// A renderer and a colour tween from kTeal to kRed on one inactive object. Tests activate the
// object themselves, and that starts the tween.
struct Tinted {
    TestWorld world;
    Material* shared = nullptr;
    Material* other = nullptr;
    MeshRenderer* renderer = nullptr;
    MaterialColorPropertyTween* tween = nullptr;

    explicit Tinted(bool copy, bool loop = false, float time = 1.0f) {
        shared = &MakeMaterial(world);
        other = &MakeMaterial(world);
        tween = &Inactive<MaterialColorPropertyTween>(world);
        renderer = &tween->GetGameObject().AddComponent<MeshRenderer>();
        // The shared material fills slots 0 and 2 with a different one between them, so a test can
        // see that each matching slot is replaced and slot 1 is not.
        renderer->Materials() = {shared, other, shared};
        tween->Renderer = renderer;
        tween->Material = shared;
        tween->CreateMaterialInstance = copy;
        tween->LoopTime = loop;
        tween->AnimationTime = time;
        tween->StartColor = kTeal;
        tween->EndColor = kRed;
        // With a linear curve, the expected colour after a given time is a plain Lerp by elapsed
        // time over AnimationTime.
        tween->AnimationCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        // This frame passes while the object is inactive. The world's clock has therefore left
        // zero when the tween begins, and its timing has to count from activation.
        world.Frame(0.25f);
    }
    // Reads through slot 0, so it gives the colour of whichever material the renderer holds there,
    // the shared one or the copy.
    Color Shown() const { return renderer->Materials()[0]->GetColor("_TintColor"); }
};

}  // namespace

TEST(MaterialColorPropertyTween, EndsExactlyOrLoopsAsASawToothAndResetsOnDisable) {
    for (const bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        Tinted t(false, loop);
        t.tween->GetGameObject().SetActive(true);
        // Two frames of 0.25 s are half of the 1 s pass. After two more the single run rests on
        // kRed, while the loop has wrapped to kTeal. The fifth frame is then a quarter into the
        // loop's second pass.
        t.world.RunFrames(2, 0.25f);
        EXPECT_EQ(t.Shown(), Lerp(kTeal, kRed, 0.5f));
        t.world.RunFrames(2, 0.25f);
        EXPECT_EQ(t.Shown(), loop ? kTeal : kRed) << "after one pass";
        EXPECT_EQ(t.tween->IsRoutineRunning("CRT"), loop);
        t.world.Frame(0.25f);
        EXPECT_EQ(t.Shown(), loop ? Lerp(kTeal, kRed, 0.25f) : kRed);
        t.tween->GetGameObject().SetActive(false);
        EXPECT_EQ(t.shared->GetColor("_TintColor"), kTeal) << "reset on disable";
    }
}

TEST(MaterialColorPropertyTween, AnimatesOneCopyPutIntoTheSlotsOfTheSharedMaterial) {
    Tinted t(true);
    t.tween->GetGameObject().SetActive(true);
    // Read straight after activation with no frame between, so the copy must be in the slots as
    // soon as the object is enabled.
    Material* copy = t.renderer->Materials()[0].Get();
    ASSERT_NE(copy, t.shared);
    EXPECT_EQ(t.renderer->Materials()[1].Get(), t.other) << "only slots holding the material";
    EXPECT_EQ(t.renderer->Materials()[2].Get(), copy);
    // This second run starts while the first is still going. The 1.5 s that follow are longer than
    // the 1 s pass, so the copy must reach kRed.
    t.tween->Execute();
    EXPECT_EQ(t.renderer->Materials()[0].Get(), copy) << "later runs reuse the copy";
    t.world.RunSeconds(1.5f);
    EXPECT_EQ(copy->GetColor("_TintColor"), kRed);
    EXPECT_EQ(t.shared->GetColor("_TintColor"), kTeal) << "the shared material never changes";
}

TEST(MaterialColorPropertyTween, ALoopWithoutLengthEndsAtTheEndColour) {
    // A loop whose pass takes no time could never advance, so zero and negative times must end the
    // routine within one frame even though LoopTime is set.
    for (const float time : {0.0f, -1.0f}) {
        SCOPED_TRACE(time);
        Tinted t(false, true, time);
        t.tween->GetGameObject().SetActive(true);
        t.world.Frame();
        EXPECT_EQ(t.Shown(), kRed);
        EXPECT_FALSE(t.tween->IsRoutineRunning("CRT"));
    }
}

TEST(MaterialFloatSine, WritesTheSineOnlyOnceItMayUpdate) {
    TestWorld world;
    Material& material = MakeMaterial(world);
    // The sine can only reach values from 1 - 2 = -1 to 1 + 2 = 3, so a 5 that is still there
    // proves that nothing was written.
    material.SetFloat("_Wave", 5.0f);
    auto& sine = Inactive<MaterialFloatSine>(world);
    sine.Material = &material;
    sine.ParamName = "_Wave";
    sine.Offset = 1.0f;
    sine.Amplitude = 2.0f;
    sine.UseGameTime = false;
    // With UseGameTime off the sine reads this fixed time, so the result doesn't depend on how
    // many frames have run: 1 + 2 * sin(0.5), about 1.96.
    sine.CustomTime = 0.5f;
    sine.GetGameObject().SetActive(true);
    world.RunFrames(3);
    EXPECT_EQ(material.GetFloat("_Wave"), 5.0f) << "CanUpdate is off by default";
    sine.CanUpdate = true;
    world.Frame();
    EXPECT_FLOAT_EQ(material.GetFloat("_Wave"), 1.0f + 2.0f * std::sin(0.5f));
    EXPECT_TRUE(sine.CanExecute());
}

TEST(MaterialChangeTimedController, CyclesEachGroupAndGivesTheMaterialsBack) {
    TestWorld world;
    std::vector<Material*> cycle{&MakeMaterial(world), &MakeMaterial(world), &MakeMaterial(world)};
    Material& own = MakeMaterial(world);
    auto& swapper = Inactive<MaterialChangeTimedController>(world);
    auto& renderer = world.Create("Box").AddComponent<MeshRenderer>();
    renderer.SetMaterial(&own);
    MaterialChangeTimedController::Data group;
    group.RendererList = {&renderer};
    for (Material* m : cycle) group.MaterialList.emplace_back(m);
    // A group with a renderer but no materials has nothing to cycle through. It must be skipped
    // and must not disturb the renderer it shares with the first group.
    MaterialChangeTimedController::Data empty;
    empty.RendererList = {&renderer};
    swapper.DataList = {group, empty};
    swapper.GetGameObject().SetActive(true);
    // The first change shows entry 1, not entry 0, and after entry 2 the cycle wraps to 0. Each
    // round is four frames of 0.125 s, which add up to exactly 0.5 s in floats.
    for (const int shown : {1, 2, 0}) {
        world.RunSeconds(0.5f, 0.125f);
        EXPECT_EQ(renderer.Material().Get(), cycle[static_cast<size_t>(shown)]);
    }
    swapper.GetGameObject().SetActive(false);
    EXPECT_EQ(renderer.Material().Get(), &own);
    swapper.GetGameObject().SetActive(true);
    world.RunSeconds(0.5f, 0.125f);
    EXPECT_EQ(renderer.Material().Get(), cycle[1]) << "resumes where it stopped";
}
