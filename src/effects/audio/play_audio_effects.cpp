/*
 * Small components that turn a scene call, a button click or a pointer press into one sound. They
 * look the audio manager up at each play, so none of them holds a reference that could go stale.
 * The indexed player differs in using its own source and needing the manager only for the volume.
 */
#include "effects/audio/play_audio_effects.h"

#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/object/game_object.h"

DESCRIBE(PlayAudioEffect, engine::Component) {
    FIELDS(Clip, VolumeScale);
    OPERATIONS(Play);
}

void PlayAudioEffect::Play() {
    AudioManager* manager = AudioManager::Instance();
    if (!manager) {
        engine::Log::Warning("No audio manager in scene!", this);
        return;
    }
    manager->PlaySoundEffect(Clip, VolumeScale);
}

DESCRIBE_RECORD(PlayAudioClipVolumeIndexed::Data) { FIELDS(Clip, VolumeScale); }

DESCRIBE(PlayAudioClipVolumeIndexed, engine::Component) {
    FIELDS(Source, Index, DataList);
    OVERLOAD(Execute, void());
    OVERLOAD(Execute, void(int));
}

void PlayAudioClipVolumeIndexed::Execute(int index) {
    if (index < 0 || index >= static_cast<int>(DataList.size())) {
        engine::Log::Error(fmt::format("Invalid index {} with list count {}", index, DataList.size()), this);
        return;
    }
    const Data& entry = DataList[static_cast<size_t>(index)];
    const AudioManager* manager = AudioManager::Instance();
    // The product goes onto the source and stays there after the call. Volume 0.5 with an entry
    // scale of 0.8 sets 0.4; an entry left at its default scale of 0 is silent. Without a manager
    // the entry's scale is used alone.
    Source->SetVolume((manager ? manager->CurrentVolume() : 1.0f) * entry.VolumeScale);
    Source->PlayOneShot(entry.Clip);
}

DESCRIBE(PlayAudioOnButtonClick, engine::Component) {
    FIELDS(Button, Data);
    OPERATIONS(OnClick);
}

void PlayAudioOnButtonClick::AuthoringReset() {
    if (!Button) Button = GetComponent<engine::Button>();
}

// Button must be set by now, as it is used without a test.
void PlayAudioOnButtonClick::Created() {
    Button->onClick.AddListener(this, &PlayAudioOnButtonClick::OnClick);
}

void PlayAudioOnButtonClick::OnClick() {
    if (AudioManager* manager = AudioManager::Instance()) manager->PlayAudioSFXData(Data);
}

DESCRIBE(PlayAudioOnButtonDown, engine::Component) {
    FIELDS(Button, Data);
    OPERATIONS(OnClick);
}

void PlayAudioOnButtonDown::AuthoringReset() {
    if (!Button) Button = GetComponent<engine::Button>();
}

// Reacts to the pointer event itself, with no listener on Button.
void PlayAudioOnButtonDown::PointerPressed(engine::PointerEventData&) { OnClick(); }

void PlayAudioOnButtonDown::OnClick() {
    if (AudioManager* manager = AudioManager::Instance()) manager->PlayAudioSFXData(Data);
}
