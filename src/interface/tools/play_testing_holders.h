// Settings that play-testers keep in a scene: test keys, a type to count, and screen sizes to try.
#pragma once

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/math/vector.h"
#include "engine/object/asset.h"
#include "engine/object/component.h"

// The play-testing keys; nothing in the game acts on them.
class GameplayManagerEditorTestBridge : public engine::Component {
public:
    static void Describe(engine::Type<GameplayManagerEditorTestBridge>& type);
    // True without the combo key; otherwise whether it is held.
    bool IsComboKeyValid() const;

    bool UseComboKeyForActivation = true;
    engine::Key ComboKeyForActivation = engine::Key::LeftShift;
    engine::Key LoseKey = engine::Key::Q;
    engine::Key WinKey = engine::Key::W;
    engine::Key RestartKey = engine::Key::R;
    engine::Key PauseResumeKey = engine::Key::Space;
    engine::Key ResetAndPlayFirstLevelKey = engine::Key::E;
    engine::Key ResumePostOverKey = engine::Key::S;
};

// The name of the component type a tester wants counted.
class ComponentCountLogController : public engine::Component {
public:
    static void Describe(engine::Type<ComponentCountLogController>& type);
    std::string ComponentTypeName = "ParticleSystem";
};

class ResolutionListDataSO : public engine::DataAsset {
public:
    static void Describe(engine::Type<ResolutionListDataSO>& type);
    std::vector<engine::Vector2Int> ResolutionList;
};
