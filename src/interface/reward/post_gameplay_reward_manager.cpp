/*
 * Decides after each level whether the player gets a skin to pick, and moves the game on from
 * PostOver. Startup turns off the gameplay manager's automatic advance, so a change into PostOver
 * is answered here: either by progressing at once, or by showing the cards and progressing on skip
 * or continue. Showing draws one skin ID per list slot into AwardIDList; a clicked card reports
 * its index, and that index picks the ID to grant. The live game state is checked before acting,
 * since other listeners may have moved it.
 */
#include "interface/reward/post_gameplay_reward_manager.h"

#include <algorithm>
#include <limits>

#include "core/flow/game_logic.h"
#include "core/flow/game_states.h"
#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "core/progression/skin_data.h"
#include "core/progression/skin_runtime_manager.h"
#include "core/utilities/scene_singleton.h"
#include "engine/log/log.h"
#include "engine/math/random.h"
#include "engine/object/world_time.h"
#include "engine/world/world.h"
#include "interface/localization/localized_assigners.h"
#include "interface/shop/skin_runtime_purchase_manager.h"

namespace {

bool IsPostOver(const State* state) { return dynamic_cast<const GameStatePostOver*>(state) != nullptr; }

// False also when there is no GameLogic, in which case HideAndContinue only hides the screen.
bool StillInPostOver() {
    const GameLogic* logic = GameLogic::Instance();
    return logic && IsPostOver(logic->GetCurrentState());
}

}  // namespace

DESCRIBE(RewardButtonView, engine::Component) {
    FIELDS(Button, HiddenImage, RevealedImage, RevealedRoot, AwardNameText, MyIndex);
    OPERATIONS(Setup, SetRevealed, SetInteractable, Click);
}

void RewardButtonView::SetRevealed(bool value) {
    if (HiddenImage) HiddenImage->SetIsEnabled(!value);
    if (RevealedImage) RevealedImage->SetIsEnabled(value);
    if (RevealedRoot) RevealedRoot->SetActive(value);
}

void RewardButtonView::SetInteractable(bool value) {
    if (Button) Button->SetInteractable(value);
}

void RewardButtonView::SetAwardSprite(engine::Sprite* sprite) {
    if (RevealedImage) RevealedImage->SetSprite(sprite);
}

void RewardButtonView::SetAwardName(const std::string& skinID) {
    if (!AwardNameText) return;
    // Looked up when the card is revealed, in the language of that moment: the cards are hidden right after
    // they are drawn.
    AwardNameText->ContentKey = "skin_name_" + skinID;
    AwardNameText->LastLanguageIndexAssigned = -1;
}

void RewardButtonView::Click() {
    if (Button && Button->Interactable()) OnClicked.Invoke(MyIndex);
}

DESCRIBE(PostGameplayRewardManager, engine::Component) {
    FIELDS(FirstLevelIndexToWin, EachXLevelsWon, ApplyRewardedSkin, RewardChoiceCanvas, ContinueButton,
           SkipButton, RewardButtonsList, ObjectsToDeactivateWhileShownList, CurrentLevelDoneCount,
           LastAwardIndex, AwardIDList);
    OPERATIONS(ShowUI, SetupRewards, OnRewardButtonClicked, OnSkipClicked, OnContinueClicked, HideAndContinue,
               HideUI, SetObjectsToDeactivateActive);
}

void PostGameplayRewardManager::Started() {
    // Also activates the objects that give way to the screen, so the scene starts with them
    // visible.
    HideUI();
    for (size_t i = 0; i < RewardButtonsList.size(); ++i) {
        if (!RewardButtonsList[i]) continue;
        // The index is the place in the list, empty slots included. SetupRewards draws an ID for
        // empty slots too, so a card's index and its entry in AwardIDList stay in step.
        RewardButtonsList[i]->Setup(static_cast<int>(i));
        RewardButtonsList[i]->OnClicked.AddListener(this, &PostGameplayRewardManager::OnRewardButtonClicked);
    }
    GameplayManager& gameplay = Must(GameplayManager::Instance());
    gameplay.OnGameStateChanged.AddListener(this, &PostGameplayRewardManager::OnGameStateChanged);
    gameplay.ShouldAutoGoToNextState = false;
    if (SkipButton) SkipButton->onClick.AddListener(this, &PostGameplayRewardManager::OnSkipClicked);
    if (ContinueButton)
        ContinueButton->onClick.AddListener(this, &PostGameplayRewardManager::OnContinueClicked);
}

void PostGameplayRewardManager::OnGameStateChanged(State* /*oldState*/, State* newState) {
    if (!IsPostOver(newState)) return;
    // Another listener of this change (the ads) may already have left PostOver: acting on the stale pair
    // would set the level up twice.
    if (!StillInPostOver()) return;
    const bool available = Must(SkinRuntimePurchaseManager::Instance()).HasAvailableRewards();
    if (!available) engine::Log::Error("No awards available, skipping reward screen", this);
    const int index = Must(LevelManager::Instance()).CurrentLevelIndex();
    // The new state is PostOver for any result, so the win is read from the state before it.
    const bool won = dynamic_cast<const GameStateLevelWon*>(Must(GameLogic::Instance()).GetLastState());
    const int every = std::max(1, EachXLevelsWon);
    // Goes by the level index, not by a count of wins. With FirstLevelIndexToWin 3 and
    // EachXLevelsWon 2, the screen comes at indexes 3, 5 and 7; index 4 leaves a remainder of 1
    // and moves on. The lower bound is needed as well: index 1 would give -2 % 2, which is 0 and
    // would pass.
    if (available && won && index >= FirstLevelIndexToWin && (index - FirstLevelIndexToWin) % every == 0) {
        ShowUI();
        // The game stays in PostOver while the screen is up; HideAndContinue makes the advance
        // later.
        return;
    }
    Must(GameplayManager::Instance()).ProgressToNextState();
}

void PostGameplayRewardManager::ShowUI() {
    // Until CardsSeenCRT writes a real time, now minus infinity is below any delay, so
    // OnRewardButtonClicked turns taps away. Stopping an earlier run of the routine keeps it from
    // ending this wait too soon.
    _cardsSeenAt = std::numeric_limits<float>::infinity();
    StopRoutine("CardsSeenCRT");
    StartRoutine("CardsSeenCRT", CardsSeenCRT());
    SetupRewards();
    for (auto& button : RewardButtonsList) {
        if (!button) continue;
        button->SetRevealed(false);
        // The pick of an earlier showing left all the cards locked.
        button->SetInteractable(true);
    }
    if (SkipButton) SkipButton->GetGameObject().SetActive(true);
    if (ContinueButton) ContinueButton->GetGameObject().SetActive(false);
    if (RewardChoiceCanvas) RewardChoiceCanvas->SetIsEnabled(true);
    SetObjectsToDeactivateActive(false);
}

void PostGameplayRewardManager::SetupRewards() {
    SkinPurchaseDataManagerSO& shop = *Must(SkinRuntimePurchaseManager::Instance()).SkinPurchaseDataManager;
    std::vector<std::string> candidates;
    for (const SkinData& skin : shop.SkinDataList)
        if (!skin.IsOwned()) candidates.push_back(skin.ID);
    // The full set of skins not owned, kept to refill the candidates when there are more buttons
    // than skins.
    const std::vector<std::string> all = candidates;
    AwardIDList.clear();
    // With nothing left to win there is no valid index to draw. AwardIDList stays empty, and a
    // later pick then grants nothing.
    if (all.empty()) return;
    engine::Random& random = engine::World::Current().GetRandom();
    for (auto& button : RewardButtonsList) {
        const int pick = random.Range(0, static_cast<int>(candidates.size()));
        // Copied out before the erase, which removes this entry and shifts the ones behind it.
        const std::string id = candidates[static_cast<size_t>(pick)];
        candidates.erase(candidates.begin() + pick);
        AwardIDList.push_back(id);
        if (button) {
            const SkinData* skin = shop.GetSkinDataForID(id);
            button->SetAwardSprite(skin ? skin->PreviewSprite.Get() : nullptr);
            button->SetAwardName(id);
        }
        // Keeps the list non-empty for the next draw. With skins A and B and three buttons, the
        // first two cards get A and B in some order, then the refill lets the third repeat one of
        // them.
        if (candidates.empty()) candidates = all;
    }
}

engine::Routine PostGameplayRewardManager::CardsSeenCRT() {
    co_await engine::NextFrame();
    _cardsSeenAt = engine::Time::RealNow();
}

void PostGameplayRewardManager::OnRewardButtonClicked(int index) {
    // A tap that comes too early changes nothing, so the cards stay open for another. If they were
    // seen at 10.0, a tap at 10.3 is dropped and one at 10.5 counts.
    if (engine::Time::RealNow() - _cardsSeenAt < kCardsSettleSeconds) return;
    // Locks the whole row, not just the picked card: RewardButtonView::Click then raises nothing,
    // so one showing gives one award.
    for (auto& button : RewardButtonsList)
        if (button) button->SetInteractable(false);
    if (index >= 0 && static_cast<size_t>(index) < RewardButtonsList.size() && RewardButtonsList[index])
        RewardButtonsList[static_cast<size_t>(index)]->SetRevealed(true);
    LastAwardIndex = index;
    // An index without an ID grants nothing, but the continue button still appears below, so the
    // player can leave the screen.
    if (index >= 0 && static_cast<size_t>(index) < AwardIDList.size()) {
        const std::string& id = AwardIDList[static_cast<size_t>(index)];
        // The skin is granted before it is put on, so it is already purchased when SetSkinID runs.
        Must(SkinRuntimePurchaseManager::Instance()).ExternalPurchaseOverrideID(id);
        if (ApplyRewardedSkin) Must(SkinRuntimeManager::Instance()).SetSkinID(id);
    }
    if (ContinueButton) ContinueButton->GetGameObject().SetActive(true);
    if (SkipButton) SkipButton->GetGameObject().SetActive(false);
}

void PostGameplayRewardManager::HideAndContinue() {
    HideUI();
    // A second click after the game has moved on only hides the screen again and does not skip a
    // state.
    if (StillInPostOver()) Must(GameplayManager::Instance()).ProgressToNextState();
}

void PostGameplayRewardManager::HideUI() {
    if (RewardChoiceCanvas) RewardChoiceCanvas->SetIsEnabled(false);
    SetObjectsToDeactivateActive(true);
}

void PostGameplayRewardManager::SetObjectsToDeactivateActive(bool value) {
    for (auto& object : ObjectsToDeactivateWhileShownList)
        if (object) object->SetActive(value);
}
