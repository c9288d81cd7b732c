/*
 * Holds the player's name, saves it on each change and keeps up to two input fields showing it. An
 * edit in one field calls SetPlayerName, whose event reaches the manager's own listener, and that
 * copies the name to the other field. Loading takes the same path, so a loaded name is written
 * back and announced as well.
 */
#include "core/progression/player_name_manager.h"

#include "core/utilities/scene_singleton.h"
#include "engine/object/ref_serializer.h"
#include "engine/storage/preference_store.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/world/world.h"

DESCRIBE(PlayerNameManager, engine::Component) {
    FIELDS(PlayerName, PlayerNameInputField, PlayerNameInputField_RichText);
    OPERATIONS(SetPlayerName, SaveName, LoadName);
}

PlayerNameManager* PlayerNameManager::Instance() { return FindSceneSingleton<PlayerNameManager>(); }

void PlayerNameManager::Started() {
    for (engine::InputField* field : {PlayerNameInputField.Get(), PlayerNameInputField_RichText.Get()}) {
        if (field) field->onValueChanged.AddListener(this, &PlayerNameManager::SetPlayerName);
    }
    OnPlayerNameChanged.AddListener(this, &PlayerNameManager::OnPlayerNameChangedListener);
    LoadName();
}

void PlayerNameManager::SetPlayerName(std::string name) {
    PlayerName = std::move(name);
    SaveName();
    // The parameter was moved from above, so the event has to carry the member.
    OnPlayerNameChanged.Invoke(PlayerName);
}

void PlayerNameManager::SaveName() {
    if (auto* store = engine::World::Current().Preferences()) store->SetString(PPKey_PlayerName, PlayerName);
}

void PlayerNameManager::LoadName() {
    auto* store = engine::World::Current().Preferences();
    SetPlayerName(store ? store->GetString(PPKey_PlayerName, "Player") : "Player");
}

void PlayerNameManager::OnPlayerNameChangedListener(const std::string& playerName) {
    for (engine::InputField* field : {PlayerNameInputField.Get(), PlayerNameInputField_RichText.Get()}) {
        // Leaves the field being edited alone, and ends the round trip should SetText raise
        // onValueChanged again.
        if (field && field->GetText() != playerName) field->SetText(playerName);
    }
}
