/*
 * Checks, by comparing texture pointers, that a face shows its normal sprite, blinks and recovers,
 * and that the eaten sprite then stays.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/content/content.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/world/world.h"
#include "minigames/fennow/fennow_humanoid_face_controller.h"
#include "support/test_world.h"

using namespace engine;

TEST(FennowFace, BlinksOnItsChosenFaceUntilEaten) {
    TestWorld world;
    // The sprite list has a single entry, so the expected textures are known whichever face is
    // chosen.
    GameObject& person = world.InstantiateYaml(R"(name: Person
components:
  - SpriteRenderer
  - FennowHumanoidFaceController:
      _renderer: .
      _eatenSprite: common/sprites/pill.png
      _spriteDataList: [{Normal: common/sprites/circle.png, Blink: common/sprites/rounded.png}]
)");
    auto& renderer = *person.GetComponent<SpriteRenderer>();
    Content& content = world->GetContent();
    const Texture2D* normal = content.Load<Texture2D>("common/sprites/circle.png");
    const Texture2D* blink = content.Load<Texture2D>("common/sprites/rounded.png");
    const Texture2D* eaten = content.Load<Texture2D>("common/sprites/pill.png");
    ASSERT_TRUE(normal && blink && eaten);
    world.Frame();
    EXPECT_EQ(renderer.Texture().Get(), normal);
    // Time adds up: 1.1 s after the first frame falls inside the blink, and 0.25 s more falls
    // after it.
    world.RunSeconds(1.1f);
    EXPECT_EQ(renderer.Texture().Get(), blink);
    world.RunSeconds(0.25f);
    EXPECT_EQ(renderer.Texture().Get(), normal);
    person.GetComponent<FennowHumanoidFaceController>()->SetEatenFace();
    EXPECT_EQ(renderer.Texture().Get(), eaten);
    // Long enough for the blink timing seen above to come round again, had eating not ended it.
    world.RunSeconds(3.0f);
    EXPECT_EQ(renderer.Texture().Get(), eaten);
}
