#include "minigames/crendle/score_bridge_crendle.h"

#include <algorithm>
#include <string>

#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "core/progression/score_manager.h"
#include "core/services/camera_manager.h"
#include "core/utilities/scene_singleton.h"
#include "engine/input/input.h"
#include "engine/object/transform.h"
#include "engine/render/camera.h"
#include "engine/world/world.h"
#include "minigames/crendle/crendle_cannon_manager.h"
#include "minigames/crendle/crendle_glass.h"
#include "minigames/crendle/crendle_glass_manager.h"
#include "minigames/crendle/crendle_level_data.h"

DESCRIBE(ScoreBridgeCrendle, engine::Component) {
    FIELDS(ScreenCenterPositionReferenceTransform, ScoreForParBall, ScoreReductionPerBallBeyondParBall,
           OnWinScore, OnWinBonus, OnWinBonusShown);
    OPERATIONS(OnGlassCountInsideChanged, OnGameWon);
}

void ScoreBridgeCrendle::Started() {
    Must(CrendleGlassManager::Instance())
        .OnGlassCountInsideChanged.AddListener(this, &ScoreBridgeCrendle::OnGlassCountInsideChanged);
    Must(GameplayManager::Instance()).OnGameWon.AddListener(this, &ScoreBridgeCrendle::OnGameWon);
}

void ScoreBridgeCrendle::OnGlassCountInsideChanged(int drop) {
    // The gain rises where the glass that scored was knocked, so a player sees which one it was: by the
    // time it leaves the table's volume it has flown past the camera.
    const engine::Vector3 reference = ScreenCenterPositionReferenceTransform
                                          ? ScreenCenterPositionReferenceTransform->Position()
                                          : engine::Vector3{0.0f};
    const engine::Vector2 at = LeftGlassesScreenPoint().value_or(engine::Vector2{reference.x, reference.y});
    Must(ScoreManager::Instance()).AddToCurrentScore(drop, at);
}

std::optional<engine::Vector2> ScoreBridgeCrendle::LeftGlassesScreenPoint() {
    std::erase_if(_counted,
                  [](const engine::Ref<CrendleGlass>& glass) { return !glass || glass->HasParent; });
    const CameraManager* cameras = CameraManager::Instance();
    const engine::Camera* camera = cameras ? cameras->Camera.Get() : nullptr;
    const engine::Input& input = engine::World::Current().GetInput();
    engine::Vector2 sum{0.0f};
    int count = 0;
    for (const auto& glass : Must(CrendleGlassManager::Instance()).GlassInstances) {
        if (!glass || glass->HasParent || std::ranges::find(_counted, glass) != _counted.end()) continue;
        _counted.push_back(glass);
        if (!camera) continue;
        const engine::Vector3 point =
            camera->WorldToScreenPoint(glass->HitPoint, {input.ScreenWidth(), input.ScreenHeight()});
        if (point.z <= 0.0f) continue;  // behind the camera
        sum += engine::Vector2{point.x, point.y};
        ++count;
    }
    if (count == 0) return std::nullopt;
    return sum / float(count);
}

void ScoreBridgeCrendle::OnGameWon(int /*levelIndex*/) {
    int ideal = 1;
    if (auto* level =
            dynamic_cast<LevelDataSerializable_Crendle*>(Must(LevelManager::Instance()).CurrentLevelData))
        ideal = level->IdealBallCount;
    const int extra = std::max(Must(CrendleCannonManager::Instance()).UsedBallCountThisLevel - ideal, 0);
    const int bonus = std::max(0, ScoreForParBall - extra * ScoreReductionPerBallBeyondParBall);
    ScoreManager& score = Must(ScoreManager::Instance());
    score.SetCurrentScore(score.CurrentScore + bonus);
    score.SetDisplayScore(score.CurrentScore);
    OnWinScore.Invoke(std::to_string(score.CurrentScore));
    OnWinBonus.Invoke("+" + std::to_string(bonus));
    OnWinBonusShown.Invoke(bonus > 0);
}
