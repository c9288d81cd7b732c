/*
 * Runs the glasses of a level from spawning to the win. Setup fills GlassInstances and arms
 * IsCheckingWin; Tick then calls CheckWin at intervals, which tests the listed glasses against the
 * check volume, attaches them to the ring or lets them go, and reports how many have left. When
 * none is inside it disarms itself, starts the slowdown and declares the win. Unsetup has to come
 * before the next Setup, because Setup appends to GlassInstances without emptying it.
 */
#include "minigames/crendle/crendle_glass_manager.h"

#include <algorithm>
#include <cmath>

#include "core/flow/gameplay_manager.h"
#include "core/flow/level_manager.h"
#include "core/pool/pool.h"
#include "core/utilities/scene_singleton.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"
#include "engine/math/scalar.h"
#include "engine/object/overlay.h"
#include "engine/object/world_time.h"
#include "engine/physics/rigidbody.h"
#include "engine/world/world.h"
#include "minigames/crendle/crendle_face_controller.h"
#include "minigames/crendle/crendle_glass.h"

using engine::Time::SetFixedStep;
using engine::Time::SetScale;

namespace {
constexpr float kFixedStep = 0.02f;
}

DESCRIBE(CrendleGlassManager, GameplayBehaviourBase) {
    FIELDS(GlassPrefab, RingCenterTransform, CheckVolumePosition, CheckVolumeHalfSize, UseCylinderCheckVolume,
           PreviewLevelData, PreviewGlassSpawnDataList, UseSlowTime, TimeScaleSlowCurve, TimeScaleSlowEndTime,
           TimeScaleSlowDuration, ChanceToWatchInCamera, DelayBetweenChecks, CurrentDelayBetweenChecks,
           IsCheckingWin, GlassInstances, DebugCountInside);
    OPERATIONS(Setup, Pause, Resume, Stop, Unsetup, CheckWin);
}

CrendleGlassManager* CrendleGlassManager::Instance() { return FindSceneSingleton<CrendleGlassManager>(); }

void CrendleGlassManager::Setup() {
    // SlowCRT ends without restoring normal time, so the scale and step of a won level are put
    // back here.
    SetScale(1.0f);
    SetFixedStep(kFixedStep);
    // A count left from a quit level would score its glasses again in this one.
    DebugCountInside = 0;
    auto* level =
        dynamic_cast<LevelDataSerializable_Crendle*>(Must(LevelManager::Instance()).CurrentLevelData);
    if (level && GlassPrefab) {
        engine::Transform& center = *RingCenterTransform;
        // Loading reported a level of more; the rest is left out so that the frame time holds.
        int room = LevelDataSerializable_Crendle::kMaxGlasses;
        if (level->GlassTotal() > room) {
            engine::Log::Error(fmt::format("the level has {} glasses; only the first {} are placed",
                                           level->GlassTotal(), room),
                               this);
        }
        for (const GlassSpawnData& ring : level->GlassSpawnDataList) {
            // The rings share one allowance: after a ring of 150, a ring of 80 gets 50. A ring cut
            // short keeps the spacing of its full GlassCount, which leaves a gap.
            for (int i = 0; i < ring.GlassCount && room > 0; ++i, --room) {
                engine::Transform* spawned =
                    Must(Pool::Instance())
                        .Spawn(GlassPrefab->GetTransform(), ring.GlassPosition(center.Position(), i),
                               engine::AngleAxis(ring.GlassAngle(i), engine::kUp), &center, true);
                if (auto* glass = spawned->GetGameObject().GetComponent<CrendleGlass>())
                    GlassInstances.emplace_back(glass);
            }
        }
    }
    RollCameraWatchers();
    IsCheckingWin = true;
}

// Draws glasses without repeats. The share is rounded up, so 0.1 of 25 glasses gives 3.
void CrendleGlassManager::RollCameraWatchers() {
    const int count = static_cast<int>(GlassInstances.size());
    // A share above 1 would ask for more glasses than there are.
    const int k =
        std::min(count, static_cast<int>(std::ceil(ChanceToWatchInCamera * static_cast<float>(count))));
    std::vector<int> remaining(count);
    for (int i = 0; i < count; ++i) remaining[i] = i;
    auto& random = engine::World::Current().GetRandom();
    for (int n = 0; n < k; ++n) {
        // An index into remaining, not into GlassInstances. Erasing the entry keeps a glass from
        // being drawn twice.
        const int pick = random.Range(0, static_cast<int>(remaining.size()));
        CrendleGlass* glass = GlassInstances[remaining[pick]].Get();
        remaining.erase(remaining.begin() + pick);
        if (glass && glass->RotateScript) glass->RotateScript->IsChanceRollToWatchInCamera = true;
    }
}

void CrendleGlassManager::Tick() {
    if (!IsCheckingWin) return;
    // Time is added after the test, so with frames of 0.03 s and a delay of 0.1 s the sum reaches
    // 0.12 on the fourth tick and the fifth one checks.
    if (CurrentDelayBetweenChecks > DelayBetweenChecks) {
        CurrentDelayBetweenChecks = 0.0f;
        CheckWin();
    }
    CurrentDelayBetweenChecks += engine::Time::Delta();
}

bool CrendleGlassManager::IsPositionInCheckVolume(engine::Vector3 position) const {
    const engine::Vector3 d = position - CheckVolumePosition;
    const engine::Vector3& h = CheckVolumeHalfSize;
    // Compares squared lengths and ignores h.z. With the default sizes an offset of 2 in both x
    // and z gives 8 against 6.25: outside the cylinder, though inside the box.
    if (UseCylinderCheckVolume) return std::abs(d.y) < h.y && d.x * d.x + d.z * d.z < h.x * h.x;
    return std::abs(d.x) < h.x && std::abs(d.y) < h.y && std::abs(d.z) < h.z;
}

void CrendleGlassManager::CheckWin() {
    const int previous = DebugCountInside;
    int count = 0;
    for (const auto& ref : GlassInstances) {
        CrendleGlass* glass = ref.Get();
        if (!glass) continue;
        // A glass that is switched off counts as outside wherever it is.
        const bool inside =
            glass->IsActiveAndEnabled() && IsPositionInCheckVolume(glass->MyRigidbody->Position());
        if (inside) ++count;
        glass->SetParent(inside);
    }
    DebugCountInside = count;
    // Going from 12 inside to 9 reports 3; a rise reports nothing but still becomes the new
    // baseline. This comes before GameWon so that the last glasses are scored ahead of the win
    // bonus.
    if (previous - count > 0) OnGlassCountInsideChanged.Invoke(previous - count);
    if (count != 0) return;
    // Keeps Tick from declaring the same win again.
    IsCheckingWin = false;
    if (UseSlowTime) StartRoutine("SlowCRT", SlowCRT());
    Must(GameplayManager::Instance()).GameWon();
}

engine::Routine CrendleGlassManager::SlowCRT() {
    float elapsed = 0.0f;
    // A duration of 0 or less skips the loop, and with it the division, and goes straight to the
    // end scale.
    while (elapsed < TimeScaleSlowDuration) {
        const float scale = engine::Lerp(1.0f, TimeScaleSlowEndTime,
                                         TimeScaleSlowCurve.Evaluate(elapsed / TimeScaleSlowDuration));
        SetScale(scale);
        // Real time, so the slowdown does not stretch its own length.
        elapsed += engine::Time::UnscaledDelta();
        // The step shrinks with the scale, so physics keeps about 50 steps per real second: at
        // scale 0.1 the step is 0.002 s.
        SetFixedStep(scale * kFixedStep);
        co_await engine::NextFrame();
    }
    SetScale(TimeScaleSlowEndTime);
    SetFixedStep(TimeScaleSlowEndTime * kFixedStep);
}

void CrendleGlassManager::Pause() { IsCheckingWin = false; }

void CrendleGlassManager::Resume() { IsCheckingWin = true; }

void CrendleGlassManager::Stop() { IsCheckingWin = false; }

void CrendleGlassManager::Unsetup(bool /*isQuittingGameplay*/) {
    // Cleared before the list is emptied, as an empty list would count as a win.
    IsCheckingWin = false;
    // Left running, it would slow the next level set up within its span.
    StopRoutine("SlowCRT");
    // The loop below walks a local list, so a change to GlassInstances during CustomDestroy cannot
    // disturb it.
    const auto glasses = std::move(GlassInstances);
    GlassInstances.clear();
    for (const auto& ref : glasses)
        if (CrendleGlass* glass = ref.Get()) glass->CustomDestroy(false);
}

// If the glass was inside at the last check, its absence shows up as part of the drop at the next
// one.
void CrendleGlassManager::OnGlassDestroy(CrendleGlass& glass) {
    std::erase(GlassInstances, engine::Ref<CrendleGlass>(&glass));
    glass.CustomDestroy(true);
}

void CrendleGlassManager::DrawOverlaySelected(engine::Overlay& overlay) {
    // The cube takes full sizes, hence the doubling. With the cylinder in use this is the box
    // around it.
    overlay.DrawWireCube(CheckVolumePosition, CheckVolumeHalfSize * 2.0f,
                         engine::Color{1.0f, 1.0f, 1.0f, 0.5f});
    if (!RingCenterTransform) return;
    overlay.SetColor(engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    for (const GlassSpawnData& ring : PreviewGlassSpawnDataList)
        ring.DrawGizmos(overlay, RingCenterTransform->Position());
}
