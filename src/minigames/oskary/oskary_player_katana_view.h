// The katana's power bar: the fill within the current stage, the stage's name and its own fill colour.
#pragma once

#include <vector>

#include "core/flow/gameplay_behaviour_base.h"
#include "engine/math/vector.h"

namespace engine {
class Canvas;
class Image;
class RichText;
class Slider;
}  // namespace engine
class OskaryPlayerKatanaController;

class OskaryPlayerKatanaView : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<OskaryPlayerKatanaView>& type);

    // Follows the spawned swordsman's katana; list this view after the main controller.
    void Setup() override;
    void Unsetup(bool isQuittingGameplay) override;

    // 0 is the empty bar and 1 the full one, mapped onto the slider's range of positions.
    float Value() const;
    void SetValue(float value);

    engine::SceneEvent<> OnIndexChanged;

private:
    void Created() override;
    void OnFill(float value);
    void OnStageChanged(int index);
    void ShowStage();

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::RichText> _stageNameText;
    std::vector<engine::Ref<engine::Image>> _fillImageList;
    engine::Vector2 _sliderValueRange{0.23f, 1.0f};
    engine::Ref<OskaryPlayerKatanaController> _playerKatanaController;
    int _currentIndex = 0;
};
