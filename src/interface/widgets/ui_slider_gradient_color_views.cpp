/*
 * Colours a graphic from a slider: Started subscribes Apply to the slider's changes, and Apply
 * looks the value up in the gradient and writes the colour to the image or the text.
 */
#include "interface/widgets/ui_slider_gradient_color_views.h"

DESCRIBE(UISliderGradientColorValueChangeImageView, engine::Component) {
    FIELDS(_gradient, _slider, _image);
    OPERATIONS(Apply);
}

DESCRIBE(UISliderGradientColorValueChangeTextView, engine::Component) {
    FIELDS(_gradient, _slider, _text);
    OPERATIONS(Apply);
}

void UISliderGradientColorValueChangeImageView::Started() {
    _slider->onValueChanged.AddListener(this, &UISliderGradientColorValueChangeImageView::Apply);
    // The listener hears later changes, so the colour for the present value is set here.
    Apply(_slider->Value());
}

void UISliderGradientColorValueChangeImageView::Apply(float t) { _image->SetColor(_gradient.Evaluate(t)); }

void UISliderGradientColorValueChangeTextView::Started() {
    _slider->onValueChanged.AddListener(this, &UISliderGradientColorValueChangeTextView::Apply);
    Apply(_slider->Value());
}

void UISliderGradientColorValueChangeTextView::Apply(float t) { _text->SetColor(_gradient.Evaluate(t)); }
