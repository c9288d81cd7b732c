// Curve maths over point lists: linear, Bezier and Catmull-Rom paths, their resampling and length
// estimates, and their debug-overlay drawing.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/object/transform.h"
#include "engine/ref/ref.h"

namespace engine {
class Overlay;
}

// A path of n points has segments s = 0..n-2 with a local t from 0 at Ps to 1 at P(s+1). Argument errors
// are thrown as std::invalid_argument with fixed texts. Outputs come first, through references.
class CurveUtilityQel {
public:
    using Points = std::vector<engine::Vector3>;
    using Transforms = std::vector<engine::Ref<engine::Transform>>;

    static constexpr float DeltaSample = 0.01f;  // parameter step of the finite-difference forwards

    static Points TransformsToPositions(const Transforms& pathNodes);
    static int GetLinearSegmentCount(int sourcePointCount) { return sourcePointCount - 1; }
    static int GetBezierCubicSegmentCount(int sourcePointCount) { return sourcePointCount - 1; }

    // Linear paths. The forward of a point on segment s >= 1 is the direction arriving at Ps.
    static engine::Vector3 Linear(const engine::Vector3& a, const engine::Vector3& b, float t);
    static engine::Vector3 Linear(engine::Vector3& forward, const engine::Vector3& a,
                                  const engine::Vector3& b, float t);
    static engine::Vector3 Linear(const Points& positions, float t, int segment);
    static engine::Vector3 Linear(engine::Vector3& forward, const Points& positions, float t, int segment);
    static float LinearLengthEstimate(const Points& positions);
    // sampleCount points at the global parameters i (n - 1) / sampleCount; the end point is not sampled.
    static Points LinearPrecalculatePositions(Points& forwards, const Points& positions, int sampleCount);

    // Cubic Bezier; tangent1 and tangent2 are control points.
    static engine::Vector3 BezierCubic(const engine::Vector3& point1, const engine::Vector3& tangent1,
                                       const engine::Vector3& tangent2, const engine::Vector3& point2,
                                       float t);
    static engine::Vector3 BezierCubic(engine::Vector3& forward, const engine::Vector3& p1,
                                       const engine::Vector3& t1, const engine::Vector3& t2,
                                       const engine::Vector3& p2, float t);
    // The Bezier through every point, with control points tangentScale away from each point.
    static engine::Vector3 BezierCubic(const Points& positions, float t, int segment, float tangentScale);
    static engine::Vector3 BezierCubic(engine::Vector3& forward, const Points& positions, float t,
                                       int segment, float tangentScale);
    // C1(0), C2(0), C1(1), C2(1), ...
    static Points BezierCubicPrecalculateTangents(const Points& positions, float tangentScale);
    static Points BezierCubicPrecalculatePositions(Points& forwards, const Points& positions, int sampleCount,
                                                   float tangentScale);
    static Points BezierCubicPrecalculatePositions(const Points& positions, int sampleCount,
                                                   float tangentScale);
    static float BezierCubicLengthEstimate(const Points& positions, int samplesPerSegment,
                                           float tangentScale);

    // Four control points: elements 0..3, or the four transforms' world positions.
    static engine::Vector3 BezierCubicFrom4Array(const Points& positions, float t);
    static engine::Vector3 BezierCubicFrom4Array(engine::Vector3& forward, const Points& positions, float t);
    static engine::Vector3 BezierCubicFrom4Array(const Transforms& transforms, float t);
    // The normal joins the curve to the curve of the points moved along their own up vectors.
    static engine::Vector3 BezierCubicFrom4Array(engine::Vector3& forward, engine::Vector3& normal,
                                                 const Transforms& transforms, float t);
    static float BezierGetTForDistanceOffset(const Points& positions, float t, float length);
    // [P0, a, d, m, e, c, P3]: 0..3 control the part up to t, 3..6 the rest.
    static Points BezierSubdivide(const Points& source, float t);
    static engine::Vector3 BezierQuadratic(const engine::Vector3& start, const engine::Vector3& mid,
                                           const engine::Vector3& end, float t);

    // Uniform Catmull-Rom; end points repeat, so the spline runs from P0 to P(n-1).
    static int MinimumPointsForCatmullRomCubic() { return 2; }
    static int GetCatmullRomSegmentCount(int sourcePointCount) { return sourcePointCount - 1; }
    static engine::Vector3 CatmullRomCubic(const engine::Vector3& a, const engine::Vector3& b,
                                           const engine::Vector3& c, const engine::Vector3& d, float t);
    static engine::Vector3 CatmullRomCubic(engine::Vector3& forward, const engine::Vector3& a,
                                           const engine::Vector3& b, const engine::Vector3& c,
                                           const engine::Vector3& d, float t);
    static engine::Vector3 CatmullRomCubic(const Points& positions, float t, int segment);
    static engine::Vector3 CatmullRomCubic(engine::Vector3& forward, const Points& positions, float t,
                                           int segment);
    // sampleCount points from P0 to P(n-1), both included.
    static Points CatmullRomPrecalculatePositions(const Points& positions, int sampleCount);
    static Points CatmullRomPrecalculatePositions(Points& forwards, const Points& positions, int sampleCount);
    // Rights are the transforms' rotations, slerped within each segment, applied to +x.
    static Points CatmullRomPrecalculatePositions(Points& forwards, Points& rights,
                                                  const Transforms& transforms, int sampleCount);
    static float CatmullRomLengthEstimate(const Points& positions, int samplesPerSegment);

    // Debug drawing; each restores the overlay's colour.
    static void GizmosDrawLinear(engine::Overlay& overlay, const Points& pathNodes);
    static void GizmosDrawBezierCubic(engine::Overlay& overlay, const Points& pathNodes, float sampleRate,
                                      float tangentScale);
    static void GizmosDrawBezier(engine::Overlay& overlay, const Points& pathNodes,
                                 const engine::Color& color, float sampleRate);
    static void GizmosDrawBezierForward(engine::Overlay& overlay, const Points& pathNodes,
                                        const engine::Color& color, float sampleRate, float forwardLength);
    static void GizmosDrawBezierForward(engine::Overlay& overlay, const Points& pathNodes,
                                        const engine::Color& colorCurve, const engine::Color& colorForward,
                                        float sampleRate, float forwardLength);
    static void GizmosDrawBezierForwardUp(engine::Overlay& overlay, const Transforms& pathNodes,
                                          const engine::Color& colorCurve, const engine::Color& colorForward,
                                          const engine::Color& colorUp, float sampleRate,
                                          float upAndForwardLength);
    static void GizmosDrawCatmullRomCubic(engine::Overlay& overlay, const Points& pathNodes,
                                          float sampleRate);
    static void GizmosDrawCatmullRomCubic(engine::Overlay& overlay, const Points& pathNodes,
                                          const engine::Color& color, float sampleRate);
    static void GizmosDrawCatmullRomCubicSingleSegment(engine::Overlay& overlay, const Points& pathNodes,
                                                       const engine::Color& color, float sampleRate);
    static void GizmosDrawCatmullRomCubicIncomplete(engine::Overlay& overlay, const Points& pathNodes,
                                                    const engine::Color& color, float completion,
                                                    float sampleRate);
};
