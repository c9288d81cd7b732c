// Sequence steps: enabling, skipping, completion notices before and after start, and the registry by ID.
#include <gtest/gtest.h>

#include "effects/sequence/externally_enabled_effect.h"
#include "effects/sequence/proxy_id_effect_controller.h"
#include "effects/sequence/set_rich_text_effect.h"
#include "engine/ui/text.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// OnExecuted passes the step to its listeners, so the lambda takes a parameter it ignores. The
// counter is shared between the caller and the listener, so either may outlive the other.
std::shared_ptr<int> CountExecuted(SequenceEffectBase& step) {
    auto count = std::make_shared<int>(0);
    step.OnExecuted.AddListener(nullptr, [count](SequenceEffectBase*) { ++*count; });
    return count;
}

}  // namespace

TEST(SequenceEffect, TextStepWritesOnEnablingWithoutOnExecuteThenSkipsAndResumes) {
    TestWorld world;
    world.LoadScene(R"(
objects:
  - name: Label
    components:
      - SetRichTextEffect: {_executeInEnable: true, _textContent: Ready}
    children:
      - {name: Text, components: [RichText]}
)");
    auto* step = world->FindObject("Label")->GetComponent<SetRichTextEffect>();
    auto* text = world->FindObject("Text")->GetComponent<RichText>();
    EXPECT_EQ(text->GetText(), "Ready") << "filled from its children, written on enabling";
    // The counters are attached after the write on enabling, so they start at 0 and cover only
    // what follows.
    const auto pre = Count(step->OnPreExecute);
    const auto onExecute = Count(step->OnExecute);
    const auto executed = CountExecuted(*step);
    world.Frame();
    EXPECT_EQ(*onExecute, 0) << "a completion before the start raises no OnExecute";

    // A different text is put in first; otherwise a write by the skipped step could not be told
    // from no write at all.
    text->SetText("old");
    step->SetShouldSkip(true);
    step->Execute();
    EXPECT_EQ(text->GetText(), "old") << "a skipped step does none of its work";
    // A skipped run still raises all three notices once, so whoever waits for OnExecuted is not
    // left waiting.
    EXPECT_EQ(*pre, 1);
    EXPECT_EQ(*executed, 1);
    EXPECT_EQ(*onExecute, 1);

    step->SetShouldSkip(false);
    step->Execute();
    EXPECT_EQ(text->GetText(), "Ready");
    // The totals go on from the skipped run: one more Execute takes each from 1 to 2.
    EXPECT_EQ(*pre, 2);
    EXPECT_EQ(*executed, 2);
    EXPECT_EQ(*onExecute, 2);
}

// Three frames pass without a report because time alone does not end this step; Continue does, and
// its report arrives within the call.
TEST(SequenceEffect, ExternalStepWaitsForContinueAndReportsEvenWhenIdle) {
    TestWorld world;
    auto& step = world.Spawn<ExternallyEnabledEffect>("Wait");
    world.Frame();
    const auto executed = CountExecuted(step);
    const auto onExecute = Count(step.OnExecute);
    step.Execute();
    world.RunFrames(3);
    EXPECT_EQ(*executed, 0);
    step.Continue();
    EXPECT_EQ(*executed, 1);
    EXPECT_EQ(*onExecute, 1);
    step.Continue();
    EXPECT_EQ(*executed, 2) << "not executing, still reported";
}

TEST(SequenceEffect, RegistryKeepsTheFirstIdFindsUnregisteredStepsAndLogsMisses) {
    TestWorld world;
    world.LoadScene(R"(
objects:
  - {name: Registry, components: [ProxyIDEffectController]}
  - {name: First, components: [{ExternallyEnabledEffect: {_id: door, _register: true}}]}
  - {name: Second, components: [{ExternallyEnabledEffect: {_id: door, _register: true}}]}
  - {name: Quiet, components: [{ExternallyEnabledEffect: {_id: lamp}}]}
)");
    auto* registry = ProxyIDEffectController::Instance();
    // An ASSERT, because the lines below call through this pointer.
    ASSERT_NE(registry, nullptr);
    auto* first = world->FindObject("First")->GetComponent<ExternallyEnabledEffect>();
    auto* second = world->FindObject("Second")->GetComponent<ExternallyEnabledEffect>();
    auto* quiet = world->FindObject("Quiet")->GetComponent<ExternallyEnabledEffect>();
    // First and Second both register as "door"; the later registration does not replace the
    // earlier one.
    EXPECT_EQ(registry->GetEffect("door"), first);
    // Quiet has an ID but does not ask to be registered, so the look-up misses at first and finds
    // it only through the rescan.
    EXPECT_EQ(registry->GetEffect("lamp"), quiet) << "a miss registers every active step";

    // Disabling a duplicate removes the first holder's entry; the next look-up finds it again.
    second->SetIsEnabled(false);
    EXPECT_EQ(registry->GetEffect("door"), first);
    first->GetGameObject().SetActive(false);
    // Second's component is still disabled here and is found all the same: the rescan goes by
    // whether the object is active, not by whether the component is enabled.
    EXPECT_EQ(registry->GetEffect("door"), second) << "a rescan finds the next step under the ID";
    // With First inactive and Second destroyed, nobody holds "door" any more, so even the rescan
    // fails and the error is logged.
    world->Destroy(&second->GetGameObject());
    world.Frame();
    world.ExpectError("Cannot find effect with ID = \"door\"");
    EXPECT_EQ(registry->GetEffect("door"), nullptr) << "neither inactive nor destroyed steps are found";
    EXPECT_TRUE(world.Logged("Cannot find effect with ID = \"door\""));
}
