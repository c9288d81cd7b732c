// A whole Vantic level for tests: the game's state rig, drag input, a one-lane track whose finish line stands
// at z 4 x cells + 6, the camera follower, a progress bar, the swarm's count label, the main controller, and
// a finale of abutting areas two units deep under the finish line, each with its own taking gate.
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "core/flow/game_rig.h"
#include "core/flow/gameplay_manager.h"
#include "core/progression/currency_controller.h"
#include "engine/object/game_object.h"
#include "minigames/vantic/vantic_main_controller.h"
#include "minigames/vantic/vantic_multiplier_area_main_controller.h"
#include "minigames/vantic/vantic_player_main_controller.h"
#include "minigames/vantic/vantic_player_swarm_main_controller.h"
#include "support/test_world.h"

// The string fields are pasted unchecked into YAML, so they must already be valid there. Tests
// usually name just the field they change, as in {.swarm = "_initialCount: 500"}.
struct VanticRigOptions {
    std::string lane = "_";                     // one lane; every cell is 4 long
    std::string swarm;                          // more fields of the swarm, as "key: value, ..."
    std::vector<int> areaTakes{0, 0, 0, 0, 0};  // bees each area's gate takes
    // Set this together with areaTakes when the number of areas changes: with three areas the last
    // one spans 4 to 6, and a marker at 9 would lie beyond it.
    float endMarkerZ = 9.0f;                    // behind the finish line; inside the last of five areas
    bool useMultipliers = false;
    std::string pieces;  // more LevelPieceList entries, as YAML list items
};

// Layers: Player 8, Obstacle 9, Pickup 10, Zone 11.
inline std::string VanticRigScene(TestWorld& world, const VanticRigOptions& o) {
    // Building the scene also writes files into `world`, so the returned text only loads in that
    // same world. The references form a chain: the scene names player.yaml, which names bee.yaml,
    // and levels.yaml names level.yaml.
    world.WriteFile("tests/vantic/bee.yaml", R"(name: Bee
components:
  - VanticSwarmElementController: {_myTransform: ., _localMovementTransform: Wander}
children: [{name: Wander}]
)");
    // Both main controllers sit on Body, beside the collider, and not on the prefab's root; the
    // rig's accessors count on that. RadialCount 220 sets how many spread positions exist, and the
    // swarm tests use that number as the index where spreading ends. Extra swarm fields go last in
    // their map, and the comma is added only when there are some, so later text cannot break the
    // fixed fields before it.
    world.WriteFile("tests/vantic/player.yaml", fmt::format(R"(name: Player
children:
  - name: Body
    layer: Player
    components:
      - Rigidbody: {{_isKinematic: true, _useGravity: false}}
      - CapsuleCollider: {{_radius: 0.3, _height: 3, _center: [0, 1.5, 0]}}
      - GenericStraightRunnerMovementController: {{_rigidbody: ., _transform: ., _speed: 8}}
      - VanticPlayerMainController: {{_targetFollowTransform: ., _movementController: ., _swarmController: ., _multipliersTransform: Multipliers, _runningMultipliersMovementSpeed: 8}}
      - VanticPlayerSwarmMainController:
          {{_mainController: ., _swarmElementPrefab: tests/vantic/bee.yaml, _swarmElementRootTransform: Multipliers/Bees,
           _staticPlayerTransform: .., _circlePositionController: Multipliers/Bees, _targetTweenDelayBetweenBees: 0.01{0}}}
      - VanticPlayerSwarmPositionController:
          {{_swarmController: ., _movementController: ., _circlePositionController: Spread, _capsuleCollider: .,
           _capsuleDataList: [{{RadialCount: 220}}]}}
    children:
      - name: Multipliers
        position: [0, 1.5, 0]
        children: [{{name: Bees, components: [CirclePositionController]}}]
      - {{name: Spread, components: [{{CirclePositionController: {{_addTransformPosition: false, _radiusIncrease: 0.3, _randomOffsetAxisRange: [0, 0]}}}}]}}
      - name: Label
        components:
          - Canvas: {{_renderMode: World}}
          - RectTransform
          - RichText
          - RestartableScaleTween: {{TargetTransform: ., Curve: [[0, 2], [1, 1]], Duration: 0.2}}
          - VanticPlayerView: {{_mainController: .., _swarmController: .., _text: ., _scaleTween: ., _canvas: .}}
)",
                                                            o.swarm.empty() ? "" : ", " + o.swarm));
    // The quotes keep a lane such as "_" a plain string. With that single cell the finish line
    // stands at 4 x 1 + 6 = 10, the 6 being the track's FinishLineUnitOffsetAfterLastContent
    // below.
    world.WriteFile("tests/vantic/level.yaml", fmt::format(R"(type: LevelDataSO_GenericRunnerLanes
LevelDataSerializable: {{LevelDataAreaString: "{}"}}
)",
                                                           o.lane));
    world.WriteFile("tests/levels.yaml", "type: LevelDataManager\nLevelData: [tests/vantic/level.yaml]\n");
    // Two texts grow side by side: the area objects themselves and the list of paths that the
    // finale uses to find them. Their order must agree, since the list decides which area is
    // first.
    std::string areas;
    std::string paths;
    for (size_t i = 0; i < o.areaTakes.size(); ++i) {
        // Area i is centred at 1 + 2i and is two deep, so it spans 2i to 2i + 2 and touches its
        // neighbour: A0 covers 0 to 2, A4 covers 8 to 10. The gate sits on the same object as the
        // area and gets the take negated, so 3 becomes a count of -3. The spaces at the start of
        // the lines place the object under Areas and must follow any change of nesting there.
        areas += fmt::format(R"(              - name: A{0}
                position: [0, 0, {1}]
                layer: Zone
                components:
                  - BoxCollider: {{_isTrigger: true, _size: [6, 4, 2], _center: [0, 2, 0]}}
                  - VanticMultiplierAreaController: {{_multiplier: {2}, _multiplierDisplayText: "{2}", _layerMask: [Player], _pickupController: .}}
                  - VanticSwarmPickupController: {{_swarmCountNumber: {3}, _useAttachPoints: true, _useAttachPointsAsTransforms: true, _attachTransformList: [Peg]}}
                children: [{{name: Peg, position: [3, 0, 0]}}]
)",
                             i, 1 + 2 * static_cast<int>(i), i + 1, -o.areaTakes[i]);
        // Paths are relative to Finale, giving "Areas/A0, Areas/A1" with no comma before the
        // first.
        paths += fmt::format("{}Areas/A{}", i ? ", " : "", i);
    }
    // Areas has no position of its own, so the End marker and the areas measure z from the same
    // origin, the finale. The area text ends in a line break, which is why CameraRig can follow
    // its placeholder on the same line. The two-space indent makes these objects items of the list
    // that GameRigYaml builds around them.
    const std::string objects = fmt::format(R"(  - name: Input
    components: [{{GameplayBehaviourInputManagerDraggable: {{ShouldWaitForUpSetup: false}}}}]
  - name: Coins
    components: [CurrencyController]
  - name: Track
    components:
      - GenericStraightRunnerLevelController:
          FinishLineTransform: /Finish
          FinishLineUnitOffsetAfterLastContent: 6
          LevelPieceList: [{5}]
  - name: Finish
    children:
      - name: Finale
        components:
          - VanticMultiplierAreaMainController:
              _multiplierEndTransform: End
              _endDestinationTransform: Hive
              _areaControllerList: [{0}]
              _currencyTransform: Reward
              _useMultipliers: {1}
        children:
          - {{name: End, position: [0, 0, {2}]}}
          - {{name: Hive, position: [0, 1, 14]}}
          - {{name: Reward}}
          - name: Areas
            children:
{3}  - name: CameraRig
  - name: Follower
    components: [{{FollowTargetTransformController: {{CameraTransform: /CameraRig}}}}]
  - name: Vantic
    components:
      - VanticMainController: {{_playerPrefab: tests/vantic/player.yaml, _followController: /Follower, _inputController: /Input}}
  - name: Progress
    components: [ProgressController]
    children:
      - {{name: Bar, components: [{{Canvas: {{enabled: false}}}}]}}
{4})",
                                            paths, o.useMultipliers, o.endMarkerZ, areas, "", o.pieces);
    // The paths are absolute and must match the object names above; renaming or moving one of
    // those four objects means changing this list too.
    return GameRigYaml("GameplayBehaviourList: [/Input, /Track, /Vantic, /Finish/Finale]", "", "Menu",
                       objects);
}

// Holds plain pointers into the scene loaded in a TestWorld and owns nothing, so it must not be
// used after that world is gone.
struct VanticRig {
    GameplayManager* manager = nullptr;
    VanticMainController* vantic = nullptr;

    // Dereferenced without a check: the main controller must already have its player.
    VanticPlayerMainController& Player() const { return *vantic->Player(); }
    // Looks on the player's own object only, which works because player.yaml puts both components
    // on Body.
    VanticPlayerSwarmMainController& Swarm() const {
        return *Player().GetGameObject().GetComponent<VanticPlayerSwarmMainController>();
    }
    VanticMultiplierAreaMainController& Finale() const {
        return *engine::FindFirst<VanticMultiplierAreaMainController>();
    }
    // This is the transform of the Body object, the one the movement controller moves, not of the
    // prefab's root.
    engine::Transform& Body() const { return Player().GetTransform(); }
};

// Loads the level and starts it from the menu.
inline VanticRig StartVanticLevel(TestWorld& world, const VanticRigOptions& options = {}) {
    // The scene has to be loaded before the next line, which looks up objects in it.
    world.LoadScene(VanticRigScene(world, options));
    VanticRig rig{GameplayManager::Instance(), engine::FindFirst<VanticMainController>()};
    // No frame runs here, so a test that depends on one calls world.Frame() itself.
    rig.manager->GoToSetup();
    return rig;
}
