/*
 * Passes a runner's progress and visibility requests on to the scene's progress controller, which
 * is looked up again on each call. A position first becomes a share and then goes through
 * SetProgress, so the controller's rule against lowering applies to it too.
 */
#include "core/progress/run_progress_display.h"

#include "core/progress/progress_controller.h"
#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/ui/canvas.h"

namespace RunProgressDisplay {
namespace {

engine::Canvas* DisplayCanvas() {
    ProgressController* progress = ProgressController::Instance();
    // Searching inactive children too lets SetBarActive(true) find the canvas that
    // SetBarActive(false) switched off.
    return progress ? progress->GetGameObject().GetComponentInChildren<engine::Canvas>(true) : nullptr;
}

}  // namespace

void SetProgress(float value) {
    if (ProgressController* progress = ProgressController::Instance()) progress->SetProgress(value);
}

void SetProgressAlong(float z, float finishZ) {
    // The test guards the division; z 30 of 120 gives 0.25, and z 150 is cut to 1.
    SetProgress(finishZ != 0.0f ? engine::Clamp01(z / finishZ) : 0.0f);
}

void Show(bool visible) {
    if (engine::Canvas* canvas = DisplayCanvas()) canvas->SetIsEnabled(visible);
}

void SetBarActive(bool active) {
    if (engine::Canvas* canvas = DisplayCanvas()) canvas->GetGameObject().SetActive(active);
}

}  // namespace RunProgressDisplay
