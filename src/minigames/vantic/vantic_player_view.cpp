#include "minigames/vantic/vantic_player_view.h"

#include <string>

#include "effects/tween/restartable_scale_tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "minigames/vantic/vantic_player_main_controller.h"
#include "minigames/vantic/vantic_player_swarm_main_controller.h"

DESCRIBE(VanticPlayerView, engine::Component) {
    FIELDS(_mainController, _swarmController, _text, _scaleTween, _canvas, _didSet, _towardCentre);
}

void VanticPlayerView::Started() {
    _swarmController->OnCurrentCountChanged.AddListener(this, &VanticPlayerView::OnCurrentCountChanged);
    OnCurrentCountChanged(0, _swarmController->CurrentCount());
    _mainController->OnWin.AddListener(this, &VanticPlayerView::HideCanvas);
    _mainController->OnDie.AddListener(this, &VanticPlayerView::HideCanvas);
}

void VanticPlayerView::LateTick() {
    engine::Transform& label = GetTransform();
    const engine::Transform* runner = label.Parent();
    if (_towardCentre == 0.0f || !runner) return;
    engine::Vector3 at = label.Position();
    at.x = runner->Position().x * (1.0f - _towardCentre);
    label.SetPosition(at);
}

void VanticPlayerView::OnCurrentCountChanged(int /*oldCount*/, int newCount) {
    _text->SetText(std::to_string(_swarmController->CurrentCount()));
    if (_didSet) _scaleTween->StartScale();
    _didSet = true;
    if (newCount == 0) HideCanvas();
}

void VanticPlayerView::HideCanvas() {
    if (engine::Canvas* canvas = _canvas.Get()) canvas->SetIsEnabled(false);
}
