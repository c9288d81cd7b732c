/*
 * Describes the relay's three scene events as fields.
 */
#include "core/flow/gameplay_behaviour_event_effect.h"

DESCRIBE(GameplayBehaviourEventEffect, GameplayBehaviourBase) { FIELDS(OnSetup, OnStop, OnUnsetup); }
