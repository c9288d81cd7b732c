/*
 * Exercises the katana's charge, the cuttables that feed it and the power bar that shows it. The
 * first two tests build a bare katana from YAML, push charge in and compare the recorded events,
 * stage and visible model. The last two run a whole level from the rig, where the charge comes
 * from a cuttable in the lane or from a direct call and is read back from the katana or from the
 * view's widgets. Listeners and counters are attached before the frame or call whose events they
 * should catch.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "minigames/oskary/oskary_cuttable_object_controller.h"
#include "minigames/oskary/oskary_player_katana_view.h"
#include "minigames/oskary/oskary_rig.h"

namespace {

// A katana of `stages` stages out of 100, its models children named S0, S1, ...
OskaryPlayerKatanaController& Katana(TestWorld& world, int stages) {
    // Two texts grow in step: the controller's list of stages and the child models that list
    // points to by name. The models start inactive, so a visible one has been switched on by the
    // controller.
    std::string list;
    std::string children;
    for (int i = 0; i < stages; ++i) {
        list += fmt::format("{}{{ID: S{}, RootObject: S{}}}", i ? ", " : "", i, i);
        children += fmt::format("  - {{name: S{}, active: false}}\n", i);
    }
    // Doubled braces come out of the formatter as single YAML braces. The children text goes last
    // because it carries its own indentation and line ends. The returned reference belongs to an
    // object of the world and must not outlive it.
    engine::GameObject& object = world.InstantiateYaml(fmt::format(R"(name: Katana
components:
  - OskaryPlayerKatanaController: {{_katanaDataList: [{}]}}
children:
{})",
                                                                   list, children));
    return *object.GetComponent<OskaryPlayerKatanaController>();
}

// What the three events delivered, in order of arrival. Keeping lists instead of last values lets
// a test see a repeated or an absent announcement.
struct Heard {
    std::vector<int> changed, advanced;
    std::vector<float> fill;
};

std::shared_ptr<Heard> Listen(OskaryPlayerKatanaController& katana) {
    // Shared with the listeners, which hold copies of the pointer, so the record stays valid
    // however long the katana keeps them.
    auto heard = std::make_shared<Heard>();
    katana.OnCurrentIndexChanged.AddListener(nullptr, [heard](int i) { heard->changed.push_back(i); });
    katana.OnCurrentIndexChangedAdvance.AddListener(nullptr,
                                                    [heard](int i) { heard->advanced.push_back(i); });
    katana.OnCurrentKatanaChargeChangedNormalizedIndexed.AddListener(
        &katana, [heard](float f) { heard->fill.push_back(f); });
    return heard;
}

// Relies on FindObject passing over inactive objects: all the models exist from the start, so null
// means hidden, not absent.
bool Shown(TestWorld& world, int stage) { return world->FindObject(fmt::format("S{}", stage)) != nullptr; }

}  // namespace

TEST(OskaryPlayerKatanaController, StagesFollowTheCharge) {
    TestWorld world;
    OskaryPlayerKatanaController& katana = Katana(world, 3);
    // The starting stage is announced during the first frame, so listening has to begin before it.
    auto heard = Listen(katana);
    world.Frame();
    // Starting at 0: stage 0 announced once, no advance, an empty fill.
    EXPECT_EQ(katana.CurrentIndex(), 0);
    EXPECT_EQ(heard->changed, std::vector<int>{0});
    EXPECT_TRUE(heard->advanced.empty());
    EXPECT_EQ(heard->fill, std::vector<float>{0.0f});
    EXPECT_TRUE(Shown(world, 0));

    // Charges add up from row to row, so the order matters. Three stages make steps of 100 / (3 -
    // 1) = 50, and the fill is the part of the current step: 40 gives 0.8, then 50 opens stage 1
    // at 0, then 80 gives (80 - 50) / 50 = 0.6. After the cap at 100, taking 60 off leaves 40,
    // which drops from stage 2 to 0 with one announcement and none for stage 1.
    const struct {
        float amount;
        int stage;
        float fill;
        std::vector<int> changed, advanced;
    } steps[] = {
        {40, 0, 0.8f, {}, {}},    {10, 1, 0.0f, {1}, {1}},    // 50 of 100 with three stages
        {30, 1, 0.6f, {}, {}},    {1000, 2, 1.0f, {2}, {2}},  // capped at the full charge: the last stage
        {-60, 0, 0.8f, {0}, {}},                              // lowering announces the stage but no advance
        {-1000, 0, 0.0f, {}, {}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.amount);
        // Emptied before each charge so that the row is compared with its own events alone.
        heard->changed.clear(), heard->advanced.clear(), heard->fill.clear();
        katana.Charge(s.amount);
        EXPECT_EQ(katana.CurrentIndex(), s.stage);
        // The fill is announced once per charge even when the stage stays the same. This has to be
        // an ASSERT, since the next line reads element 0.
        ASSERT_EQ(heard->fill.size(), 1u);
        EXPECT_NEAR(heard->fill[0], s.fill, 1e-5f);
        EXPECT_EQ(heard->changed, s.changed);
        EXPECT_EQ(heard->advanced, s.advanced);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(world, i), i == s.stage) << "model " << i;
    }
    // The last row took 1000 from a charge of 40, so this shows the floor at zero.
    EXPECT_FLOAT_EQ(katana.CurrentKatanaChargeValue(), 0.0f);
}

TEST(OskaryPlayerKatanaController, ASingleStageIsAlwaysFull) {
    TestWorld world;
    OskaryPlayerKatanaController& katana = Katana(world, 1);
    auto heard = Listen(katana);
    world.Frame();
    // One stage leaves no step to measure, as 100 / (1 - 1) has no value, so the fill is expected
    // to be 1 whatever the charge. The four entries below are the one from the first frame and one
    // for each of these three calls.
    for (float amount : {30.0f, 100.0f, -50.0f}) katana.Charge(amount);
    EXPECT_EQ(katana.CurrentIndex(), 0);
    EXPECT_EQ(heard->fill, (std::vector<float>{1, 1, 1, 1}));
}

TEST(OskaryCuttableObjectController, ChargesOnceAfterItsDelayAndFallsInHalves) {
    TestWorld world;
    OskaryRig rig = StartOskaryLevel(world, {.lane = "_;_;c;_;_", .speed = 8.0f});
    OskaryPlayerMainController& player = rig.Player();
    // A second collider on the swordsman enters the same trigger.
    world.Create("Blade", &player.GetGameObject()).AddComponent<engine::SphereCollider>();
    // With two colliders entering, a cuttable that counted each contact would raise this to 2 and
    // charge 50 instead of 25.
    const auto entered = Count(player.OnEnterCuttable);
    world.Frame();
    // The cuttable is spawned from the lane's "c" and has no place in the scene text, so it is
    // looked up once the level is running.
    auto* cuttable = engine::FindFirst<OskaryCuttableObjectController>();
    ASSERT_NE(cuttable, nullptr);
    const auto cut = Count(cuttable->OnTrigger);
    while (!cuttable->DidTrigger() && rig.Body().Position().z < 12.0f) world.Frame();
    ASSERT_TRUE(cuttable->DidTrigger());
    EXPECT_EQ(*entered, 1);
    EXPECT_FLOAT_EQ(rig.Katana().CurrentKatanaChargeValue(), 0.0f);  // not before the delay
    // Long enough for the delayed charge to arrive. The 25 is the _amount of the rig's cuttable
    // prefab, and the two counts are read again here to catch a late second hit.
    world.RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(rig.Katana().CurrentKatanaChargeValue(), 25.0f);
    EXPECT_EQ(*entered, 1);
    EXPECT_EQ(*cut, 1);
    // The children are taken by position: 0 is Whole and 1 is Halves, in the order of the rig's
    // prefab.
    const engine::Transform& root = cuttable->GetTransform();
    EXPECT_FALSE(root.Child(0)->GetGameObject().ActiveSelf());
    EXPECT_TRUE(root.Child(1)->GetGameObject().ActiveSelf());
}

TEST(OskaryPlayerKatanaView, ShowsTheFillWithinTheStageAndItsName) {
    TestWorld world;
    OskaryRig rig = StartOskaryLevel(world, {.lane = "_;_;_;_"});
    world.Frame();
    auto& view = *engine::FindFirst<OskaryPlayerKatanaView>();
    auto& slider = *world->FindObject("Bar")->GetComponent<engine::Slider>();
    auto& stage = *world->FindObject("Stage")->GetComponent<engine::RichText>();
    // Counting starts after the first frame, so the announcement of the starting stage is left
    // out.
    const auto changed = Count(view.OnIndexChanged);
    EXPECT_TRUE(view.GetGameObject().GetComponent<engine::Canvas>()->IsEnabled());

    // The rig's katana has three stages in steps of 50, so 75 lies in stage 1, Steel, with (75 -
    // 50) / 50 = 0.5 of it filled.
    rig.Katana().Charge(75.0f);
    EXPECT_NEAR(view.Value(), 0.5f, 1e-5f);
    // The slider does not start at zero: a fill of 0 to 1 is spread over 0.23 to 1, so 0.5 shows
    // as 0.615.
    EXPECT_NEAR(slider.Value(), 0.23f + 0.5f * 0.77f, 1e-5f);
    EXPECT_EQ(stage.GetText(), "Steel");
    EXPECT_EQ(*changed, 1);
    for (int i = 0; i < 3; ++i) {
        const auto& image = *world->FindObject(fmt::format("Fill{}", i))->GetComponent<engine::Image>();
        EXPECT_EQ(image.IsEnabled(), i == 1) << "fill " << i;
    }
    // The charge is now 85, still below the 100 that opens Gold, so no further change is counted.
    rig.Katana().Charge(10.0f);
    EXPECT_EQ(*changed, 1);

    rig.manager->GoToMenu();
    world.Frame();
    EXPECT_FALSE(view.GetGameObject().GetComponent<engine::Canvas>()->IsEnabled());
}
