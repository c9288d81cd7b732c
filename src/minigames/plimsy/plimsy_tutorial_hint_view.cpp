#include "minigames/plimsy/plimsy_tutorial_hint_view.h"

#include <cmath>
#include <utility>

#include "core/flow/gameplay_manager.h"
#include "core/progress/progress_controller.h"
#include "core/utilities/scene_singleton.h"
#include "engine/object/world_time.h"
#include "toolkit/input/gameplay_behaviour_input_manager_draggable.h"

DESCRIBE(PlimsyTutorialHintView, engine::Component) {
    FIELDS(Hint, Finger, Input, SwayDistance, SwaySpeed);
    OPERATIONS(OnGameStart, Hide);
}

void PlimsyTutorialHintView::Started() {
    if (engine::RectTransform* finger = Finger.Get()) _fingerHome = finger->AnchoredPosition();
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
    if (GameplayBehaviourInputManagerDraggable* input = Input.Get()) {
        input->OnDragPressed.AddListener(this,
                                         [this](engine::Vector3) { _pressedWhileShowing = IsShowing(); });
        input->OnDragReleased.AddListener(this, [this] {
            if (std::exchange(_pressedWhileShowing, false)) Hide();
        });
    }
}

void PlimsyTutorialHintView::OnGameStart(int levelIndex) {
    if (engine::GameObject* hint = Hint.Get()) hint->SetActive(levelIndex == 0);
    _swayTime = 0.0f;
    _pressedWhileShowing = false;
}

void PlimsyTutorialHintView::Hide() {
    if (engine::GameObject* hint = Hint.Get()) hint->SetActive(false);
}

bool PlimsyTutorialHintView::IsShowing() const {
    const engine::GameObject* hint = Hint.Get();
    return hint && hint->ActiveInHierarchy();
}

void PlimsyTutorialHintView::Tick() {
    engine::RectTransform* finger = Finger.Get();
    if (!finger || !IsShowing()) return;
    _swayTime += engine::Time::UnscaledDelta();
    finger->SetAnchoredPosition(_fingerHome +
                                engine::Vector2(SwayDistance * std::sin(_swayTime * SwaySpeed), 0.0f));
}
