/*
 * Lists the described fields of an animator controller and its parts. The controller names only
 * its parameters and layers; states and transitions sit inside the layers, and conditions inside
 * the transitions.
 */
#include "engine/animation/animator_controller.h"

#include "engine/object/ref_serializer.h"

namespace engine {

DESCRIBE_RECORD(AnimatorParameter) { FIELDS(name, kind, defaultFloat, defaultInt, defaultBool); }
DESCRIBE_RECORD(AnimatorCondition) { FIELDS(parameter, mode, threshold); }
DESCRIBE_RECORD(AnimatorState) { FIELDS(name, clip, speed, loop); }
DESCRIBE_RECORD(AnimatorTransition) { FIELDS(from, to, hasExitTime, exitTime, duration, offset, conditions); }
DESCRIBE_RECORD(AnimatorLayer) { FIELDS(name, weight, blending, defaultState, states, transitions); }
DESCRIBE(AnimatorController, DataAsset) { FIELDS(parameters, layers); }

}  // namespace engine
