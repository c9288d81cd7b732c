/*
 * Lists the template base's fields on the concrete consumable-count condition.
 */
#include "effects/conditions/execution_scope_condition.h"

DESCRIBE(ExecutionScopeConsumableCountSerializableCondition, SerializableIDConditionBase) {
    FIELDS(ScopeMode, UseLocalConditionForOtherModes, LocalCondition);
}
