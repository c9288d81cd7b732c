// A behaviour state that carries its view: hidden and initialised when its machine starts, shown while the
// state runs.
#include <gtest/gtest.h>

#include "interface/views/gameplay_behaviour_state_with_view.h"
#include "interface/views/view_base.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Counts its Initialize calls, so the test can tell one initialisation from several.
class CountingView : public UIViewBase {
public:
    static void Describe(Type<CountingView>& type);
    void Initialize() override { ++initialized; }
    int initialized = 0;
};

}  // namespace

DESCRIBE(CountingView, UIViewBase) {}

TEST(GameplayBehaviourBaseStateWithView, HidesAtStartAndShowsItsViewOnlyWhileCurrent) {
    TestWorld world;
    // The panels stand outside the machine's tree and are linked by absolute path, so a hidden
    // view is the work of its state and not of a parent being switched off.
    world.LoadScene(R"(objects:
  - name: M
    components:
      - GameplayBehaviourBaseStateMachine: {InitialState: A, StateList: [A, B]}
    children:
      - {name: A, components: [{GameplayBehaviourBaseStateWithView: {ID: a, View: /PanelA}}]}
      - {name: B, components: [{GameplayBehaviourBaseStateWithView: {ID: b, View: /PanelB}}]}
  - {name: PanelA, components: [Canvas, {CountingView: {Canvas: .}}]}
  - {name: PanelB, components: [Canvas, {CountingView: {Canvas: .}}]}
)");
    auto& machine = *FindFirst<GameplayBehaviourBaseStateMachine>();
    const auto views = FindAll<CountingView>();
    ASSERT_EQ(views.size(), 2u);
    // Relies on FindAll returning the views in scene order, PanelA before PanelB.
    CountingView& a = *views[0];
    CountingView& b = *views[1];
    ASSERT_EQ(machine.StateList[0]->GetType().Name(), "GameplayBehaviourBaseStateWithView");
    world.Frame();
    // The frame has started the machine, yet even the view of its InitialState stays hidden:
    // entering A waits for Setup.
    for (const CountingView* view : {&a, &b}) {
        EXPECT_EQ(view->initialized, 1);
        EXPECT_FALSE(view->Canvas->IsEnabled()) << "hidden before it is initialised";
    }
    machine.Setup();
    EXPECT_TRUE(a.Canvas->IsEnabled());
    EXPECT_FALSE(b.Canvas->IsEnabled());
    machine.ChangeToNextState();
    EXPECT_FALSE(a.Canvas->IsEnabled());
    EXPECT_TRUE(b.Canvas->IsEnabled());
    machine.Stop();
    EXPECT_FALSE(b.Canvas->IsEnabled()) << "a stopped state hides its view";
    // The second Setup gives Unsetup a running machine to end. It must leave A hidden, and the
    // whole second run must not add an Initialize call.
    machine.Setup();
    machine.Unsetup(true);
    EXPECT_FALSE(a.Canvas->IsEnabled());
    EXPECT_EQ(a.initialized, 1) << "initialised once, at the machine's start";
}
