// A Crendle table for tests: the game's state rig, a turntable half a unit up (glasses standing at y 0 would
// be outside the check volume) with a floor under it, glasses
// from a small template (a face with a mouth), a cannon at z 10 whose balls fly along -z at x = `cannonX`,
// the camera up on the cannon's side, and a level per entry of `levels`, each a list of rings.
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "core/flow/game_rig.h"
#include "core/flow/gameplay_manager.h"
#include "core/progression/score_manager.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/world/world.h"
#include "minigames/crendle/crendle_cannon_manager.h"
#include "minigames/crendle/crendle_glass.h"
#include "minigames/crendle/crendle_glass_manager.h"
#include "support/test_world.h"

struct CrendleRigOptions {
    // One YAML flow list of rings per level, e.g. "[{Radius: 2, GlassCount: 4}]".
    std::vector<std::string> levels{"[{Radius: 2, GlassCount: 4}]"};
    int idealBallCount = 1;
    bool autofire = false;
    float cannonX = 2.0f;
    float cannonY = 0.4f;  // above the table
    float ballRadius = 0.3f;
    std::string glassManager;  // more fields, as ", key: value"
};

inline std::string CrendleRigScene(TestWorld& world, const CrendleRigOptions& o) {
    world.WriteFile("tests/crendle/glass.yaml", R"(name: Glass
components:
  - Rigidbody: {_mass: 1}
  - BoxCollider: {_size: [0.5, 0.75, 0.5], _center: [0, 0.375, 0]}
  - CrendleGlass: {RotateScript: Face}
children:
  - name: Face
    position: [0, 0.4, 0]
    components: [{CrendleFaceController: {MyGlass: .., MouthTransform: Mouth}}]
    children: [{name: Mouth}]
)");
    world.WriteFile("tests/crendle/ball.yaml", fmt::format(R"(name: Ball
components:
  - Rigidbody: {{_mass: 20, _useGravity: false, _collisionDetection: Continuous}}
  - SphereCollider: {{_radius: {}}}
  - CrendleBall
)",
                                                           o.ballRadius));
    std::string list;
    for (size_t i = 0; i < o.levels.size(); ++i) {
        world.WriteFile(fmt::format("tests/crendle/level{}.yaml", i),
                        fmt::format("type: LevelDataSO_Crendle\nLevelDataSerializable: {{IdealBallCount: {}, "
                                    "GlassSpawnDataList: {}}}\n",
                                    o.idealBallCount, o.levels[i]));
        list += fmt::format("{}tests/crendle/level{}.yaml", i ? ", " : "", i);
    }
    world.WriteFile("tests/levels.yaml", fmt::format("type: LevelDataManager\nLevelData: [{}]\n", list));
    const std::string objects = fmt::format(R"(  - name: Services
    components: [ScoreManager, VibrationManager]
  - name: Eye
    position: [0, 6, 14]
    rotation: [20, 180, 0]
    components: [Camera, {{CameraManager: {{Camera: .}}}}]
  - name: Drag
    components: [HorizontalPositionInput]
  - name: Input
    components: [{{CrendleInputManager: {{HorizontalPositionInput: /Drag}}}}]
  - name: Ring
    position: [0, 0.5, 0]
    components: [{{CrendleRingController: {{Input: /Drag, TransformToRotate: .}}}}]
    children:
      - name: Table
        components: [{{BoxCollider: {{_size: [6, 0.2, 6], _center: [0, -0.1, 0]}}}}]
  - name: Floor
    position: [0, -3, 0]
    components: [{{BoxCollider: {{_size: [60, 0.2, 60]}}}}]
  - name: Glasses
    components:
      - CrendleGlassManager: {{GlassPrefab: tests/crendle/glass.yaml, RingCenterTransform: /Ring{0}}}
  - name: Cannon
    components:
      - CrendleCannonManager: {{Autofire: {1}, BallPrefab: tests/crendle/ball.yaml, SpawnPositionTransform: Muzzle}}
    children: [{{name: Muzzle, position: [{2}, {3}, 10]}}]
  - name: Score
    components: [ScoreBridgeCrendle, CrendleVibrationBridge]
)",
                                            o.glassManager, o.autofire, o.cannonX, 0.5f + o.cannonY);
    return GameRigYaml("GameplayBehaviourList: [/Input, /Glasses, /Cannon]", "", "Menu", objects);
}

struct CrendleRig {
    GameplayManager* manager = nullptr;
    CrendleGlassManager* glasses = nullptr;
    CrendleCannonManager* cannon = nullptr;

    CrendleGlass& Glass(size_t i) const { return *glasses->GlassInstances.at(i); }
    int Score() const { return ScoreManager::Instance()->CurrentScore; }
};

// Takes a glass out of play without a ball: off the ring and held still far below the table.
inline void KnockOut(CrendleGlass& glass) {
    glass.MyRigidbody->SetIsKinematic(true);
    glass.GetTransform().SetParent(nullptr, true);
    glass.GetTransform().SetPosition({0.0f, -40.0f, 0.0f});
}

// Loads the table and starts its first level from the menu.
inline CrendleRig StartCrendleLevel(TestWorld& world, const CrendleRigOptions& options = {}) {
    world.LoadScene(CrendleRigScene(world, options));
    CrendleRig rig{GameplayManager::Instance(), CrendleGlassManager::Instance(),
                   CrendleCannonManager::Instance()};
    rig.manager->GoToSetup();
    world.Frame();
    return rig;
}
