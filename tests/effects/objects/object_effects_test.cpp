// Activation, destruction, hierarchy, level-bound and currency effects in a real world.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "core/flow/game_rig.h"
#include "core/flow/level_manager.h"
#include "core/pool/pool.h"
#include "core/progression/currency_controller.h"
#include "effects/objects/activation_effects.h"
#include "effects/objects/destroy_effects.h"
#include "effects/objects/hierarchy_effects.h"
#include "effects/objects/level_and_currency_effects.h"
#include "engine/content/content.h"
#include "engine/content/layer_mask.h"
#include "engine/object/world_time.h"
#include "engine/physics/collider.h"
#include "engine/storage/preference_store.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// The new objects are active and have no parent, so their own flags are all that the effects under
// test change.
std::vector<Ref<GameObject>> MakeObjects(TestWorld& world, int count) {
    std::vector<Ref<GameObject>> objects;
    for (int i = 0; i < count; ++i) objects.emplace_back(&world.Create(fmt::format("Item{}", i)));
    return objects;
}

// Empty references are skipped, so lists with missing entries can be counted too.
int ActiveCount(const std::vector<Ref<GameObject>>& objects) {
    return static_cast<int>(
        std::count_if(objects.begin(), objects.end(), [](const auto& o) { return o && o->ActiveSelf(); }));
}

}  // namespace

TEST(GameObjectActivateEffect, SetsAndTogglesEachObjectSkippingMissingOnes) {
    TestWorld world;
    auto& effect = world.Spawn<GameObjectActivateEffect>("Switch");
    effect.GameObjectList = MakeObjects(world, 2);
    // One active, one inactive and one missing entry. A toggle that set a common state, instead of
    // flipping each object by itself, would fail here.
    effect.GameObjectList[1]->SetActive(false);
    effect.GameObjectList.emplace_back();
    effect.ToggleActive();
    EXPECT_FALSE(effect.GameObjectList[0]->ActiveSelf());
    EXPECT_TRUE(effect.GameObjectList[1]->ActiveSelf());
    effect.SetActive();
    EXPECT_EQ(ActiveCount(effect.GameObjectList), 2);
    effect.SetInactive();
    EXPECT_EQ(ActiveCount(effect.GameObjectList), 0);
}

TEST(BehaviourEnableEffect, SetsAndTogglesEnabledFlags) {
    TestWorld world;
    auto& effect = world.Spawn<BehaviourEnableEffect>("Switch");
    // DestroyEffect serves just as a component with an enabled flag; the test does not execute it.
    auto& a = world.Spawn<DestroyEffect>("A");
    auto& b = world.Spawn<DestroyEffect>("B");
    b.SetIsEnabled(false);
    effect.BehaviourList = {&a, &b, {}};
    effect.ToggleEnabled();
    EXPECT_FALSE(a.IsEnabled());
    EXPECT_TRUE(b.IsEnabled());
    effect.SetDisabled();
    // After the toggle only b was on, so this covers switching off a component that is on and one
    // that is already off.
    EXPECT_FALSE(a.IsEnabled() || b.IsEnabled());
    effect.SetEnabled();
    EXPECT_TRUE(a.IsEnabled() && b.IsEnabled());
}

TEST(EnableRandomObject, LeavesExactlyTheChosenOneActiveAndToleratesEmptyOrMissingEntries) {
    TestWorld world;
    auto& effect = world.Spawn<EnableRandomObject>("Chooser");
    effect.Execute();
    EXPECT_FALSE(effect.EnabledObject) << "an empty list does nothing";
    effect.GameObjectList = MakeObjects(world, 3);
    // The choice is random, so it is repeated. The three objects start active, and each run has to
    // switch off what was on before, or the count would rise above 1.
    for (int i = 0; i < 20; ++i) {
        effect.Execute();
        EXPECT_EQ(ActiveCount(effect.GameObjectList), 1);
        ASSERT_TRUE(effect.EnabledObject);
        EXPECT_TRUE(effect.EnabledObject->ActiveSelf());
    }
    // With an empty entry in the list the choice may land on it. Then no object is active, so the
    // check after these runs allows 0 as well as 1.
    effect.GameObjectList.insert(effect.GameObjectList.begin(), Ref<GameObject>{});
    for (int i = 0; i < 20; ++i) effect.Execute();
    EXPECT_LE(ActiveCount(effect.GameObjectList), 1);
}

TEST(EnableRandomObjectCount, ActivatesADistinctCountCappedAtTheList) {
    // The bounds are the range cut to the list's length: 8 to 10 out of 5 objects gives exactly 5,
    // and out of none gives 0. Picking the same object twice would leave the count under the lower
    // bound.
    const struct {
        int objects;
        Vector2Int range;
        int low, high;
    } cases[] = {{10, {8, 10}, 8, 10}, {5, {8, 10}, 5, 5}, {0, {8, 10}, 0, 0}, {6, {2, 2}, 2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} objects", c.objects));
        TestWorld world;
        GameObject& holder = world.Create("Holder");
        // The holder is inactive while the component is added and filled in. The effect runs when
        // its object is activated, so the range and the list must be in place before that.
        holder.SetActive(false);
        auto& effect = holder.AddComponent<EnableRandomObjectCount>();
        effect.CountToEnable = c.range;
        effect.ObjectList = MakeObjects(world, c.objects);
        // The items are not children of the holder and keep their flags between runs. With the
        // range 2 to 2, an item left on from an earlier run would soon push the count past 2.
        for (int run = 0; run < 5; ++run) {
            holder.SetActive(true);
            const int active = ActiveCount(effect.ObjectList);
            EXPECT_GE(active, c.low);
            EXPECT_LE(active, c.high);
            holder.SetActive(false);
        }
    }
}

TEST(DestroyTimed, CountsFromTheLastEnableOnEitherClock) {
    // The second case stops scaled time altogether, so a count that still used the scaled clock
    // would not advance and the object would stay.
    const struct {
        bool unscaled;
        float scale;
    } cases[] = {{false, 1.0f}, {true, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("unscaled {}", c.unscaled));
        TestWorld world;
        GameObject& object = world.Create("Spark");
        // Kept inactive until the clock and the time scale are chosen, so the first count already
        // starts with them.
        object.SetActive(false);
        auto& timed = object.AddComponent<DestroyTimed>();
        timed.UseUnscaledTime = c.unscaled;
        Time::SetScale(c.scale);
        object.SetActive(true);
        world.RunSeconds(0.6f);
        // Switching off and on restarts the count. At the check below 1.2 s have passed since the
        // first enable but 0.6 s since the second; at the end it is 1.1 s since the second.
        object.SetActive(false);
        object.SetActive(true);
        world.RunSeconds(0.6f);
        EXPECT_FALSE(object.IsDestroying()) << "the first enable's count was dropped";
        world.RunSeconds(0.5f);
        // Looked up by name, because the reference may no longer be used once the object is
        // destroyed.
        EXPECT_EQ(world->FindObject("Spark"), nullptr);
    }
}

TEST(DestroyTimedUnscaled, DestroysAfterRealSecondsWhileTimeIsStopped) {
    TestWorld world;
    world.Spawn<DestroyTimedUnscaled>("Spark").TimeToDestoy = 0.5f;
    Time::SetScale(0.0f);
    // The limit of 0.5 s is bracketed by checks at 0.4 and 0.6 s, which leaves room for the length
    // of a frame.
    world.RunSeconds(0.4f);
    EXPECT_NE(world->FindObject("Spark"), nullptr);
    world.RunSeconds(0.2f);
    EXPECT_EQ(world->FindObject("Spark"), nullptr);
}

TEST(DespawnTimed, AReusedObjectIsDespawnedOnceAtItsNewTime) {
    TestWorld world;
    world.WriteFile("tests/spark.yaml", "name: Spark\ncomponents: [DespawnTimed]\n");
    world.LoadScene("objects:\n  - {name: Holder}\n");
    // The pool is asked with the template's transform each time. Using the same one lets the later
    // spawns find the object that was handed back.
    GameObject& prefab = *world->GetContent().Template("tests/spark.yaml");
    Pool& pool = *Pool::Instance();
    Transform* spark = pool.Spawn(prefab.GetTransform());
    ASSERT_NE(spark, nullptr);
    auto* timed = spark->GetGameObject().GetComponent<DespawnTimed>();
    // Set by hand to the spawned instance's own transform before any time runs, so the timed
    // despawn hands back this object.
    timed->MyTransform = spark;
    world.RunSeconds(0.5f);
    pool.Despawn(*spark, false, true);  // handed back early by other means
    Transform* again = pool.Spawn(prefab.GetTransform());
    ASSERT_EQ(again, spark) << "the same object is reused";
    // This makes 1.2 s since the first spawn but 0.7 s since the second. A count surviving from
    // the first would have despawned the object by now; its own ends within the next 0.4 s.
    world.RunSeconds(0.7f);
    EXPECT_TRUE(spark->GetGameObject().ActiveSelf()) << "the old count was dropped";
    world.RunSeconds(0.4f);
    EXPECT_FALSE(spark->GetGameObject().ActiveSelf());
    // The first spawn takes the single queued entry and the second has to make a new object. Had
    // the despawn queued it twice, two users would be given the same object.
    EXPECT_EQ(pool.Spawn(prefab.GetTransform()), spark);
    EXPECT_NE(pool.Spawn(prefab.GetTransform()), spark) << "queued for reuse only once";
}

TEST(HierarchyEffects, UnparentReparentAndInstantiateKeepWorldPlacement) {
    TestWorld world;
    world.WriteFile("tests/coin.yaml", "name: Coin\n");
    world.LoadScene(R"(objects:
  - name: Base
    position: [1, 0, 0]
    components: [{UnparentEffect: {TransformToUnparent: /Base/Child}}, {InstantiateTrigger: {Prefab: tests/coin.yaml, OptionalParentTransform: /Holder}}]
    children:
      - {name: Child, position: [0, 2, 0]}
  - {name: Holder, position: [0, 0, 5]}
  - name: Mover
    components: [{ChangeHierarchy: {TransformPairList: [{Parent: /Holder, Child: /Base}]}}]
)");
    // Child sits at a local (0, 2, 0) under Base at (1, 0, 0), so its world position is (1, 2, 0).
    // It must read the same after the parent is gone.
    GameObject& base = *world->FindObject("Base");
    Transform& child = *base.GetTransform().Find("Child");
    base.GetComponent<UnparentEffect>()->Execute();
    EXPECT_EQ(child.Parent(), nullptr);
    EXPECT_EQ(child.Position(), Vector3(1, 2, 0));
    EXPECT_EQ(base.GetTransform().Position(), Vector3(1, 0, 0)) << "its own object stays";

    // Base keeps its world position under Holder at (0, 0, 5), which means its local position has
    // to become (1, 0, -5).
    world->FindObject("Mover")->GetComponent<ChangeHierarchy>()->Execute();
    EXPECT_EQ(base.GetTransform().Parent(), &world->FindObject("Holder")->GetTransform());
    EXPECT_EQ(base.GetTransform().Position(), Vector3(1, 0, 0));

    auto* spawner = base.GetComponent<InstantiateTrigger>();
    // Without an argument the coin appears at the spawner's own place with no parent. With a
    // transform it appears at that transform's place, under the optional parent.
    spawner->Execute();
    spawner->Execute(&child);
    // This gathers the transforms of the whole world, so the loop filters by name. Testing only
    // the start of the name also accepts an instance whose name carries a suffix.
    const auto coins = world->FindAll<Transform>();
    int rooted = 0, held = 0;
    for (Transform* t : coins) {
        if (t->GetGameObject().Name().rfind("Coin", 0) != 0) continue;
        if (!t->Parent() && t->Position() == Vector3(1, 0, 0)) ++rooted;
        if (t->Parent() == &world->FindObject("Holder")->GetTransform() && t->Position() == Vector3(1, 2, 0))
            ++held;
    }
    EXPECT_EQ(rooted, 1);
    EXPECT_EQ(held, 1);
}

TEST(CastAndParentEffect, ParentsOntoTheHitOnTheMaskedLayersOnly) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - name: Floor
    position: [0, -3, 0]
    components: [{BoxCollider: {_size: [10, 1, 10]}}]
  - name: Drop
    components: [CastAndParentEffect]
)");
    auto* effect = world->FindObject("Drop")->GetComponent<CastAndParentEffect>();
    ASSERT_EQ(effect->TransformToCast.Get(), &effect->GetTransform()) << "filled from its own object";
    world.Frame();
    // An empty mask has no layer to hit. All bits set admits every layer, which leaves the
    // distance as the deciding factor in the next two casts.
    effect->Mask = LayerMask{0u};
    effect->Cast();
    EXPECT_EQ(effect->GetTransform().Parent(), nullptr);
    effect->Mask = LayerMask{~0u};
    // The floor's top is at -3 + 0.5 = -2.5, so a reach of 1 from the origin falls short and 10
    // gets there.
    effect->Distance = 1.0f;
    effect->Cast();
    EXPECT_EQ(effect->GetTransform().Parent(), nullptr) << "out of reach";
    effect->Distance = 10.0f;
    effect->Cast();
    EXPECT_EQ(effect->GetTransform().Parent(), &world->FindObject("Floor")->GetTransform());
    // The world position is kept on parenting. Under a floor at y = -3 the local height becomes 3.
    EXPECT_EQ(effect->GetTransform().Position(), Vector3(0.0f));
}

TEST(ChangeColliderActiveInChildren, SwitchesOwnAndActiveDescendantsColliders) {
    TestWorld world;
    world.LoadScene(R"(objects:
  - name: Root
    components: [ChangeColliderActiveInChildren, BoxCollider]
    children:
      - {name: On, components: [SphereCollider]}
      - {name: Off, active: false, components: [SphereCollider]}
)");
    GameObject& root = *world->FindObject("Root");
    root.GetComponent<ChangeColliderActiveInChildren>()->DisableAllColliders();
    EXPECT_FALSE(root.GetComponent<BoxCollider>()->IsEnabled());
    EXPECT_FALSE(root.GetTransform().Find("On")->GetGameObject().GetComponent<SphereCollider>()->IsEnabled());
    // The inactive child is passed over, so its collider keeps the state it had.
    EXPECT_TRUE(root.GetTransform().Find("Off")->GetGameObject().GetComponent<SphereCollider>()->IsEnabled());
    root.GetComponent<ChangeColliderActiveInChildren>()->EnableAllColliders();
    EXPECT_TRUE(root.GetComponent<BoxCollider>()->IsEnabled());
}

TEST(ChangeCurrencyEffect, AddsClampsAtZeroWhenNegativesAreRefusedAndSaturates) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // Sums that leave the int range stop at its ends. In the last case the balance is first
    // brought to kMin + 3, and taking 10 more would pass kMin, so it stays at kMin.
    const struct {
        bool allowNegative;
        int saved;
        int amount;
        int expected;
        int spentBefore = 0;  // a saved balance is never negative: a load makes it 0
    } cases[] = {
        {false, 4, -10, 0},
        {true, 4, -10, -6},
        // A balance near the top is kept, never wrapped into the negatives (and then to 0).
        {false, kMax, 25, kMax},
        {false, kMax - 10, 25, kMax},
        {true, 0, -10, kMin, kMin + 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("negatives {}, {} {:+}", c.allowNegative, c.saved, c.amount));
        TestWorld world;
        PreferenceStore store;
        // Saved before the controller is spawned, so that its load finds this balance.
        store.SetInt("PPKey_Currency", c.saved);
        world->SetPreferences(&store);
        world.Spawn<CurrencyController>("Currency");
        auto& effect = world.Spawn<ChangeCurrencyEffect>("Spend");
        effect.CurrencyOffset = c.amount;
        effect.CanGoToNegativeCurrency = c.allowNegative;
        // The low starting balance can't come from the store, so it is spent through the effect
        // itself. The explicit amount takes the place of CurrencyOffset for this one call.
        if (c.spentBefore != 0) effect.Execute(c.spentBefore);
        effect.Execute();
        EXPECT_EQ(CurrencyController::Instance()->CurrentCurrency(), c.expected);
        EXPECT_EQ(store.GetInt("PPKey_Currency", 0), c.expected) << "what is saved";
        // Near the top, expected + 20 would overflow in the test's own arithmetic, which is
        // undefined for int, so those cases skip this step.
        if (c.expected < kMax - 20) {
            effect.Execute(20);
            EXPECT_EQ(CurrencyController::Instance()->CurrentCurrency(), c.expected + 20);
        }
    }
}

TEST(ChangeActiveAfterLevelX, ShowsItsObjectOnlyBelowTheThresholdAndFollowsChanges) {
    TestWorld world;
    PreferenceStore store;
    world->SetPreferences(&store);
    // The levels are written before the scene is loaded, so the rig has them to work with.
    WriteTestLevels(world);
    world.LoadScene(GameRigYaml("", "", "Menu", R"(  - name: Sign
    components: [{ChangeActiveAfterLevelX: {Go: /Sign/Board}}]
    children: [{name: Board}]
)"));
    // The component sits on Sign and switches Board, its child. Its own object therefore stays
    // active and can bring the board back.
    GameObject& board = world->FindObject("Sign")->GetTransform().Find("Board")->GetGameObject();
    world.Frame();
    // Going from 3 back to 1 shows that the board returns when the level drops again, not just
    // that it disappears.
    for (int index : {0, 1, 2, 3, 1}) {
        LevelManager::Instance()->SetCurrentLevelIndex(index);
        EXPECT_EQ(board.ActiveSelf(), index < 2) << "level " << index;
    }
}
