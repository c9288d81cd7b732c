// A scored track of chunks along +z: the value of the chunk under a position.
#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/transform.h"

// One piece of a scored track.
class ManualScoreTrackChunk : public engine::Component {
public:
    static void Describe(engine::Type<ManualScoreTrackChunk>& type);

    // Size stretched by the start transform's world z scale.
    float FinalSize() const;

    engine::Ref<engine::Transform> StartTransform;
    float Value = 20.0f;
    float Size = 1.0f;
};

class ManualScoreTrackController : public engine::Component {
public:
    static void Describe(engine::Type<ManualScoreTrackController>& type);

    // The value of the chunk under position.z; a position before the start lies in the first chunk; -1 past
    // the last chunk or without chunks.
    float GetScoreForPosition(engine::Vector3 position) const;
    // Distance from a to the infinite line through b and c (a line with b = c has its foot at b).
    static float DistanceOfPointToLine(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c);
    // Distance along the line from b to the foot of a.
    static float DistanceOfPointToLineStart(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c);

    std::vector<engine::Ref<ManualScoreTrackChunk>> TrackChunkTransformList;
};
