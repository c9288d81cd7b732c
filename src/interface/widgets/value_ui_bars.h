// Bars of stacked shares over sliders laid on each other: MultipleValueUIBar for any number of values,
// TripleValueUIBar for three with the last filling from the right.
#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "engine/ui/slider.h"

class MultipleValueUIBar : public engine::Component {
public:
    static void Describe(engine::Type<MultipleValueUIBar>& type);
    // Slider i shows the running total of the shares up to value i; sliders beyond the values hide, values
    // beyond the sliders are counted in the shares but shown by none.
    void SetValues(std::vector<float> values);
    // The first image under the fill area of slider index; nothing for an index without a slider.
    void SetColor(int index, engine::Color color);

    std::vector<engine::Ref<engine::Slider>> SliderList;
};

class TripleValueUIBar : public engine::Component {
public:
    static void Describe(engine::Type<TripleValueUIBar>& type);
    void SetValues(float left, float middle, float right);

    engine::Ref<engine::Slider> LeftSlider;
    engine::Ref<engine::Slider> MiddleSlider;
    engine::Ref<engine::Slider> RightSlider;  // authored to fill from the right end
};
