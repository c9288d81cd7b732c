#include "core/progression/player_name_manager.h"

#include "core/utilities/scene_singleton.h"
#include "engine/object/world.h"
#include "engine/storage/preference_store.h"

DESCRIBE(PlayerNameManager, engine::Component) {
    FIELDS(PlayerName);
    OPERATIONS(SetPlayerName, SaveName, LoadName);
}

PlayerNameManager* PlayerNameManager::Instance() { return FindSceneSingleton<PlayerNameManager>(); }

void PlayerNameManager::Started() {
    OnPlayerNameChanged.AddListener(this, &PlayerNameManager::OnPlayerNameChangedListener);
    LoadName();
}

void PlayerNameManager::SetPlayerName(std::string name) {
    PlayerName = std::move(name);
    SaveName();
    OnPlayerNameChanged.Invoke(PlayerName);
}

void PlayerNameManager::SaveName() {
    if (auto* store = engine::World::Current().Preferences()) store->SetString(PPKey_PlayerName, PlayerName);
}

void PlayerNameManager::LoadName() {
    auto* store = engine::World::Current().Preferences();
    SetPlayerName(store ? store->GetString(PPKey_PlayerName, "Player") : "Player");
}

void PlayerNameManager::OnPlayerNameChangedListener(std::string /*playerName*/) {}
