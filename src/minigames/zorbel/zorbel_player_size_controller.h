// Grows the Zorbel player by one step for every landed piece and shrinks it for every stolen one: its scale
// and collider radius follow a radius eased over a short time.
#pragma once

#include "core/events/safe_event.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"

namespace engine {
class CapsuleCollider;
}
class ZorbelPlayerPickupController;

class ZorbelPlayerSizeController : public engine::Component {
public:
    static void Describe(engine::Type<ZorbelPlayerSizeController>& type);

    void OnAddPickup();
    void OnRemovePickup();
    // Eases from the radius shown now to the target radius, or jumps when the time is not positive.
    void UpdateRadius();
    void UpdateRadiusProperties(float r);

    // The target radius across the range: 0 at the smallest, 1 at the largest.
    float CurrentSizeNormalized() const;
    float CurrentRadius() const { return _currentRadius; }

    // Carries the normalized target size, not the radius shown in that frame.
    SafeEvent<float> OnSizeNormalizedChanged;

private:
    void Created() override;
    engine::Routine CRT();

    engine::Ref<ZorbelPlayerPickupController> _pickupController;
    engine::Ref<engine::Transform> _transformToScale;
    engine::Ref<engine::CapsuleCollider> _colliderToScale;
    engine::Vector2 _radiusRange{0.5f, 1.5f};
    int _increaseCount = 40;
    float _timeToUpdateRadius = 0.25f;  // seconds
    float _colliderRadiusScale = 0.5f;
    float _increaseRadiusPerPickup = 0.0f;
    float _currentRadius = 0.0f;
    float _lastUpdatedRadius = 0.0f;
};
