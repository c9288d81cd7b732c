/*
 * Adds up the value of what the shark eats and derives its stage from the total. Started
 * subscribes Eat to the eating controller and shows the first stage; from then on each meal
 * reports progress and, when the stage differs, swaps model, scale and material.
 */
#include "minigames/fennow/fennow_player_evolution_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/fennow/fennow_eating_controller.h"

DESCRIBE_RECORD(FennowPlayerEvolutionController::StageData) { FIELDS(Scale, Material, StageObject); }

DESCRIBE(FennowPlayerEvolutionController, engine::Component) {
    FIELDS(_eatingController, _transformToScale, _renderer, _stageDataList, _edibleCountPerStage,
           _currentStageIndex, _currentEdibleCount, OnEvolve);
    OPERATIONS(Eat);
}

void FennowPlayerEvolutionController::Started() {
    if (_eatingController) _eatingController->OnEat.AddListener(this, &FennowPlayerEvolutionController::Eat);
    if (_stageDataList.empty()) {
        engine::Log::Error("FennowPlayerEvolutionController has no stage", this);
        return;
    }
    // Only this stage's model is switched on and no other is switched off, so the others must
    // start inactive.
    ActivateStage(_currentStageIndex);
}

void FennowPlayerEvolutionController::ActivateStage(int index) {
    // The index is not checked, so it must lie within the list.
    const StageData& stage = _stageDataList[static_cast<size_t>(index)];
    if (engine::GameObject* model = stage.StageObject.Get()) model->SetActive(true);
    if (engine::Transform* scaled = _transformToScale.Get())
        scaled->SetLocalScale(engine::Vector3{stage.Scale});
    if (engine::MeshRenderer* renderer = _renderer.Get()) renderer->SetMaterial(stage.Material);
}

void FennowPlayerEvolutionController::Eat(float value) {
    if (_stageDataList.empty()) return;
    const int n = static_cast<int>(_stageDataList.size());
    const float s = _edibleCountPerStage;
    // With 3 stages of 5 the total stays within 0 to 10: 4 plus a meal of 3 gives 7, which is
    // stage 1 with 2 of 5.
    _currentEdibleCount = std::clamp(_currentEdibleCount + value, 0.0f, s * static_cast<float>(n - 1));
    // A per-stage count of 0 has no stages to cross: the shark stays where it is.
    const int stage = s > 0.0f ? std::min(static_cast<int>(std::floor(_currentEdibleCount / s)), n - 1)
                               : _currentStageIndex;
    // The total stops where the last stage starts, so the remainder there would be 0; a full bar
    // is reported instead.
    const float inStage = stage == n - 1 ? s : _currentEdibleCount - s * static_cast<float>(stage);
    // Sent before the stage changes, so listeners still read the old CurrentStageIndex().
    OnEvolutionProgressChanged.Invoke(inStage, s);
    if (stage == _currentStageIndex) return;
    const int old = _currentStageIndex;
    // The old model goes off before the new one comes on, so a model shared by both stages ends up
    // visible.
    if (engine::GameObject* model = _stageDataList[static_cast<size_t>(old)].StageObject.Get())
        model->SetActive(false);
    _currentStageIndex = stage;
    ActivateStage(stage);
    // One large meal may cross several stages, yet it reports a single rise.
    if (stage > old) OnEvolve.Invoke();
}
