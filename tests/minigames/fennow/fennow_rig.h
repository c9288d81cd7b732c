// A whole Fennow level for tests: the game's state rig, drag input, a one-lane track of 4-long cells whose
// finish line stands at 4 x cells + the offset, the camera follower on the camera manager's object, the
// main controller, and pieces: "o" an obstacle, "e" a harmless prop worth 1, "a" an attacker, "p" a
// person that stays when eaten, "r" a long obstacle that stays when eaten, as a reef, and the game's own
// grass
// ("g") and flower ("f") patches.
#pragma once

#include <fmt/format.h>

#include <string>

#include "core/flow/game_rig.h"
#include "core/flow/gameplay_manager.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"
#include "minigames/fennow/fennow_eating_controller.h"
#include "minigames/fennow/fennow_main_controller.h"
#include "minigames/fennow/fennow_player_evolution_controller.h"
#include "minigames/fennow/fennow_player_main_controller.h"
#include "support/test_world.h"
#include "toolkit/movement/generic_straight_runner_movement_controller.h"

struct FennowRigOptions {
    std::string lane = "_";
    float finishOffset = 6.0f;
    std::string tags;    // the level's custom data list, as YAML
    std::string eating;  // more fields of the eating controller, as "key: value, ..."
    float speed = 8.0f;
    std::string more;  // more scene objects, as YAML list entries
};

// Layers: Player 8, Edible 12.
inline std::string FennowRigScene(TestWorld& world, const FennowRigOptions& o) {
    world.WriteFile("tests/fennow/player.yaml",
                    fmt::format(R"(name: Shark
layer: Player
components:
  - Rigidbody: {{_isKinematic: true, _useGravity: false}}
  - BoxCollider: {{_size: [0.6, 0.8, 1.2], _center: [0, 0.4, 0]}}
  - GenericStraightRunnerMovementController: {{_rigidbody: ., _transform: ., _speed: {1}, _moveFactor: 6, _xRange: [-2, 2]}}
  - FennowPlayerMainController:
      {{_targetFollowTransform: Follow, _rigidbody: ., _grassTransform: Grass, _movementController: .,
       _waterObject: Water, _nonWaterObject: Land}}
  - FennowEatingController: {{_mainController: ., _edibleObjectLayer: [Edible], _eatPositionTransform: Lift, _eatRotationTransform: Lift/Pitch{0}}}
  - FennowPlayerEvolutionController:
      _eatingController: .
      _transformToScale: Lift
      _stageDataList: [{{Scale: 1, StageObject: Lift/Pitch/S0}}, {{Scale: 1.3, StageObject: Lift/Pitch/S1}}, {{Scale: 1.6, StageObject: Lift/Pitch/S2}}]
children:
  - {{name: Follow}}
  - {{name: Grass}}
  - name: Bar
    components:
      - Canvas
      - Slider
      - RichText
      - FennowPlayerEvolutionView: {{_mainController: .., _controller: .., _canvas: ., _slider: ., _text: .}}
  - {{name: Water, active: false}}
  - {{name: Land, active: false}}
  - name: Lift
    children:
      - name: Pitch
        children: [{{name: S0, active: false}}, {{name: S1, active: false}}, {{name: S2, active: false}}]
)",
                                o.eating.empty() ? "" : ", " + o.eating, o.speed));
    const auto piece = [&](const char* name, const std::string& fields, float length) {
        world.WriteFile(fmt::format("tests/fennow/{}.yaml", name), fmt::format(R"(name: {0}
layer: Edible
components:
  - BoxCollider: {{_isTrigger: true, _size: [1, 1, {2}], _center: [0, 0.5, 0]}}
  - FennowEdibleObjectController: {{{1}}}
)",
                                                                               name, fields, length));
    };
    piece("obstacle", "_isObstacle: true, _value: 2", 0.5f);
    piece("prop", "", 0.5f);
    piece("attacker", "_canDamage: true", 3.0f);
    piece("person", "_destroyOnEaten: false", 0.5f);
    piece("reef", "_isObstacle: true, _value: 0, _destroyOnEaten: false", 3.0f);
    world.WriteFile("tests/fennow/level.yaml", fmt::format(R"(type: LevelDataSO_GenericRunnerLanes
LevelDataSerializable: {{LevelDataAreaString: "{}", CustomDataStringList: [{}]}}
)",
                                                           o.lane, o.tags));
    world.WriteFile("tests/levels.yaml", "type: LevelDataManager\nLevelData: [tests/fennow/level.yaml]\n");
    const std::string objects = fmt::format(R"(  - name: Input
    components: [{{GameplayBehaviourInputManagerDraggable: {{ShouldWaitForUpSetup: false}}}}]
  - name: Track
    components:
      - GenericStraightRunnerLevelController:
          FinishLineTransform: /Finish
          FinishLineUnitOffsetAfterLastContent: {0}
          LevelPieceList:
            - {{ID: o, Prefab: tests/fennow/obstacle.yaml}}
            - {{ID: e, Prefab: tests/fennow/prop.yaml}}
            - {{ID: a, Prefab: tests/fennow/attacker.yaml}}
            - {{ID: p, Prefab: tests/fennow/person.yaml}}
            - {{ID: r, Prefab: tests/fennow/reef.yaml}}
            - {{ID: g, Prefab: fennow/templates/grass_patch.yaml}}
            - {{ID: f, Prefab: fennow/templates/flower_patch.yaml}}
  - name: Finish
  # Where the game's scene places it: the menu after a quit shows the view from there.
  - name: CameraRig
    components:
      - CameraManager
      - FollowTargetTransformController: {{CameraTransform: .}}
  - name: Fennow
    components:
      - FennowMainController:
          {{_playerPrefab: tests/fennow/player.yaml, _followController: /CameraRig, _inputController: /Input,
           _lostOnRockText: /Lines/Rock, _lostOnReefText: /Lines/Reef, _lostOnCrabText: /Lines/Crab,
           _wonUngrownText: /Lines/Ungrown, _wonGrownText: /Lines/Grown, _wonFullText: /Lines/Full}}
  # The end screens' lines, one for each way to lose or growth reached.
  - {{name: Lines, children: [{{name: Rock}}, {{name: Reef}}, {{name: Crab}}, {{name: Ungrown}}, {{name: Grown}}, {{name: Full}}]}}
{1})",
                                            o.finishOffset, o.more);
    return GameRigYaml("GameplayBehaviourList: [/Input, /Track, /Fennow, /CameraRig]", "", "Menu", objects);
}

struct FennowRig {
    GameplayManager* manager = nullptr;
    FennowMainController* fennow = nullptr;

    FennowPlayerMainController& Player() const { return *fennow->Player(); }
    FennowEatingController& Eating() const {
        return *Player().GetGameObject().GetComponent<FennowEatingController>();
    }
    FennowPlayerEvolutionController& Growth() const {
        return *Player().GetGameObject().GetComponent<FennowPlayerEvolutionController>();
    }
    GenericStraightRunnerMovementController& Movement() const {
        return *Player().GetGameObject().GetComponent<GenericStraightRunnerMovementController>();
    }
    engine::Transform& Body() const { return Player().GetTransform(); }
};

// Loads the level and starts it from the menu.
inline FennowRig StartFennowLevel(TestWorld& world, const FennowRigOptions& options = {}) {
    world.LoadScene(FennowRigScene(world, options));
    FennowRig rig{GameplayManager::Instance(), engine::FindFirst<FennowMainController>()};
    rig.manager->GoToSetup();
    return rig;
}

// The names of the end screens' lines that are shown, in the order of the rig's list.
inline std::string ShownLines() {
    std::string names;
    for (const engine::Transform* line :
         engine::World::Current().FindObject("Lines")->GetTransform().Children())
        if (line->GetGameObject().ActiveSelf()) names += line->GetGameObject().Name();
    return names;
}

// Runs frames until the shark's z reaches `z` (or a time limit passes).
inline void RunUntilZ(TestWorld& world, const FennowRig& rig, float z, float seconds = 30.0f) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && rig.Movement().PositionZ() < z; ++frame)
        world.Frame();
}
