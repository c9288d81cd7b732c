/*
 * Fills the leaderboard when the game stops: the provider's list is matched to the rows by index,
 * so its order is the order shown.
 */
#include "interface/views/race_leaderboard.h"

#include "core/flow/gameplay_manager.h"
#include "core/utilities/scene_singleton.h"

DESCRIBE(AbstractRaceLeaderboardDataProvider, engine::Component) {}

DESCRIBE(RaceLeaderboardElementUI, engine::Component) { FIELDS(NameText, PlayerSelectionCanvas); }

DESCRIBE(RaceLeaderboardManagerUI, engine::Component) {
    FIELDS(DataProvider, RaceLeaderboardElementUIList);
    OPERATIONS(OnGameStop);
}

void RaceLeaderboardManagerUI::Started() {
    Must(GameplayManager::Instance()).OnGameStop.AddListener(this, &RaceLeaderboardManagerUI::OnGameStop);
}

void RaceLeaderboardManagerUI::OnGameStop() {
    const std::vector<const IEntityID*> entities = DataProvider->GetEntityIDList();
    // The loop indexes the racers by row, so the list must be at least as long. With 8 racers and
    // 5 rows the last 3 are not shown, even if the player is among them.
    if (entities.size() < RaceLeaderboardElementUIList.size()) return;
    for (size_t i = 0; i < RaceLeaderboardElementUIList.size(); ++i) {
        RaceLeaderboardElementUI& row = *RaceLeaderboardElementUIList[i];
        row.NameText->SetText(entities[i]->GetName());
        const bool isPlayer = entities[i]->IsPlayer();
        if (row.PlayerSelectionCanvas->IsEnabled() != isPlayer)
            row.PlayerSelectionCanvas->SetIsEnabled(isPlayer);
    }
}
