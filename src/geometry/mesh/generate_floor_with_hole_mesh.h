// A flat square floor with a square hole in its middle, built while a designer edits the scene.
#pragma once

#include "engine/object/component.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

class GenerateFloorWithHoleMesh : public engine::Component {
public:
    static void Describe(engine::Type<GenerateFloorWithHoleMesh>& type);

    // Fills Mesh, made on the first run and cleared and reused after.
    void Generate();

    float OuterSizeHalf = 1000.0f;
    float HoleSizeHalf = 2.5f;
    engine::Ref<engine::MeshFilter> MeshFilter;
    engine::Ref<engine::Mesh> Mesh;

private:
    void AuthoringReset() override;
};
