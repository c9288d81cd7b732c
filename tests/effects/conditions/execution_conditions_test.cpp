// The execution conditions: chance rolls kept until used, counts, modulo, interval and shared scopes.
#include <gtest/gtest.h>

#include "effects/conditions/execution_scope_condition.h"
#include "effects/self_activated/effect_self_activated.h"
#include "engine/object/game_object.h"
#include "engine/time/clock.h"
#include "support/test_world.h"

using namespace engine;

TEST(ExecutionChanceSerializableCondition, KeepsItsRollUntilConsumedAndFollowsTheChance) {
    TestWorld world;
    for (const float chance : {0.0f, 1.0f}) {
        ExecutionChanceSerializableCondition never;
        never.Chance = chance;
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(never.IsValid(), chance == 1.0f);
            never.Consume();
        }
    }
    ExecutionChanceSerializableCondition half;
    int valid = 0;
    for (int i = 0; i < 400; ++i) {
        const bool answer = half.IsValid();
        for (int again = 0; again < 3; ++again)
            EXPECT_EQ(half.IsValid(), answer) << "asked again, same answer";
        valid += answer ? 1 : 0;
        if (i % 2 == 0) {
            half.Consume();
        } else {
            half.Reset();
        }
    }
    EXPECT_NEAR(valid, 200, 40);
}

TEST(ExecutionCountConditions, CountUsesAndEveryNthUse) {
    ExecutionConsumableCountSerializableCondition once;
    EXPECT_TRUE(once.IsValid());
    once.Consume();
    EXPECT_FALSE(once.IsValid());
    once.Consume();
    EXPECT_FALSE(once.IsValid());
    once.Reset();
    EXPECT_TRUE(once.IsValid());

    const struct {
        int modulo;
        const char* validity;  // at counts 0 .. 6
    } cases[] = {{3, "1001001"}, {1, "1111111"}, {0, "1000000"}, {-2, "1010101"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.modulo);
        ExecutionModuloCountSerializableCondition every;
        every.Modulo = c.modulo;
        for (int count = 0; count < 7; ++count) {
            EXPECT_EQ(every.IsValid(), c.validity[count] == '1') << count;
            every.Consume();
        }
        every.Reset();
        EXPECT_TRUE(every.IsValid());
    }
}

TEST(ExecutionConsumableCountSerializableCondition, AnAuthoredCountIsTheStartingCount) {
    TestWorld world;
    GameObject& object = world.InstantiateYaml(R"(name: Effect
components:
  - EffectConditionEventBase:
      ActivationTriggerType: WhenDestroyed
      ConditionList: [{type: ExecutionConsumableCountSerializableCondition, StartExecutionCount: 3}]
)");
    auto& condition = *object.GetComponent<EffectConditionEventBase>()->ConditionList.front();
    int uses = 0;
    while (condition.IsValid() && uses < 10) {
        condition.Consume();
        ++uses;
    }
    EXPECT_EQ(uses, 3);
}

TEST(ExecutionTimeSinceLastCallSerializableCondition, WaitsItsIntervalFromTheStartAndFromEachCall) {
    TestWorld world;
    ExecutionTimeSinceLastCallSerializableCondition interval;
    EXPECT_FALSE(interval.IsValid()) << "the last call counts as at time 0";
    world.RunSeconds(0.12f);
    EXPECT_TRUE(interval.IsValid());
    interval.Consume();
    EXPECT_FALSE(interval.IsValid());
    world.RunSeconds(0.05f);
    EXPECT_FALSE(interval.IsValid());
    world.RunSeconds(0.06f);
    EXPECT_TRUE(interval.IsValid());
    interval.Consume();
    interval.Reset();
    EXPECT_TRUE(interval.IsValid());

    EXPECT_EQ(ExecutionTimeSinceLastCallSerializableCondition::ConvertToUnixTimestamp(86400), 86400.0f);
    EXPECT_GT(ExecutionTimeSinceLastCallSerializableCondition::DateTimeNowTotalSeconds(), 1.7e9f);
}

namespace {

ExecutionScopeConsumableCountSerializableCondition Scoped(ExecutionScopeType mode, const char* id, int count,
                                                          bool useLocal = false) {
    ExecutionScopeConsumableCountSerializableCondition scoped;
    scoped.ScopeMode = mode;
    scoped.ID = id;
    scoped.UseLocalConditionForOtherModes = useLocal;
    scoped.LocalCondition.Emplace<ExecutionConsumableCountSerializableCondition>().StartExecutionCount =
        count;
    return scoped;
}

}  // namespace

TEST(ExecutionScopeConsumableCountSerializableCondition, SharesOneConditionPerIDOrGameAndLocalsStayApart) {
    TestWorld world;
    const struct {
        ExecutionScopeType mode;
        const char* secondID;
        bool shared;
    } cases[] = {{ExecutionScopeType::Local, "A", false},
                 {ExecutionScopeType::ID, "A", true},
                 {ExecutionScopeType::ID, "B", false},
                 {ExecutionScopeType::Global, "B", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", static_cast<int>(c.mode), c.secondID));
        auto first = Scoped(c.mode, "A", 2, true);
        auto second = Scoped(c.mode, c.secondID, 2, true);
        first.Initialize();
        second.Initialize();
        first.Consume();
        EXPECT_TRUE(second.IsValid());
        first.Consume();
        EXPECT_EQ(second.IsValid(), !c.shared);
        first.Deinitialize();
        second.Deinitialize();
    }
}

TEST(ExecutionScopeConsumableCountSerializableCondition,
     DeinitializeAndFirstInitializeStartSharedOnesAfresh) {
    TestWorld world;
    auto first = Scoped(ExecutionScopeType::ID, "A", 1);
    auto second = Scoped(ExecutionScopeType::ID, "A", 1);
    first.Initialize();
    first.Consume();
    second.Initialize();
    EXPECT_TRUE(second.IsValid()) << "its first Initialize wiped the shared one";
    second.Consume();
    EXPECT_FALSE(first.IsValid());
    first.Deinitialize();
    EXPECT_TRUE(second.IsValid()) << "a fresh one after Deinitialize";

    auto global = Scoped(ExecutionScopeType::Global, "", 3, true);
    auto other = Scoped(ExecutionScopeType::Global, "", 1, true);
    global.Initialize();
    other.Initialize();
    ExecutionScopeConsumableCountSerializableCondition::GlobalInitialize();
    global.Consume();
    EXPECT_TRUE(other.IsValid()) << "the first asker's settings: three uses, not one";
    other.Consume();
    other.Consume();
    EXPECT_FALSE(global.IsValid());
}

TEST(ExecutionConditions, EveryKindLoadsFromAContentFileWithItsSettings) {
    TestWorld world;
    GameObject& object = world.InstantiateYaml(R"(name: Effect
components:
  - EffectConditionEventBase:
      ActivationTriggerType: WhenDestroyed
      ConditionList:
        - {type: ExecutionChanceSerializableCondition, Chance: 0}
        - {type: ExecutionModuloCountSerializableCondition, Modulo: 2}
        - {type: ExecutionTimeSinceLastCallSerializableCondition, MinTimeSinceLastCall: 5}
        - type: ExecutionScopeConsumableCountSerializableCondition
          ScopeMode: ID
          ID: shared
          UseLocalConditionForOtherModes: true
          LocalCondition: {type: ExecutionConsumableCountSerializableCondition, StartExecutionCount: 2}
)");
    auto& list = object.GetComponent<EffectConditionEventBase>()->ConditionList;
    ASSERT_EQ(list.size(), 4u);
    EXPECT_FALSE(list[0]->IsValid()) << "no chance";
    EXPECT_TRUE(list[1]->IsValid());
    list[1]->Consume();
    EXPECT_FALSE(list[1]->IsValid()) << "every second use";
    world.RunSeconds(1.0f);
    EXPECT_FALSE(list[2]->IsValid()) << "five seconds from the start";
    int uses = 0;
    while (list[3]->IsValid() && uses < 5) {
        list[3]->Consume();
        ++uses;
    }
    EXPECT_EQ(uses, 2) << "the authored local count, shared under its ID";
}
