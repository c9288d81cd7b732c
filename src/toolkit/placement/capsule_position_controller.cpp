/*
 * Samples random offsets in a capsule by first choosing between the caps and the cylinder,
 * weighted by volume, and then picking a point in the chosen part. The weights are cached and
 * refreshed on each request if the dimensions changed. The three axes need to be perpendicular and
 * of unit length for the shape to be a true capsule.
 */
#include "toolkit/placement/capsule_position_controller.h"

#include <cmath>

#include "engine/math/random.h"
#include "engine/object/overlay.h"
#include "engine/world/world.h"

using engine::Vector3;

DESCRIBE(CapsulePositionController, engine::Component) {
    FIELDS(_transform, _radius, _height, _axis1, _axis2, _heightAxis, _debugDrawCapsule, _debugSampleCount,
           _debugSampleList, _debugRadius, _cachedRadius, _cachedHeight, _sphereVolume, _cylinderVolume);
    OPERATIONS(Cache, DebugCacheSamples);
}

void CapsulePositionController::AuthoringReset() { _transform = &GetTransform(); }

void CapsulePositionController::Cache() {
    // The cache starts at 0 by 0, so a capsule of zero radius and height keeps zero volumes;
    // sampling then takes the cylinder branch and returns a zero offset.
    if (_radius == _cachedRadius && _height == _cachedHeight) return;
    _cachedRadius = _radius;
    _cachedHeight = _height;
    // The two caps together make one full sphere: 4/3 pi r^3 over pi r^2 leaves 4r/3, and the
    // cylinder leaves its height.
    _sphereVolume = _radius * 4.0f / 3.0f;
    _cylinderVolume = _height;
}

Vector3 CapsulePositionController::GetRandomPosition() {
    Cache();
    engine::Random& random = engine::World::Current().GetRandom();
    const float v = random.Value();
    // With radius 0.5 and height 1 the parts are 0.667 and 1, so values of v below 0.4 pick the
    // caps.
    if (_sphereVolume > v * (_sphereVolume + _cylinderVolume)) {
        const Vector3 u = random.InsideUnitSphere();
        // One ball sample serves both caps: the half it falls in decides which end it is moved to,
        // so no point lands inside the cylinder part.
        const float side = engine::Dot(u, _heightAxis) > 0.0f ? 0.5f : -0.5f;
        return _heightAxis * (_height * side) + u * _radius;
    }
    const float a = random.Value();
    const float h = random.Value();
    const float r = random.Value();
    const float angle = glm::radians(a * 360.0f);
    // Shifting h by 0.5 centres the samples, from minus half to plus half the height.
    return _heightAxis * ((h - 0.5f) * _height) + _axis1 * (r * _radius * std::cos(angle)) +
           _axis2 * (r * _radius * std::sin(angle));
}

void CapsulePositionController::DrawOverlay(engine::Overlay& overlay) {
    if (!_transform) return;
    const Vector3 centre = _transform->Position();
    const engine::Color color = overlay.CurrentColor();
    if (_debugDrawCapsule) {
        const Vector3 halfHeight(0.0f, 0.0f, _height * 0.5f);
        overlay.DrawWireSphere(centre - halfHeight, _radius, color);
        overlay.DrawWireSphere(centre + halfHeight, _radius, color);
        const Vector3 halfAxis = _heightAxis * (_height * 0.5f);
        const Vector3 sides[] = {_axis1, _axis2, -_axis1, -_axis2};
        for (const Vector3& side : sides) {
            const Vector3 offset = side * _radius;
            overlay.DrawLine(centre + offset - halfAxis, centre + offset + halfAxis, color);
        }
    }
    // Samples are stored without the centre, so the cubes follow the transform until
    // DebugCacheSamples draws new ones.
    for (const Vector3& sample : _debugSampleList)
        overlay.DrawWireCube(centre + sample, Vector3(_debugRadius), color);
}

void CapsulePositionController::DebugCacheSamples() {
    _debugSampleList.clear();
    for (int i = 0; i < _debugSampleCount; ++i) _debugSampleList.push_back(GetRandomPosition());
}
