// The words that views write as they stand, put in the current language: the HUD's level prefixes, the
// settings' on/off words, the countdown's last word and the upgrade rows' top-level and free captions. Each
// writes its view's word fields at every language change and refreshes it.
#pragma once

#include <string>

#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"

class LevelView;
class GameplaySettingsVolumeView;
class GameplaySettingsVibrationView;
class StartCountdownView;
class UpgradeItemView;

// The shared part of the word assigners: follows the runtime's language changes from creation until
// destruction and has the words written once for each language that becomes current.
class LocalizedWordsAssign : public engine::Component {
public:
    static void Describe(engine::Type<LocalizedWordsAssign>& type);

    int LastLanguageIndexAssigned = -1;

protected:
    // Whether the view to write is set; a change heard without it is ignored.
    virtual bool HasTarget() const { return true; }
    // Writes the current language's words into the view.
    virtual void AssignWords() = 0;

private:
    void Created() override;
    void Destroyed() override;
    void OnLanguageChangedListener(int lastLanguageID, int newLanguageID);

    bool _didSubscribe = false;
};

// The level view's "Level" and "Bonus" prefixes, by key.
class LocalizationLevelViewAssign : public LocalizedWordsAssign {
public:
    static void Describe(engine::Type<LocalizationLevelViewAssign>& type);

    engine::Ref<::LevelView> LevelView;
    std::string LevelKey = "level";
    std::string BonusLevelKey = "bonus";

private:
    bool HasTarget() const override;
    void AssignWords() override;
};

// The sound and vibration views' on and off captions, by key.
class LocalizationSettingsViewAssign : public LocalizedWordsAssign {
public:
    static void Describe(engine::Type<LocalizationSettingsViewAssign>& type);

    engine::Ref<GameplaySettingsVolumeView> VolumeView;
    engine::Ref<GameplaySettingsVibrationView> VibrationView;
    std::string OnKey = "on";
    std::string OffKey = "off";

private:
    void AssignWords() override;
};

// The countdown's closing word ("GO!"), by key.
class LocalizationCountdownAssign : public LocalizedWordsAssign {
public:
    static void Describe(engine::Type<LocalizationCountdownAssign>& type);

    engine::Ref<StartCountdownView> CountdownView;
    std::string GoKey = "go";

private:
    bool HasTarget() const override;
    void AssignWords() override;
};

// An upgrade row's top-level and free captions, by key. A caption the row already shows is swapped for the
// new word at once; the others follow at the row's next refresh.
class LocalizationUpgradeItemViewAssign : public LocalizedWordsAssign {
public:
    static void Describe(engine::Type<LocalizationUpgradeItemViewAssign>& type);

    engine::Ref<UpgradeItemView> ItemView;
    std::string MaxLevelKey = "max";
    std::string FreePriceKey = "free";

private:
    bool HasTarget() const override;
    void AssignWords() override;
};
