/*
 * Connects the settings widgets to the managers that hold the values. The sound and vibration
 * buttons flip the manager's value and then repaint from the manager; they also repaint whenever
 * they are enabled, which picks up a change made elsewhere in the meantime. The toggle reads its
 * setting once at start and writes it on change. The slider works both ways, writing the volume
 * and following the manager's volume event. The panel view keeps nothing but its own open flag.
 */
#include "interface/settings/gameplay_settings_views.h"

#include "core/utilities/scene_singleton.h"
#include "effects/audio/audio_manager.h"
#include "effects/haptics/vibration_manager.h"
#include "engine/object/game_object.h"

namespace {

// Each part may be null and is then skipped. The two images take opposite states, so with both
// present exactly one shows.
void ShowOnOff(bool on, engine::Image* imageOn, engine::Image* imageOff, engine::RichText* text,
               const std::string& textOn, const std::string& textOff) {
    if (imageOn) imageOn->SetIsEnabled(on);
    if (imageOff) imageOff->SetIsEnabled(!on);
    if (text) text->SetText(on ? textOn : textOff);
}

}  // namespace

DESCRIBE(GameplaySettingsView, engine::Component) {
    FIELDS(SettingsButton, SettingsImageOpened, SettingsImageClosed, IsOpened, Canvas, OnOpen, OnClose);
    OPERATIONS(UpdateUI, OnSettingsClicked, SetIsOpened);
}

void GameplaySettingsView::Started() {
    // Starts closed whatever value the scene saved. UpdateUI is called directly because
    // SetIsOpened would raise OnClose at startup.
    IsOpened = false;
    UpdateUI();
    if (SettingsButton) SettingsButton->onClick.AddListener(this, &GameplaySettingsView::OnSettingsClicked);
}

void GameplaySettingsView::UpdateUI() {
    if (SettingsImageOpened) SettingsImageOpened->SetIsEnabled(IsOpened);
    if (SettingsImageClosed) SettingsImageClosed->SetIsEnabled(!IsOpened);
    if (Canvas) Canvas->GetGameObject().SetActive(IsOpened);
}

void GameplaySettingsView::OnSettingsClicked() { SetIsOpened(!IsOpened); }

void GameplaySettingsView::SetIsOpened(bool value) {
    IsOpened = value;
    // Comes before the events, so their listeners find the panel already switched.
    UpdateUI();
    if (IsOpened)
        OnOpen.Invoke();
    else
        OnClose.Invoke();
}

DESCRIBE(GameplaySettingsVibrationView, engine::Component) {
    FIELDS(VibrationButton, VibrationImageOn, VibrationImageOff, VibrationText, VibrationTextOn,
           VibrationTextOff);
    OPERATIONS(UpdateUI, OnVibrationClicked);
}

void GameplaySettingsVibrationView::AuthoringReset() {
    VibrationButton = GetGameObject().GetComponentInChildren<engine::Button>(true);
}

void GameplaySettingsVibrationView::Started() {
    if (VibrationButton)
        VibrationButton->onClick.AddListener(this, &GameplaySettingsVibrationView::OnVibrationClicked);
    UpdateUI();
}

void GameplaySettingsVibrationView::Enabled() { UpdateUI(); }

void GameplaySettingsVibrationView::UpdateUI() {
    ShowOnOff(Must(VibrationManager::Instance()).CanUseVibration, VibrationImageOn.Get(),
              VibrationImageOff.Get(), VibrationText.Get(), VibrationTextOn, VibrationTextOff);
}

void GameplaySettingsVibrationView::OnVibrationClicked() {
    VibrationManager& manager = Must(VibrationManager::Instance());
    // The setter gets the opposite of the current value, and UpdateUI then reads the manager again
    // instead of assuming the result.
    manager.SetCanUseVibration(!manager.CanUseVibration);
    UpdateUI();
}

DESCRIBE(GameplaySettingsVolumeView, engine::Component) {
    FIELDS(VolumeButton, VolumeImageOn, VolumeImageOff, VolumeText, VolumeTextOn, VolumeTextOff);
    OPERATIONS(UpdateUI, OnVolumeClicked);
}

void GameplaySettingsVolumeView::AuthoringReset() {
    VolumeButton = GetGameObject().GetComponentInChildren<engine::Button>(true);
    // UpdateUI requires an AudioManager, and there may be none while a scene is being edited, so
    // the preview is skipped then.
    if (AudioManager::Instance()) UpdateUI();
}

void GameplaySettingsVolumeView::Started() {
    if (VolumeButton) VolumeButton->onClick.AddListener(this, &GameplaySettingsVolumeView::OnVolumeClicked);
    // A saved mute must not show as on before the first click.
    UpdateUI();
}

void GameplaySettingsVolumeView::Enabled() { UpdateUI(); }

void GameplaySettingsVolumeView::UpdateUI() {
    // The manager's value is already in the "on" sense, unmuted, so it goes in without being
    // negated.
    ShowOnOff(Must(AudioManager::Instance()).IsUnmuted(), VolumeImageOn.Get(), VolumeImageOff.Get(),
              VolumeText.Get(), VolumeTextOn, VolumeTextOff);
}

void GameplaySettingsVolumeView::OnVolumeClicked() {
    AudioManager& manager = Must(AudioManager::Instance());
    manager.SetIsUnmuted(!manager.IsUnmuted());
    UpdateUI();
}

DESCRIBE(VibrationToggle, engine::Component) {
    FIELDS(Toggle);
    OPERATIONS(OnValueChanged);
}

void VibrationToggle::AuthoringReset() { Toggle = GetComponent<engine::Toggle>(); }

void VibrationToggle::Started() {
    if (!Toggle) return;
    // Set before the listener is added, so showing the saved value is not taken for a player's
    // change and saved again.
    Toggle->SetIsOn(Must(VibrationManager::Instance()).CanUseVibration);
    Toggle->onValueChanged.AddListener(this, &VibrationToggle::OnValueChanged);
}

void VibrationToggle::OnValueChanged(bool /*value*/) {
    VibrationManager& manager = Must(VibrationManager::Instance());
    // Reads the toggle itself and ignores the argument. Assigning the field stores nothing by
    // itself, so Save has to follow.
    manager.CanUseVibration = Toggle->IsOn();
    manager.Save();
}

DESCRIBE(VolumeSlider, engine::Component) {
    FIELDS(Slider);
    OPERATIONS(OnAudioVolumeChanged, OnValueChanged);
}

void VolumeSlider::AuthoringReset() { Slider = GetComponent<engine::Slider>(); }

void VolumeSlider::Started() {
    AudioManager& manager = Must(AudioManager::Instance());
    if (Slider) Slider->onValueChanged.AddListener(this, &VolumeSlider::OnValueChanged);
    manager.OnCurrentVolumeChanged.AddListener(this, &VolumeSlider::OnAudioVolumeChanged);
    // Brings the slider to the chosen volume at start, without waiting for the first change event.
    // The argument only satisfies the signature, as the handler does not use it.
    OnAudioVolumeChanged(manager.CurrentVolume());
}

void VolumeSlider::OnAudioVolumeChanged(float /*value*/) {
    const float chosen = Must(AudioManager::Instance()).CurrentVolumeScale();
    // Breaks the circle between slider and manager: a drag calls ChangeVolume, whose volume event
    // can come back here. Once the chosen scale equals the slider's value, nothing is set and the
    // exchange ends.
    if (Slider && Slider->Value() != chosen) Slider->SetValue(chosen);
}

void VolumeSlider::OnValueChanged(float value) { Must(AudioManager::Instance()).ChangeVolume(value); }
