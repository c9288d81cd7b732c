/*
 * Turns the level index into a reward number and a share of that reward, then animates a fill up
 * to the share. The controller works both out at start and again in Stop after a win; the view's
 * Stop reads them and starts the tween. Unsetup moves a completed reward on to the next one at
 * zero, so between the two calls the index still names the reward just completed. Closing the view
 * raises an event and leaves the game state alone.
 */
#include "interface/reward/post_gameplay_reward_panel.h"

#include <algorithm>

#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "core/utilities/scene_singleton.h"
#include "engine/math/scalar.h"
#include "engine/object/world_time.h"

DESCRIBE_RECORD(PostGameplayReward) { FIELDS(Material, OutlineSprite, RewardSprite); }

DESCRIBE(PostGameplayRewardController, GameplayBehaviourBase) {
    FIELDS(OnContinue, OnStopNoMoreRewards, LevelsPerReward, RewardList, CurrentRewardIndex,
           CurrentRewardPercentage, OverrideHasRewardToFalse);
    OPERATIONS(Continue);
}

// The share is divided by this value, so going through here keeps a zero setting from dividing by
// zero.
int PostGameplayRewardController::EffectiveLevelsPerReward() const { return std::max(1, LevelsPerReward); }

void PostGameplayRewardController::Started() {
    const int index = Must(LevelManager::Instance()).CurrentLevelIndex();
    const int per = EffectiveLevelsPerReward();
    // Counts the levels before the current one as done: at 5 levels per reward, index 7 is reward
    // 1 with 2 / 5 = 0.4 earned.
    CurrentRewardIndex = index / per;
    CurrentRewardPercentage = static_cast<float>(index % per) / static_cast<float>(per);
}

bool PostGameplayRewardController::HasReward() const {
    return !OverrideHasRewardToFalse && CurrentRewardIndex < static_cast<int>(RewardList.size());
}

const PostGameplayReward* PostGameplayRewardController::GetCurrentlyAchievingReward() const {
    if (RewardList.empty()) return nullptr;
    // Raised to 0 before the cast, since a negative index would turn into a huge one and pick the
    // last entry.
    const size_t index = static_cast<size_t>(std::max(0, CurrentRewardIndex));
    return &RewardList[std::min(index, RewardList.size() - 1)];
}

const PostGameplayReward* PostGameplayRewardController::GetLastWonReward() const {
    if (CurrentRewardIndex < 1 || RewardList.empty()) return nullptr;
    // The entry before the one being earned. Past the end it stays on the last: with 3 rewards and
    // CurrentRewardIndex 5, 4 is cut to 2.
    const size_t index = static_cast<size_t>(CurrentRewardIndex - 1);
    return &RewardList[std::min(index, RewardList.size() - 1)];
}

void PostGameplayRewardController::Stop() {
    if (!Must(GameplayManager::Instance()).IsGameWon()) return;
    const int index = Must(LevelManager::Instance()).CurrentLevelIndex();
    const int per = EffectiveLevelsPerReward();
    // With 5 levels per reward and 3 rewards, indexes 0 to 14 earn a share, and from 15 on the
    // event is raised instead.
    if (!OverrideHasRewardToFalse && index < per * static_cast<int>(RewardList.size())) {
        // From the level itself: a skipped completing level must not leave the previous reward showing.
        CurrentRewardIndex = index / per;
        // The added 1 counts the level just won. At 5 per reward, index 6 gives 7 % 5 = 2 and a
        // share of 0.4; index 4 gives 0, which means a full reward and not an empty one.
        const int r = (index + 1) % per;
        CurrentRewardPercentage = r == 0 ? 1.0f : static_cast<float>(r) / static_cast<float>(per);
        return;
    }
    OnStopNoMoreRewards.Invoke();
}

void PostGameplayRewardController::Unsetup(bool /*isQuittingGameplay*/) {
    // An unfinished reward keeps its index and share. Stop assigns exactly 1.0 to a full one, so
    // the comparison needs no tolerance.
    if (CurrentRewardPercentage < 1.0f) return;
    ++CurrentRewardIndex;
    CurrentRewardPercentage = 0.0f;
}

DESCRIBE(PostGameplayRewardView, GameplayBehaviourBase) {
    FIELDS(Controller, Canvas, FilledImage, OutlineImage, RewardImage, ContinueButtonCanvasGroup,
           FillUpdateTime, SliderUpdateCurve, ContinueText, ClaimTextContent, CollectTextContent,
           DefaultOutlineSprite, DefaultRewardSprite);
    OPERATIONS(Close);
}

void PostGameplayRewardView::Created() {
    if (Canvas) Canvas->SetIsEnabled(false);
}

void PostGameplayRewardView::Close() {
    if (Canvas) Canvas->SetIsEnabled(false);
    Controller->OnContinue.Invoke();
}

void PostGameplayRewardView::Stop() {
    if (!Must(GameplayManager::Instance()).IsGameWon() || !Controller->HasReward()) return;
    if (ContinueText)
        ContinueText->SetText(Controller->CurrentRewardPercentage < 1.0f ? ClaimTextContent
                                                                         : CollectTextContent);
    if (ContinueButtonCanvasGroup) ContinueButtonCanvasGroup->SetAlpha(0.0f);
    // An earlier completed reward may have left its own pictures here and the outline switched
    // off, so both images go back to their defaults.
    if (RewardImage) RewardImage->SetSprite(DefaultRewardSprite.Get());
    if (OutlineImage) {
        OutlineImage->SetIsEnabled(true);
        OutlineImage->SetSprite(DefaultOutlineSprite.Get());
    }
    if (Canvas) Canvas->SetIsEnabled(true);
    StartRoutine("TweenCRT", TweenCRT());
}

engine::Routine PostGameplayRewardView::TweenCRT() {
    const float end = Controller->CurrentRewardPercentage;
    // Begins one level short of the new share: at 5 levels per reward, 0.4 fills from 0.2 and a
    // completed reward from 0.8.
    const float start = end - 1.0f / static_cast<float>(Controller->EffectiveLevelsPerReward());
    // A FillUpdateTime of 0 skips the loop, and with it the division, and the fill jumps to its
    // end.
    for (float t = 0.0f; t < FillUpdateTime; t += engine::Time::Delta()) {
        const float k = SliderUpdateCurve.Evaluate(t / FillUpdateTime);
        if (FilledImage) FilledImage->SetFillAmount(engine::Lerp(start, end, k));
        co_await engine::NextFrame();
    }
    // The last pass ran with t below FillUpdateTime, so the exact end value is set here.
    if (FilledImage) FilledImage->SetFillAmount(end);
    if (end >= 1.0f) {
        if (const PostGameplayReward* reward = Controller->GetCurrentlyAchievingReward()) {
            if (RewardImage) RewardImage->SetSprite(reward->RewardSprite.Get());
            if (OutlineImage) {
                // A reward without an outline sprite hides the image instead of leaving it enabled
                // with no sprite.
                OutlineImage->SetIsEnabled(static_cast<bool>(reward->OutlineSprite));
                OutlineImage->SetSprite(reward->OutlineSprite.Get());
            }
        }
    }
    if (ContinueButtonCanvasGroup) ContinueButtonCanvasGroup->SetAlpha(1.0f);
}
