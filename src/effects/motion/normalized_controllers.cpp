/*
 * Maps a factor through a curve into a range and applies the result to a transform's scale or a
 * label's font size. Both components go through NormalizedValue, whether the factor comes from a
 * caller or from ValueOnEnable. Neither keeps the last factor, so enabling again with
 * SetValueOnEnable on replaces whatever was shown.
 */
#include "effects/motion/normalized_controllers.h"

#include "engine/object/game_object.h"

float NormalizedValue(engine::Vector2 range, const engine::AnimationCurve& curve, float t) {
    // For the range (1, 1.5), a curve value of 0.5 gives 1.25 and an overshoot to 1.2 gives 1.6. A
    // range with y below x simply runs downwards.
    return range.x + (range.y - range.x) * curve.Evaluate(t);
}

DESCRIBE(ScaleNormalizedController, engine::Component) {
    FIELDS(Transform, Curve, ValueRange, SetValueOnEnable, ValueOnEnable);
    OPERATIONS(UpdateValueByNormalizedFactor);
}

void ScaleNormalizedController::AuthoringReset() {
    if (!Transform) Transform = &GetTransform();
}

void ScaleNormalizedController::Enabled() {
    if (SetValueOnEnable) UpdateValueByNormalizedFactor(ValueOnEnable);
}

void ScaleNormalizedController::UpdateValueByNormalizedFactor(float t) {
    Transform->SetLocalScale(engine::Vector3(NormalizedValue(ValueRange, Curve, t)));
}

DESCRIBE(RichTextSizeNormalizedController, engine::Component) {
    FIELDS(Text, Curve, TextSizeRange, SetValueOnEnable, ValueOnEnable);
    OPERATIONS(UpdateValueByNormalizedFactor);
}

void RichTextSizeNormalizedController::AuthoringReset() {
    if (!Text) Text = GetGameObject().GetComponentInChildren<engine::RichText>(true);
}

void RichTextSizeNormalizedController::Enabled() {
    if (SetValueOnEnable) UpdateValueByNormalizedFactor(ValueOnEnable);
}

void RichTextSizeNormalizedController::UpdateValueByNormalizedFactor(float t) {
    Text->SetSize(NormalizedValue(TextSizeRange, Curve, t));
}
