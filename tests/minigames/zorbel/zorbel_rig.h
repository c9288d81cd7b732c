// A whole Zorbel level for tests: the game's state rig, drag input, a lane track whose finish line stands at
// z 10, the camera follower, a progress bar, the main controller, and a tower weigh-in ending at z 14.
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "core/flow/game_logic.h"
#include "core/flow/game_rig.h"
#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "engine/object/game_object.h"
#include "minigames/zorbel/zorbel_main_controller.h"
#include "minigames/zorbel/zorbel_player_main_controller.h"
#include "minigames/zorbel/zorbel_player_pickup_controller.h"
#include "support/test_world.h"

// Turns a handful of options into a running level. StartZorbelLevel has ZorbelRigScene write the
// player templates and level files into the test world, loads the scene text it returns, picks the
// level and sends the manager to setup. The ZorbelRig it hands back only points at objects the
// world owns, so it is usable no longer than that world. Tests then advance time themselves,
// usually with RunUntilZ. Positions in the scene text and in the options depend on each other, so
// a changed length here shifts what the tests measure.
struct ZorbelRigOptions {
    int players = 1;          // templates Player0, Player1, ...
    std::string lane = "_";   // one lane; every cell is 4 long
    // One cell of 4 plus 6 puts the finish line at z 10, and -4 puts it at 0. The weigh-in's End
    // and plate stay at z 14 whatever is chosen here.
    float finishOffset = 6;   // behind the last cell
    // Goes in verbatim after the last area, so each item needs a two-space indent to become an
    // object beside WeighIn, and must end with a newline.
    std::string extra;        // more scene objects, as YAML list items
    // Lands directly before the template's "children:" key, so it needs a two-space indent and a
    // closing newline, or that key would join its last line.
    std::string playerExtra;  // more components of the player templates, as YAML list items
};

// Layers: Player 8, Obstacle 9, Pickup 10, Zone 11.
inline std::string ZorbelPlayerTemplate(const std::string& name, const std::string& extra) {
    // Doubled braces come out of fmt as single ones; just {0} and {1} are filled in. Names such as
    // Follow/Model and Left in the component fields must match the children listed at the end.
    return fmt::format(R"(name: {0}
layer: Player
components:
  - Rigidbody: {{_isKinematic: true, _useGravity: false}}
  - CapsuleCollider: {{_radius: 0.25, _height: 2, _center: [0, 1, 0]}}
  - GenericStraightRunnerMovementController: {{_rigidbody: ., _transform: .}}
  - ZorbelPlayerMainController: {{_targetFollowTransform: Follow, _rigidbody: ., _movementController: ., _pickupController: .}}
  - ZorbelPlayerPickupController:
      _mainController: .
      _movementController: .
      _attachPointList: [Left, Center, Right]
  - ZorbelPlayerCollisionController: {{_playerMainController: ., _obstacleLayerMask: [Obstacle]}}
  - ZorbelPlayerSizeController: {{_pickupController: ., _transformToScale: Follow/Model, _colliderToScale: .}}
{1}children:
  - name: Follow
    children: [{{name: Model}}]
  - {{name: Left, position: [-0.5, 1, 0], components: [{{ZorbelPlayerAttachPointController: {{_pointType: Left}}}}]}}
  - {{name: Center, position: [0, 1, -0.5], components: [{{ZorbelPlayerAttachPointController: {{_pointType: Center}}}}]}}
  - {{name: Right, position: [0.5, 1, 0], components: [{{ZorbelPlayerAttachPointController: {{_pointType: Right}}}}]}}
)",
                       name, extra);
}

// A counting piece (or, with countAsPickup false, a bomb) with a trigger of the given radius.
inline std::string ZorbelPieceTemplate(bool countAsPickup = true, float triggerRadius = 0.5f) {
    // The placeholders are numbered because the radius, {1}, appears in the text before the flag,
    // {0}. Spin starts turned by 45 degrees, so resetting its rotation makes a difference a test
    // can see.
    return fmt::format(R"(name: Piece
layer: Pickup
components:
  - SphereCollider: {{_radius: {1}, _isTrigger: true}}
  - ZorbelPickupController:
      _countAsPickup: {0}
      _dropGameObjectForRigidbody: .
      _objectsToChangeLayerList: [.]
      _transformToResetRotation: Spin
children:
  - {{name: Spin, rotation: [0, 45, 0]}}
)",
                       countAsPickup, triggerRadius);
}

// Besides returning the scene text it writes the files that text refers to, so it has to run
// before the scene is loaded.
inline std::string ZorbelRigScene(TestWorld& world, const ZorbelRigOptions& o) {
    std::string players;
    for (int i = 0; i < o.players; ++i) {
        const std::string path = fmt::format("tests/zorbel/player{}.yaml", i);
        world.WriteFile(path, ZorbelPlayerTemplate(fmt::format("Player{}", i), o.playerExtra));
        // Builds the inside of a YAML list: two players give "tests/zorbel/player0.yaml,
        // tests/zorbel/player1.yaml".
        players += (i ? ", " : "") + path;
    }
    world.WriteFile("tests/zorbel/level.yaml", fmt::format(R"(type: LevelDataSO_GenericRunnerLanes
LevelDataSerializable: {{LevelDataAreaString: "{}"}}
)",
                                                           o.lane));
    world.WriteFile("tests/levels.yaml", "type: LevelDataManager\nLevelData: [tests/zorbel/level.yaml]\n");
    std::string areas;
    // Areas A0 to A4 pay 10, 20, 30, 40 and 50. The controller's area list below is written out by
    // hand, so a different count here needs a change there too.
    for (int i = 0; i < 5; ++i)
        areas += fmt::format(
            "          - {{name: A{0}, components: [{{ZorbelWeightAreaController: {{_amount: {1}}}}}]}}\n", i,
            10 * (i + 1));
    const std::string objects = fmt::format(R"(  - name: Input
    components: [{{GameplayBehaviourInputManagerDraggable: {{ShouldWaitForUpSetup: false}}}}]
  - name: Track
    components:
      - GenericStraightRunnerLevelController: {{FinishLineTransform: /Finish, FinishLineUnitOffsetAfterLastContent: {0}}}
  - name: Finish
  - name: CameraRig
  - name: Follower
    components: [{{FollowTargetTransformController: {{CameraTransform: /CameraRig}}}}]
  - name: Zorbel
    components:
      - ZorbelMainController: {{_playerPrefabList: [{1}], _followController: /Follower, _inputController: /Input}}
  - name: Progress
    components: [ProgressController]
    children:
      - {{name: Bar, components: [{{Canvas: {{enabled: false}}}}]}}
  - name: WeighIn
    components:
      - ZorbelWeightAreaMainController:
          _endPositionTransform: End
          _flagTransform: Flag
          _flagDefaultTransform: FlagRest
          _cameraPositionTransform: /CameraRig
          _weightAreaControllerList: [Areas/A0, Areas/A1, Areas/A2, Areas/A3, Areas/A4]
          _pressurePlateTransform: PlateRoot/Plate
    children:
      - {{name: End, position: [0, 0, 14]}}
      - {{name: Flag}}
      - {{name: FlagRest}}
      - name: PlateRoot
        position: [0, 0, 14]
        children: [{{name: Plate}}]
      - name: Areas
        children:
{2}{3})",
                                            o.finishOffset, players, areas, o.extra);
    // The four paths name root objects from the text above; renaming one of those means renaming
    // it here.
    return GameRigYaml("GameplayBehaviourList: [/Input, /Track, /Zorbel, /WeighIn]", "", "Menu", objects);
}

struct ZorbelRig {
    GameplayManager* manager = nullptr;
    ZorbelMainController* zorbel = nullptr;

    // Asks for the player anew on each call, so the rig never holds on to one from an earlier
    // level. Call it only while a level has a player, as the result is dereferenced unchecked.
    ZorbelPlayerMainController& Player() const { return *zorbel->Player(); }
    ZorbelPlayerPickupController& Load() const {
        return *Player().GetComponent<ZorbelPlayerPickupController>();
    }
    engine::Transform& PlayerTransform() const { return Player().GetTransform(); }
};

// Loads the level and starts it from the menu.
inline ZorbelRig StartZorbelLevel(TestWorld& world, const ZorbelRigOptions& options = {},
                                  int levelIndex = 0) {
    world.LoadScene(ZorbelRigScene(world, options));
    ZorbelRig rig{GameplayManager::Instance(), engine::FindFirst<ZorbelMainController>()};
    // Has to come before GoToSetup, because the level index decides which template is used: index
    // 7 with three templates gives 7 % 3 = 1, Player1. Index 0 leaves the manager's own index
    // alone.
    if (levelIndex) LevelManager::Instance()->SetCurrentLevelIndex(levelIndex);
    rig.manager->GoToSetup();
    return rig;
}

// Runs frames until the player's z reaches `z` (or a time limit passes).
inline void RunUntilZ(TestWorld& world, const ZorbelRig& rig, float z) {
    // Stops on the first frame at or past z, so the player may be slightly beyond it. After 600
    // frames it returns without a failure, so the caller's own checks must notice a player that
    // never arrived.
    for (int frame = 0; frame < 600 && rig.PlayerTransform().Position().z < z; ++frame) world.Frame();
}
