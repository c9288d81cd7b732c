// AudioBridge: plays the game flow's moments (start, loss, win, progress, a life lost) through the manager.
#pragma once

#include "core/progress/lives_controller.h"
#include "effects/audio/audio_manager.h"
#include "engine/object/component.h"

class AudioBridge : public engine::Component {
public:
    static void Describe(engine::Type<AudioBridge>& type);

    // Through the manager found when the bridge started; nothing without one.
    void PlayAudioSFXData(const AudioSFXData& data);

    void OnGameStart(int levelIndex);
    void OnGameOver(int levelIndex);
    // The perfect win while a lives controller found at start still has every life.
    void OnGameWon(int levelIndex);
    void OnReportDifferenceAchieved();
    // Silent when no life is left.
    void OnLifeLost(int currentLives);

    AudioSFXData SFXGameStart;
    AudioSFXData SFXGameOver;
    AudioSFXData SFXGameWon;
    AudioSFXData SFXGameWonPerfect;
    AudioSFXData SFXDifferenceProgress;
    AudioSFXData SFXOnLifeLost;

private:
    void Started() override;

    engine::Ref<LivesController> _livesManager;
    engine::Ref<AudioManager> _audioManager;
};
