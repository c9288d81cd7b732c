/*
 * Forwards progress values and visibility to the shared progress controller, looking it up on each
 * call so that no pointer is kept.
 */
#include "minigames/vantic/vantic_progress_display.h"

#include "core/progress/progress_controller.h"
#include "engine/object/game_object.h"
#include "engine/ui/canvas.h"

namespace VanticProgressDisplay {

void SetProgress(float value) {
    if (ProgressController* progress = ProgressController::Instance()) progress->SetProgress(value);
}

void Show(bool visible) {
    ProgressController* progress = ProgressController::Instance();
    if (!progress) return;
    // Only the canvas is switched, so SetProgress still reaches the controller while the display
    // is hidden.
    if (auto* canvas = progress->GetGameObject().GetComponentInChildren<engine::Canvas>(true))
        canvas->SetIsEnabled(visible);
}

}  // namespace VanticProgressDisplay
