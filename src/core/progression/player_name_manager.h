// The player's saved display name, kept in step with any name input fields.
#pragma once

#include <string>

#include "core/events/safe_event.h"
#include "engine/object/component.h"
#include "engine/ref/ref.h"

namespace engine {
class InputField;
}

class PlayerNameManager : public engine::Component {
public:
    static void Describe(engine::Type<PlayerNameManager>& type);
    static PlayerNameManager* Instance();

    static constexpr const char* PPKey_PlayerName = "PlayerName";

    // Saved without a flush, then raised.
    void SetPlayerName(std::string name);
    void SaveName();
    void LoadName();
    // Writes the name into each set field whose text differs from it.
    void OnPlayerNameChangedListener(const std::string& playerName);

    std::string PlayerName = "Player";
    SafeEvent<std::string> OnPlayerNameChanged;
    // Every edit of either field renames and saves.
    engine::Ref<engine::InputField> PlayerNameInputField;
    engine::Ref<engine::InputField> PlayerNameInputField_RichText;

private:
    // Wires the fields, then loads the name, which fills them.
    void Started() override;
};
