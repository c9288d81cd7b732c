// The reward progress panel: every few won levels complete one reward of a list; after each win a ring or
// bar fills from the previous share to the new one and shows the picture once the reward is complete.
#pragma once

#include <string>
#include <vector>

#include "core/flow/gameplay_behaviour_base.h"
#include "engine/math/curve.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/scene_event.h"
#include "engine/reflect/math_serializers.h"
#include "engine/render/material.h"
#include "engine/time/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

struct PostGameplayReward {
    static void Describe(engine::Type<PostGameplayReward>& type);

    engine::Ref<engine::Material> Material;  // kept for the artists; not read
    engine::Ref<engine::Sprite> OutlineSprite;
    engine::Ref<engine::Sprite> RewardSprite;
};

// The panel's data: which reward is being earned and how much of it. It never changes the game state.
class PostGameplayRewardController : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<PostGameplayRewardController>& type);

    bool HasReward() const;
    // The entry at CurrentRewardIndex, or the last one past the end; null for an empty list.
    const PostGameplayReward* GetCurrentlyAchievingReward() const;
    // Null before the first reward is complete or for an empty list.
    const PostGameplayReward* GetLastWonReward() const;
    void Continue() { OnContinue.Invoke(); }
    // Below 1 counts as 1.
    int EffectiveLevelsPerReward() const;

    void Setup() override {}
    // At a won level: the share after that win, or OnStopNoMoreRewards.
    void Stop() override;
    void Unsetup(bool isQuittingGameplay) override;

    engine::SceneEvent<> OnContinue;
    engine::SceneEvent<> OnStopNoMoreRewards;
    int LevelsPerReward = 5;
    std::vector<PostGameplayReward> RewardList;
    int CurrentRewardIndex = 0;
    float CurrentRewardPercentage = 0.0f;  // 0 to 1
    bool OverrideHasRewardToFalse = true;

private:
    void Started() override;
};

// Shows the controller's share after a won level.
class PostGameplayRewardView : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<PostGameplayRewardView>& type);

    // Hides the panel, then raises the controller's OnContinue.
    void Close();

    void Setup() override {}
    // Stands after the controller in the behaviour list: it reads the share the controller just wrote.
    void Stop() override;
    void Unsetup(bool /*isQuittingGameplay*/) override {}

    engine::Ref<PostGameplayRewardController> Controller;
    engine::Ref<engine::Canvas> Canvas;
    engine::Ref<engine::Image> FilledImage;
    engine::Ref<engine::Image> OutlineImage;
    engine::Ref<engine::Image> RewardImage;
    engine::Ref<engine::CanvasGroup> ContinueButtonCanvasGroup;
    float FillUpdateTime = 2.0f;  // seconds of game time
    engine::AnimationCurve SliderUpdateCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::Ref<engine::RichText> ContinueText;
    // The caption while the reward is not complete.
    std::string ClaimTextContent = "Claim";
    std::string CollectTextContent = "Collect";
    engine::Ref<engine::Sprite> DefaultOutlineSprite;
    engine::Ref<engine::Sprite> DefaultRewardSprite;

private:
    void Created() override;
    engine::Routine TweenCRT();
};
