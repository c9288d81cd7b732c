// A level-building command set that sorts many objects into a grid of cell objects by their position.
#pragma once

#include <vector>

#include "engine/object/transform.h"

// Acts on the direct children of each source root. The reference's x scale is the cell size.
class ReparentTransformsPerPosition : public engine::Component {
public:
    static void Describe(engine::Type<ReparentTransformsPerPosition>& type);

    // Moves every child under a new cell object named by its cell, "(x, y, z)", kept in world pose. Cells are
    // centred on the reference position but placed at cell * size. Each call makes its own cells; a cell
    // size of 0 sorts nothing.
    void Reparent();
    // Moves every child by PositionOffset in world space.
    void ShiftChildrenPosition();

    std::vector<engine::Ref<engine::Transform>> SourceRootList;
    engine::Ref<engine::Transform> TargetRoot;
    engine::Ref<engine::Transform> ReferenceTransform;
    int Spaces = 5;  // cells shown on each side of the centre
    engine::Vector3 PositionOffset{0.0f};

private:
    // A green wire cube over the reference covering Spaces cells on each side of the centre cell.
    void DrawOverlaySelected(engine::Overlay& overlay) override;
};
