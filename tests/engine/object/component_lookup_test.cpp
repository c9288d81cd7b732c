// Look-ups and casts by described type find what GetComponent and dynamic_cast find: derived types, in order,
// skipping the doomed.

#include "engine/object/component_lookup.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/test_world.h"

using namespace engine;
using testing_support::TestWorld;

TEST(ComponentLookup, AgreesWithGetComponentOnDerivedTypesOrderAndDestroyedComponents) {
    TestWorld world;
    GameObject& object = world.Create("Panel");
    auto& doomed = object.AddComponent<Image>();
    auto& image = object.AddComponent<Image>();
    auto& text = object.AddComponent<Text>();
    object.AddComponent<CanvasGroup>();
    // No frame follows, so the look-ups meet the object just after the destroy. The doomed Image
    // was added first, and a look-up that failed to skip it would return it instead of the second.
    world->Destroy(&doomed);

    EXPECT_EQ(FindComponent<Graphic>(object), object.GetComponent<Graphic>());
    EXPECT_EQ(FindComponent<Graphic>(object), &image);
    EXPECT_EQ(FindComponent<Text>(object), &text);
    EXPECT_EQ(FindComponent<Canvas>(object), nullptr);

    std::vector<Graphic*> seen;
    // Returning true asks for the next component, and the walk itself returns true only if no call
    // stopped it.
    EXPECT_TRUE(EachComponent<Graphic>(object, [&](Graphic& graphic) {
        seen.push_back(&graphic);
        return true;
    }));
    EXPECT_EQ(seen, object.GetComponents<Graphic>());

    // The pointer is passed as a Component, so its static type gives nothing away and the
    // described type must decide.
    EXPECT_EQ(DescribedCast<Graphic>(static_cast<Component*>(&text)), &text);
    EXPECT_EQ(DescribedCast<Image>(static_cast<Component*>(&text)), nullptr);
    EXPECT_EQ(DescribedCast<RectTransform>(&world.Create("Plain").GetTransform()), nullptr);
    EXPECT_EQ(DescribedCast<Image>(static_cast<Component*>(nullptr)), nullptr);

    int visits = 0;
    // The first call raises visits to 1 and returns false, so the walk ends at the Image, before
    // the Text, and reports false.
    EXPECT_FALSE(EachComponent<Graphic>(object, [&](Graphic&) { return ++visits < 1; }));
    EXPECT_EQ(visits, 1);
}
