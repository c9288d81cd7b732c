/*
 * Carries a star count from the controller to the view through an event, to which the view
 * subscribes when it is created.
 */
#include "interface/views/completion_stars.h"

#include "engine/world/world.h"

DESCRIBE(CompletionStarsController, engine::Component) {
    FIELDS(PercentageThresholdPerStarList, CurrentStarCount);
    OPERATIONS(SetStarCount);
}

DESCRIBE(CompletionStarsView, engine::Component) {
    FIELDS(StarImageList);
    OPERATIONS(OnStarCountChanged);
}

void CompletionStarsController::SetStarCount(int count) {
    CurrentStarCount = count;
    OnStarCountChanged.Invoke(count);
}

void CompletionStarsView::Created() {
    CompletionStarsController* controller = engine::FindFirst<CompletionStarsController>();
    if (!controller) {
        SetIsEnabled(false);
        return;
    }
    // Only later counts arrive; the images stay as they are until the next SetStarCount.
    controller->OnStarCountChanged.AddListener(this, &CompletionStarsView::OnStarCountChanged);
}

void CompletionStarsView::OnStarCountChanged(int count) {
    // With 3 images, a count of 2 enables images 0 and 1; a count above 3 enables all.
    for (int i = static_cast<int>(StarImageList.size()) - 1; i >= 0; --i)
        StarImageList[static_cast<size_t>(i)]->SetIsEnabled(i < count);
}
