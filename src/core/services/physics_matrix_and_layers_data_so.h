// A data asset that stores layer names and the 3D and 2D layer-collision matrices.
#pragma once

#include <string>
#include <vector>

#include "engine/object/asset.h"

struct PhysicsMatrixData {
    static void Describe(engine::Type<PhysicsMatrixData>& type);

    PhysicsMatrixData() = default;
    PhysicsMatrixData(int layer1, int layer2, bool isColliding)
        : Layer1(layer1), Layer2(layer2), IsColliding(isColliding) {}

    int Layer1 = 0;
    int Layer2 = 0;
    bool IsColliding = false;
};

class PhysicsMatrixAndLayersDataSO : public engine::DataAsset {
public:
    static void Describe(engine::Type<PhysicsMatrixAndLayersDataSO>& type);

    static constexpr int ENGINE_LAYER_COUNT = 32;
    static constexpr int ENGINE_FIRST_EDITABLE_LAYER_INDEX = 8;

    // The asset only stores the names and matrices; neither reads nor writes the physics settings.
    void Cache() {}
    void Apply() {}

private:
    std::vector<std::string> _layerNameList;
    std::vector<PhysicsMatrixData> _physics3DLayerCollisionMatrix;
    std::vector<PhysicsMatrixData> _physics2DLayerCollisionMatrix;
};
