// Bridges from the game to the colour runtime: the theme of each level, and a flash of chosen materials
// when a life is lost.
#pragma once

#include <vector>

#include "effects/color_data/extra_blink_set.h"
#include "engine/input/input.h"
#include "engine/object/component.h"

// Picks the theme for the current level at start and again, forced, at every level change.
class ColorRuntimeBridgeLevels : public engine::Component {
public:
    static void Describe(engine::Type<ColorRuntimeBridgeLevels>& type);
    static ColorRuntimeBridgeLevels* Instance();

    // The current level's regular theme (a game that starts on a bonus level gets the regular one).
    void SetupColorByLevel();

    bool UsedInRuntime = true;
    bool SetupColorDataInStart = true;
    int ColorDataPerLevelsCount = 5;
    bool UseBonusLevelColoring = false;

private:
    void Started() override;
    void LevelIndexChanged(int level);
};

// Key settings for stepping through themes by hand while developing.
class ColorRuntimeBridgeLevelsEditorTestBridge : public engine::Component {
public:
    static void Describe(engine::Type<ColorRuntimeBridgeLevelsEditorTestBridge>& type);
    // True without a combo key, else while it is held.
    bool IsComboKeyValid() const;

    engine::Ref<::ColorRuntimeBridgeLevels> ColorRuntimeBridgeLevels;
    bool UseComboKeyForActivation = true;
    engine::Key ComboKeyForActivation = engine::Key::LeftShift;
    engine::Key PreviousColorKey = engine::Key::A;
    engine::Key NextColorKey = engine::Key::Y;

private:
    void AuthoringReset() override;
};

// Flashes each blink set's material through its gradient over BlinkingDuration at every life lost.
class ColorRuntimeBridgeLives : public engine::Component {
public:
    static void Describe(engine::Type<ColorRuntimeBridgeLives>& type);
    static ColorRuntimeBridgeLives* Instance();

    // Every set at the end of its gradient.
    void ResetBlinkingColor();
    // A new flash from the start, ending any running one.
    void StartBlinking();
    // The danger colour up to 85 % of the flash, then a blend to the ok colour at its end.
    void AddExtraBlinkSet(engine::Ref<engine::Material> material, const engine::Color& dangerColor,
                          const engine::Color& okColor);

    float BlinkingDuration = 0.25f;  // seconds of game time
    std::vector<ExtraBlinkSet> ExtraBlinkSetList;

private:
    void Started() override;
    void LifeLost(int lives);
    void ApplyAll(float t);
    engine::Routine BlinkingCRT();
};
