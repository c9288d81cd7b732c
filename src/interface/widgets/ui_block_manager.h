// A full-screen canvas that swallows touches while raised, kept across scene loads; tweened buttons raise
// it while they play.
#pragma once

#include "core/events/safe_event.h"
#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "engine/ui/canvas.h"

class UIBlockManager : public engine::Component {
public:
    static constexpr const char* TemplatePath = "common/interface/UIBlockManager.yaml";

    static void Describe(engine::Type<UIBlockManager>& type);
    // The stored one, else the first in the scene, else one made from the template; kept across loads.
    static UIBlockManager* Instance();

    bool IsActive() const { return _isActive; }
    // Acts only on a change: switches the canvas, then raises OnActiveChanged.
    void SetIsActive(bool value);

    engine::Ref<engine::Canvas> BlockCanvas;
    SafeEvent<bool> OnActiveChanged;

private:
    bool _isActive = false;
};
