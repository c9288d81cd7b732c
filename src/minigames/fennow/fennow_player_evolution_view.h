// The growth bar over the shark: a slider and an "n / m" label that pulses when a meal changes it, hidden
// when the level ends. Its caption, which asks for the meals to the next stage, goes once the last stage is
// reached.
#pragma once

#include "engine/object/component.h"

namespace engine {
class Canvas;
class RichText;
class Slider;
}  // namespace engine
class FennowPlayerEvolutionController;
class RestartableScaleTween;
class FennowPlayerMainController;

class FennowPlayerEvolutionView : public engine::Component {
public:
    static void Describe(engine::Type<FennowPlayerEvolutionView>& type);

    void OnEvolutionProgressChanged(float currentStageCount, float perStageCount);
    void Hide();

private:
    void Started() override;

    engine::Ref<FennowPlayerMainController> _mainController;
    engine::Ref<FennowPlayerEvolutionController> _controller;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::RichText> _text;
    engine::Ref<RestartableScaleTween> _pulse;
    engine::Ref<engine::GameObject> _caption;
    float _shownCount = 0.0f;
};
