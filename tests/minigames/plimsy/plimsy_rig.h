// A whole Plimsy level for tests: the game's state rig, drag input, a straight road 100 long along +z with
// its level controller, the level's look, the camera rig, a progress bar, the main controller and the paint
// pass. Pieces are placed by the test as scene objects; the player runs at 10 units a second from the origin.
#pragma once

#include <fmt/format.h>

#include <string>

#include "core/flow/game_rig.h"
#include "core/flow/gameplay_manager.h"
#include "engine/object/game_object.h"
#include "minigames/plimsy/plimsy_main_controller.h"
#include "minigames/plimsy/plimsy_player_main_controller.h"
#include "minigames/plimsy/plimsy_player_pickup_controller.h"
#include "support/test_world.h"

// Each string is pasted into a YAML template as a format argument, so braces in it are written
// once, while braces in the templates themselves are doubled. Commas and indentation are up to the
// caller, and an empty string leaves the YAML valid.
struct PlimsyRigOptions {
    // Pasted as block lines: the first key has no leading comma and further lines are indented six
    // spaces. If the text names _useRotationOffsetList, the rig adds no line of its own for it.
    std::string pickup;       // more fields of the player's pickup controller, as ", key: value"
    // Lands right after "/Track" inside the braces, so ", _flipOnPress: true" gives
    // "_levelController: /Track, _flipOnPress: true".
    std::string main;         // more fields of the main controller, as ", key: value"
    // Should end in a line break, as PlimsyPiece's text does, so that items can be joined with +.
    std::string objects;      // more scene objects, as YAML list items at two spaces
    // Goes into each level file alike, so with several levels they all share these fields.
    std::string levelFields;  // more fields of the level payload, as ", key: value"
    int levels = 1;
};

// Layers: Player 8, Obstacle 9, Pickup 10.
inline std::string PlimsyRigScene(TestWorld& world, const PlimsyRigOptions& o) {
    // Four separate assets, so that a test can tell by the loaded material which field of the look
    // was applied.
    world.WriteFile("tests/plimsy/mat_a.yaml", "type: Material\nshader: lit\ncolor: \"#ff0000\"\n");
    world.WriteFile("tests/plimsy/mat_b.yaml", "type: Material\nshader: lit\ncolor: \"#0000ff\"\n");
    world.WriteFile("tests/plimsy/mat_c.yaml", "type: Material\nshader: lit\ncolor: \"#00ff00\"\n");
    world.WriteFile("tests/plimsy/mat_d.yaml", "type: Material\nshader: lit\ncolor: \"#ffff00\"\n");
    // The child names are a contract: component fields refer to them by path, and so do the tests
    // through PlimsyRig::Find. Side1, Side2, Hat, Bare, Body and Face lie under Flip and turn with
    // it, so their own turns are read as local rotations. The name has to stay the first line,
    // because one test replaces it by length. Unless the test says otherwise, the rotation list is
    // switched off and a flip makes the plain half turn.
    world.WriteFile("tests/plimsy/player.yaml",
                    fmt::format(R"(name: Player
layer: Player
components:
  - Rigidbody: {{_isKinematic: true, _useGravity: false}}
  - SphereCollider: {{_radius: 0.4, _center: [0, 0.5, 0]}}
  - GenericCurveMovementController:
      _myRigidbody: .
      _myTransform: .
      _curveAlignedTransformCenteredPosition: Center
      _curveAlignedTransformRotation: Model
      _xDeltaFactor: 6
  - PlimsyPlayerMainController: {{_movementController: ., _positionRotationTransformRoot: Center, _pickupController: .}}
  - PlimsyPlayerPickupController:
      _mainController: .
      _transformToFlip: Model/Flip
      _flipSquashStretchTransform: Model/Flip/Body
      _playerMeshRenderer: Model/Flip/Body
      _objectsActiveList: [Model/Flip/Side1, Model/Flip/Side2]
      _particleSystemList: [Trail1, Trail2]
      _objectIDList: [{{ID: hat, ActiveGameObjectList: [Model/Flip/Hat], InactiveGameObjectList: [Model/Flip/Bare]}}]
      {0}
  - PlimsyPlayerObstacleController: {{_pickupController: ., _movementController: .}}
  - PlimsyPlayerCollisionController: {{_mainController: ., _deathLayerMask: [Obstacle]}}
  - PlimsyPlayerFaceController: {{_mainController: ., _pickupController: ., _spriteRenderer: Model/Flip/Face}}
children:
  - name: Center
  - name: Model
    children:
      - name: Flip
        children:
          - {{name: Body, components: [MeshFilter, {{MeshRenderer: {{_materials: [tests/plimsy/mat_c.yaml]}}}}]}}
          - {{name: Side1}}
          - {{name: Side2}}
          - {{name: Hat}}
          - {{name: Bare}}
          - {{name: Face, components: [SpriteRenderer]}}
  - {{name: Trail1, components: [ParticleSystem]}}
  - {{name: Trail2, components: [ParticleSystem]}}
)",
                                o.pickup.find("_useRotationOffsetList") == std::string::npos
                                    ? "_useRotationOffsetList: false\n      " + o.pickup
                                    : o.pickup));
    std::string list;
    for (int i = 0; i < o.levels; ++i) {
        const std::string path = fmt::format("tests/plimsy/level{}.yaml", i);
        // The doubled backslash reaches the file as \n inside a double-quoted YAML string, where
        // it stands for a line break. The levelFields text follows the closing quote directly,
        // hence its leading comma.
        world.WriteFile(path, fmt::format("type: LevelDataSO_GenericCurve\nLevelDataSerializable: "
                                          "{{LevelDataAreaString: \"_,_\\n_,_\"{}}}\n",
                                          o.levelFields));
        // Two levels give "tests/plimsy/level0.yaml, tests/plimsy/level1.yaml".
        list += (i ? ", " : "") + path;
    }
    world.WriteFile("tests/levels.yaml", fmt::format("type: LevelDataManager\nLevelData: [{}]\n", list));
    // The curve's control points lie at z 0, 30, 70 and 100 on one line, so the road is straight,
    // and halfway along the curve z is (0 + 90 + 210 + 100) / 8 = 50. Tests can therefore turn
    // seconds into z directly. The camera rig starts 5 behind the origin, where the player starts.
    const std::string objects = fmt::format(R"(  - name: Input
    components: [{{GameplayBehaviourInputManagerDraggable: {{ShouldWaitForUpSetup: false}}}}]
  - name: Road
    components:
      - MeshFilter
      - BezierSegment3DMeshGenerator: {{MeshFilter: ., BezierSegmentList: [S], author: [GenerateMesh]}}
    children:
      - name: S
        components: [{{BezierSegment: {{SegmentPoints: [A, B, C, D]}}}}]
        children:
          - {{name: A, position: [0, 0, 0]}}
          - {{name: B, position: [0, 0, 30]}}
          - {{name: C, position: [0, 0, 70]}}
          - {{name: D, position: [0, 0, 100]}}
  - name: Track
    components: [{{GenericCurveLevelController: {{MeshGenerator: /Road, UseColors: false}}}}]
  - name: Look
    components:
      - PlimsyLevelData:
          PlayerTrailColor1: "#ff0000"
          PlayerTrailColor2: "#0000ff"
          PickupVFXColor1: "#ff8080"
          PickupVFXColor2: "#8080ff"
          PlayerMaterial1: tests/plimsy/mat_a.yaml
          PlayerMaterial2: tests/plimsy/mat_b.yaml
          ObstacleMaterial1: tests/plimsy/mat_a.yaml
          ObstacleMaterial2: tests/plimsy/mat_b.yaml
          BubbleMaterial1: tests/plimsy/mat_a.yaml
          BubbleMaterial2: tests/plimsy/mat_b.yaml
          BubbleMaterial1Pressed: tests/plimsy/mat_c.yaml
          BubbleMaterial2Pressed: tests/plimsy/mat_d.yaml
          ObjectPairIDList: [hat]
  - name: CameraRig
    position: [0, 3, -5]
    components: [CameraManager]
    children: [{{name: Camera, components: [Camera]}}]
  - name: Progress
    components: [ProgressController]
  - name: Plimsy
    components:
      - PlimsyMainController: {{_playerPrefab: tests/plimsy/player.yaml, _inputController: /Input, _levelController: /Track{0}}}
  - name: Paint
    components: [PlimsySetMaterialByPickupIndexMainController]
{1})",
                                            o.main, o.objects);
    // The paths name root objects from the text above, so renaming one there means changing it
    // here too.
    return GameRigYaml("GameplayBehaviourList: [/Input, /Track, /Plimsy, /Paint]", "", "Menu", objects);
}

// Plain pointers into the loaded scene that own nothing, so the rig must not be used after its
// TestWorld is gone.
struct PlimsyRig {
    GameplayManager* manager = nullptr;
    PlimsyMainController* plimsy = nullptr;

    // Asks the main controller at each call, so it gives the present player even after a level
    // change. There must be one: the pointer is followed unchecked.
    PlimsyPlayerMainController& Player() const { return *plimsy->Player(); }
    PlimsyPlayerPickupController& Body() const { return *Player().PickupController(); }
    // The path starts below the player's root, as in "Model/Flip/Side1", and must exist.
    engine::Transform& Find(const std::string& path) const { return *Player().GetTransform().Find(path); }
};

// Loads the level and starts it from the menu.
inline PlimsyRig StartPlimsyLevel(TestWorld& world, const PlimsyRigOptions& options = {}) {
    // Building the scene text also writes the asset files, so they are in place when the load
    // looks for them.
    world.LoadScene(PlimsyRigScene(world, options));
    // The instance and the controller come from the scene, so they can be looked up only after the
    // load.
    PlimsyRig rig{GameplayManager::Instance(), engine::FindFirst<PlimsyMainController>()};
    // When this returns, the player exists and is already running, so a test can attach listeners
    // before the first frame.
    rig.manager->GoToSetup();
    return rig;
}

// A bubble (or obstacle) trigger across the road at distance z.
inline std::string PlimsyPiece(const std::string& name, float z, int index, bool obstacle = false,
                               const std::string& fields = "") {
    // The box is 6 wide and 2 high, so a straight run cannot miss it, and 0.5 deep: at z 10 it
    // spans 9.75 to 10.25. The extra fields follow the obstacle flag directly and need a leading
    // comma.
    return fmt::format(R"(  - name: {0}
    position: [0, 0.5, {1}]
    layer: Pickup
    components:
      - BoxCollider: {{_isTrigger: true, _size: [6, 2, 0.5]}}
      - PlimsyPickupController: {{_index: {2}, _isObstacle: {3}{4}}}
)",
                       name, z, index, obstacle, fields);
}
