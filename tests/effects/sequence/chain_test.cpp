// Chains as a designer builds them: composites (nested too), delays, events, proxies, animation waits, texts.
#include <gtest/gtest.h>

#include "effects/anim/animator_id.h"
#include "effects/sequence/composite_effect.h"
#include "effects/sequence/externally_enabled_effect.h"
#include "effects/sequence/proxy_id_effect.h"
#include "effects/sequence/proxy_id_effect_controller.h"
#include "effects/sequence/simple_steps.h"
#include "effects/sequence/wait_animator_state_effect.h"
#include "engine/animation/animator.h"
#include "engine/object/game_object.h"
#include "engine/ui/text.h"
#include "interface/views/set_text_content_effect.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Records the words that event steps hand it, in order.
class ChainTally : public Component {
public:
    static void Describe(Type<ChainTally>& type);
    // Appends without a separator, so one string shows both the order and the number of calls:
    // "aba" means a, b, then a again.
    void Add(std::string word) { words += word; }
    std::string words;
};

// Lets event steps call Add by name; the `arg` of the event arrives as the word.
DESCRIBE(ChainTally, Component) { OPERATIONS(Add); }

// Builds one chain child whose event step adds `word` to the tally on the root object Log, which
// the scene must contain. `extra` is pasted in front of the ExecuteEvent field, so it has to end
// with a comma and a space, as "_shouldSkip: true, " does. Say("A", "a") gives {name: A,
// components: [{EventEffect: {ExecuteEvent: [{target: /Log, call: ChainTally.Add, arg: a}]}}]}.
std::string Say(const char* name, const char* word, const char* extra = "") {
    return fmt::format(
        "{{name: {}, components: [{{EventEffect: {{{}ExecuteEvent: [{{target: /Log, call: ChainTally.Add, "
        "arg: {}}}]}}}}]}}",
        name, extra, word);
}

// Owns the world and keeps plain pointers to components inside it, so the pointers are good only
// as long as the struct lives and the objects are not destroyed.
struct Chain {
    TestWorld world;
    ChainTally* tally = nullptr;
    SequenceEffectController* controller = nullptr;
    CompositeEffect* composite = nullptr;
    // Counts the composite's reports. Members are destroyed in reverse order, so this pointer goes
    // before the world; the listener holds a share of its own and never points at a dead counter.
    std::shared_ptr<int> done = std::make_shared<int>(0);

    // `children` are the chain object's children, one YAML flow map a line.
    explicit Chain(const std::vector<std::string>& children, const std::string& compositeFields = "") {
        // `_executeOnEnable: false` keeps the chain still while the scene loads, so nothing plays
        // before the pointers are set and the listener is attached; each test starts it with
        // controller->Execute().
        std::string yaml = fmt::format(R"(
objects:
  - {{name: Log, components: [ChainTally, ProxyIDEffectController]}}
  - name: Chain
    components: [{{SequenceEffectController: {{_effect: ., _executeOnEnable: false}}}}, {{CompositeEffect: {{{}}}}}]
    children:
)",
                                       compositeFields);
        // With no children the key gets an explicit empty list. rfind picks the last "children:",
        // and 9 is the length of that word with its colon.
        if (children.empty()) yaml.replace(yaml.rfind("children:"), 9, "children: []");
        // Six spaces put each entry below the chain object's `children:` key, which is why a child
        // has to fit on one line.
        for (const auto& child : children) yaml += "      - " + child + "\n";
        world.LoadScene(yaml);
        tally = world->FindObject("Log")->GetComponent<ChainTally>();
        controller = world->FindObject("Chain")->GetComponent<SequenceEffectController>();
        composite = world->FindObject("Chain")->GetComponent<CompositeEffect>();
        composite->OnExecuted.AddListener(nullptr, [count = done](SequenceEffectBase*) { ++*count; });
    }
};

}  // namespace

// The delay is 0.5 s: after 0.4 s only "a" is there, after 0.6 s the wait has reported and "b"
// follows at once.
TEST(CompositeEffect, PlaysItsActiveStepsInOrderEachAfterThePreviousReports) {
    Chain chain({Say("A", "a"), "{name: Wait, components: [{DelayEffect: {_delay: 0.5}}]}", Say("B", "b"),
                 "{name: Hidden, active: false, children: [" + Say("C", "c") + "]}"},
                "_cacheInactive: true");
    chain.world.Frame();
    chain.controller->Execute();
    EXPECT_EQ(chain.tally->words, "a");
    // Three of the four children count. The step C is inactive only through its parent Hidden, and
    // `_cacheInactive: true` does not bring it in.
    EXPECT_EQ(chain.composite->SequenceEffectList().size(), 3u)
        << "steps on inactive objects are never gathered";
    chain.world.RunSeconds(0.4f);
    EXPECT_EQ(chain.tally->words, "a");
    chain.world.RunSeconds(0.2f);
    EXPECT_EQ(chain.tally->words, "ab");
    EXPECT_EQ(*chain.done, 1);
    EXPECT_TRUE(chain.world.Logged("Executing effect of type \"DelayEffect\" on object \"Wait\""));
    EXPECT_TRUE(chain.world.Logged("On Executed listener DelayEffect on composite Chain"));

    // The run is already over, so there is no step left to play and the only effect is a second
    // report.
    chain.composite->PlayNextEffect();
    EXPECT_EQ(*chain.done, 2) << "asked past the end, it reports again";
    // The new run adds its "a" at once and then stops at the delay again; no time passes
    // afterwards, so no second "b" appears.
    chain.controller->Execute();
    EXPECT_EQ(chain.tally->words, "aba") << "every run restarts from the first step";
}

// No frame runs between Execute and the checks, so each of these chains has to finish inside the
// call itself. In the last case the skipped step S leaves no "s" but still lets the chain go on to
// B, giving "ab".
TEST(CompositeEffect, ReportsAtOnceWhenEmptySkippedOrAllStepsReportAtOnce) {
    const struct {
        const char* what;
        std::vector<std::string> children;
        const char* fields;
        const char* words;
    } cases[] = {
        {"empty", {}, "", ""},
        {"skipped", {Say("A", "a")}, "_shouldSkip: true", ""},
        {"all at once", {Say("A", "a"), Say("S", "s", "_shouldSkip: true, "), Say("B", "b")}, "", "ab"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Chain chain(c.children, c.fields);
        chain.controller->Execute();
        EXPECT_EQ(chain.tally->words, c.words);
        EXPECT_EQ(*chain.done, 1);
    }
}

TEST(CompositeEffect, NestedCompositesPlayTheirOwnStepsOnceAsOneStepAtAnyDepth) {
    // Chain > Outer > Inner > deep, each level with a step of its own after its nested one.
    const std::string inner = "{name: Inner, components: [CompositeEffect], children: [" + Say("Deep", "d") +
                              ", {name: Hold, components: [ExternallyEnabledEffect]}]}";
    // Outer holds Inner first and its own step second, so "o" can appear only after Inner has
    // reported.
    const std::string outer = "{name: Outer, components: [CompositeEffect], children: [" + inner + ", " +
                              Say("OuterStep", "o") + "]}";
    Chain chain({outer, Say("Last", "l")});
    chain.controller->Execute();
    EXPECT_EQ(chain.tally->words, "d") << "waits in the innermost composite";
    const auto& list = chain.composite->SequenceEffectList();
    // Only Outer and Last belong to the top composite. If it gathered the steps inside Outer too,
    // they would be played twice, once by each composite.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->GetGameObject().Name(), "Outer");
    // One call unwinds all the levels without a frame: Hold reports, Inner is done, Outer plays
    // "o" and is done, then the chain plays "l" and reports once.
    chain.world->FindObject("Hold")->GetComponent<ExternallyEnabledEffect>()->Continue();
    EXPECT_EQ(chain.tally->words, "dol") << "each step once, the outer one only after the inner ones";
    EXPECT_EQ(*chain.done, 1);
}

// Execute starts the delay, and PlayNextEffect leaves it running while A plays and reports, which
// brings the chain to Hold. When the delay runs out after 0.5 s, its report still advances the
// chain, from Hold to B, although Hold was never continued.
TEST(CompositeEffect, PlayNextEffectSkipsAheadAndTheWaitingStepAdvancesOnceMoreLater) {
    Chain chain({"{name: Wait, components: [{DelayEffect: {_delay: 0.5}}]}", Say("A", "a"),
                 "{name: Hold, components: [ExternallyEnabledEffect]}", Say("B", "b")});
    chain.controller->Execute();
    chain.controller->PlayNextEffect();
    EXPECT_EQ(chain.tally->words, "a");
    chain.world.RunSeconds(0.6f);
    EXPECT_EQ(chain.tally->words, "ab") << "the delay's report moved past the held step";
}

TEST(ProxyIDEffect, RunsTheStepUnderItsIDAndReportsWithIt) {
    Chain chain({"{name: Proxy, components: [{ProxyIDEffect: {_otherEffectID: later}}]}", Say("A", "a")});
    // The registered step is a separate root object, not a child of the chain, so the proxy can
    // reach it only through its ID.
    chain.world.InstantiateYaml(R"(name: Registered
components: [{DelayEffect: {_id: later, _register: true, _delay: 0.25}}]
)");
    chain.controller->Execute();
    EXPECT_EQ(chain.tally->words, "");
    // The other step waits 0.25 s, and its report is what moves the proxy and then the chain on;
    // 0.3 s covers it.
    chain.world.RunSeconds(0.3f);
    EXPECT_EQ(chain.tally->words, "a");
    EXPECT_EQ(*chain.done, 1);
}

TEST(ProxyIDEffect, AnUnknownIDOrOneLeadingBackIsAnErrorAndTheChainWaits) {
    const struct {
        const char* what;
        const char* proxy;
        const char* error;
    } cases[] = {
        {"unknown", "{_otherEffectID: nobody}",
         "Cannot find Effect with ID = \"nobody\" on ProxyIDEffect on Proxy"},
        {"itself", "{_id: me, _register: true, _otherEffectID: me}", "leads back to ProxyIDEffect on Proxy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld world;
        // Errors are announced before the scene is loaded. Both cases expect their proxy message
        // twice, and the unknown ID also expects the registry's own message, spelled with a small
        // "effect", twice.
        world.ExpectError(c.error);
        // Both sides would be plain character pointers without the string_view, and == would
        // compare addresses instead of text.
        if (std::string_view(c.what) == "unknown") {
            world.ExpectError("Cannot find effect with ID = \"nobody\"");
            world.ExpectError("Cannot find effect with ID = \"nobody\"");
            world.ExpectError("Cannot find Effect with ID = \"nobody\"");
        } else {
            world.ExpectError("leads back to ProxyIDEffect on Proxy");
        }
        // Only the template needs doubled braces. Text put in as an argument is not parsed again,
        // so the proxy fields and the result of Say keep single ones.
        world.LoadScene(fmt::format(R"(
objects:
  - {{name: Log, components: [ChainTally, ProxyIDEffectController]}}
  - name: Chain
    components: [{{SequenceEffectController: {{_effect: ., _executeOnEnable: false}}}}, CompositeEffect]
    children:
      - {{name: Proxy, components: [{{ProxyIDEffect: {}}}]}}
      - {}
)",
                                    c.proxy, Say("A", "a")));
        world->FindObject("Chain")->GetComponent<SequenceEffectController>()->Execute();
        // Gives a late advance time to show; had the chain moved past the proxy, the tally would
        // hold "a".
        world.RunSeconds(0.2f);
        EXPECT_EQ(world->FindObject("Log")->GetComponent<ChainTally>()->words, "");
    }
}

// The proxy is a step of the very composite it names, so running that composite from the proxy
// would reach the proxy again without end. Unlike a proxy that names itself, this one does not
// hold the chain up: the step after it still plays.
TEST(ProxyIDEffect, AProxyNamingItsOwnCompositeIsRefusedInsteadOfRecursing) {
    TestWorld world;
    world.ExpectError("leads back to ProxyIDEffect on Proxy");
    world.LoadScene(fmt::format(R"(
objects:
  - {{name: Log, components: [ChainTally, ProxyIDEffectController]}}
  - name: Chain
    components:
      - {{SequenceEffectController: {{_effect: ., _executeOnEnable: false}}}}
      - {{CompositeEffect: {{_id: chain, _register: true}}}}
    children:
      - {{name: Proxy, components: [{{ProxyIDEffect: {{_otherEffectID: chain}}}}]}}
      - {}
)",
                                Say("A", "a")));
    world->FindObject("Chain")->GetComponent<SequenceEffectController>()->Execute();
    // Looks only for the presence of "a", so the test leaves open how many times the step ran
    // before the loop was refused.
    EXPECT_NE(world->FindObject("Log")->GetComponent<ChainTally>()->words.find('a'), std::string::npos);
}

TEST(ProxyIDEffect, ListensOnlyUntilTheOtherReportsOrItIsDisabled) {
    TestWorld world;
    world.LoadScene(R"(
objects:
  - {name: Registry, components: [ProxyIDEffectController]}
  - {name: Other, components: [{ExternallyEnabledEffect: {_id: other, _register: true}}]}
  - {name: Proxy, components: [{ProxyIDEffect: {_otherEffectID: other}}]}
)");
    auto& proxy = *world->FindObject("Proxy")->GetComponent<ProxyIDEffect>();
    auto& other = *world->FindObject("Other")->GetComponent<ExternallyEnabledEffect>();
    auto reports = std::make_shared<int>(0);
    proxy.OnExecuted.AddListener(nullptr, [reports](SequenceEffectBase*) { ++*reports; });
    proxy.Execute();
    // ExternallyEnabledEffect reports on every Continue, even when idle, so a proxy that was still
    // listening would count 2 here.
    other.Continue();
    other.Continue();
    EXPECT_EQ(*reports, 1) << "unsubscribed after the first report";
    // Running the proxy again subscribes it anew; disabling it before the other step reports has
    // to undo that, so the count stays at 1.
    proxy.Execute();
    proxy.SetIsEnabled(false);
    other.Continue();
    EXPECT_EQ(*reports, 1) << "disabling drops the subscription";
}

namespace {

// Has to run before the scene is loaded, because the Animator in the scene names this file as its
// controller. Idle is the default state, so the figure is in it from the start.
void WriteFigure(TestWorld& world) {
    world.WriteFile("tests/chain/figure.yaml", R"(type: AnimatorController
layers:
  - {name: Base, defaultState: Idle, states: [{name: Idle}, {name: Wave}]}
)");
}

// The two %s marks are filled by text replacement, not by fmt, so the braces stay single. The
// first takes the character ID, the second the leave-and-come-back flag.
const char* kFigure = R"(
objects:
  - {name: Registry, components: [AnimatorIDMainController, ProxyIDEffectController]}
  - name: Hero
    components: [{Animator: {_controller: tests/chain/figure.yaml}}, {AnimatorID: {_id: hero, _animator: .}}]
  - name: Wait
    components: [{WaitAnimatorStateEffect: {_characterID: %s, _stateName: Idle, _waitForOtherStateAndBack: %s}}]
)";

}  // namespace

TEST(WaitAnimatorStateEffect, ReportsWhenTheStateIsSeenOrOnlyAfterLeavingAndComingBack) {
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "leave and come back" : "the state itself");
        TestWorld world;
        WriteFigure(world);
        // Works on a copy, since the template is shared. Each find returns the first mark still
        // left, so the character has to be put in before the flag; 2 is the length of "%s".
        std::string scene = kFigure;
        scene.replace(scene.find("%s"), 2, "hero");
        scene.replace(scene.find("%s"), 2, back ? "true" : "false");
        world.LoadScene(scene);
        auto& wait = *world->FindObject("Wait")->GetComponent<WaitAnimatorStateEffect>();
        auto& animator = *world->FindObject("Hero")->GetComponent<Animator>();
        auto reports = std::make_shared<int>(0);
        wait.OnExecuted.AddListener(nullptr, [reports](SequenceEffectBase*) { ++*reports; });
        // The figure is already in Idle, the state waited for, yet Execute itself must not report.
        wait.Execute();
        EXPECT_EQ(*reports, 0) << "one frame at the earliest";
        world.Frame();
        // With the flag set, the Idle seen in this first frame does not count, because the figure
        // has not left it yet.
        EXPECT_EQ(*reports, back ? 0 : 1);
        if (back) {
            // Wave for three frames is the leaving; only the return to Idle completes the wait.
            animator.Play("Wave");
            world.RunFrames(3);
            EXPECT_EQ(*reports, 0);
            animator.Play("Idle");
            world.Frame();
            EXPECT_EQ(*reports, 1);
        }
        // Idle stays the current state in these frames, so a wait that kept watching would report
        // again.
        world.RunFrames(3);
        EXPECT_EQ(*reports, 1);
    }
}

TEST(WaitAnimatorStateEffect, AnUnknownCharacterIsAnErrorAndNeverReports) {
    TestWorld world;
    WriteFigure(world);
    std::string scene = kFigure;
    scene.replace(scene.find("%s"), 2, "villain");
    scene.replace(scene.find("%s"), 2, "false");
    world.LoadScene(scene);
    auto& wait = *world->FindObject("Wait")->GetComponent<WaitAnimatorStateEffect>();
    auto reports = std::make_shared<int>(0);
    wait.OnExecuted.AddListener(nullptr, [reports](SequenceEffectBase*) { ++*reports; });
    // Announced only now, after loading, because the character is looked up when the step
    // executes.
    world.ExpectError("CharacterID \"villain\" not found!");
    wait.Execute();
    // A known character would be reported after one frame; five leave no doubt that this one is
    // not.
    world.RunFrames(5);
    EXPECT_EQ(*reports, 0);
}

// Runs the same chain with a known and an unknown character. For "hero" the figure is in Wave and
// "a" is written as soon as Execute returns; for "villain" the figure stays out of Wave and the
// step after it never plays.
TEST(PlayAnimationEffect, PlaysOrTriggersAndReportsButHoldsTheChainForAnUnknownCharacter) {
    for (const char* character : {"hero", "villain"}) {
        SCOPED_TRACE(character);
        TestWorld world;
        WriteFigure(world);
        if (std::string_view(character) == "villain") world.ExpectError("CharacterID \"villain\" not found!");
        world.LoadScene(fmt::format(R"(
objects:
  - {{name: Log, components: [ChainTally, AnimatorIDMainController]}}
  - name: Hero
    components: [{{Animator: {{_controller: tests/chain/figure.yaml}}}}, {{AnimatorID: {{_id: hero, _animator: .}}}}]
  - name: Chain
    components: [{{SequenceEffectController: {{_effect: ., _executeOnEnable: false}}}}, CompositeEffect]
    children:
      - {{name: Play, components: [{{PlayAnimationEffect: {{_characterID: {}, _animationID: Wave}}}}]}}
      - {}
)",
                                    character, Say("A", "a")));
        world->FindObject("Chain")->GetComponent<SequenceEffectController>()->Execute();
        const bool known = std::string_view(character) == "hero";
        EXPECT_EQ(world->FindObject("Hero")->GetComponent<Animator>()->CurrentStateInfo().IsName("Wave"),
                  known);
        EXPECT_EQ(world->FindObject("Log")->GetComponent<ChainTally>()->words, known ? "a" : "");
    }
}

TEST(SetTextContentEffect, WritesTheLabelByIDAndReports) {
    TestWorld world;
    // `_executeOnEnable` is left out here, unlike in the other chains, so loading the scene
    // already plays this one and no Execute call follows.
    world.LoadScene(fmt::format(R"(
objects:
  - {{name: Log, components: [ChainTally, TextIDMainController]}}
  - name: UI
    components: [Canvas]
    children:
      - {{name: Title, components: [Text, {{TextID: {{_id: title, StandardUIText: .}}}}]}}
  - name: Chain
    components: [{{SequenceEffectController: {{_effect: .}}}}, CompositeEffect]
    children:
      - {{name: Write, components: [{{SetTextContentEffect: {{_textID: title, _textContent: Ready}}}}]}}
      - {}
)",
                                Say("A", "a")));
    EXPECT_EQ(world->FindObject("Title")->GetComponent<Text>()->GetText(), "Ready") << "played on enable";
    // Shows that the text step reported as well as wrote, since A comes after it in the chain.
    EXPECT_EQ(world->FindObject("Log")->GetComponent<ChainTally>()->words, "a");
}
