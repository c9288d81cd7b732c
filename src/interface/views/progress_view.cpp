/*
 * Moves progress values from the controller to a slider and a percentage label. An ordinary update
 * is written at once or, with smoothing on, only stored in _targetValue for Tick to approach frame
 * by frame. Instant updates go straight to UpdateProgressUI, where the other paths end too, so the
 * bar and label change together.
 */
#include "interface/views/progress_view.h"

#include <cmath>
#include <string>

#include "core/progress/progress_controller.h"
#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"

DESCRIBE(ProgressView, engine::Component) {
    FIELDS(ProgressSlider, ProgressText, ProgressText_RichText, UseSmoothedProgressDisplay,
           UseDeltaUpdatePerFrame, LerpSpeed, _targetValue);
    OPERATIONS(OnProgressUpdateListener, UpdateProgressUI, SetProgressSliderActive);
}

void ProgressView::Started() {
    ProgressController* progress = ProgressController::Instance();
    if (!progress) {
        SetIsEnabled(false);
        return;
    }
    progress->OnProgressValueChanged.AddListener(this, &ProgressView::OnProgressUpdateListener);
    progress->OnInstantlyUpdateProgress.AddListener(this, &ProgressView::UpdateProgressUI);
}

void ProgressView::OnProgressUpdateListener(float currentValue) {
    if (!ProgressSlider) return;
    // A value of zero or less marks a fresh start and puts the slider back on the 0 to 1 scale
    // that the percentage assumes.
    if (currentValue <= 0.0f) ProgressSlider->SetRange(0.0f, 1.0f);
    if (UseSmoothedProgressDisplay) {
        _targetValue = currentValue;
    } else {
        UpdateProgressUI(currentValue);
    }
}

void ProgressView::UpdateProgressUI(float t) {
    ProgressSlider->SetValue(t);
    // In floats, as shown: 0.29 gives 29.
    const float product = t * 100.0f;
    const std::string percent = std::to_string(static_cast<int>(std::floor(product))) + "%";
    if (ProgressText && ProgressText->GetGameObject().ActiveSelf()) {
        ProgressText->SetText(percent);
    } else if (ProgressText_RichText && ProgressText_RichText->GetGameObject().ActiveSelf()) {
        ProgressText_RichText->SetText(percent);
    }
}

void ProgressView::SetProgressSliderActive(bool value) { ProgressSlider->GetGameObject().SetActive(value); }

void ProgressView::Tick() {
    if (!UseSmoothedProgressDisplay || !ProgressSlider) return;
    const float current = ProgressSlider->Value();
    // Exact comparison works as the stop because both modes below can land on the target itself.
    if (current == _targetValue) return;
    const float dt = engine::Time::Delta();
    float next;
    if (UseDeltaUpdatePerFrame) {
        const float step = dt * LerpSpeed;
        // The last step is cut short so the bar cannot swing past the target. With a step of 0.1,
        // going from 0.5 to 0.9 gives 0.6, while 0.85 to 0.9 lands at once.
        next = std::abs(_targetValue - current) <= step
                   ? _targetValue
                   : current + std::copysign(step, _targetValue - current);
    } else {
        // A zero frame time gives a zero factor, and the bar then stays where it is.
        const float factor = dt * LerpSpeed;
        next = engine::Lerp(current, _targetValue, factor);
        // Rounding stalls the easing one step short (0.9999996 shows as 99%): land on the target.
        if (next == current && factor > 0.0f) next = _targetValue;
    }
    UpdateProgressUI(next);
}
