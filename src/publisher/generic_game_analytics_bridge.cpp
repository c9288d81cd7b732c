/*
 * Subscribes to the gameplay manager at start and forwards its events as progression reports.
 * Session and level starts pass straight through, while a level's result is worked out only when
 * the level is taken down, from the managers' state at that moment. The bridge reference has to be
 * set before the first event, as the handlers use it directly.
 */
#include "publisher/generic_game_analytics_bridge.h"

#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "core/utilities/scene_singleton.h"

DESCRIBE(GenericGameAnalyticsBridge, engine::Component) { FIELDS(GameAnalyticsBridge); }

void GenericGameAnalyticsBridge::Started() {
    GameplayManager* manager = &Must(GameplayManager::Instance());
    manager->OnSessionStart.AddListener(this, &GenericGameAnalyticsBridge::OnSessionStart);
    manager->OnGameStart.AddListener(this, &GenericGameAnalyticsBridge::OnGameStart);
    manager->OnUnsetup.AddListener(this, &GenericGameAnalyticsBridge::OnUnsetup);
}

void GenericGameAnalyticsBridge::OnSessionStart() { GameAnalyticsBridge->ReportProgressionStart(); }

void GenericGameAnalyticsBridge::OnGameStart(int currentLevelIndex) {
    GameAnalyticsBridge->ReportProgressionStartLevel(currentLevelIndex);
}

void GenericGameAnalyticsBridge::OnUnsetup(bool isQuittingGameplay) {
    if (isQuittingGameplay) return;
    // This event carries no level index, so the level manager must still be on the level just
    // played. With index 4 and a won game, the win is reported for 4.
    const int levelIndex = Must(LevelManager::Instance()).CurrentLevelIndex();
    if (Must(GameplayManager::Instance()).WasGameWon()) {
        GameAnalyticsBridge->ReportProgressionWinLevel(levelIndex);
    } else {
        GameAnalyticsBridge->ReportProgressionLoseLevel(levelIndex);
    }
}
