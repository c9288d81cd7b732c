// A blast: when its body touches anything, it pushes every body around it away from its centre.
#pragma once

#include "engine/content/layer_mask.h"
#include "engine/physics/rigidbody.h"

// A body with several colliders in range is pushed once per collider.
class AddForceOnCollision : public engine::Component {
public:
    static void Describe(engine::Type<AddForceOnCollision>& type);

    engine::Ref<engine::Rigidbody> MyRigidbody;
    float ForceAmount = 100.0f;
    engine::ForceMode ForceMode = engine::ForceMode::Impulse;
    bool UseCastMask = false;
    engine::LayerMask CastMask{0u};
    float CastSphereRadius = 2.0f;
    bool IgnoreSelf = true;

private:
    void AuthoringReset() override;
    // A green wire sphere of CastSphereRadius at its position.
    void DrawOverlaySelected(engine::Overlay& overlay) override;
    void ContactEntered(const engine::Contact& contact) override;
};
