/*
 * Connects game events to colours in the scene. At start and on each level change, the level
 * bridge asks the colour data manager for a theme and hands it to ColorRuntimeManager as a forced
 * change. The lives bridge answers a lost life with a routine that, frame by frame, moves the
 * blink sets along their gradients. Both subscribe in Started, so the level manager must exist by
 * then, while a scene without a lives controller simply gets no flashing.
 */
#include "effects/color_data/color_runtime_bridges.h"

#include "core/flow/level_manager.h"
#include "core/progress/lives_controller.h"
#include "core/utilities/scene_singleton.h"
#include "effects/color_data/color_runtime_manager.h"
#include "effects/color_data/gradient_utility_qel.h"
#include "engine/input/key_serializer.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"
#include "engine/object/world_time.h"
#include "engine/world/world.h"

DESCRIBE(ColorRuntimeBridgeLevels, engine::Component) {
    FIELDS(UsedInRuntime, SetupColorDataInStart, ColorDataPerLevelsCount, UseBonusLevelColoring);
    OPERATIONS(SetupColorByLevel);
}

ColorRuntimeBridgeLevels* ColorRuntimeBridgeLevels::Instance() {
    return FindSceneSingleton<ColorRuntimeBridgeLevels>();
}

void ColorRuntimeBridgeLevels::Started() {
    // Returning before the subscription means that switching UsedInRuntime on later does not bring
    // level changes in.
    if (!UsedInRuntime) {
        engine::Log::Error("ColorRuntimeBridgeLevels active, but not used in runtime", &GetGameObject());
        return;
    }
    Must(LevelManager::Instance())
        .OnCurrentLevelIndexChanged.AddListener(this, &ColorRuntimeBridgeLevels::LevelIndexChanged);
    if (SetupColorDataInStart) SetupColorByLevel();
}

void ColorRuntimeBridgeLevels::SetupColorByLevel() {
    if (!UsedInRuntime) return;
    ColorRuntimeManager& manager = Must(ColorRuntimeManager::Instance());
    const int level = Must(LevelManager::Instance()).CurrentLevelIndex();
    // Forced, so the scene is recoloured even when the chosen theme is already the current one.
    manager.SetColorDataInstant(
        Must(manager.ColorDataManager.Get())
            .GetColorDataForLevelIndex(level, false, UseBonusLevelColoring, ColorDataPerLevelsCount),
        true);
}

void ColorRuntimeBridgeLevels::LevelIndexChanged(int level) {
    // The listener stays registered once added, so the flag is checked again at each event.
    if (!UsedInRuntime) return;
    ColorRuntimeManager& manager = Must(ColorRuntimeManager::Instance());
    const bool isBonusLevel = Must(LevelManager::Instance()).IsBonusLevel();
    manager.SetColorDataInstant(
        Must(manager.ColorDataManager.Get())
            .GetColorDataForLevelIndex(level, isBonusLevel, UseBonusLevelColoring, ColorDataPerLevelsCount),
        true);
}

DESCRIBE(ColorRuntimeBridgeLevelsEditorTestBridge, engine::Component) {
    FIELDS(ColorRuntimeBridgeLevels, UseComboKeyForActivation, ComboKeyForActivation, PreviousColorKey,
           NextColorKey);
}

bool ColorRuntimeBridgeLevelsEditorTestBridge::IsComboKeyValid() const {
    return !UseComboKeyForActivation || engine::World::Current().GetInput().KeyHeld(ComboKeyForActivation);
}

void ColorRuntimeBridgeLevelsEditorTestBridge::AuthoringReset() {
    // Keeps a reference that is already set. The member hides the class of the same name, hence
    // the leading :: on the type.
    if (!ColorRuntimeBridgeLevels)
        ColorRuntimeBridgeLevels = GetGameObject().GetComponent<::ColorRuntimeBridgeLevels>();
}

DESCRIBE(ColorRuntimeBridgeLives, engine::Component) {
    FIELDS(BlinkingDuration, ExtraBlinkSetList);
    OPERATIONS(ResetBlinkingColor, StartBlinking);
}

ColorRuntimeBridgeLives* ColorRuntimeBridgeLives::Instance() {
    return FindSceneSingleton<ColorRuntimeBridgeLives>();
}

void ColorRuntimeBridgeLives::Started() {
    LivesController* lives = LivesController::Instance();
    if (!lives) return;
    ResetBlinkingColor();
    lives->OnLifeLost.AddListener(this, &ColorRuntimeBridgeLives::LifeLost);
}

void ColorRuntimeBridgeLives::LifeLost(int /*lives*/) { StartBlinking(); }

void ColorRuntimeBridgeLives::ResetBlinkingColor() { ApplyAll(1.0f); }

void ColorRuntimeBridgeLives::StartBlinking() {
    // Two routines running at once would write different points of the gradient to the same
    // materials.
    StopRoutine("BlinkingCRT");
    StartRoutine("BlinkingCRT", BlinkingCRT());
}

void ColorRuntimeBridgeLives::AddExtraBlinkSet(engine::Ref<engine::Material> material,
                                               const engine::Color& dangerColor,
                                               const engine::Color& okColor) {
    ExtraBlinkSet set;
    set.Material = material;
    // With the default 0.25 s flash, the danger colour holds for about 0.21 s and the blend takes
    // the rest. The material keeps its present colour until the next ApplyAll.
    set.Gradient = GradientUtilityQel::GradFromColors(dangerColor, okColor, 0.85f, 1.0f);
    ExtraBlinkSetList.push_back(std::move(set));
}

void ColorRuntimeBridgeLives::ApplyAll(float t) {
    for (ExtraBlinkSet& set : ExtraBlinkSetList) set.Apply(t);
}

engine::Routine ColorRuntimeBridgeLives::BlinkingCRT() {
    // A duration of zero or less skips the loop, so the division never sees zero.
    for (float t = 0.0f; t < BlinkingDuration; t += engine::Time::Delta()) {
        ApplyAll(t / BlinkingDuration);
        co_await engine::NextFrame();
    }
    // The loop stops short of 1: with 0.1 s frames and a 0.25 s flash it applies 0, 0.4 and 0.8.
    // This last step leaves the materials at the end colour.
    ApplyAll(1.0f);
}
