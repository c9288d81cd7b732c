// Tag-driven activation: any present tag switches an entry's objects on; it re-applies after an unset.
#include <gtest/gtest.h>

#include "core/services/custom_tag_object_active_controller.h"
#include "support/test_world.h"

using namespace engine;

// Loads sources for tags A and B, then lets Setup switch the children that each entry lists. The
// first entry asks for C or B, so CorB turns on from its inactive start, while OnlyC and Nothing
// go off. Destroying a source and calling Unsetup then shows that the new state reaches the
// children in a later frame, not within the call.
TEST(CustomTagObjectActiveController, AnyPresentTagActivatesAndUnsetAppliesAFrameLater) {
    TestWorld world;
    world.LoadScene(R"(
objects:
  - {name: A, components: [{CustomTagSource: {_customTag: A}}]}
  - {name: B, components: [{CustomTagSource: {_customTag: B}}]}
  - name: Tags
    components:
      - CustomTagObjectActiveController:
          _tagObjectDataList:
            - {TagsRequiredList: [C, B], ObjectList: [CorB]}
            - {TagsRequiredList: [C], ObjectList: [OnlyC]}
            - {ObjectList: [Nothing]}
    children: [{name: CorB, active: false}, {name: OnlyC}, {name: Nothing}]
)");
    auto* tags = CustomTagObjectActiveController::Instance();
    ASSERT_NE(tags, nullptr);
    const auto& children = tags->GetTransform().Children();
    tags->Setup();
    EXPECT_TRUE(children[0]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(children[1]->GetGameObject().ActiveSelf());
    EXPECT_FALSE(children[2]->GetGameObject().ActiveSelf()) << "an entry without tags stays off";

    // CorB was on through B alone, since no source in the scene carries C.
    Destroy(world->FindObject("B"));
    tags->Unsetup(false);
    EXPECT_TRUE(children[0]->GetGameObject().ActiveSelf()) << "not before the next frame";
    world.RunFrames(2);
    EXPECT_FALSE(children[0]->GetGameObject().ActiveSelf()) << "the destroyed source no longer counts";
}
