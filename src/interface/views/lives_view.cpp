/*
 * Follows the lives controller's change event and retints the row of images; without a controller
 * the view disables itself.
 */
#include "interface/views/lives_view.h"

#include "core/progress/lives_controller.h"

DESCRIBE(LivesView, engine::Component) { FIELDS(LivesImageList, LifeLostColor, LifeNormalColor); }

void LivesView::Started() {
    LivesController* lives = LivesController::Instance();
    if (!lives) {
        SetIsEnabled(false);
        return;
    }
    lives->OnLivesChanged.AddListener(this, &LivesView::OnLivesChanged);
}

void LivesView::OnLivesChanged(int, int newLives) {
    // With newLives 2 and three images, the first two are normal and the third lost.
    for (size_t i = 0; i < LivesImageList.size(); ++i)
        LivesImageList[i]->SetColor(static_cast<int>(i) < newLives ? LifeNormalColor : LifeLostColor);
}
