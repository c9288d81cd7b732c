/*
 * Runs the countdown before play: it stops game time, shows numbers or custom texts and then
 * GoText, and lets time run again. The manager's start event launches the routine; its stop and
 * unsetup events cancel it and undo what it had changed. _freezes records a time stop not yet
 * released, which tells the cleanup whether the time scale is the countdown's to restore. Waits
 * use real or unscaled time, since game time stands still for most of them.
 */
#include "interface/countdown/start_countdown_view.h"

#include <utility>

#include "core/flow/game_logic.h"
#include "core/flow/game_states.h"
#include "core/flow/gameplay_manager.h"
#include "core/utilities/scene_singleton.h"
#include "engine/object/world_time.h"
#include "interface/floating_text/floating_text_ui.h"

DESCRIBE(StartCountdownView, engine::Component) {
    FIELDS(CountdownCanvas, BlockInputCanvas, StartNumberTime, TimePerNumber, GoTimeBeforeUnscaleTime,
           GoTimeAfterUnscaleTime, StartNumber, MinNumber, UseCustomTextList, CustomTextList, Text,
           Text_RichText, GoText, UseFloatingText, FloatingTextRoot, FloatingTextPrefab, OnCountdownStart,
           OnCountdownEnd, OnTimerChanged);
    OPERATIONS(OnGameStart, OnStop, OnUnsetup, SetText);
}

StartCountdownView* StartCountdownView::Instance() { return FindSceneSingleton<StartCountdownView>(); }

void StartCountdownView::Started() {
    GameplayManager& manager = Must(GameplayManager::Instance());
    manager.OnGameStart.AddListener(this, &StartCountdownView::OnGameStart);
    manager.OnGameStop.AddListener(this, &StartCountdownView::OnStop);
    manager.OnUnsetup.AddListener(this, &StartCountdownView::OnUnsetup);
}

// Without a GameLogic or a current state this is false, so the countdown may let time run.
bool StartCountdownView::IsPaused() {
    GameLogic* logic = GameLogic::Instance();
    return logic && dynamic_cast<GameStatePaused*>(logic->GetCurrentState());
}

void StartCountdownView::OnGameStart(int) {
    if (BlockInputCanvas) BlockInputCanvas->SetIsEnabled(true);
    StartRoutine("CountdownCRT", CountdownCRT());
}

void StartCountdownView::OnStop() {
    // Stopped first, so the routine cannot go on to change the time scale or canvases after this
    // cleanup; a cancelled countdown does not raise OnCountdownEnd.
    StopRoutine("CountdownCRT");
    // The count is zeroed as it is read, so a stop followed by an unsetup restores time once.
    // While paused, the scale is left to the pause.
    if (std::exchange(_freezes, 0) > 0 && !IsPaused()) engine::Time::SetScale(1.0f);
    if (BlockInputCanvas) BlockInputCanvas->SetIsEnabled(false);
    if (!UseFloatingText && CountdownCanvas) CountdownCanvas->SetIsEnabled(false);
}

void StartCountdownView::OnUnsetup(bool) { OnStop(); }

void StartCountdownView::SetText(std::string newTextContent) {
    // Text wins when both labels are set; with neither, the content is dropped.
    if (Text) {
        Text->SetText(std::move(newTextContent));
    } else if (Text_RichText) {
        Text_RichText->SetText(std::move(newTextContent));
    }
}

void StartCountdownView::ShowItem(std::string item) {
    if (UseFloatingText) {
        Must(FloatingTextUI::Instance())
            .SpawnScreenSpaceFloatingText(std::move(item), FloatingTextRoot.Get(), FloatingTextPrefab.Get());
    } else {
        SetText(std::move(item));
    }
}

engine::Routine StartCountdownView::CountdownCRT() {
    OnCountdownStart.Invoke();
    engine::Time::SetScale(0.0f);
    ++_freezes;
    // This is what listeners receive when an item's time is up, not the number on show. From 3
    // down to 1, the screen shows 3, 2, 1 and the events carry 2, 1, 0. Custom texts count down
    // from StartNumber as well, whatever the list's length.
    int counter = StartNumber - 1;
    const bool custom = UseCustomTextList && !CustomTextList.empty();
    // Custom mode without texts goes straight to GoText.
    if (!UseCustomTextList || custom) {
        ShowItem(custom ? CustomTextList[0] : std::to_string(StartNumber));
        if (!UseFloatingText && CountdownCanvas) CountdownCanvas->SetIsEnabled(true);
        float t = 0.0f;
        co_await engine::RealSeconds(StartNumberTime);
        OnTimerChanged.Invoke(counter);
        --counter;
        std::vector<std::string> items;
        if (custom) {
            // Copied, because the loop below moves each item out and the authored list must stay
            // whole for the next countdown.
            items.assign(CustomTextList.begin() + 1, CustomTextList.end());
        } else {
            for (int n = StartNumber - 1; n >= MinNumber; --n) items.push_back(std::to_string(n));
        }
        for (std::string& item : items) {
            ShowItem(std::move(item));
            while (t < TimePerNumber) {
                t += engine::Time::UnscaledDelta();
                co_await engine::NextFrame();
            }
            // Keeps the overshoot, so frame lengths do not add up to a delay: with 1 second per
            // number, reaching 1.02 starts the next at 0.02.
            t -= TimePerNumber;
            OnTimerChanged.Invoke(counter);
            --counter;
        }
    } else if (!UseFloatingText && CountdownCanvas) {
        CountdownCanvas->SetIsEnabled(true);
    }
    ShowItem(GoText);
    if (GoTimeBeforeUnscaleTime > 0.0f) co_await engine::RealSeconds(GoTimeBeforeUnscaleTime);
    // The pause screen keeps time stopped; resuming lets it run.
    if (!IsPaused()) engine::Time::SetScale(1.0f);
    // Released even while paused, so a later OnStop no longer treats the stopped time as the
    // countdown's.
    if (_freezes > 0) --_freezes;
    if (GoTimeAfterUnscaleTime > 0.0f) co_await engine::RealSeconds(GoTimeAfterUnscaleTime);
    if (!UseFloatingText && CountdownCanvas) CountdownCanvas->SetIsEnabled(false);
    // Input stays blocked through the wait above, although game time may already be running by
    // then.
    if (BlockInputCanvas) BlockInputCanvas->SetIsEnabled(false);
    OnCountdownEnd.Invoke();
}
