// Whether the game has a tutorial level, whether it is being played, and whether it was completed (saved).
#pragma once

#include <string_view>

#include "engine/object/component.h"

class TutorialManager : public engine::Component {
public:
    static constexpr std::string_view PPKey_DidPlayTutorial = "PPKey_DidPlayTutorial";

    static void Describe(engine::Type<TutorialManager>& type);

    static TutorialManager* Instance();

    bool ShouldPlayTutorial() const { return UseTutorial && !DidPlayTutorial; }
    void SetDidPlayTutorial(bool value);
    void ClearSave();
    void Save();
    void Load();
    void OnGameWon(int index);

    bool UseTutorial = true;
    // Set and cleared by the level manager's choice of the next level.
    bool IsPlayingTutorial = false;
    bool DidPlayTutorial = false;

private:
    // Loads, then listens for a won tutorial.
    void Created() override;
};
