/*
 * Turns touched score items into floating texts and pays the score as those texts complete. A
 * contact leads to ProcessCollider, which chooses a start point and launches the PickupCRT
 * routine. The routine spawns either one text for the whole amount or one text per point, spread
 * over SpawnTime. Each text carries its own share in its completion listener, so ScoreManager is
 * updated at landing and not at the touch.
 */
#include "interface/progression/pickup_score.h"

#include <string>

#include "core/progression/score_manager.h"
#include "core/services/camera_manager.h"
#include "core/services/transform_cache_controller.h"
#include "core/utilities/scene_singleton.h"
#include "engine/input/input.h"
#include "engine/object/ref_serializer.h"
#include "engine/physics/collider.h"
#include "engine/reflect/math_serializers.h"
#include "engine/world/world.h"
#include "interface/floating_text/floating_text.h"
#include "interface/floating_text/floating_text_ui.h"

DESCRIBE(PickupScoreComponent, engine::Component) { FIELDS(ScoreAmount); }

DESCRIBE(PickupScoreController, engine::Component) {
    FIELDS(PickupTweenTargetTransform, PickupPrefab, SpawnTime, UseSingleScorePickup, UseCollisionScreenPoint,
           SpawnReferenceTransform, UseOnTriggerEnter, IsSpawnReferenceTransformScreenPoint,
           FloatingTextStartOffset, FloatingTextEndOffset);
}

namespace {

void AddLandedScore(int amount) {
    ScoreManager& score = Must(ScoreManager::Instance());
    score.AddToCurrentScore(amount);
    // Brings the displayed score level with the real one at each landing, so the two do not drift
    // apart.
    score.SetDisplayScore(score.CurrentScore);
}

engine::Vector2Int ScreenSize() {
    const engine::Input& input = engine::World::Current().GetInput();
    return {input.ScreenWidth(), input.ScreenHeight()};
}

}  // namespace

void PickupScoreController::TriggerEntered(engine::Collider& other) {
    // The flag gates trigger contacts alone; a direct call to ProcessCollider is not affected by
    // it.
    if (UseOnTriggerEnter) ProcessCollider(other);
}

void PickupScoreController::ProcessCollider(engine::Collider& other) {
    // The score component may sit on a parent of the collider that was touched.
    const auto* pickup = other.GetComponentInParent<PickupScoreComponent>();
    if (!pickup) return;
    const engine::Camera& camera = *Must(CameraManager::Instance()).Camera;
    engine::Vector3 start;
    if (UseCollisionScreenPoint) {
        start = camera.WorldToScreenPoint(other.GetTransform().Position(), ScreenSize());
    } else if (IsSpawnReferenceTransformScreenPoint) {
        // The reference is already in screen space here, so its position is used without
        // projection.
        start = SpawnReferenceTransform->Position();
    } else {
        // Scenes use the other two; this one is kept as it was designed.
        start = camera.ScreenToWorldPoint(SpawnReferenceTransform->Position(), ScreenSize());
    }
    StartRoutine("PickupCRT", PickupCRT(start, pickup->ScoreAmount));
}

void PickupScoreController::SpawnText(const engine::Vector3& screenPos, int amount, bool showAmount) {
    TransformCacheController* cache = TransformCacheController::Instance();
    // The cache is optional: without it, the spawn call receives a null end transform.
    engine::Transform* end = cache ? cache->GetRectTransformForID("ScoreFloatingTextRoot") : nullptr;
    engine::GameObject* made =
        Must(FloatingTextUI::Instance())
            .SpawnScreenSpaceFloatingText(showAmount ? std::to_string(amount) : "",
                                          PickupTweenTargetTransform.Get(), PickupPrefab.Get(), screenPos,
                                          FloatingTextStartOffset, FloatingTextEndOffset, end);
    // Stops here both when no object was made and when the object has no FloatingText, since its
    // score could not be paid.
    FloatingText& text = Must(made ? made->GetComponent<FloatingText>() : nullptr);
    // Owned by the text, so that texts already flying still pay after this controller is gone.
    text.OnCompleted.AddListener(made, [amount] { AddLandedScore(amount); });
}

// The parameters are taken by value because the routine outlives the call that starts it;
// references to the caller's locals would dangle after the first wait.
engine::Routine PickupScoreController::PickupCRT(engine::Vector3 screenPos, int amount) {
    if (!UseSingleScorePickup) {
        SpawnText(screenPos, amount, true);
        co_return;
    }
    // Guards the division below. In this mode an amount of zero or less spawns nothing, whereas
    // the single text above takes the amount as it is.
    if (amount <= 0) co_return;
    // With a SpawnTime of 1 and an amount of 4 the gap is 0.25 s, so texts appear at about 0,
    // 0.25, 0.5 and 0.75 s, each worth one point.
    const float gap = SpawnTime / float(amount);
    for (int i = 0; i < amount; ++i) {
        SpawnText(screenPos, 1, false);
        co_await engine::Seconds(gap);
    }
}

void PickupScoreController::OnCompletedAddSingleScore(FloatingText* f) {
    f->OnCompletedSafe.RemoveListener(this, &PickupScoreController::OnCompletedAddSingleScore);
    AddLandedScore(1);
}
