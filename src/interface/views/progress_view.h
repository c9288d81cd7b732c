// Shows the level's progress as a bar and a percentage, at once or eased toward each new value.
#pragma once

#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

class ProgressView : public engine::Component {
public:
    static void Describe(engine::Type<ProgressView>& type);
    void OnProgressUpdateListener(float currentValue);
    // The bar takes t; floor(t x 100) and "%" go to the first label whose own object is active.
    void UpdateProgressUI(float t);
    void SetProgressSliderActive(bool value);

    engine::Ref<engine::Slider> ProgressSlider;
    engine::Ref<engine::Text> ProgressText;
    engine::Ref<engine::RichText> ProgressText_RichText;
    bool UseSmoothedProgressDisplay = false;
    // Moves by LerpSpeed per second toward the target in place of the proportional easing.
    bool UseDeltaUpdatePerFrame = false;
    float LerpSpeed = 5.0f;  // per second

private:
    void Started() override;
    void Tick() override;

    float _targetValue = 0.0f;
};
