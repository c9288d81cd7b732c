// The in-game settings: the panel's open/close button, the sound and vibration buttons with their looks, a
// vibration toggle and a volume slider. They hold no setting: sound lives in the AudioManager and vibration
// in the VibrationManager, which save them.
#pragma once

#include <string>

#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/scene_event.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

// Opens and closes the settings panel.
class GameplaySettingsView : public engine::Component {
public:
    static void Describe(engine::Type<GameplaySettingsView>& type);

    void UpdateUI();
    void OnSettingsClicked();
    // Raises OnOpen or OnClose by the new value, also when it did not change.
    void SetIsOpened(bool value);

    engine::Ref<engine::Button> SettingsButton;
    engine::Ref<engine::Image> SettingsImageOpened;
    engine::Ref<engine::Image> SettingsImageClosed;
    bool IsOpened = false;
    // The panel, optional: its object is active exactly while open.
    engine::Ref<engine::Canvas> Canvas;
    engine::SceneEvent<> OnOpen;
    engine::SceneEvent<> OnClose;

private:
    void Started() override;
};

// Flips the saved vibration setting and shows it by two images and a caption.
class GameplaySettingsVibrationView : public engine::Component {
public:
    static void Describe(engine::Type<GameplaySettingsVibrationView>& type);

    void UpdateUI();
    void OnVibrationClicked();

    engine::Ref<engine::Button> VibrationButton;
    engine::Ref<engine::Image> VibrationImageOn;
    engine::Ref<engine::Image> VibrationImageOff;
    engine::Ref<engine::RichText> VibrationText;
    std::string VibrationTextOn = "Vibration ON";
    std::string VibrationTextOff = "Vibration OFF";

private:
    void Started() override;
    void Enabled() override;
    void AuthoringReset() override;
};

// Mutes and unmutes the sound and shows it by two images and a caption.
class GameplaySettingsVolumeView : public engine::Component {
public:
    static void Describe(engine::Type<GameplaySettingsVolumeView>& type);

    void UpdateUI();
    void OnVolumeClicked();

    engine::Ref<engine::Button> VolumeButton;
    engine::Ref<engine::Image> VolumeImageOn;
    engine::Ref<engine::Image> VolumeImageOff;
    engine::Ref<engine::RichText> VolumeText;
    std::string VolumeTextOn = "Sound ON";
    std::string VolumeTextOff = "Sound OFF";

private:
    void Started() override;
    void Enabled() override;
    void AuthoringReset() override;
};

// A toggle bound to the saved vibration setting.
class VibrationToggle : public engine::Component {
public:
    static void Describe(engine::Type<VibrationToggle>& type);

    void OnValueChanged(bool value);

    engine::Ref<engine::Toggle> Toggle;

private:
    void Started() override;
    void AuthoringReset() override;
};

// A slider bound to the chosen volume, which muting leaves unchanged.
class VolumeSlider : public engine::Component {
public:
    static void Describe(engine::Type<VolumeSlider>& type);

    // Ignores the reported volume (0 while muted) and shows the chosen one.
    void OnAudioVolumeChanged(float value);
    void OnValueChanged(float value);

    engine::Ref<engine::Slider> Slider;

private:
    void Started() override;
    void AuthoringReset() override;
};
