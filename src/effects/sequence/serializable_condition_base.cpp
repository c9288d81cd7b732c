/*
 * Describes the condition bases for reflection; only ID is a listed field.
 */
#include "effects/sequence/serializable_condition_base.h"

DESCRIBE_RECORD(SerializableConditionBase) {}
DESCRIBE(SerializableIDConditionBase, SerializableConditionBase) { FIELDS(ID); }
