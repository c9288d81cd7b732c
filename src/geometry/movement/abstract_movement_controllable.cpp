/*
 * Registers the abstract movement target with no fields and no operations.
 */
#include "geometry/movement/abstract_movement_controllable.h"

DESCRIBE(AbstractMovementControllable, engine::Component) {}
