// The settings panel's language button, and the start-up step that keeps the language the player chose.
#pragma once

#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "interface/localization/localization_data_manager.h"

// Steps the running game to the next language on each click and shows the current language's own name in
// that language's native font. A click also marks the choice as the player's, so that later starts keep it.
class LocalizationLanguageButton : public engine::Component {
public:
    static void Describe(engine::Type<LocalizationLanguageButton>& type);

    void OnClicked();

    engine::Ref<engine::Button> Button;
    engine::Ref<engine::RichText> LanguageNameText;
    int LastLanguageIndexAssigned = -1;

private:
    void Started() override;
    void Enabled() override;
    void Destroyed() override;
    void OnLanguageChangedListener(int lastLanguageID, int newLanguageID);

    bool _didFirstEnable = false;
};

// Once the player has picked a language, every later start restores the saved one instead of detecting
// it: placed before the runtime, it switches the shared data asset to the saved-choice mode.
class LocalizationKeepChosenLanguage : public engine::Component {
public:
    static constexpr const char* CHOSEN_KEY = "language_chosen";

    static void Describe(engine::Type<LocalizationKeepChosenLanguage>& type);

    engine::Ref<::LocalizationDataManager> LocalizationDataManager;

private:
    void Created() override;
};
