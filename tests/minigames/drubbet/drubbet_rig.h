// A whole Drubbet level for tests: the game's state rig, drag input, a one-lane track whose finish line
// stands at z 4 x cells + the offset, the camera rig and follower, a progress bar below its controller, the
// main controller, and a flying player with every speed view.
#pragma once

#include <fmt/format.h>

#include <string>

#include "core/flow/game_rig.h"
#include "core/flow/gameplay_manager.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody.h"
#include "minigames/drubbet/drubbet_main_controller.h"
#include "minigames/drubbet/drubbet_player_main_controller.h"
#include "minigames/drubbet/drubbet_player_speed_controller.h"
#include "support/test_world.h"

struct DrubbetRigOptions {
    std::string lane = "_";  // one lane; every cell is 4 long
    float finishOffset = 46.0f;
    std::string speed;                     // more fields of the speed controller, as ", key: value, ..."
    std::string player;                    // more fields of the player's main controller
    std::string obstacle;                  // more fields of every obstacle
    std::string wallSize = "[6, 2, 0.5]";  // the walls' collider, across, up and along
    bool triggerObstacles = true;
};

// Layers: Player 8, Obstacle 9. Pieces: "W" a wall whose collider sits on a child of its obstacle, "N" a
// wall on the Ground layer, "M" a wall that comes toward the player.
inline std::string DrubbetRigScene(TestWorld& world, const DrubbetRigOptions& o) {
    world.WriteFile("tests/drubbet/skin.yaml", "type: Material\nshader: lit\ncolor: \"#808080\"\n");
    world.WriteFile("tests/drubbet/player.yaml", fmt::format(R"(name: Player
layer: Player
components:
  - Rigidbody: {{_isKinematic: true, _useGravity: false}}
  - BoxCollider: {{_size: [0.8, 1, 0.8], _center: [0, 0.5, 0]}}
  - GenericStraightRunnerMovementController: {{_rigidbody: ., _transform: ., _xRange: [-2, 2]}}
  - DrubbetPlayerMainController: {{_targetFollowTransform: ., _rigidbody: ., _movementController: ., _speedController: .{0}}}
  - DrubbetPlayerSpeedController: {{_playerMainController: ., _movementController: .{1}}}
  - DrubbetPlayerCollisionController: {{_playerMainController: ., _obstacleLayerMask: [Obstacle]}}
  - DrubbetPlayerCameraFovController: {{_speedController: .}}
  - DrubbetPlayerSizeController: {{_speedController: ., _mainController: ., _transformToScale: Scale}}
  - DrubbetPlayerSpeedColorController: {{_speedController: ., _material: tests/drubbet/skin.yaml, _gradient: ["#000000", "#ffffff"]}}
  - DrubbetPlayerSpeedView: {{_speedController: ., _transformToRotate: Gauge/Needle}}
  - Animator: {{_controller: drubbet/animations/flyer.yaml}}
  - SimpleAnimationController: {{Animator: .}}
  - DrubbetPlayerAnimationController: {{_speedController: ., _animationController: .}}
children:
  - {{name: Scale}}
  - {{name: Gauge, children: [{{name: Needle}}]}}
)",
                                                             o.player, o.speed));
    const auto wall = [&o](const char* name, const char* layer) {
        return fmt::format(R"(name: {0}
components:
  - DrubbetObstacleController: {{_canUseSwitchEvents: true{1}}}
children:
  - name: Box
    layer: {2}
    components: [{{BoxCollider: {{_isTrigger: {3}, _size: {4}, _center: [0, 1, 0]}}}}]
)",
                           name, o.obstacle, layer, o.triggerObstacles, o.wallSize);
    };
    world.WriteFile("tests/drubbet/wall.yaml", wall("Wall", "Obstacle"));
    world.WriteFile("tests/drubbet/ghost.yaml", wall("Ghost", "Ground"));
    world.WriteFile("tests/drubbet/mover.yaml", R"(name: Mover
layer: Obstacle
components:
  - Rigidbody: {_isKinematic: true, _useGravity: false}
  - BoxCollider: {_isTrigger: true, _size: [6, 2, 0.5], _center: [0, 1, 0]}
  - DrubbetObstacleController
  - DrubbetObstacleMovementController: {_rigidbody: .}
)");
    world.WriteFile("tests/drubbet/level.yaml", fmt::format(R"(type: LevelDataSO_GenericRunnerLanes
LevelDataSerializable: {{LevelDataAreaString: "{}"}}
)",
                                                            o.lane));
    world.WriteFile(
        "tests/levels.yaml",
        "type: LevelDataManager\nLevelData: [tests/drubbet/level.yaml, tests/drubbet/level.yaml]\n");
    const std::string objects = fmt::format(R"(  - name: Input
    components: [{{GameplayBehaviourInputManagerDraggable: {{ShouldWaitForUpSetup: false}}}}]
  - name: Track
    components:
      - GenericStraightRunnerLevelController:
          FinishLineTransform: /Finish
          FinishLineUnitOffsetAfterLastContent: {0}
          LevelPieceList:
            - {{ID: W, Prefab: tests/drubbet/wall.yaml}}
            - {{ID: N, Prefab: tests/drubbet/ghost.yaml}}
            - {{ID: M, Prefab: tests/drubbet/mover.yaml}}
  - name: Finish
  - name: CameraRig
    components: [CameraManager]
    children: [{{name: Camera, components: [{{Camera: {{_fieldOfView: 60}}}}]}}]
  - name: Follower
    components: [{{FollowTargetTransformController: {{CameraTransform: /CameraRig}}}}]
  - name: Drubbet
    components:
      - DrubbetMainController: {{_playerPrefab: tests/drubbet/player.yaml, _followController: /Follower, _inputController: /Input}}
  - name: Progress
    components: [ProgressController]
    children:
      - {{name: Bar, components: [Canvas]}}
)",
                                            o.finishOffset);
    return GameRigYaml("GameplayBehaviourList: [/Input, /Track, /Drubbet]", "", "Menu", objects);
}

struct DrubbetRig {
    GameplayManager* manager = nullptr;
    DrubbetMainController* drubbet = nullptr;

    DrubbetPlayerMainController& Player() const { return *drubbet->Player(); }
    DrubbetPlayerSpeedController& Speed() const { return *Player().SpeedController(); }
    engine::Transform& Body() const { return Player().GetTransform(); }
    // Where the body is now, sideways moves of this frame included.
    engine::Vector3 BodyPosition() const { return Player().GetComponent<engine::Rigidbody>()->Position(); }
};

// Loads the level and starts it from the menu.
inline DrubbetRig StartDrubbetLevel(TestWorld& world, const DrubbetRigOptions& options = {}) {
    world.LoadScene(DrubbetRigScene(world, options));
    DrubbetRig rig{GameplayManager::Instance(), engine::FindFirst<DrubbetMainController>()};
    rig.manager->GoToSetup();
    return rig;
}
