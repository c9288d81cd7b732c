// Rich-text motion: TextAnimationIncrease runs a growing wave through the letters, ScaleRichTextFontSize
// scales the size from the one it had when enabled.
#pragma once

#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "engine/ui/text.h"

class TextAnimationIncrease : public engine::Component {
public:
    static void Describe(engine::Type<TextAnimationIncrease>& type);

    engine::Ref<engine::RichText> TextComponent;
    float BaseSize = 1.0f;
    // With the defaults a glyph passes through zero size and shows mirrored for part of the cycle.
    float Amplitude = 1.5f;
    float Frequency = -10.0f;  // radians per second of real time
    float WaveSize = 0.5f;     // radians per character

private:
    void Tick() override;
};

class ScaleRichTextFontSize : public engine::Component {
public:
    static void Describe(engine::Type<ScaleRichTextFontSize>& type);
    void Scale(float s);

    engine::Ref<engine::RichText> Text;
    float FontSizeFactor = 1.0f;
    float InitialFontSize = 50.0f;

private:
    // A size set by Scale before a disable becomes the base after the next enable.
    void Enabled() override;
};
