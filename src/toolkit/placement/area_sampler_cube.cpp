/*
 * Picks uniformly random world points in a box centred on a transform and outlines that box while
 * selected. Sampling and drawing share Position and Size, so the outline shows where points can
 * land.
 */
#include "toolkit/placement/area_sampler_cube.h"

#include "engine/math/random.h"
#include "engine/object/overlay.h"
#include "engine/object/transform.h"
#include "engine/world/world.h"

DESCRIBE(AreaSamplerCube, engine::Component) { FIELDS(Transform, Size, WireColor, FullColor); }

void AreaSamplerCube::AuthoringReset() { Transform = &GetTransform(); }

void AreaSamplerCube::DrawOverlaySelected(engine::Overlay& overlay) {
    if (!Transform) return;
    // The overlay draws only edges, so the filled box shows as its outline in FullColor.
    overlay.DrawWireCube(Transform->Position(), Size, FullColor);
    // Covers the same edges as the call before, so the order decides which colour ends up on top.
    overlay.DrawWireCube(Transform->Position(), Size, WireColor);
}

engine::Vector3 AreaSamplerCube::GetRandomPosition() {
    engine::Random& random = engine::World::Current().GetRandom();
    // Size is the full extent: the default 1 by 0 by 1 yields points within 0.5 of the centre in x
    // and z, at the transform's own height.
    const engine::Vector3 half = Size * 0.5f;
    const float x = random.Range(-half.x, half.x);
    const float y = random.Range(-half.y, half.y);
    const float z = random.Range(-half.z, half.z);
    return Transform->Position() + engine::Vector3(x, y, z);
}
