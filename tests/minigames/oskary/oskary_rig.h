// A whole Oskary level for tests: the game's state rig, drag input, a one-lane track whose finish line stands
// at z 4 x cells + 4, the camera rig and follower, the main controller, the power bar, and a finale 10 units
// past the finish line with blocks of a chosen number of broken versions.
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "core/flow/game_logic.h"
#include "core/flow/game_rig.h"
#include "core/flow/game_states.h"
#include "core/flow/gameplay_manager.h"
#include "engine/object/game_object.h"
#include "minigames/oskary/oskary_level_end_controller.h"
#include "minigames/oskary/oskary_main_controller.h"
#include "minigames/oskary/oskary_player_katana_controller.h"
#include "minigames/oskary/oskary_player_main_controller.h"
#include "support/test_world.h"

// Tests fill this with designated initialisers, which must follow the order of declaration, so
// reordering the fields breaks callers such as {.lane = ..., .speed = ...}.
struct OskaryRigOptions {
    std::string lane = "_";           // one lane; every cell is 4 long; c a cuttable, o an obstacle
    std::vector<int> outcomes{3, 3};  // broken versions of each block
    // Lands in a block mapping, so several fields are separated by newlines, as in
    // "_slashEndDelay: 3\n_timeScaleDelay: 0.2". Left empty, it becomes a blank line.
    std::string finale;               // more fields of the level end, as "key: value, ..."
    float levelEndZ = 10.0f;          // past the finish line
    float speed = 20.0f;
};

// Lines after the first indented by `spaces`.
inline std::string Indented(std::string text, int spaces) {
    // The search resumes one past each newline, so the inserted spaces are skipped and no newline
    // is handled twice. With 2 spaces, "a\nb" becomes "a\n  b". The first line is left alone
    // because the template already indents the place where the text goes.
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
        text.insert(at + 1, std::string(static_cast<size_t>(spaces), ' '));
    return text;
}

// Layers: Player 8, Obstacle 9, Pickup 10, Zone 11.
inline std::string OskaryRigScene(TestWorld& world, const OskaryRigOptions& o) {
    // The prefabs and level data are written into the world here, and the returned scene names
    // them by path, so the text has to be loaded in the same world. The three katana stages make
    // steps of 50 charge, on which the numbers in the tests depend.
    world.WriteFile("tests/oskary/player.yaml", fmt::format(R"(name: Player
layer: Player
components:
  - Rigidbody: {{_isKinematic: true, _useGravity: false}}
  - CapsuleCollider: {{_radius: 0.3, _height: 2, _center: [0, 1, 0]}}
  - GenericStraightRunnerMovementController: {{_rigidbody: ., _transform: ., _speed: {0}, _moveFactor: 6}}
  - OskaryPlayerMainController: {{_targetFollowTransform: ., _rigidbody: ., _movementController: ., _katanaController: .}}
  - OskaryPlayerCollisionController: {{_playerMainController: ., _obstacleLayerMask: [Obstacle]}}
  - OskaryPlayerKatanaController:
      _katanaDataList: [{{ID: Wood, RootObject: Wood}}, {{ID: Steel, RootObject: Steel}}, {{ID: Gold, RootObject: Gold}}]
  - OskaryPlayerGrassController
children:
  - {{name: Wood, active: false}}
  - {{name: Steel, active: false}}
  - {{name: Gold, active: false}}
)",
                                                            o.speed));
    // Plain text without formatting, so its braces are single, unlike those in the player above.
    // Tests reach Whole and Halves as children 0 and 1, so their order must stay. The box is 4
    // wide, so a player somewhat off centre still passes through it.
    world.WriteFile("tests/oskary/cuttable.yaml", R"(name: Cuttable
layer: Pickup
components:
  - BoxCollider: {_isTrigger: true, _size: [4, 2, 1], _center: [0, 1, 0]}
  - OskaryCuttableObjectController: {_amount: 25, _objectToDeactivate: Whole, _objectToActivate: Halves}
children:
  - {name: Whole}
  - {name: Halves, active: false}
)");
    // Solid, not a trigger, and on the layer that the player's collision controller has in its
    // obstacle mask. Both matter for the loss.
    world.WriteFile("tests/oskary/obstacle.yaml", R"(name: Obstacle
layer: Obstacle
components:
  - BoxCollider: {_size: [4, 2, 1], _center: [0, 1, 0]}
)");
    // The state names must match the AnimationNameList entries of the onlooker below, and tests
    // ask for them by name.
    world.WriteFile("tests/oskary/onlooker.yaml", R"(type: AnimatorController
layers:
  - {name: Base, defaultState: Idle, states: [{name: Idle}, {name: Cheer}, {name: Groan}]}
)");
    world.WriteFile("tests/oskary/level.yaml", fmt::format(R"(type: LevelDataSO_GenericRunnerLanes
LevelDataSerializable: {{LevelDataAreaString: "{}"}}
)",
                                                           o.lane));
    world.WriteFile("tests/levels.yaml", "type: LevelDataManager\nLevelData: [tests/oskary/level.yaml]\n");
    std::string blocks;
    std::string paths;
    // Builds the blocks and the list of paths to them together. The order in
    // _objectsToActivateList is what an outcome's index refers to, so for 2 versions it reads
    // "Broken0, Broken1", with the same order among the children after Whole.
    for (size_t i = 0; i < o.outcomes.size(); ++i) {
        std::string broken;
        std::string brokenPaths;
        for (int k = 0; k < o.outcomes[i]; ++k) {
            broken += fmt::format("                  - {{name: Broken{}, active: false}}\n", k);
            brokenPaths += fmt::format("{}Broken{}", k ? ", " : "", k);
        }
        // The broken versions come last and bring their own line ends, so the next block starts on
        // a fresh line. The indentation has to fit the place under Blocks in the scene below.
        blocks += fmt::format(R"(              - name: Block{0}
                components:
                  - OskaryLevelEndObjectController: {{_objectToDeactivate: Whole, _objectsToActivateList: [{1}]}}
                children:
                  - {{name: Whole}}
{2})",
                              i, brokenPaths, broken);
        paths += fmt::format("{}Blocks/Block{}", i ? ", " : "", i);
    }
    // A leading slash names an object at the root of the scene; other paths start from the
    // component's own object. The finale is a child of Finish, the transform handed to the track
    // as its finish line, so End and the blocks move with it and End stays levelEndZ beyond. The
    // blocks text ends in a newline, which is why CameraRig follows it on the same template line.
    // The onlooker's animations have ExecuteOnEnable off, so they wait until they are asked to
    // play.
    const std::string objects = fmt::format(R"(  - name: Input
    components: [{{GameplayBehaviourInputManagerDraggable: {{ShouldWaitForUpSetup: false}}}}]
  - name: Track
    components:
      - GenericStraightRunnerLevelController:
          FinishLineTransform: /Finish
          FinishLineUnitOffsetAfterLastContent: 4
          LevelPieceList: [{{ID: c, Prefab: tests/oskary/cuttable.yaml}}, {{ID: o, Prefab: tests/oskary/obstacle.yaml}}]
  - name: Finish
    children:
      - name: Finale
        components:
          - OskaryLevelEndController:
              _katanaView: /View
              _levelEndTransform: End
              _levelEndObjectList: [{0}]
              _endCharacterList: [Onlooker]
              {1}
        children:
          - {{name: End, position: [0, 0, {2}]}}
          - name: Onlooker
            components:
              - Animator: {{_controller: tests/oskary/onlooker.yaml}}
              - OskaryEndCharacterController: {{_randomAnimationInitial: Idle, _randomAnimationPositive: Cheer, _randomAnimationNegative: Groan, _enableRandomObjectList: [Hats]}}
            children:
              - {{name: Idle, components: [{{PlayRandomAnimation: {{Animator: .., ExecuteOnEnable: false, IsPlayTimeRandom: false, AnimationNameList: [Idle]}}}}]}}
              - {{name: Cheer, components: [{{PlayRandomAnimation: {{Animator: .., ExecuteOnEnable: false, IsPlayTimeRandom: false, AnimationNameList: [Cheer]}}}}]}}
              - {{name: Groan, components: [{{PlayRandomAnimation: {{Animator: .., ExecuteOnEnable: false, IsPlayTimeRandom: false, AnimationNameList: [Groan]}}}}]}}
              - name: Hats
                components: [{{EnableRandomObject: {{GameObjectList: [A, B]}}}}]
                children: [{{name: A, active: false}}, {{name: B, active: false}}]
          - name: Blocks
            children:
{3}  - name: CameraRig
    rotation: [20, 0, 0]
    components: [CameraManager]
  - name: Follower
    components: [{{FollowTargetTransformController: {{CameraTransform: /CameraRig}}}}]
  - name: Oskary
    components:
      - OskaryMainController: {{_playerPrefab: tests/oskary/player.yaml, _followController: /Follower, _inputController: /Input}}
  - name: View
    components:
      - Canvas
      - OskaryPlayerKatanaView: {{_canvas: ., _slider: Bar, _stageNameText: Stage, _fillImageList: [Fill0, Fill1, Fill2]}}
    children:
      - {{name: Bar, components: [Slider]}}
      - {{name: Stage, components: [RichText]}}
      - {{name: Fill0, components: [Image]}}
      - {{name: Fill1, components: [Image]}}
      - {{name: Fill2, components: [Image]}}
)",
                                            paths, Indented(o.finale, 14), o.levelEndZ, blocks);
    return GameRigYaml("GameplayBehaviourList: [/Input, /Track, /Oskary, /Finish/Finale, /View]", "", "Menu",
                       objects);
}

// Handles to a running level. Player, katana and finale are looked up on each call, so after a
// restart they give the current objects. Player() dereferences a pointer and so needs a level that
// has been set up; a reference kept from it must not be used after Unsetup has destroyed the
// player.
struct OskaryRig {
    GameplayManager* manager = nullptr;
    OskaryMainController* oskary = nullptr;

    OskaryPlayerMainController& Player() const { return *oskary->Player(); }
    OskaryPlayerKatanaController& Katana() const { return *Player().KatanaController(); }
    OskaryLevelEndController& Finale() const { return *engine::FindFirst<OskaryLevelEndController>(); }
    engine::Transform& Body() const { return Player().GetTransform(); }
};

// Loads the level and starts it from the menu.
inline OskaryRig StartOskaryLevel(TestWorld& world, const OskaryRigOptions& options = {}) {
    // The scene has to be loaded first, as the two lookups below search for objects it creates.
    world.LoadScene(OskaryRigScene(world, options));
    OskaryRig rig{GameplayManager::Instance(), engine::FindFirst<OskaryMainController>()};
    // The player exists when this returns, though the caller has not yet run a frame. Tests use
    // that gap to attach listeners ahead of the first events.
    rig.manager->GoToSetup();
    return rig;
}
