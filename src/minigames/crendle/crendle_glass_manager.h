// Crendle's glasses: spawns the level's rings on the turntable, counts those still standing in the check
// volume, and wins the level in slow motion once none is left.
#pragma once

#include <vector>

#include "core/events/safe_event.h"
#include "core/flow/gameplay_behaviour_base.h"
#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"
#include "engine/time/routine.h"
#include "minigames/crendle/crendle_level_data.h"

class CrendleGlass;

class CrendleGlassManager : public GameplayBehaviourBase {
public:
    static void Describe(engine::Type<CrendleGlassManager>& type);
    static CrendleGlassManager* Instance();

    void Setup() override;
    void Pause() override;
    void Resume() override;
    void Stop() override;
    void Unsetup(bool isQuittingGameplay) override;

    // Strict bounds: a point on the surface is outside.
    bool IsPositionInCheckVolume(engine::Vector3 position) const;
    void CheckWin();
    // A glass leaving play: off the list, back to the pool.
    void OnGlassDestroy(CrendleGlass& glass);

    engine::Ref<engine::GameObject> GlassPrefab;
    engine::Ref<engine::Transform> RingCenterTransform;
    engine::Vector3 CheckVolumePosition{0.0f, 5.0f, 0.0f};
    engine::Vector3 CheckVolumeHalfSize{2.5f, 5.0f, 2.5f};
    // Radius half size x, half height half size y.
    bool UseCylinderCheckVolume = true;
    engine::Ref<LevelDataSO_Crendle> PreviewLevelData;
    std::vector<GlassSpawnData> PreviewGlassSpawnDataList;
    bool UseSlowTime = true;
    engine::AnimationCurve TimeScaleSlowCurve;
    float TimeScaleSlowEndTime = 0.1f;    // the time scale reached
    float TimeScaleSlowDuration = 0.25f;  // seconds of real time
    float ChanceToWatchInCamera = 0.1f;   // share of glasses whose face may watch the camera in flight
    float DelayBetweenChecks = 0.1f;      // seconds of game time
    float CurrentDelayBetweenChecks = 0.0f;
    bool IsCheckingWin = false;
    std::vector<engine::Ref<CrendleGlass>> GlassInstances;
    // The drop of the inside count since the last check.
    SafeEvent<int> OnGlassCountInsideChanged;
    int DebugCountInside = 0;

private:
    void Tick() override;
    void DrawOverlaySelected(engine::Overlay& overlay) override;
    engine::Routine SlowCRT();
    void RollCameraWatchers();
};
