// An animated text: colour, scale and position follow curves over its duration, with an optional
// sideways shake, drifting from where it stands or flying to an end point on screen.
#pragma once

#include <string>
#include <vector>

#include "core/events/safe_event.h"
#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/scene_event.h"
#include "engine/reflect/math_serializers.h"
#include "engine/time/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

// Templates keep this component disabled: a spawn sets the text and end point, then enabling it starts the
// animation. Finished texts stay as the last frame left them; templates remove them through OnCompleted.
class FloatingText : public engine::Component {
public:
    static void Describe(engine::Type<FloatingText>& type);

    // Writes Text when set, else RichTextLabel.
    void SetText(std::string text);
    // Graphics take the colour; shadow and outline effects take only its alpha.
    void SetColor(engine::Color c);
    // Every colour key of Gradient takes c (alpha keys stay), then SetColor(c).
    void SetStartingColors(engine::Color c);
    // The rect transform's local x and y; writing zeroes the local z.
    engine::Vector2 Position() const;
    void SetPosition(engine::Vector2 position);

    float Duration = 1.0f;  // seconds
    bool UseUnscaledTime = false;
    engine::Ref<engine::RectTransform> RectTransform;
    engine::Vector3 PositionOffset{0.0f, 1.0f, 0.0f};  // parent's local units
    engine::AnimationCurve PositionCurve;
    float ScaleAmplitude = 1.0f;
    engine::AnimationCurve ScaleCurve;
    engine::Gradient Gradient;
    engine::AnimationCurve ColorCurve;
    std::vector<engine::Ref<engine::Graphic>> GraphicsToColor;
    std::vector<engine::Ref<engine::Shadow>> BaseMeshEffectToColorAlpha;
    bool UseNormalJitter = false;
    std::vector<engine::AnimationCurve> NormalJitterCurvesList;
    engine::Vector2 JitterAmplitudeRange{0.5f, 1.5f};
    bool UseJitterAmplitudeAsScreenPercentage = true;
    engine::Ref<engine::Text> Text;
    engine::Ref<engine::RichText> RichTextLabel;
    engine::Ref<engine::Canvas> MyCanvas;
    bool ShouldTweenPosition = true;
    bool CanUseOverrideEndPosition = true;
    bool ShouldOverrideEndPosition = false;
    engine::Vector3 OverrideEndPosition{0.0f};  // world: a screen point on an overlay canvas
    engine::SceneEvent<> OnStart;
    engine::SceneEvent<> OnCompleted;
    SafeEvent<FloatingText*> OnCompletedSafe;  // before OnCompleted
    int Amount = 0;                            // carried for the listener

private:
    void Enabled() override;
    engine::Routine CRT();
    void Place(const engine::Vector3& p);
};
