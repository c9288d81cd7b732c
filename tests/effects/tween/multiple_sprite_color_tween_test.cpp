// The group fade: starts from the first sprite's colour, ends exactly, restarts from where it is.
#include <gtest/gtest.h>

#include "effects/tween/multiple_sprite_color_tween.h"
#include "engine/object/game_object.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Two tiles under one tween, ready to fade. The first is white and the second green, so a fade
// that started from each sprite's own colour would differ from one that starts from the first
// sprite's. The world owns the tween and the sprites; the pointers are good while the group lives.
struct Group {
    TestWorld world;
    MultipleSpriteColorTween* tween = nullptr;
    std::vector<SpriteRenderer*> sprites;

    Group() {
        tween = &world.Spawn<MultipleSpriteColorTween>("Tiles");
        // Linear, so that half the time is half the colour change in the expected values.
        tween->ColorChangeCurve = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        for (const Color color : {kWhite, Color{0.0f, 1.0f, 0.0f, 1.0f}}) {
            auto& sprite = world.Spawn<SpriteRenderer>("Tile");
            sprite.SetColor(color);
            sprites.push_back(&sprite);
            tween->SpriteRendererList.push_back(&sprite);
        }
        // A frame's time, for the frame in which a fade starts.
        world.Frame(0.25f);
    }
};

const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const Color kBlue{0.0f, 0.0f, 1.0f, 1.0f};

}  // namespace

// Half way from white to black is grey for both. From its own green the second tile would be at
// (0, 0.5, 0).
TEST(MultipleSpriteColorTween, FadesEverySpriteFromTheFirstOnesColourAndEndsExactly) {
    Group group;
    group.tween->ChangeColor(kBlack, 0.5f);
    group.world.Frame(0.25f);
    for (SpriteRenderer* sprite : group.sprites) {
        EXPECT_EQ(sprite->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1.0f}))
            << "every sprite takes the same colour";
    }
    group.world.RunSeconds(0.6f);
    for (SpriteRenderer* sprite : group.sprites) EXPECT_EQ(sprite->GetColor(), kBlack);
}

TEST(MultipleSpriteColorTween, ANoTimeFadeIsImmediateAndASecondFadeStartsFromTheCurrentColour) {
    Group group;
    group.tween->ChangeColor(kRed, 0.0f);
    // No frame has run: with a time of 0 the colour is written inside the call.
    for (SpriteRenderer* sprite : group.sprites) EXPECT_EQ(sprite->GetColor(), kRed);

    group.tween->ChangeColor(kBlack, 0.5f);
    group.world.Frame(0.25f);
    // The fade to black is half done, at (0.5, 0, 0), when the new one begins from there. Half way
    // on to blue gives (0.25, 0, 0.5).
    group.tween->ChangeColor(kBlue, 0.5f);
    group.world.Frame(0.25f);
    EXPECT_EQ(group.sprites[1]->GetColor(), (Color{0.25f, 0.0f, 0.5f, 1.0f}))
        << "half way from dark red to blue";
    // Long enough for both fades to have finished, so a first one still running would show in the
    // final colour.
    group.world.RunSeconds(2.0f);
    EXPECT_EQ(group.sprites[1]->GetColor(), kBlue) << "the first fade was stopped";
}

// Caching reads the first sprite's colour into TestColor, and the test change then applies it to
// the whole group over TestTime, here at once.
TEST(MultipleSpriteColorTween, TestOperationsUseTheCachedColourAndAnEmptyGroupDoesNothing) {
    Group group;
    group.sprites[0]->SetColor(kRed);
    group.tween->TestCacheColorsFromSprites();
    EXPECT_EQ(group.tween->TestColor, kRed);
    group.tween->TestTime = 0.0f;
    group.tween->TestChangeColors();
    EXPECT_EQ(group.sprites[1]->GetColor(), kRed);

    // With an empty list there is no first sprite to read a starting colour from. Neither call may
    // fail, and TestColor keeps its initial value.
    auto& empty = group.world.Spawn<MultipleSpriteColorTween>("Nothing");
    empty.ChangeColor(kBlue, 1.0f);
    empty.TestCacheColorsFromSprites();
    // Outlasts the 1 s fade, so whatever it would do in later frames is covered too.
    group.world.RunSeconds(1.5f);
    EXPECT_EQ(empty.TestColor, (Color{0.0f, 0.0f, 0.0f, 0.0f}));
}
