/*
 * Finds the value of the track chunk under a z position by walking the chunk lengths, and measures
 * distances between a point and a line. Chunks count as lying end to end in list order: only the
 * first one's start position is read.
 */
#include "core/progression/manual_score_track.h"

#include <glm/geometric.hpp>

#include "engine/object/ref_serializer.h"

DESCRIBE(ManualScoreTrackChunk, engine::Component) { FIELDS(StartTransform, Value, Size); }

float ManualScoreTrackChunk::FinalSize() const { return Size * StartTransform->LossyScale().z; }

DESCRIBE(ManualScoreTrackController, engine::Component) { FIELDS(TrackChunkTransformList); }

float ManualScoreTrackController::GetScoreForPosition(engine::Vector3 position) const {
    if (TrackChunkTransformList.empty()) return -1.0f;
    float remaining = position.z - TrackChunkTransformList.front()->StartTransform->Position().z;
    for (const auto& chunk : TrackChunkTransformList) {
        remaining -= chunk->FinalSize();
        // With a start at 0 and sizes 10 and 5, z 12 leaves 2 and then -3, so the second chunk
        // answers. A z of exactly 10 leaves 0 and still belongs to the first.
        if (remaining <= 0.0f) return chunk->Value;
    }
    return -1.0f;
}

namespace {
engine::Vector3 FootOnLine(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c) {
    const engine::Vector3 along = c - b;
    const float length = glm::length(along);
    if (length == 0.0f) return b;
    const engine::Vector3 d = along / length;
    // d has length 1, so the dot product is the signed distance from b; it is not clamped, and the
    // foot may lie before b or beyond c.
    return b + glm::dot(a - b, d) * d;
}
}  // namespace

float ManualScoreTrackController::DistanceOfPointToLine(engine::Vector3 a, engine::Vector3 b,
                                                        engine::Vector3 c) {
    return glm::length(FootOnLine(a, b, c) - a);
}

float ManualScoreTrackController::DistanceOfPointToLineStart(engine::Vector3 a, engine::Vector3 b,
                                                             engine::Vector3 c) {
    return glm::length(FootOnLine(a, b, c) - b);
}
