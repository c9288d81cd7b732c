// Debug help for reading collider boxes in a transform's frame; gameplay also uses its box transform.
#pragma once

#include "engine/math/geometry.h"
#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "engine/physics/collider.h"
#include "engine/reflect/bounds_serializer.h"

namespace engine {
class Transform;
}

class DebugTestColliderBounds : public engine::Component {
public:
    static void Describe(engine::Type<DebugTestColliderBounds>& type);

    // Same centre; per axis, the extents are the sums of the absolute components of the transform's
    // scaled and turned vectors of each of the three local extents.
    static engine::Bounds TransformBounds(const engine::Transform& transform,
                                          const engine::Bounds& localBounds);

    // With a collider: its world box, and that box through the own transform.
    void Recalculate();

    const engine::Bounds& RawBounds() const { return _rawBounds; }
    const engine::Bounds& TransformedBounds() const { return _transformedBounds; }

private:
    void AuthoringReset() override;
    void Created() override { Recalculate(); }
    void DrawOverlay(engine::Overlay& overlay) override;

    engine::Ref<engine::Collider> _collider;
    engine::Bounds _rawBounds;
    engine::Bounds _transformedBounds;
};
