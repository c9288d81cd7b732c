/*
 * Subscribes once, at start, to the gameplay, progress and life events and answers them with
 * sounds. Most handlers go through PlayAudioSFXData and the manager reference cached at start. The
 * lost-life sound instead calls Play on its own data, which looks the manager up again at that
 * moment.
 */
#include "effects/audio/audio_bridge.h"

#include "core/flow/gameplay_manager.h"
#include "core/progress/progress_controller.h"
#include "core/utilities/scene_singleton.h"

DESCRIBE(AudioBridge, engine::Component) {
    FIELDS(SFXGameStart, SFXGameOver, SFXGameWon, SFXGameWonPerfect, SFXDifferenceProgress, SFXOnLifeLost);
}

// Only the gameplay manager is demanded here, through Must. Progress, lives and audio may each be
// absent, and then just their own reactions drop out.
void AudioBridge::Started() {
    GameplayManager& gameplay = Must(GameplayManager::Instance());
    gameplay.OnGameStart.AddListener(this, &AudioBridge::OnGameStart);
    gameplay.OnGameOver.AddListener(this, &AudioBridge::OnGameOver);
    gameplay.OnGameWon.AddListener(this, &AudioBridge::OnGameWon);
    if (ProgressController* progress = ProgressController::Instance()) {
        progress->OnReportProgressPointPassed.AddListener(this, &AudioBridge::OnReportDifferenceAchieved);
    }
    _livesManager = LivesController::Instance();
    if (_livesManager) _livesManager->OnLifeLost.AddListener(this, &AudioBridge::OnLifeLost);
    _audioManager = AudioManager::Instance();
}

void AudioBridge::PlayAudioSFXData(const AudioSFXData& data) {
    if (AudioManager* manager = _audioManager.Get()) manager->PlayAudioSFXData(data);
}

void AudioBridge::OnGameStart(int) { PlayAudioSFXData(SFXGameStart); }

void AudioBridge::OnGameOver(int) { PlayAudioSFXData(SFXGameOver); }

// Without a lives controller the win counts as an ordinary one, since perfection can't be shown.
void AudioBridge::OnGameWon(int) {
    const bool perfect = _livesManager && _livesManager->HasAllLives();
    PlayAudioSFXData(perfect ? SFXGameWonPerfect : SFXGameWon);
}

void AudioBridge::OnReportDifferenceAchieved() { PlayAudioSFXData(SFXDifferenceProgress); }

void AudioBridge::OnLifeLost(int currentLives) {
    if (currentLives > 0) SFXOnLifeLost.Play();
}
