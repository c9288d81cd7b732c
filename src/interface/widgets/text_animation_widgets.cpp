/*
 * Scales each visible glyph about its own centre on every tick, and separately sets a font size
 * from a remembered base.
 */
#include "interface/widgets/text_animation_widgets.h"

#include <cmath>

#include "engine/object/world_time.h"

DESCRIBE(TextAnimationIncrease, engine::Component) {
    FIELDS(TextComponent, BaseSize, Amplitude, Frequency, WaveSize);
}

DESCRIBE(ScaleRichTextFontSize, engine::Component) {
    FIELDS(Text, FontSizeFactor, InitialFontSize);
    OPERATIONS(Scale);
}

void TextAnimationIncrease::Tick() {
    // Starting from rebuilt quads keeps the previous tick's scaling from piling up.
    TextComponent->RebuildNow();
    const float r = engine::Time::RealNow();
    auto& characters = TextComponent->Characters();
    for (size_t i = 0; i < characters.size(); ++i) {
        engine::GlyphQuad& quad = characters[i];
        if (!quad.visible) continue;
        engine::Vector2 c{0.0f};
        for (const auto& v : quad.positions) c += v;
        c /= 4.0f;
        // With the defaults k runs from 1 - 1.5 = -0.5 to 2.5.
        const float k = std::cos(r * Frequency + WaveSize * static_cast<float>(i)) * Amplitude + BaseSize;
        for (auto& v : quad.positions) v = c + (v - c) * k;
    }
    TextComponent->WriteBack();
}

void ScaleRichTextFontSize::Enabled() { InitialFontSize = Text->Size(); }

// Calls do not compound: from a base of 50 and a factor of 1, Scale(2) gives 100 however often it
// is called.
void ScaleRichTextFontSize::Scale(float s) { Text->SetSize(FontSizeFactor * (InitialFontSize * s)); }
