// Normalized controllers: a value in [0, 1] from a scene event, through a curve, onto a scale or a text size.
#pragma once

#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/object/transform.h"
#include "engine/ui/text.h"

// What every normalized controller shows for factor t: range.x + (range.y - range.x) x curve(t), unclamped.
float NormalizedValue(engine::Vector2 range, const engine::AnimationCurve& curve, float t);

// Uniform local scale of a transform, range.x + (range.y - range.x) x curve(t), unclamped.
class ScaleNormalizedController : public engine::Component {
public:
    static void Describe(engine::Type<ScaleNormalizedController>& type);

    void UpdateValueByNormalizedFactor(float t);

    engine::Ref<engine::Transform> Transform;
    engine::AnimationCurve Curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Vector2 ValueRange{1.0f, 1.5f};
    bool SetValueOnEnable = true;
    float ValueOnEnable = 0.0f;

private:
    void Enabled() override;
    void AuthoringReset() override;
};

// Font size of a rich-text label, by the same rule.
class RichTextSizeNormalizedController : public engine::Component {
public:
    static void Describe(engine::Type<RichTextSizeNormalizedController>& type);

    void UpdateValueByNormalizedFactor(float t);

    engine::Ref<engine::RichText> Text;
    engine::AnimationCurve Curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::Vector2 TextSizeRange{50.0f, 75.0f};
    bool SetValueOnEnable = true;
    float ValueOnEnable = 0.0f;

private:
    void Enabled() override;
    void AuthoringReset() override;
};
