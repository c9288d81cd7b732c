// Preprocessors adjust an animation before a controller builds its tween.
#pragma once

#include "engine/object/component.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/canvas.h"

class QvoTweenPreprocessorBase : public engine::Component {
public:
    static void Describe(engine::Type<QvoTweenPreprocessorBase>& type);

    virtual void Prepare() = 0;
};

// Sets the animation's end value to the canvas's width (x) or height (y).
class QvoTweenPreprocessorCanvasSize : public QvoTweenPreprocessorBase {
public:
    static void Describe(engine::Type<QvoTweenPreprocessorCanvasSize>& type);

    void Prepare() override;

    engine::Ref<engine::TweenAnimation> TargetTweenAnimation;
    engine::Ref<engine::Canvas> ReferenceCanvas;  // when added: the nearest among the parents
    bool SetWidth = true;

private:
    void AuthoringReset() override;
};
