/*
 * Passes progress and bar visibility on to the progress controller, which is looked up afresh on
 * each call, so no reference is kept here.
 */
#include "minigames/drubbet/drubbet_progress_display.h"

#include "core/progress/progress_controller.h"
#include "engine/object/game_object.h"
#include "engine/ui/canvas.h"

namespace DrubbetProgressDisplay {

void SetProgress(float value) {
    if (ProgressController* progress = ProgressController::Instance()) progress->SetProgress(value);
}

void SetBarActive(bool active) {
    ProgressController* progress = ProgressController::Instance();
    if (!progress) return;
    // Inactive canvases must be searched too: once hidden, the bar's object is inactive and could
    // not otherwise be found to show it again.
    if (auto* canvas = progress->GetGameObject().GetComponentInChildren<engine::Canvas>(true))
        canvas->GetGameObject().SetActive(active);
}

}  // namespace DrubbetProgressDisplay
