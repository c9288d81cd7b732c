// The player's saved display name, kept in step with any name input fields.
#pragma once

#include <string>

#include "core/events/safe_event.h"
#include "engine/object/component.h"

class PlayerNameManager : public engine::Component {
public:
    static void Describe(engine::Type<PlayerNameManager>& type);
    static PlayerNameManager* Instance();

    static constexpr const char* PPKey_PlayerName = "PlayerName";

    // Saved without a flush, then raised.
    void SetPlayerName(std::string name);
    void SaveName();
    void LoadName();
    void OnPlayerNameChangedListener(std::string playerName);

    std::string PlayerName = "Player";
    SafeEvent<std::string> OnPlayerNameChanged;

private:
    void Started() override;
};
