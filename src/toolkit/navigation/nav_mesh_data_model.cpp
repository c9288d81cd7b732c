/*
 * Registers the navigation data reference as a field of the component.
 */
#include "toolkit/navigation/nav_mesh_data_model.h"

#include "engine/object/ref_serializer.h"

DESCRIBE(NavMeshDataModel, engine::Component) { FIELDS(NavMeshData); }
