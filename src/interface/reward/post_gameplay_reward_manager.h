// The skin award screen after every few won levels: a row of hidden awards, one pick, then on to the next
// level. It takes over the advance out of PostOver from the GameplayManager for the whole run.
#pragma once

#include <string>
#include <vector>

#include "core/events/safe_event.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"
#include "engine/time/routine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"

class LocalizationUITextAssign;
class State;

// One hidden award of the screen.
class RewardButtonView : public engine::Component {
public:
    static void Describe(engine::Type<RewardButtonView>& type);

    void Setup(int index) { MyIndex = index; }
    void SetRevealed(bool value);
    void SetInteractable(bool value);
    void SetAwardSprite(engine::Sprite* sprite);
    // Names the skin behind the card in the player's language: the text "skin_name_" followed by its ID.
    void SetAwardName(const std::string& skinID);
    // Raises OnClicked(MyIndex) only while the button is interactable.
    void Click();

    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Image> HiddenImage;
    engine::Ref<engine::Image> RevealedImage;
    // Optional: shown with the revealed picture (the prize's frame, its name and the words saying it is won).
    engine::Ref<engine::GameObject> RevealedRoot;
    engine::Ref<LocalizationUITextAssign> AwardNameText;
    SafeEvent<int> OnClicked;
    int MyIndex = 0;
};

class PostGameplayRewardManager : public engine::Component {
public:
    static void Describe(engine::Type<PostGameplayRewardManager>& type);

    void OnGameStateChanged(State* oldState, State* newState);
    void ShowUI();
    // Draws a not-owned skin for each button: distinct while there are enough, then repeating.
    void SetupRewards();
    void OnRewardButtonClicked(int index);
    void OnSkipClicked() { HideAndContinue(); }
    void OnContinueClicked() { HideAndContinue(); }
    // Leaves PostOver only while the game is still in it.
    void HideAndContinue();
    void HideUI();
    void SetObjectsToDeactivateActive(bool value);

    int FirstLevelIndexToWin = 0;
    // Below 1 counts as 1.
    int EachXLevelsWon = 2;
    bool ApplyRewardedSkin = false;
    engine::Ref<engine::Canvas> RewardChoiceCanvas;
    engine::Ref<engine::Button> ContinueButton;
    engine::Ref<engine::Button> SkipButton;
    std::vector<engine::Ref<RewardButtonView>> RewardButtonsList;
    std::vector<engine::Ref<engine::GameObject>> ObjectsToDeactivateWhileShownList;
    int CurrentLevelDoneCount = 0;
    int LastAwardIndex = -1;
    std::vector<std::string> AwardIDList;

private:
    void Started() override;

    engine::Routine CardsSeenCRT();

    // Seconds of real time after the cards are first drawn in which they take no tap: the second tap of a
    // double tap on the win screen would land on a card the player has not seen yet. The clock counts from
    // the frame after the screen appears, the first whose input came after the cards were drawn.
    static constexpr float kCardsSettleSeconds = 0.4f;
    float _cardsSeenAt = 0.0f;  // real time; infinity while the screen is being shown
};
