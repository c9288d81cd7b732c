/*
 * Offsets a transform's y from the height recorded on enabling, following a curve for a limited
 * time. Tick advances Lifetime, and once that has passed MaxCurveTime it does nothing more.
 */
#include "effects/motion/change_y_by_time.h"

#include "engine/math/scalar.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/world_time.h"
#include "engine/reflect/math_serializers.h"

DESCRIBE(ChangeYByTime, engine::Component) {
    FIELDS(CanUpdate, MaxYOffset, MinYOffset, StartY, YCurve, CurveTime, MaxCurveTime, Lifetime, MyTransform);
}

void ChangeYByTime::AuthoringReset() {
    if (!MyTransform) MyTransform = &GetTransform();
}

void ChangeYByTime::Enabled() { StartY = MyTransform->Position().y; }

void ChangeYByTime::Tick() {
    if (!CanUpdate || Lifetime > MaxCurveTime) return;
    Lifetime += engine::Time::Delta();
    float y = StartY;
    if (Lifetime <= MaxCurveTime) {
        // With CurveTime 0.6 and Lifetime 0.75, Repeat gives 0.15 and u is 0.25.
        const float u = CurveTime > 0.0f ? engine::Repeat(Lifetime, CurveTime) / CurveTime : 0.0f;
        y += engine::Lerp(MinYOffset, MaxYOffset, engine::Clamp01(YCurve.Evaluate(u)));
    }
    // Only y is replaced, so x and z set elsewhere are kept.
    engine::Vector3 position = MyTransform->Position();
    position.y = y;
    MyTransform->SetPosition(position);
}
