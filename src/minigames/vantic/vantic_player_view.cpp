/*
 * Writes the swarm's count into a label whenever it changes and shifts that label sideways in
 * LateTick. While running, it can be drawn toward the middle of the track; in other game states it
 * can stand on the side away from the runner. A win, a death or a count of zero disables the
 * canvas.
 */
#include "minigames/vantic/vantic_player_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "effects/tween/restartable_scale_tween.h"
#include "engine/object/world_time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "minigames/vantic/vantic_player_main_controller.h"
#include "minigames/vantic/vantic_player_swarm_main_controller.h"

DESCRIBE(VanticPlayerView, engine::Component) {
    FIELDS(_mainController, _swarmController, _text, _scaleTween, _canvas, _didSet, _towardCentre,
           _finaleSide);
}

void VanticPlayerView::Started() {
    _swarmController->OnCurrentCountChanged.AddListener(this, &VanticPlayerView::OnCurrentCountChanged);
    // Fills in the label before any change arrives; _didSet is still false by default, so this
    // first call does not pulse.
    OnCurrentCountChanged(0, _swarmController->CurrentCount());
    _mainController->OnWin.AddListener(this, &VanticPlayerView::HideCanvas);
    _mainController->OnDie.AddListener(this, &VanticPlayerView::HideCanvas);
}

void VanticPlayerView::LateTick() {
    engine::Transform& label = GetTransform();
    const engine::Transform* runner = label.Parent();
    if (!runner) return;
    const float runnerX = runner->Position().x;
    engine::Vector3 at = label.Position();
    const bool onFinale =
        _finaleSide != 0.0f && _mainController &&
        _mainController->CurrentGameState() != VanticPlayerMainController::GameStateType::Running;
    if (onFinale) {
        // Within half a metre of the middle the old side is kept, so small sideways moves there do
        // not flip the label.
        if (std::abs(runnerX) > 0.5f) _finaleSideSign = runnerX > 0.0f ? -1.0f : 1.0f;
        // Glides across in a few frames rather than jumping as the swarm crosses the finish line.
        const float t = std::min(1.0f, 30.0f * engine::Time::Delta());
        // At 60 frames per second t is 0.5, so each frame halves the remaining distance; the cap
        // at 1 prevents overshoot on long frames.
        at.x += (_finaleSideSign * _finaleSide - at.x) * t;
    } else if (_towardCentre != 0.0f) {
        // A runner at 2.0 with a share of 0.25 puts the label at 1.5.
        at.x = runnerX * (1.0f - _towardCentre);
    } else {
        return;
    }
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
