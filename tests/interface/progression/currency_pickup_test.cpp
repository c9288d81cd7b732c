// Coins earned in a level: pickups and their collectors, flying coins credited on landing, distance pay.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "core/progression/currency_controller.h"
#include "core/safe_event_count.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/storage/preference_store.h"
#include "interface/floating_text/floating_text.h"
#include "interface/progression/currency_distance_passed_controller.h"
#include "interface/progression/currency_pickup.h"
#include "interface/progression/currency_visual_controller.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// The counter, the camera and a coin pickup at the origin; `pickup` adds fields to the pickup.
void LoadCoinRig(TestWorld& world, const std::string& pickup = "", const std::string& extra = "") {
    // The two prefabs differ only in name, which is how a test tells which one was spawned. A
    // flight lasts 0.2 seconds, so the tests that run half a second are past the landing.
    for (const char* name : {"coin", "number_coin"}) {
        world.WriteFile(fmt::format("tests/{}.yaml", name), fmt::format(R"(name: {}
components:
  - RectTransform
  - RichText
  - FloatingText: {{enabled: false, RichTextLabel: ., Duration: 0.2}}
)",
                                                                        name));
    }
    // The text goes through fmt::format, so braces meant for the YAML are doubled. `pickup` lands
    // inside the controller's braces and may be empty; `extra` continues the object list and has
    // to bring its own two-space indentation.
    world.LoadScene(fmt::format(R"(
objects:
  - {{name: Currency, components: [CurrencyController]}}
  - {{name: Cameras, tag: MainCamera, position: [0, 0, -10], components: [Camera, CameraManager]}}
  - name: HUD
    components:
      - RectTransform
      - Canvas
      - CurrencyVisualController:
          RootRectTransform: .
          TargetRectTransform: Icon
          CurrencyAmountText: Amount
          RestartableScaleTweenCurrencyImage: Icon
          CurrencyFloatingPrefab: tests/coin.yaml
          CurrencyWithNumberFloatingPrefab: tests/number_coin.yaml
    children:
      - {{name: Icon, components: [{{RectTransform: {{_anchoredPosition: [200, 400]}}}}, RestartableScaleTween]}}
      - {{name: Amount, components: [RectTransform, Text]}}
  - name: Pickup
    components: [{{SphereCollider: {{_isTrigger: true, _radius: 0.5}}}}, {{CurrencyPickupController: {{{}}}}}]
{})",
                                pickup, extra));
    world.Frame();
}

// The collector starts 3 units from the pickup. Both spheres have a radius of 0.5 and touch only
// within 1 unit, so nothing is collected until Reach moves it. The body is kinematic, so it stays
// where the test puts it instead of falling.
GameObject& Collector(TestWorld& world, const std::string& name, const std::string& pickupID = "") {
    GameObject& player = world.Create(name);
    player.GetTransform().SetPosition({0, 0, -3});
    player.AddComponent<SphereCollider>().SetRadius(0.5f);
    player.AddComponent<Rigidbody>().SetIsKinematic(true);
    player.AddComponent<CurrencyPickupTrigger>().PickupID = pickupID;
    return player;
}

// The first frame lets physics see the collectors apart from the pickup, so that the move counts
// as entering the trigger. They are all moved before the second frame, so several collectors
// arrive in the same one.
void Reach(TestWorld& world, std::initializer_list<GameObject*> players) {
    world.Frame();
    for (GameObject* player : players) player->GetTransform().SetPosition({0, 0, 0});
    world.Frame();
}

int Balance() { return CurrencyController::Instance()->CurrentCurrency(); }

std::vector<FloatingText*> Coins(TestWorld& world) { return world->FindAll<FloatingText>(); }

}  // namespace

TEST(CurrencyPickupController, CollectingSpawnsACoinThatPaysWhenItLands) {
    // The cases separate the two reasons to show a number: the flag, which is on by default, and
    // an amount above one. With the flag off, a single coin shows no text, but an amount of 3
    // still shows "+3".
    const struct {
        const char* fields;
        const char* coin;
        const char* text;
        int amount;
    } cases[] = {{"", "number_coin", "+1", 1},
                 {"DisplayCurrencyAmountTextIfSingle: false", "coin", "", 1},
                 {"CurrencyAmount: 3, DisplayCurrencyAmountTextIfSingle: false", "number_coin", "+3", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        TestWorld world;
        LoadCoinRig(world, c.fields);
        auto* pickup = world->FindObject("Pickup")->GetComponent<CurrencyPickupController>();
        // The listener shares ownership of the list, because the pickup that holds the listener is
        // destroyed on collection and the amounts are read after that.
        auto amounts = std::make_shared<std::vector<int>>();
        pickup->OnPickedUpAmount.AddListener(nullptr, [amounts](int n) { amounts->push_back(n); });
        // This event belongs to the class and not to one pickup, so the count is started anew in
        // each case.
        const auto everyPickup = CountRaises(CurrencyPickupController::OnCurrencyPickedUp());
        Reach(world, {&Collector(world, "Player")});
        EXPECT_EQ(*amounts, std::vector<int>{c.amount});
        EXPECT_EQ(*everyPickup, 1);
        EXPECT_EQ(Balance(), 0) << "nothing is paid before the coin lands";
        const std::vector<FloatingText*> coins = Coins(world);
        ASSERT_EQ(coins.size(), 1u);
        // rfind with position 0 tests for a prefix, which allows for a suffix on the spawned
        // object's name. "number_coin" does not begin with "coin", so the two prefabs cannot be
        // confused.
        EXPECT_EQ(coins[0]->GetGameObject().Name().rfind(c.coin, 0), 0u);
        EXPECT_EQ(coins[0]->RichTextLabel->GetText(), c.text);
        EXPECT_EQ(world->FindObject("Pickup"), nullptr) << "destroyed once collected";
        world.RunSeconds(0.5f);
        EXPECT_EQ(Balance(), c.amount);
        EXPECT_EQ(world->FindObject("Amount")->GetComponent<Text>()->GetText(), std::to_string(c.amount));
    }
}

// The stranger's ID does not match, so its touch is heard and counted by the stranger itself but
// must neither pay nor use up the pickup.
TEST(CurrencyPickupController, OnlyTheFirstMatchingCollectorCollects) {
    TestWorld world;
    LoadCoinRig(world, "UseFloatingText: false, UsePickupID: true, PickupID: gold");
    GameObject& stranger = Collector(world, "Stranger", "silver");
    GameObject& first = Collector(world, "First", "gold");
    GameObject& second = Collector(world, "Second", "gold");
    auto& counting = *stranger.GetComponent<CurrencyPickupTrigger>();
    const auto strangerHeard = Count(counting.OnPickup);
    counting.CountLocally = true;
    Reach(world, {&stranger});
    EXPECT_EQ(*strangerHeard, 1) << "a collector hears every pickup it touches";
    EXPECT_EQ(counting.LocalCount, 1);
    EXPECT_EQ(Balance(), 0);
    ASSERT_NE(world->FindObject("Pickup"), nullptr);
    // Both match and enter in the same frame. A balance of 2 would mean the pickup was collected
    // again before its destruction took effect.
    Reach(world, {&first, &second});
    EXPECT_EQ(Balance(), 1) << "paid at once, and once";
}

TEST(CurrencyPickupController, AFlyingPickupPaysOnArrivalAtTheCounter) {
    // A flight time of zero has no flight to watch and must still end in a payment and a destroyed
    // pickup, like the flight of half a second.
    for (const float time : {0.0f, 0.5f}) {
        SCOPED_TRACE(time);
        TestWorld world;
        LoadCoinRig(world, fmt::format("UseFloatingText: false, InstantlyAddCurrency: false, "
                                       "DestroyOnTriggerEnter: false, FlyToUI: true, FlyToUITime: {}",
                                       time));
        Reach(world, {&Collector(world, "Player")});
        if (time > 0.0f) {
            GameObject* pickup = world->FindObject("Pickup");
            ASSERT_NE(pickup, nullptr);
            // 0.4 of the 0.5 seconds have passed, so the pickup still exists and nothing is paid
            // yet. The 0.2 seconds further down bring the total to 0.6, past the arrival.
            world.RunSeconds(0.4f);
            EXPECT_EQ(Balance(), 0);
            EXPECT_GT(pickup->GetTransform().Position().y, 0.5f) << "on its way up to the counter";
            world.RunSeconds(0.2f);
        }
        world.Frame();
        EXPECT_EQ(Balance(), 1);
        EXPECT_EQ(world->FindObject("Pickup"), nullptr);
    }
}

TEST(CurrencyDistancePassedController, PaysACoinPerDistanceTravelled) {
    TestWorld world;
    // The default pickup is loaded too, but no collector comes near it, so the coins counted below
    // come from the distance alone.
    LoadCoinRig(world, "", R"(  - name: Runner
    components: [{CurrencyDistancePassedController: {CurrencyAmountPerDistance: 2}}]
    children:
      - {name: Meter, components: [{DistancePassedTriggerController: {TargetTransform: /Runner}}]}
)");
    // The whole way is covered in one jump, which passes two payment distances at once. Each must
    // give its own coin: 2 coins worth 2 make the balance of 4.
    world->FindObject("Runner")->GetTransform().SetPosition({0, 0, 5});
    world.Frame();
    EXPECT_EQ(Coins(world).size(), 2u);
    world.RunSeconds(0.5f);
    EXPECT_EQ(Balance(), 4);
}

TEST(CurrencyVisualController, ShowsTheBalanceInTheTextItHasAndAlwaysPopsTheIcon) {
    // The "-" saved in the labels marks one that was not written. With both references set the
    // plain text wins and the rich one keeps its "-"; with neither set the icon must still pop.
    const struct {
        const char* texts;
        const char* plain;
        const char* rich;
    } cases[] = {{"CurrencyAmountText: Plain, CurrencyAmountText_RichText: Rich", "7", "-"},
                 {"CurrencyAmountText_RichText: Rich", "-", "7"},
                 {"", "-", "-"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts);
        TestWorld world;
        world.LoadScene(fmt::format(R"(
objects:
  - {{name: Currency, components: [CurrencyController]}}
  - name: HUD
    components:
      - RectTransform
      - Canvas
      - CurrencyVisualController: {{RestartableScaleTweenCurrencyImage: Icon, {}}}
    children:
      - {{name: Icon, components: [RectTransform, {{RestartableScaleTween: {{BaseScale: [2, 2, 2]}}}}]}}
      - {{name: Plain, components: [RectTransform, {{Text: {{_text: "-"}}}}]}}
      - {{name: Rich, components: [RectTransform, {{RichText: {{_text: "-"}}}}]}}
)",
                                    c.texts));
        world.RunSeconds(0.5f);
        Transform& icon = world->FindObject("Icon")->GetTransform();
        // The opening pop has to be finished first. If the icon were still at zero, the check
        // after the currency change would prove nothing.
        ASSERT_EQ(icon.LocalScale(), Vector3(2.0f));
        // No frame runs before the checks, so the text and the restarted scale must both follow
        // from the change event directly.
        CurrencyController::Instance()->SetCurrentCurrency(7);
        EXPECT_EQ(icon.LocalScale(), Vector3(0.0f)) << "the pop starts again";
        EXPECT_EQ(world->FindObject("Plain")->GetComponent<Text>()->GetText(), c.plain);
        EXPECT_EQ(world->FindObject("Rich")->GetComponent<RichText>()->GetText(), c.rich);
    }
}
