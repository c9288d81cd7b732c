// The shark's growth: eaten value fills stage after stage, and each stage has its own model, scale and
// material.
#pragma once

#include <vector>

#include "core/events/safe_event.h"
#include "engine/object/component.h"
#include "engine/object/scene_event.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine
class FennowEatingController;

class FennowPlayerEvolutionController : public engine::Component {
public:
    // One growth stage.
    struct StageData {
        static void Describe(engine::Type<StageData>& type);
        float Scale = 1.0f;
        engine::Ref<engine::Material> Material;
        engine::Ref<engine::GameObject> StageObject;
    };

    static void Describe(engine::Type<FennowPlayerEvolutionController>& type);

    float EdibleCountPerStage() const { return _edibleCountPerStage; }
    int CurrentStageIndex() const { return _currentStageIndex; }
    int StageCount() const { return static_cast<int>(_stageDataList.size()); }
    float CurrentEdibleCount() const { return _currentEdibleCount; }

    // Adds value (negative shrinks), capped to the start of the last stage; reports the progress within
    // the stage and changes the stage when the count crosses one.
    void Eat(float value);

    engine::SceneEvent<> OnEvolve;                       // only when the stage rises
    SafeEvent<float, float> OnEvolutionProgressChanged;  // count within the stage, count per stage

private:
    void Started() override;
    void ActivateStage(int index);

    engine::Ref<FennowEatingController> _eatingController;
    engine::Ref<engine::Transform> _transformToScale;
    engine::Ref<engine::MeshRenderer> _renderer;
    std::vector<StageData> _stageDataList;
    float _edibleCountPerStage = 5.0f;
    int _currentStageIndex = 0;
    float _currentEdibleCount = 0.0f;
};
