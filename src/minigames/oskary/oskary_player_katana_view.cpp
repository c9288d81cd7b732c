/*
 * Binds the power bar to the katana found in the world. Setup copies the katana's present state
 * and then listens: fill events move the slider, and index events refresh the name and the fill
 * images. The canvas is visible only between a Setup that found a katana and the next Unsetup.
 */
#include "minigames/oskary/oskary_player_katana_view.h"

#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/world/world.h"
#include "minigames/oskary/oskary_player_katana_controller.h"

DESCRIBE(OskaryPlayerKatanaView, GameplayBehaviourBase) {
    FIELDS(_canvas, _slider, _stageNameText, _fillImageList, _sliderValueRange, _playerKatanaController,
           OnIndexChanged, _currentIndex);
    OPERATIONS(Setup, Unsetup, SetValue);
}

void OskaryPlayerKatanaView::Created() {
    if (_canvas) _canvas->SetIsEnabled(false);
}

float OskaryPlayerKatanaView::Value() const {
    return engine::InverseLerp(_sliderValueRange.x, _sliderValueRange.y, _slider->Value());
}

void OskaryPlayerKatanaView::SetValue(float value) {
    // With the default range of 0.23 to 1, a value of 0.5 puts the slider at 0.615; Value reverses
    // this mapping.
    _slider->SetValue(engine::Lerp(_sliderValueRange.x, _sliderValueRange.y, value));
}

void OskaryPlayerKatanaView::Setup() {
    _playerKatanaController = engine::FindFirst<OskaryPlayerKatanaController>();
    OskaryPlayerKatanaController* katana = _playerKatanaController.Get();
    if (!katana) return;
    SetValue(katana->CurrentKatanaChargeValueNormalized());
    katana->OnCurrentKatanaChargeChangedNormalizedIndexed.AddListener(this, &OskaryPlayerKatanaView::OnFill);
    katana->OnCurrentIndexChanged.AddListener(this, &OskaryPlayerKatanaView::OnStageChanged);
    // Read directly, because a stage chosen before the listener was added raises no event here.
    _currentIndex = katana->CurrentIndex();
    ShowStage();
    if (_canvas) _canvas->SetIsEnabled(true);
}

void OskaryPlayerKatanaView::Unsetup(bool /*isQuittingGameplay*/) {
    if (_canvas) _canvas->SetIsEnabled(false);
}

void OskaryPlayerKatanaView::OnFill(float value) { SetValue(value); }

void OskaryPlayerKatanaView::OnStageChanged(int index) {
    // A katana that starts after Setup goes from 0 to -1 and may then announce 0 again. That stage
    // is already shown, so it raises no OnIndexChanged.
    if (index == _currentIndex) return;
    _currentIndex = index;
    ShowStage();
    OnIndexChanged.Invoke();
}

void OskaryPlayerKatanaView::ShowStage() {
    const OskaryPlayerKatanaController* katana = _playerKatanaController.Get();
    if (_stageNameText && katana) {
        const auto* stage = katana->CurrentKatanaData();
        // An index outside the katana's list clears the name, so the text of an earlier stage does
        // not linger.
        _stageNameText->SetText(stage ? stage->ID : std::string());
    }
    for (size_t i = 0; i < _fillImageList.size(); ++i) {
        // At most one image is enabled; a stage without an image of its own leaves them all off.
        if (engine::Image* image = _fillImageList[i].Get())
            image->SetIsEnabled(static_cast<int>(i) == _currentIndex);
    }
}
