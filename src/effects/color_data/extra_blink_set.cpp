/*
 * Samples the gradient and writes the colour to the material, which must be set.
 */
#include "effects/color_data/extra_blink_set.h"

#include "engine/object/ref_serializer.h"

DESCRIBE_RECORD(ExtraBlinkSet) { FIELDS(Gradient, Material); }

void ExtraBlinkSet::Apply(float t) { Material->SetMainColor(Gradient.Evaluate(t)); }
