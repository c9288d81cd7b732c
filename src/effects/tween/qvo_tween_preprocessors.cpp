/*
 * Copies one dimension of a canvas's rect into the end value of a tween animation.
 */
#include "effects/tween/qvo_tween_preprocessors.h"

#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"
#include "engine/ui/rect_transform.h"

DESCRIBE(QvoTweenPreprocessorBase, engine::Component) { OPERATIONS(Prepare); }

DESCRIBE(QvoTweenPreprocessorCanvasSize, QvoTweenPreprocessorBase) {
    FIELDS(TargetTweenAnimation, ReferenceCanvas, SetWidth);
}

void QvoTweenPreprocessorCanvasSize::AuthoringReset() {
    if (!ReferenceCanvas) ReferenceCanvas = GetGameObject().GetComponentInParent<engine::Canvas>();
}

void QvoTweenPreprocessorCanvasSize::Prepare() {
    auto* rect = ReferenceCanvas->GetGameObject().GetComponent<engine::RectTransform>();
    // A canvas object without a rect transform gives size zero, so the end value becomes the zero
    // vector.
    const engine::Vector2 size = rect ? rect->Size() : engine::Vector2{0.0f};
    // A 1920 by 1080 canvas gives (1920, 0, 0) with SetWidth and (0, 1080, 0) without.
    TargetTweenAnimation->SetEndValue(SetWidth ? engine::Vector3{size.x, 0.0f, 0.0f}
                                               : engine::Vector3{0.0f, size.y, 0.0f});
}
