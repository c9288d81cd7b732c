/*
 * Ties a subclass's RefreshColors to the theme-changed event of ColorRuntimeManager. SetupType
 * picks the callback that runs Setup, which recolours once and then listens; StopListening undoes
 * the listening.
 */
#include "effects/color_data/scene_color_setup_object_base.h"

#include "core/utilities/scene_singleton.h"
#include "effects/color_data/color_runtime_manager.h"

DESCRIBE(SceneColorSetupObjectBase, engine::Component) {
    FIELDS(SetupType);
    OPERATIONS(RefreshColors);
}

void SceneColorSetupObjectBase::Started() {
    if (SetupType == SceneColorSetupType::Start) Setup();
}

void SceneColorSetupObjectBase::Enabled() {
    if (SetupType == SceneColorSetupType::EnableDisable) Setup();
}

void SceneColorSetupObjectBase::Disabled() {
    if (SetupType == SceneColorSetupType::EnableDisable) StopListening();
}

// Not tied to SetupType, because in Start mode Disabled does not stop the listening and this is
// where it ends.
void SceneColorSetupObjectBase::Destroyed() { StopListening(); }

void SceneColorSetupObjectBase::Setup() {
    // Comes first and needs no manager here, so the object is recoloured even when there is none
    // to listen to.
    RefreshColors();
    if (ColorRuntimeManager* manager = ColorRuntimeManager::Instance()) {
        manager->OnColorDataChanged.AddListener(this, &SceneColorSetupObjectBase::RefreshColors);
    }
}

void SceneColorSetupObjectBase::StopListening() {
    // During teardown the manager may already be gone; there is nothing to leave then.
    if (ColorRuntimeManager* manager = CachedSceneSingleton<ColorRuntimeManager>()) {
        manager->OnColorDataChanged.RemoveListener(this, &SceneColorSetupObjectBase::RefreshColors);
    }
}
