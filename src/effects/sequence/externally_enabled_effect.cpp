/*
 * Registers Continue as an operation, so scenes can call it.
 */
#include "effects/sequence/externally_enabled_effect.h"

DESCRIBE(ExternallyEnabledEffect, SequenceEffectBase) { OPERATIONS(Continue); }
