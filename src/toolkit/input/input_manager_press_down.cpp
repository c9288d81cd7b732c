/*
 * Registers the press reporter, which adds no described fields or operations.
 */
#include "toolkit/input/input_manager_press_down.h"

DESCRIBE(InputManagerPressDown, GameplayBehaviourInputManagerBase) {}
