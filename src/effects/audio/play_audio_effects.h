// Clips played from scene events and buttons: through the manager, or on a source from an indexed list.
#pragma once

#include <vector>

#include "effects/audio/audio_manager.h"
#include "engine/audio/audio_clip_asset.h"
#include "engine/audio/audio_source.h"
#include "engine/object/component.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/selectable.h"

class PlayAudioEffect : public engine::Component {
public:
    static void Describe(engine::Type<PlayAudioEffect>& type);

    // A one-shot at the effective volume, times VolumeScale only when that is above 0.
    void Play();

    engine::Ref<engine::AudioClipAsset> Clip;
    float VolumeScale = -1.0f;
};

class PlayAudioClipVolumeIndexed : public engine::Component {
public:
    static void Describe(engine::Type<PlayAudioClipVolumeIndexed>& type);

    struct Data {
        static void Describe(engine::Type<Data>& type);
        engine::Ref<engine::AudioClipAsset> Clip;
        float VolumeScale = 0.0f;
    };

    void Execute() { Execute(Index); }
    // Sets the source to the effective volume x the entry's scale and plays its clip once; an index
    // outside the list is an error and plays nothing.
    void Execute(int index);

    engine::Ref<engine::AudioSource> Source;
    int Index = 0;
    std::vector<Data> DataList;
};

class PlayAudioOnButtonClick : public engine::Component {
public:
    static void Describe(engine::Type<PlayAudioOnButtonClick>& type);

    void OnClick();

    engine::Ref<engine::Button> Button;
    AudioSFXData Data;

private:
    void Created() override;
    void AuthoringReset() override;
};

// Plays as soon as a pointer presses its UI object, before any click.
class PlayAudioOnButtonDown : public engine::Component, public engine::IPointerDownHandler {
public:
    static void Describe(engine::Type<PlayAudioOnButtonDown>& type);

    void OnClick();

    engine::Ref<engine::Button> Button;
    AudioSFXData Data;

private:
    void PointerPressed(engine::PointerEventData& data) override;
    void AuthoringReset() override;
};
