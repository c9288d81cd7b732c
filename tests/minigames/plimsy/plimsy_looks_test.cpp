/*
 * Checks what a Plimsy level shows: the player's face as pickups come and go, and the materials
 * given to pieces of either side. The face test swaps real sprites into the rig's player file,
 * then drives past bubbles at known distances and reads the sprite on the renderer. The material
 * test puts its own painted objects into the scene, lets the level start colour them and compares
 * material pointers slot by slot. It then goes on to a second level to see that the colouring can
 * be repeated.
 */
#include <gtest/gtest.h>

#include <set>

#include "effects/scene/material_setters.h"
#include "engine/content/content.h"
#include "engine/render/texture.h"
#include "engine/world/world.h"
#include "geometry/track/generic_curve_movement_controller.h"
#include "minigames/plimsy/plimsy_grayscale_pickup_controller.h"
#include "minigames/plimsy/plimsy_pickup_controller.h"
#include "minigames/plimsy/plimsy_player_face_controller.h"
#include "minigames/plimsy/plimsy_rig.h"

namespace {

// Takes the place of the single line in the rig's player file, so it begins with a newline, ends
// without one and keeps the same indentation.
const std::string kFaces = R"(
  - PlimsyPlayerFaceController:
      _mainController: .
      _pickupController: .
      _spriteRenderer: Model/Flip/Face
      _neutral: plimsy/sprites/face_neutral.png
      _good: plimsy/sprites/face_good.png
      _bad: plimsy/sprites/face_bad.png
      _blink: plimsy/sprites/face_blink.png
      _goodBlink: plimsy/sprites/face_good_blink.png)";

// Turns the current sprite back into its short name by comparing pointers, which relies on the
// content cache giving the same texture for the same path. A face without one of these sprites
// gives "none".
std::string Face(const PlimsyRig& rig) {
    const auto& texture =
        rig.Find("Model/Flip/Face").GetGameObject().GetComponent<engine::SpriteRenderer>()->Texture();
    for (const char* name : {"neutral", "good", "bad", "blink", "good_blink"})
        if (texture.Get() == engine::World::Current().GetContent().Load<engine::Texture2D>(
                                 fmt::format("plimsy/sprites/face_{}.png", name)))
            return name;
    return "none";
}

// The rig's player with a face that has sprites.
PlimsyRig StartWithFace(TestWorld& world, const std::string& objects) {
    // The order matters: the scene text is made first, then the player file is read, changed and
    // written back, and LoadScene comes after that so the player is built from the changed file.
    const std::string scene = PlimsyRigScene(world, {.objects = objects});
    std::string player = world->GetContent().ReadText("tests/plimsy/player.yaml");
    const std::string plain =
        "\n  - PlimsyPlayerFaceController: {_mainController: ., _pickupController: ., "
        "_spriteRenderer: Model/Flip/Face}";
    // The searched text must match the rig's file to the letter. If it does not, find returns npos
    // and replace throws std::out_of_range.
    player.replace(player.find(plain), plain.size(), kFaces);
    world.WriteFile("tests/plimsy/player.yaml", player);
    world.LoadScene(scene);
    PlimsyRig rig{GameplayManager::Instance(), engine::FindFirst<PlimsyMainController>()};
    rig.manager->GoToSetup();
    return rig;
}

}  // namespace

TEST(PlimsyFace, ReactsToPickupsThenBlinksHappilyAfterTheWin) {
    TestWorld world;
    // Good bubbles at 10 and 13 (0.3 s apart), a wrong one at 40.
    const PlimsyRig rig =
        StartWithFace(world, PlimsyPiece("A", 10, 0) + PlimsyPiece("B", 13, 0) + PlimsyPiece("C", 40, 1));
    world.Frame();
    EXPECT_EQ(Face(rig), "neutral");
    auto& movement = *rig.Player().MovementController();
    while (movement.DistanceCurrent() < 13.5f) world.Frame();
    EXPECT_EQ(Face(rig), "good");
    // At about 10 units a second, 13.5 is 0.05 s past the second bubble, so this is 0.45 s after
    // it but 0.75 s after the first. The face is still good, so the second pickup restarted the
    // 0.5 s.
    world.RunSeconds(0.4f);
    EXPECT_EQ(Face(rig), "good");  // 0.5 s after the second, not the first
    // About 0.65 s after the second bubble, past the 0.5 s. The further second below ends near
    // distance 30, well short of the wrong bubble at 40, so the blink comes from the idle loop.
    world.RunSeconds(0.2f);
    EXPECT_EQ(Face(rig), "neutral");
    world.RunSeconds(1.0f);
    EXPECT_EQ(Face(rig), "blink");
    while (movement.DistanceCurrent() < 40.5f) world.Frame();
    EXPECT_EQ(Face(rig), "bad");

    while (rig.manager->IsInGameplay()) world.Frame();
    ASSERT_TRUE(rig.manager->IsGameWon());
    world.RunSeconds(1.6f);  // the face shown at the win lasts until the loop's next step
    // A set leaves out order and repeats: both happy faces have to turn up within these 300
    // frames, and no other may.
    std::set<std::string> seen;
    for (int i = 0; i < 60 * 5; ++i) {
        world.Frame();
        seen.insert(Face(rig));
    }
    EXPECT_EQ(seen, (std::set<std::string>{"good", "good_blink"}));
}

TEST(PlimsyLooks, PaintsPiecesBySideAndGreyBubblesTakeTheCollectorsSide) {
    TestWorld world;
    // The renderers all begin with mat_c, so any other material on them was put there by the
    // level. Obstacle's M0 has two slots to show that each is painted. Grey has index -1,
    // belonging to neither side until it is collected.
    const std::string models = R"(  - name: Obstacle
    components: [{PlimsySetMaterialByPickupIndexController: {_index0RendererList: [M0], _index1RendererList: [M1]}}]
    children:
      - {name: M0, components: [MeshFilter, {MeshRenderer: {_materials: [tests/plimsy/mat_c.yaml, tests/plimsy/mat_c.yaml]}}]}
      - {name: M1, components: [MeshFilter, {MeshRenderer: {_materials: [tests/plimsy/mat_c.yaml]}}]}
  - name: Bubble
    components:
      - PlimsySetMaterialByPickupIndexController: {_isObstacle: false, _index0RendererList: [M0]}
      - PlimsySetParticleSystemColorByIndexController: {_index0ParticleSystemList: [Burst0], _index1ParticleSystemList: [Burst1]}
      - SetRandomMaterialIndexed: {MaterialList: [tests/plimsy/mat_a.yaml], ExecuteOnEnable: false}
      - PlimsySetMaterialByPickupIndexToRandomController: {_setRandomMaterialIndexed1List: [.]}
    children:
      - {name: M0, components: [MeshFilter, {MeshRenderer: {_materials: [tests/plimsy/mat_c.yaml]}}]}
      - {name: Burst0, components: [ParticleSystem]}
      - {name: Burst1, components: [ParticleSystem]}
  - name: Grey
    position: [0, 0.5, 10]
    layer: Pickup
    components:
      - BoxCollider: {_isTrigger: true, _size: [6, 2, 0.5]}
      - PlimsyPickupController: {_index: -1}
      - SetRandomMaterialIndexed: {RendererDataList: [{Renderer: Model}], MaterialList: [tests/plimsy/mat_c.yaml], ExecuteOnEnable: false}
      - PlimsyGrayscalePickupController:
          _pickupController: .
          _randomMaterialIndexed: .
          _rendererDataList: [{Renderer: Model, Index: 1, UsePressedMaterials: true}]
    children:
      - {name: Model, components: [MeshFilter, {MeshRenderer: {_materials: [tests/plimsy/mat_c.yaml, tests/plimsy/mat_c.yaml]}}]}
)";
    const PlimsyRig rig = StartPlimsyLevel(world, {.objects = models, .levels = 2});
    auto& content = world->GetContent();
    auto* a = content.Load<engine::Material>("tests/plimsy/mat_a.yaml");
    auto* b = content.Load<engine::Material>("tests/plimsy/mat_b.yaml");
    auto* c = content.Load<engine::Material>("tests/plimsy/mat_c.yaml");
    auto* d = content.Load<engine::Material>("tests/plimsy/mat_d.yaml");
    // Splits the path at its first slash into a root object and a path below it, then lists that
    // renderer's materials in slot order as raw pointers, to compare with the loaded ones.
    const auto slots = [](const std::string& path) {
        std::vector<engine::Material*> list;
        auto* object = engine::World::Current().FindObject(path.substr(0, path.find('/')));
        auto* renderer = object->GetTransform()
                             .Find(path.substr(path.find('/') + 1))
                             ->GetGameObject()
                             .GetComponent<engine::MeshRenderer>();
        for (const auto& m : renderer->Materials()) list.push_back(m.Get());
        return list;
    };
    EXPECT_EQ(slots("Obstacle/M0"), (std::vector<engine::Material*>{a, a}));
    EXPECT_EQ(slots("Obstacle/M1"), (std::vector<engine::Material*>{b}));
    EXPECT_EQ(slots("Bubble/M0"), (std::vector<engine::Material*>{a}));
    auto* random = engine::World::Current().FindObject("Bubble")->GetComponent<SetRandomMaterialIndexed>();
    // The list held mat_a in the scene text, so mat_d shows that the controller replaced it.
    EXPECT_EQ(random->MaterialList[0].Get(), d);

    auto& grey =
        *engine::World::Current().FindObject("Grey")->GetComponent<PlimsyGrayscalePickupController>();
    // One material for each of the two sides, from which the collector's side picks.
    EXPECT_EQ(grey.RendererDataList()[0].MaterialList.size(), 2u);
    // Changes the player's side while the grey bubble at 10 is still ahead, and the 0.6 s gives
    // the flip time to finish before contact.
    rig.Body().Flip();
    world.RunSeconds(0.6f);
    while (rig.Player().MovementController()->DistanceCurrent() < 10.5f) world.Frame();
    // The renderer data names slot 1, so slot 0 keeps mat_c.
    EXPECT_EQ(slots("Grey/Model"),
              (std::vector<engine::Material*>{c, d}));  // side 2's pressed look in slot 1

    // The next level paints again, and a grey bubble that lived through it holds this level's two materials.
    while (rig.manager->IsInGameplay()) world.Frame();
    rig.manager->DoNextLevelKeepScore();
    world.RunFrames(3);
    ASSERT_TRUE(rig.manager->IsInGameplay());
    // Still two and not four: painting the next level refills the list instead of adding to it.
    EXPECT_EQ(grey.RendererDataList()[0].MaterialList.size(), 2u);
}
