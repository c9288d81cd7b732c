// Score pickups: the amount a pickup is worth, and the collector that flies score texts to the counter.
#pragma once

#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/time/routine.h"
#include "engine/ui/rect_transform.h"

class FloatingText;

class PickupScoreComponent : public engine::Component {
public:
    static void Describe(engine::Type<PickupScoreComponent>& type);

    int ScoreAmount = 10;
};

// Turns touched score pickups into floating texts that add their score as they land on the counter
// registered as "ScoreFloatingTextRoot".
class PickupScoreController : public engine::Component {
public:
    static void Describe(engine::Type<PickupScoreController>& type);

    // A collider without a pickup on it or its parents does nothing; the pickup itself is left as it is.
    void ProcessCollider(engine::Collider& other);
    // One text for the whole amount, or one per point spread over SpawnTime.
    engine::Routine PickupCRT(engine::Vector3 screenPos, int amount);
    void OnCompletedAddSingleScore(FloatingText* f);

    engine::Ref<engine::RectTransform> PickupTweenTargetTransform;
    engine::Ref<engine::GameObject> PickupPrefab;  // none: the floating-text service's word template
    float SpawnTime = 0.5f;                        // seconds
    bool UseSingleScorePickup = true;
    bool UseCollisionScreenPoint = false;
    engine::Ref<engine::Transform> SpawnReferenceTransform;
    bool UseOnTriggerEnter = false;
    bool IsSpawnReferenceTransformScreenPoint = false;
    engine::Vector3 FloatingTextStartOffset{0.0f};
    engine::Vector3 FloatingTextEndOffset{0.0f};

private:
    void TriggerEntered(engine::Collider& other) override;
    void SpawnText(const engine::Vector3& screenPos, int amount, bool showAmount);
};
