// Tints by a slider's value through a gradient: UISliderGradientColorValueChangeImageView an image,
// UISliderGradientColorValueChangeTextView a rich text.
#pragma once

#include "engine/math/gradient.h"
#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "engine/reflect/math_serializers.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

class UISliderGradientColorValueChangeImageView : public engine::Component {
public:
    static void Describe(engine::Type<UISliderGradientColorValueChangeImageView>& type);
    // t goes into the gradient as it is, with no scaling by the slider's range: a slider from 0 to
    // 10 passes 5 at its middle.
    void Apply(float t);

private:
    void Started() override;

    engine::Gradient _gradient;
    // Must be set before Started, which uses it without a test; the same holds for the image.
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Image> _image;
};

// Has its own gradient, so an image and a text on one slider can take different colours.
class UISliderGradientColorValueChangeTextView : public engine::Component {
public:
    static void Describe(engine::Type<UISliderGradientColorValueChangeTextView>& type);
    void Apply(float t);

private:
    void Started() override;

    engine::Gradient _gradient;
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::RichText> _text;
};
