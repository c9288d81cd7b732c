// Nudges a placed track piece toward its side of the track.
#pragma once

#include "engine/object/component.h"
#include "engine/object/transform.h"
#include "toolkit/track/generic_straight_runner_level_data.h"

class GenericStraightRunnerOffsetEffect : public engine::Component, public IStraightRunnerObjectSetupable {
public:
    static void Describe(engine::Type<GenericStraightRunnerOffsetEffect>& type);

    // Left of the centre moves along the transform's left, the centre lane (x = 0) and right of it along its
    // right. The lane index and count are not used.
    void Setup(float x, int laneIndex, int laneCount) override;

private:
    engine::Ref<engine::Transform> _transform;
    float _offset = 0.2f;
};
