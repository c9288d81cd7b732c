/*
 * Registers the score amount of a pickup as a described field.
 */
#include "core/progression/pickup_score.h"

DESCRIBE(PickupScoreComponent, engine::Component) { FIELDS(ScoreAmount); }
