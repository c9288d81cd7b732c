#include "minigames/fennow/fennow_player_evolution_view.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "effects/tween/restartable_scale_tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "minigames/fennow/fennow_player_evolution_controller.h"
#include "minigames/fennow/fennow_player_main_controller.h"

DESCRIBE(FennowPlayerEvolutionView, engine::Component) {
    FIELDS(_mainController, _controller, _canvas, _slider, _text, _pulse, _caption);
    OPERATIONS(Hide);
}

void FennowPlayerEvolutionView::Started() {
    _controller->OnEvolutionProgressChanged.AddListener(
        this, &FennowPlayerEvolutionView::OnEvolutionProgressChanged);
    OnEvolutionProgressChanged(0.0f, _controller->EdibleCountPerStage());
    _mainController->OnWin.AddListener(this, &FennowPlayerEvolutionView::Hide);
    _mainController->OnDie.AddListener(this, &FennowPlayerEvolutionView::Hide);
}

void FennowPlayerEvolutionView::OnEvolutionProgressChanged(float currentStageCount, float perStageCount) {
    // An empty stage span reads as an empty bar, never as 0/0.
    if (engine::Slider* slider = _slider.Get())
        slider->SetValue(perStageCount != 0.0f ? currentStageCount / perStageCount : 0.0f);
    if (engine::RichText* text = _text.Get())
        text->SetText(fmt::format("{} / {}", static_cast<int>(std::floor(currentStageCount)),
                                  static_cast<int>(std::floor(perStageCount))));
    // Only the last stage is full: there is no more growing to ask for.
    if (engine::GameObject* caption = _caption.Get()) caption->SetActive(currentStageCount < perStageCount);
    // A meal worth nothing, or one more at the last stage, leaves the count as it was and does not pulse.
    if (std::exchange(_shownCount, currentStageCount) != currentStageCount)
        if (RestartableScaleTween* pulse = _pulse.Get()) pulse->StartScale();
}

void FennowPlayerEvolutionView::Hide() {
    if (engine::Canvas* canvas = _canvas.Get()) canvas->SetIsEnabled(false);
}
