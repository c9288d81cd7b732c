/*
 * Describes the layer-pair record and the asset's fields and operations to the engine's type
 * system.
 */
#include "core/services/physics_matrix_and_layers_data_so.h"

DESCRIBE_RECORD(PhysicsMatrixData) { FIELDS(Layer1, Layer2, IsColliding); }

DESCRIBE(PhysicsMatrixAndLayersDataSO, engine::DataAsset) {
    FIELDS(_layerNameList, _physics3DLayerCollisionMatrix, _physics2DLayerCollisionMatrix);
    OPERATIONS(Cache, Apply);
}
