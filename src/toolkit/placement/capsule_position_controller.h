// Draws random offsets inside a capsule, each part chosen in proportion to its volume.
#pragma once

#include <vector>

#include "engine/object/component.h"

// Offsets are from the capsule's centre in world axes; the transform's position is not added. Cylinder
// samples crowd toward the axis, since their radial factor is uniform.
class CapsulePositionController : public engine::Component {
public:
    static void Describe(engine::Type<CapsulePositionController>& type);

    engine::Vector3 GetRandomPosition();
    // Refreshes the part volumes when the radius or height changed.
    void Cache();
    // Replaces the debug samples with _debugSampleCount fresh offsets.
    void DebugCacheSamples();
    const std::vector<engine::Vector3>& DebugSampleList() const { return _debugSampleList; }

private:
    void AuthoringReset() override;
    // With _debugDrawCapsule, the capsule's outline; then a small cube at each cached sample.
    void DrawOverlay(engine::Overlay& overlay) override;

    engine::Ref<engine::Transform> _transform;
    float _radius = 0.5f;
    float _height = 1.0f;  // between the two cap centres
    engine::Vector3 _axis1{1.0f, 0.0f, 0.0f};
    engine::Vector3 _axis2{0.0f, 1.0f, 0.0f};
    engine::Vector3 _heightAxis{0.0f, 0.0f, 1.0f};
    bool _debugDrawCapsule = true;
    int _debugSampleCount = 100;
    std::vector<engine::Vector3> _debugSampleList;
    float _debugRadius = 0.01f;
    float _cachedRadius = 0.0f;
    float _cachedHeight = 0.0f;
    // Both divided by pi r^2, so their ratio is that of the caps to the cylinder.
    float _sphereVolume = 0.0f;
    float _cylinderVolume = 0.0f;
};
