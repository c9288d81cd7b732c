// An open band round the y axis over an angle range: the wall of a short cylinder, built while a designer
// edits the scene.
#pragma once

#include "engine/object/component.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

class GenerateRingModel : public engine::Component {
public:
    static void Describe(engine::Type<GenerateRingModel>& type);

    // Replaces the filter's mesh; refuses, with an error, a RadialCount below 2.
    void Generate();

    engine::Ref<engine::MeshFilter> MeshFilter;
    int RadialCount = 36;
    float Thickness = 0.1f;
    float Radius = 0.5f;
    float StartAngle = 0.0f;
    float EndAngle = 360.0f;

private:
    void AuthoringReset() override;
};
