// The weigh-in over a small real scene: the climb, the paid area, the scale's count-up, and leaving mid-way.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "engine/ui/text.h"
#include "minigames/zorbel/zorbel_player_main_controller.h"
#include "minigames/zorbel/zorbel_player_pickup_controller.h"
#include "minigames/zorbel/zorbel_weight_area_controller.h"
#include "minigames/zorbel/zorbel_weight_area_main_controller.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Weighs a load without playing a level: the scene text is built from the options, Load finds the
// objects and records what the controller announces, and Weigh starts the sequence. The order is
// Load, then Setup, then Weigh, after which the test must run the world, since the weighing
// spreads over many frames. The load's mass divided by the mass per area is the height the flag
// climbs, and the floor of that height picks the area paid. With the tower off, the same sequence
// drives a digital scale instead. Results gather in one WeighIn that the listeners write to.
struct WeighInOptions {
    int pieces = 0;
    int areas = 5;
    // Height is pieces * massPerPickup / massPerArea, so 7 pieces with the defaults climb 7 * 1 /
    // 2 = 3.5.
    float massPerPickup = 1.0f;
    float massPerArea = 2.0f;
    bool fixedDuration = false;
    // Used for both the flag and its rest point, so the climb starts here: with 7, a climb of 4
    // ends at 11.
    float restY = 0.0f;
    bool useTower = true;
    int zeroAmountArea = -1;  // an area that pays nothing
};

// A finished player (so it never ticks its run) carrying the pieces, and a weigh-in whose area i pays 10 (i +
// 1).
std::string WeighInScene(const WeighInOptions& o) {
    // The area texts are 0, 2, 4 and so on whatever massPerArea is, which matches the default of 2
    // alone. The player's pieces are set as a bare count, with no piece objects behind it.
    std::string areas;
    std::string list;
    for (int i = 0; i < o.areas; ++i) {
        areas += fmt::format(
            "          - {{name: A{0}, components: [{{ZorbelWeightAreaController: {{_amount: {1}, "
            "_displayText: "
            "\"{2}\"}}}}]}}\n",
            i, i == o.zeroAmountArea ? 0 : 10 * (i + 1), 2 * i);
        // Lists the areas in the order they are created, so area i in the options is also entry i
        // of the controller's list.
        list += fmt::format("{}Areas/A{}", i ? ", " : "", i);
    }
    return fmt::format(R"(objects:
  - name: Player
    components:
      - ZorbelPlayerMainController: {{_targetFollowTransform: Follow, _currentGameState: Win}}
      - ZorbelPlayerPickupController: {{_currentPickupCount: {0}}}
    children:
      - {{name: Follow, position: [0, 1, 14]}}
  - name: Rig
    children:
      - name: CameraOffset
  - name: WeighIn
    components:
      - ZorbelWeightAreaMainController:
          _endPositionTransform: End
          _flagTransform: Flag
          _flagDefaultTransform: FlagRest
          _cameraPositionTransform: /Rig/CameraOffset
          _weightAreaControllerList: [{1}]
          _massPerPickup: {2}
          _massPerArea: {3}
          _useFixedDurationForAreas: {4}
          _pressurePlateTransform: PlateRoot/Plate
          _useTower: {6}
          _scaleText: Scale/Label
          _flagObjectList: [Tower]
          _scaleObjectList: [Scale]
    children:
      - {{name: End, position: [0, 0, 14]}}
      - {{name: Flag, position: [0, {5}, 0]}}
      - {{name: FlagRest, position: [0, {5}, 0]}}
      - name: PlateRoot
        position: [0, 0.5, 14]
        children: [{{name: Plate}}]
      - name: Tower
      - {{name: AreaLabel, components: [RichText, {{ZorbelWeightAreaView: {{_controller: ../Areas/A1, _text: .}}}}]}}
      - name: Scale
        children:
          - {{name: Label, components: [RichText]}}
      - name: Areas
        children:
{7})",
                       o.pieces, list, o.massPerPickup, o.massPerArea, o.fixedDuration, o.restY, o.useTower,
                       areas);
}

// The listeners added by Load keep a reference to this object, so it must not be copied elsewhere
// or go out of scope while the world can still raise events.
struct WeighIn {
    ZorbelWeightAreaMainController* controller;
    ZorbelPlayerPickupController* load;
    Transform* flag;
    Transform* follow;
    Transform* cameraOffset;
    std::vector<int> paid;
    std::vector<std::string> paidText;
    std::vector<std::string> weightText;
    std::vector<int> areasReachedInt;
    std::vector<int> reachCounts;
    int finished = 0;
    // Seconds from the start of the weighing to its finish; stays -1 if it never finishes.
    float finishedAt = -1.0f;
};

void Load(TestWorld& world, WeighIn& w, const WeighInOptions& o) {
    world.LoadScene(WeighInScene(o));
    w.controller = world->FindFirst<ZorbelWeightAreaMainController>();
    w.load = world->FindFirst<ZorbelPlayerPickupController>();
    w.flag = world->FindObject("Flag") ? &world->FindObject("Flag")->GetTransform() : nullptr;
    w.follow = &world->FindObject("Follow")->GetTransform();
    w.cameraOffset = &world->FindObject("CameraOffset")->GetTransform();
    w.controller->OnFinishInt.AddListener(nullptr, [&w](int amount) { w.paid.push_back(amount); });
    w.controller->OnFinishString.AddListener(nullptr, [&w](std::string text) { w.paidText.push_back(text); });
    w.controller->OnFinishWeightString.AddListener(nullptr,
                                                   [&w](std::string text) { w.weightText.push_back(text); });
    w.controller->OnNewAreaReachedInt.AddListener(nullptr,
                                                  [&w](int area) { w.areasReachedInt.push_back(area); });
    // Sized before the area listeners are added, as they index it without a check.
    w.reachCounts.assign(static_cast<size_t>(o.areas), 0);
    for (int i = 0; i < o.areas; ++i) {
        auto* area = world->FindObject(fmt::format("A{}", i))->GetComponent<ZorbelWeightAreaController>();
        // Copies i, because the loop variable is gone by the time an area is reached.
        area->OnReach.AddListener(nullptr, [&w, i] { ++w.reachCounts[static_cast<size_t>(i)]; });
    }
}

// Returns at once; the callback comes in a later frame. The start time is captured by value, as
// this function has ended by then.
void Weigh(TestWorld& world, WeighIn& w) {
    const float startedAt = Time::Now();
    w.controller->Execute(*w.load, [&w, &world, startedAt] {
        ++w.finished;
        w.finishedAt = Time::Now() - startedAt;
    });
}

std::string ScaleText(TestWorld& world) {
    return world->FindObject("Label")->GetComponent<RichText>()->GetText();
}

// Plate 0.25 s, then 0.25 s before the climb, 0.5 s before the reward and 0.25 s after it.
constexpr float kFixedWaits = 0.25f + 0.25f + 0.5f + 0.25f;

TEST(ZorbelWeighIn, ClimbsToTheLoadAndPaysTheFloorArea) {
    const struct {
        const char* name;
        WeighInOptions options;
        // The load is capped by what the areas can show. Five areas have four steps of mass 2, so
        // 13 pieces count as 8. Three areas have two steps of mass 1, so one piece of mass 3 is
        // already past the top, yet it still counts as 1 rather than 0.
        int weighed;
        float height;
        // Each area of height takes 0.2 s, so 3.5 takes 0.7 s. With the fixed duration a climb of
        // 1.0 takes a full second.
        float climb;  // seconds
        // The height rounded down and held to the last area: 3.5 pays area 3, and 3.0 with just
        // three areas pays area 2.
        int paidArea;
        // One entry for each area passed, counted from 0, so a climb of 3.5 announces 0, 1, 2
        // while areas 1, 2 and 3 hear their own reach.
        std::vector<int> reachedInts;
    } cases[] = {
        {"nothing carried", {.pieces = 0}, 0, 0.0f, 0.0f, 0, {}},
        {"more than the tower holds", {.pieces = 13}, 8, 4.0f, 0.8f, 4, {0, 1, 2, 3}},
        {"half an area", {.pieces = 7}, 7, 3.5f, 0.7f, 3, {0, 1, 2}},
        {"fixed duration", {.pieces = 2, .fixedDuration = true}, 2, 1.0f, 1.0f, 1, {0}},
        {"cap rounded past the top",
         {.pieces = 1, .areas = 3, .massPerPickup = 3.0f, .massPerArea = 1.0f},
         1,
         3.0f,
         0.6f,
         2,
         {0, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        WeighIn w;
        Load(world, w, c.options);
        w.controller->Setup();
        Weigh(world, w);
        EXPECT_EQ(w.controller->PickupCount(), c.weighed);
        // The last 0.2 s is slack, as each wait can end only on a frame. The tolerance on
        // finishedAt below allows for the same.
        world.RunSeconds(kFixedWaits + c.climb + 0.2f);
        EXPECT_EQ(w.finished, 1);
        EXPECT_NEAR(w.finishedAt, kFixedWaits + c.climb, 0.07f);
        EXPECT_NEAR(w.flag->Position().y, c.height, 1e-4f);
        EXPECT_EQ(w.paid, std::vector<int>{10 * (c.paidArea + 1)});
        EXPECT_EQ(w.paidText, std::vector<std::string>{fmt::format("+{}", 10 * (c.paidArea + 1))});
        // The card names the area paid, not the nearest one the flag touched.
        EXPECT_EQ(w.weightText, std::vector<std::string>{fmt::format("{}kg", 2 * c.paidArea)});
        EXPECT_EQ(w.areasReachedInt, c.reachedInts);
        // Each area passed hears its reach once; the end height itself is never tested, so 3.5 reaches 3.
        for (int i = 0; i < c.options.areas; ++i) {
            // In the case with three areas the flag passes three heights but the last index is 2,
            // hence the cap. Area 0 is where the climb starts, so it is never reached.
            const int reachedTop = std::min(static_cast<int>(c.reachedInts.size()), c.options.areas - 1);
            EXPECT_EQ(w.reachCounts[static_cast<size_t>(i)], i >= 1 && i <= reachedTop ? 1 : 0)
                << "area " << i;
        }
        // The plate sank by its offset and took the follow point with it.
        EXPECT_NEAR(w.follow->Position().y, 0.25f, 1e-4f);
        // The follow point started at y 1 and ends at the plate: 0.5 minus a sink of 0.25.
        EXPECT_NEAR(w.follow->Position().z, 14.0f, 1e-4f);
    }
}

TEST(ZorbelWeighIn, AnAreaWithoutAmountPaysNothingButStillFinishes) {
    TestWorld world;
    WeighIn w;
    // Two pieces climb to height 1, exactly the area whose amount is 0.
    Load(world, w, {.pieces = 2, .zeroAmountArea = 1});
    w.controller->Setup();
    Weigh(world, w);
    // The second term is the climb of one area, the third is slack.
    world.RunSeconds(kFixedWaits + 0.2f + 0.2f);
    EXPECT_TRUE(w.paid.empty());
    EXPECT_TRUE(w.paidText.empty());
    EXPECT_EQ(w.weightText, std::vector<std::string>{"2kg"}) << "the weight reached is named all the same";
    EXPECT_EQ(w.finished, 1);
    // This label shows area A1's own text through its view, apart from the weight the controller
    // announces.
    EXPECT_EQ(world->FindObject("AreaLabel")->GetComponent<RichText>()->GetText(), "2kg");
}

// Above the source height the camera offset rises and comes forward.
TEST(ZorbelWeighIn, TheCameraRisesWithAHighFlag) {
    TestWorld world;
    WeighIn w;
    Load(world, w, {.pieces = 8, .restY = 7.0f});
    w.controller->Setup();
    Weigh(world, w);
    // Both opening waits, then 0.03 s of climbing: at 0.2 s an area the flag has risen by 0.15, to
    // 7.15.
    world.RunSeconds(0.25f + 0.25f + 0.03f);
    EXPECT_EQ(w.cameraOffset->LocalPosition().y, 0.0f);  // the flag is still below 7.5
    // Longer than the 0.8 s the whole climb of 4 takes, so the flag is at its end height.
    world.RunSeconds(0.9f);
    EXPECT_NEAR(w.flag->Position().y, 11.0f, 1e-4f);
    EXPECT_NEAR(w.cameraOffset->LocalPosition().y, 2.5f, 1e-4f);
    EXPECT_NEAR(w.cameraOffset->LocalPosition().z, -1.0f, 1e-4f);
    // The offset is moved by the weighing, so it must be put back here or the next level would
    // start with a raised camera.
    w.controller->Unsetup(false);
    EXPECT_EQ(w.cameraOffset->LocalPosition(), Vector3(0.0f));
}

// The scale ends on the full weight at any frame rate (one piece's short count-up stops at 47kg otherwise),
// and its flag starts from rest in every level, so the areas passed stay the same.
TEST(ZorbelWeighIn, TheScaleShowsTheWholeWeightLevelAfterLevel) {
    const struct {
        int pieces;
        float step;
        const char* weight;
        // A piece shows as 50kg but still counts as half an area: 7 pieces pass 3.5, so 3 areas,
        // and one piece passes none.
        int areasPerLevel;
    } cases[] = {
        {1, 1.0f / 60.0f, "50kg", 0},
        {1, 1.0f / 30.0f, "50kg", 0},
        {7, 1.0f / 60.0f, "350kg", 3},
        {7, 1.0f / 30.0f, "350kg", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} pieces at {} frames a second", c.pieces, 1.0f / c.step));
        TestWorld world;
        WeighIn w;
        Load(world, w, {.pieces = c.pieces, .useTower = false});
        const Transform& weighIn = world->FindObject("WeighIn")->GetTransform();
        // Setup has not been called yet, so the choice between tower and scale is already made
        // when the scene loads.
        EXPECT_FALSE(weighIn.Find("Tower")->GetGameObject().ActiveSelf());
        EXPECT_TRUE(weighIn.Find("Scale")->GetGameObject().ActiveSelf());
        auto reached = Count(w.controller->OnNewAreaReached);
        auto started = Count(w.controller->OnDigitalScaleStart);
        auto ended = Count(w.controller->OnDigitalScaleEnd);
        // The second round reuses the same controller without a reload, so anything left from the
        // first would show in the text or in the counts.
        for (int level = 0; level < 2; ++level) {
            w.controller->Setup();
            EXPECT_EQ(ScaleText(world), "0kg");
            Weigh(world, w);
            // The climb is half an area for each piece at 0.2 s an area: 0.1 s for one piece, 0.7
            // s for seven.
            world.RunSeconds(kFixedWaits + 0.2f * static_cast<float>(c.pieces) * 0.5f + 0.2f, c.step);
            EXPECT_EQ(ScaleText(world), c.weight);
            // The counter runs on across levels, so the second round must add just as many as the
            // first.
            EXPECT_EQ(*reached, c.areasPerLevel * (level + 1));
        }
        EXPECT_EQ(*started, 2);
        EXPECT_EQ(*ended, 2);
        EXPECT_EQ(w.finished, 2);
        EXPECT_TRUE(w.areasReachedInt.empty());
        // The areas' own reach belongs to the tower.
        for (int count : w.reachCounts) EXPECT_EQ(count, 0);
    }
}

// Leaving for the menu mid-weighing: no reward and no win come afterwards.
TEST(ZorbelWeighIn, UnsetDuringTheWeighingPaysNothingAndNeverFinishes) {
    TestWorld world;
    WeighIn w;
    Load(world, w, {.pieces = 6});
    w.controller->Setup();
    Weigh(world, w);
    // 0.5 s of waits and 0.1 s of a 0.6 s climb, so the reward is still to come.
    world.RunSeconds(0.6f);
    w.controller->Unsetup(true);
    // The rest of the weighing would have taken about 1.25 s, so 3 s is enough for a late reward
    // or finish to show up.
    world.RunSeconds(3.0f);
    EXPECT_TRUE(w.paid.empty());
    EXPECT_EQ(w.finished, 0);
}

}  // namespace
