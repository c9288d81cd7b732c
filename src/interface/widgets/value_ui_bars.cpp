/*
 * Turns amounts into shares of their sum and sets stacked sliders to them. The bar for many values
 * writes running totals, so a value's share is the gap to the slider before it; the triple bar
 * does this for its first two and gives the third its plain share.
 */
#include "interface/widgets/value_ui_bars.h"

#include <numeric>

#include "engine/object/game_object.h"
#include "engine/ui/image.h"

DESCRIBE(MultipleValueUIBar, engine::Component) { FIELDS(SliderList); }

DESCRIBE(TripleValueUIBar, engine::Component) { FIELDS(LeftSlider, MiddleSlider, RightSlider); }

void MultipleValueUIBar::SetValues(std::vector<float> values) {
    const size_t n = values.size();
    for (size_t i = 0; i < SliderList.size(); ++i) SliderList[i]->GetGameObject().SetActive(i < n);
    if (n == 0) return;
    const size_t shown = std::min(n, SliderList.size());
    const float sum = std::accumulate(values.begin(), values.end(), 0.0f);
    // Without a positive sum there is nothing to divide by, so the shares are equal: three values
    // give 1/3, 2/3 and 1.
    if (sum <= 0.0f) {
        for (size_t j = 0; j < shown; ++j)
            SliderList[j]->SetValue(static_cast<float>(j + 1) / static_cast<float>(n));
        return;
    }
    float running = 0.0f;
    for (size_t j = 0; j < shown; ++j) {
        running += values[j] / sum;
        // Values 1, 1, 2 give 0.25, 0.5 and 1. The last value's slider is set to 1 outright, so
        // rounding leaves no gap at the end.
        SliderList[j]->SetValue(j + 1 == n ? 1.0f : running);
    }
}

void MultipleValueUIBar::SetColor(int index, engine::Color color) {
    if (index < 0 || static_cast<size_t>(index) >= SliderList.size()) return;
    const engine::RectTransform* fill = SliderList[static_cast<size_t>(index)]->FillRect();
    if (!fill || !fill->Parent()) return;
    if (auto* image = fill->Parent()->GetGameObject().GetComponentInChildren<engine::Image>(true))
        image->SetColor(color);
}

void TripleValueUIBar::SetValues(float left, float middle, float right) {
    const float s = left + middle + right;
    float l = 0.33333334f;
    float m = 0.33333334f;
    float r = 0.33333334f;
    if (s > 0.0f) {
        l = left / s;
        m = middle / s;
        r = right / s;
    }
    LeftSlider->SetValue(l);
    // For 1, 1, 2 the middle reaches 0.5 from the left and the right slider 0.5 from the other
    // end, so they meet.
    MiddleSlider->SetValue(l + m);
    RightSlider->SetValue(r);
}
