// The abstract views: ViewBase is any view that can be initialised, shown and hidden; UIViewBase shows
// itself by enabling its canvas.
#pragma once

#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "engine/ui/canvas.h"

class ViewBase : public engine::Component {
public:
    static void Describe(engine::Type<ViewBase>& type);
    virtual void Initialize() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// A concrete view supplies Initialize.
class UIViewBase : public ViewBase {
public:
    static void Describe(engine::Type<UIViewBase>& type);
    void Show() override;
    void Hide() override;
    // Canvas := the first canvas on the object or below it, inactive ones included.
    virtual void Reset();

    engine::Ref<engine::Canvas> Canvas;

private:
    void AuthoringReset() override { Reset(); }
};
