/*
 * The hint object is switched on when level index 0 starts and switched off by whichever comes
 * first: game stop, unsetup, full progress, a flip or the timeout. Tick works only while the hint
 * is visible, first finding the runner to listen to, then counting time. A flip is remembered in
 * _flipSeen, which keeps the hint off at later starts.
 */
#include "minigames/plimsy/plimsy_tutorial_hint_view.h"

#include "core/flow/gameplay_manager.h"
#include "core/progress/progress_controller.h"
#include "core/utilities/scene_singleton.h"
#include "engine/object/world_time.h"
#include "minigames/plimsy/plimsy_main_controller.h"
#include "minigames/plimsy/plimsy_player_main_controller.h"
#include "minigames/plimsy/plimsy_player_pickup_controller.h"

DESCRIBE(PlimsyTutorialHintView, engine::Component) {
    FIELDS(Hint, Game, ShowSeconds);
    OPERATIONS(OnGameStart, Hide);
}

void PlimsyTutorialHintView::Started() {
    Hide();
    GameplayManager& manager = Must(GameplayManager::Instance());
    manager.OnGameStart.AddListener(this, &PlimsyTutorialHintView::OnGameStart);
    manager.OnGameStop.AddListener(this, &PlimsyTutorialHintView::Hide);
    manager.OnUnsetup.AddListener(this, [this](bool) { Hide(); });
    // Past the road's end the runner rolls onto the finish stage, which the hint would cover.
    if (ProgressController* progress = ProgressController::Instance()) {
        progress->OnProgressValueChanged.AddListener(this, [this](float value) {
            if (value >= 1.0f) Hide();
        });
    }
}

void PlimsyTutorialHintView::OnGameStart(int levelIndex) {
    if (engine::GameObject* hint = Hint.Get()) hint->SetActive(levelIndex == 0 && !_flipSeen);
    // Forgets the previous runner, so Tick looks up the new one and subscribes to it.
    _watched = {};
    _shownTime = 0.0f;
}

void PlimsyTutorialHintView::Flipped() {
    _flipSeen = true;
    Hide();
}

void PlimsyTutorialHintView::Hide() {
    if (engine::GameObject* hint = Hint.Get()) hint->SetActive(false);
}

bool PlimsyTutorialHintView::IsShowing() const {
    const engine::GameObject* hint = Hint.Get();
    return hint && hint->ActiveInHierarchy();
}

void PlimsyTutorialHintView::Tick() {
    if (!IsShowing()) return;
    // The runner may not exist yet, so the lookup repeats each tick until it succeeds; _watched
    // then prevents a second subscription.
    if (!_watched) {
        const PlimsyMainController* game = Game.Get();
        const PlimsyPlayerMainController* player = game ? game->Player() : nullptr;
        if (PlimsyPlayerPickupController* body = player ? player->PickupController() : nullptr) {
            _watched = body;
            body->OnFlipStart.AddListener(this, &PlimsyTutorialHintView::Flipped);
        }
    }
    // The listener outlasts the timeout: a flip at 8 s, after the hint went at 6 s, still sets
    // _flipSeen.
    _shownTime += engine::Time::Delta();
    if (_shownTime >= ShowSeconds) Hide();
}
