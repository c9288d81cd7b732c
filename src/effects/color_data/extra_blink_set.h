// ExtraBlinkSet: a gradient paired with a material, tinting that material while something blinks.
#pragma once

#include "engine/math/gradient.h"
#include "engine/render/material.h"

struct ExtraBlinkSet {
    static void Describe(engine::Type<ExtraBlinkSet>& type);

    // The material's main colour becomes the gradient's colour at t.
    void Apply(float t);

    engine::Gradient Gradient;
    engine::Ref<engine::Material> Material;
};
