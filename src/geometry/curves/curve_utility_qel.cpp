/*
 * Evaluates straight, Bezier and Catmull-Rom curves through control points, samples them into
 * lists and draws them on an overlay. Single-point functions take a t local to one segment; the
 * PrecalculatePositions functions walk all segments with a running segment index and local
 * parameter, and the curved length estimates add up the chords between those samples. Bad input
 * throws std::invalid_argument through Fail, except that several drawing functions log a warning
 * and return when the path is too short. Nothing is kept between calls, and each drawing leaves
 * the overlay's colour as it found it.
 */
#include "geometry/curves/curve_utility_qel.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/object/overlay.h"

using engine::Color;
using engine::Overlay;
using engine::Vector3;
using Points = CurveUtilityQel::Points;
using Transforms = CurveUtilityQel::Transforms;

namespace {

constexpr const char* kInvalidInput = "Invalid input data.";
constexpr const char* kInvalidPositions =
    "Invalid argument: positions must not be null, and with at least 2 elements";
constexpr const char* kInvalidSamplesPerSegment =
    "Invalid argument: samplesPerSegment, must be greater than 0";
constexpr const char* kInvalidPathNodes =
    "Invalid argument: pathNodes, must not be null, and longer than 1 element";
constexpr const char* kInvalidSampleRate = "Invalid argument: sample rate, must be greater than 0";

[[noreturn]] void Fail(const std::string& message) { throw std::invalid_argument(message); }

// Compares the squared length, so the limit is a length of 0.00001.
bool IsZero(const Vector3& v) { return engine::SqrMagnitude(v) < 1e-10f; }

// Puts the overlay's colour back however the drawing ends.
class ColorKeeper {
public:
    // Reads the colour on construction, so it has to be created before the drawing's first
    // SetColor.
    explicit ColorKeeper(Overlay& overlay) : _overlay(overlay), _color(overlay.CurrentColor()) {}
    // Also runs when an evaluation throws halfway through a drawing.
    ~ColorKeeper() { _overlay.SetColor(_color); }
    // A copy would set the colour back a second time, at the end of its own scope.
    ColorKeeper(const ColorKeeper&) = delete;
    ColorKeeper& operator=(const ColorKeeper&) = delete;

private:
    Overlay& _overlay;
    Color _color;
};

// Segment s joins positions s and s + 1, so the last valid index is n - 2: four positions have
// segments 0 to 2.
void CheckSegment(const Points& positions, int segment) {
    const int n = static_cast<int>(positions.size());
    if (n < 2 || segment < 0 || segment > n - 2) Fail(kInvalidInput);
}

// Samples spaced by `step` in the global parameter, starting at segment 0; `last` bounds the segment index.
// A sample past a segment's end moves on as many segments as it passed.
template <class Evaluate>
void Resample(int sampleCount, float step, int last, Evaluate evaluate) {
    // Three points and 4 samples give a step of 0.5 and visit (segment 0, u 0), (0, 0.5), (0, 1)
    // and (1, 0.5).
    int s = 0;
    float u = 0.0f;
    for (int i = 0; i < sampleCount; ++i) {
        evaluate(i, s, u);
        u += step;
        // A sample exactly on a joint stays at the end of the earlier segment, as u must exceed 1
        // to move on. The loop repeats when step is above 1, which happens with fewer samples than
        // segments.
        while (u > 1.0f && s < last) {
            ++s;
            u -= 1.0f;
        }
    }
}

// Adds the straight distances between neighbours; an empty list or a single point has length 0.
float PolylineLength(const Points& points) {
    float length = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) length += engine::Distance(points[i - 1], points[i]);
    return length;
}

// The four weights add up to 1 for any t, so t = 0 gives a and t = 1 gives d. t is not clamped:
// beyond 0..1 the polynomial simply carries on.
Vector3 Cubic(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, float t) {
    const float u = 1.0f - t;
    return u * u * u * a + 3.0f * u * u * t * b + 3.0f * u * t * t * c + t * t * t * d;
}

// At the ends the curve's direction is that of the first or last leg of the control polygon, so
// those are used directly. In between it is the step from t to t + 0.001, and the 0.999 bound
// keeps that second sample from passing the end.
Vector3 FourPointForward(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t,
                         bool fallBackToChord) {
    Vector3 direction;
    if (t <= 0.0f) {
        direction = p1 - p0;
    } else if (t < 0.999f) {
        direction = Cubic(p0, p1, p2, p3, t + 0.001f) - Cubic(p0, p1, p2, p3, t);
    } else {
        direction = p3 - p2;
    }
    // An end control lying on its end point makes the leg zero and leaves no direction to
    // normalize; the chord from p0 to p3 then stands in. The test on t repeats the two end
    // branches above, so interior samples are left alone.
    if (fallBackToChord && (t <= 0.0f || !(t < 0.999f)) && IsZero(direction)) direction = p3 - p0;
    return engine::Normalize(direction);
}

// Points beyond the fourth are accepted and ignored by the callers.
void CheckFour(size_t count) {
    if (count < 4) Fail(kInvalidInput);
}

// The neighbourhood of one segment: the curve runs from b to c, with a and d as the points on
// either side.
struct RomPoints {
    Vector3 a, b, c, d;
};

RomPoints RomSegment(const Points& p, int s) {
    const int n = static_cast<int>(p.size());
    return {p[std::max(s - 1, 0)], p[s], p[s + 1], p[std::min(s + 2, n - 1)]};
}

// Lines between consecutive points of t = 0, r, 2r, ... while t < end.
template <class At>
void DrawWhileBelow(Overlay& overlay, float sampleRate, float end, At at) {
    Vector3 previous = at(0.0f);
    for (int k = 1;; ++k) {
        // Multiplying instead of adding up keeps rounding errors from piling up. The rate must be
        // above 0 or t would never reach the end, which is why callers check it first.
        const float t = static_cast<float>(k) * sampleRate;
        // The end itself is not sampled: a rate of 0.25 with end 1 stops at 0.75, and an end of 0
        // draws nothing.
        if (!(t < end)) break;
        const Vector3 point = at(t);
        overlay.DrawLine(previous, point);
        previous = point;
    }
}

// Point lists for the drawing that warns rather than throws.
bool DrawablePath(size_t count, size_t needed) {
    if (count >= needed) return true;
    engine::Log::Warning(kInvalidPathNodes);
    return false;
}

}  // namespace

// Keeps the order, so index i means the same node in both lists. Each reference must be set, as it
// is dereferenced here.
Points CurveUtilityQel::TransformsToPositions(const Transforms& pathNodes) {
    Points positions;
    positions.reserve(pathNodes.size());
    for (const auto& node : pathNodes) positions.push_back(node->Position());
    return positions;
}

// t is not clamped; a value outside 0..1 gives a point on the line's extension.
Vector3 CurveUtilityQel::Linear(const Vector3& a, const Vector3& b, float t) {
    return a * (1.0f - t) + b * t;
}

// Forward is the same all along the line, whatever t is.
Vector3 CurveUtilityQel::Linear(Vector3& forward, const Vector3& a, const Vector3& b, float t) {
    forward = engine::Normalize(b - a);
    return Linear(a, b, t);
}

// t is local to the segment, not to the whole path: t = 0.5 with segment 1 is halfway between
// positions 1 and 2.
Vector3 CurveUtilityQel::Linear(const Points& positions, float t, int segment) {
    CheckSegment(positions, segment);
    return Linear(positions[segment], positions[segment + 1], t);
}

Vector3 CurveUtilityQel::Linear(Vector3& forward, const Points& positions, float t, int segment) {
    CheckSegment(positions, segment);
    forward = segment == 0 ? engine::Normalize(positions[1] - positions[0])
                           : engine::Normalize(positions[segment] - positions[segment - 1]);
    return Linear(positions[segment], positions[segment + 1], t);
}

float CurveUtilityQel::LinearLengthEstimate(const Points& positions) { return PolylineLength(positions); }

Points CurveUtilityQel::LinearPrecalculatePositions(Points& forwards, const Points& positions,
                                                    int sampleCount) {
    if (positions.size() < 2) Fail(kInvalidPositions);
    // A negative count reads as 0 and gives empty lists.
    const int count = std::max(sampleCount, 0);
    Points result(count);
    forwards.assign(count, Vector3{0.0f});
    const int n = static_cast<int>(positions.size());
    // The step is in segments per sample: 5 points and 8 samples move 0.5 of a segment at a time.
    // Dividing by the count, not by the count less one, means the last sample stops one step
    // before the last point. The maximum avoids a division by zero.
    const float step = static_cast<float>(n - 1) / static_cast<float>(std::max(count, 1));
    Resample(count, step, n - 2, [&](int i, int s, float u) {
        result[i] = Linear(positions[s], positions[s + 1], u);
        forwards[i] = engine::Normalize(positions[s + 1] - positions[s]);
    });
    return result;
}

Vector3 CurveUtilityQel::BezierCubic(const Vector3& point1, const Vector3& tangent1, const Vector3& tangent2,
                                     const Vector3& point2, float t) {
    return Cubic(point1, tangent1, tangent2, point2, t);
}

Vector3 CurveUtilityQel::BezierCubic(Vector3& forward, const Vector3& p1, const Vector3& t1,
                                     const Vector3& t2, const Vector3& p2, float t) {
    const Vector3 point = Cubic(p1, t1, t2, p2, t);
    // Looks ahead near the start and back everywhere else, so the second sample does not fall
    // below t = 0.
    forward = t <= DeltaSample ? engine::Normalize(Cubic(p1, t1, t2, p2, t + DeltaSample) - point)
                               : engine::Normalize(point - Cubic(p1, t1, t2, p2, t - DeltaSample));
    return point;
}

// Gives two inner controls per segment, those of segment s at 2s and 2s + 1. Directions are unit
// vectors, so tangentScale is the distance of a control from its point. Points at x = 0, 10 and 30
// with a scale of 2 give controls at 2, 8, 12 and 28.
Points CurveUtilityQel::BezierCubicPrecalculateTangents(const Points& positions, float tangentScale) {
    const int n = static_cast<int>(positions.size());
    if (n < 2) Fail(kInvalidPositions);
    Points tangents;
    tangents.reserve(2 * positions.size() - 2);
    for (int s = 0; s <= n - 2; ++s) {
        const Vector3& p = positions[s];
        const Vector3& next = positions[s + 1];
        // An inner point's control is aimed along the line between its two neighbours. The first
        // point has none before it, so it aims straight at the next.
        const Vector3 c1 = s == 0 ? p + tangentScale * engine::Normalize(next - p)
                                  : p + tangentScale * engine::Normalize(next - positions[s - 1]);
        // Points the opposite way from the next segment's first control, which puts both in line
        // with the joint and lets the curve pass it without a corner. The last point aims back
        // along its own segment.
        const Vector3 c2 = s <= n - 3 ? next + tangentScale * engine::Normalize(p - positions[s + 2])
                                      : next + tangentScale * engine::Normalize(p - next);
        tangents.push_back(c1);
        tangents.push_back(c2);
    }
    return tangents;
}

Vector3 CurveUtilityQel::BezierCubic(const Points& positions, float t, int segment, float tangentScale) {
    Vector3 forward;
    return BezierCubic(forward, positions, t, segment, tangentScale);
}

// Works out the controls of one segment by the same rules as BezierCubicPrecalculateTangents.
// Change both together, or single points and precalculated ones would lie on different curves.
Vector3 CurveUtilityQel::BezierCubic(Vector3& forward, const Points& positions, float t, int segment,
                                     float tangentScale) {
    CheckSegment(positions, segment);
    const int n = static_cast<int>(positions.size());
    const Vector3& p = positions[segment];
    const Vector3& next = positions[segment + 1];
    const Vector3 c1 = segment == 0 ? p + tangentScale * engine::Normalize(next - p)
                                    : p + tangentScale * engine::Normalize(next - positions[segment - 1]);
    const Vector3 c2 = segment <= n - 3 ? next + tangentScale * engine::Normalize(p - positions[segment + 2])
                                        : next + tangentScale * engine::Normalize(p - next);
    return BezierCubic(forward, p, c1, c2, next, t);
}

Points CurveUtilityQel::BezierCubicPrecalculatePositions(Points& forwards, const Points& positions,
                                                         int sampleCount, float tangentScale) {
    // Done first because it also refuses lists of fewer than two positions, which the step below
    // relies on.
    const Points tangents = BezierCubicPrecalculateTangents(positions, tangentScale);
    const int count = std::max(sampleCount, 0);
    Points result(count);
    forwards.assign(count, Vector3{0.0f});
    const int n = static_cast<int>(positions.size());
    const float step = static_cast<float>(n - 1) / static_cast<float>(std::max(count, 1));
    Resample(count, step, n - 2, [&](int i, int s, float u) {
        // Controls are stored in pairs, so segment 2 reads entries 4 and 5. The forward is written
        // straight into its slot by the call.
        result[i] = BezierCubic(forwards[i], positions[s], tangents[2 * static_cast<size_t>(s)],
                                tangents[2 * static_cast<size_t>(s) + 1], positions[s + 1], u);
    });
    return result;
}

Points CurveUtilityQel::BezierCubicPrecalculatePositions(const Points& positions, int sampleCount,
                                                         float tangentScale) {
    Points forwards;
    return BezierCubicPrecalculatePositions(forwards, positions, sampleCount, tangentScale);
}

// Samples the whole path evenly in the parameter and adds up the chords, so the result is an
// estimate that improves with more samples. Three points at 10 per segment make 20 samples, 0.1 of
// a segment apart.
float CurveUtilityQel::BezierCubicLengthEstimate(const Points& positions, int samplesPerSegment,
                                                 float tangentScale) {
    if (positions.size() < 2) Fail(kInvalidInput);
    if (samplesPerSegment <= 0) Fail(kInvalidSamplesPerSegment);
    const int segments = static_cast<int>(positions.size()) - 1;
    return PolylineLength(
        BezierCubicPrecalculatePositions(positions, samplesPerSegment * segments, tangentScale));
}

Vector3 CurveUtilityQel::BezierCubicFrom4Array(const Points& positions, float t) {
    CheckFour(positions.size());
    return Cubic(positions[0], positions[1], positions[2], positions[3], t);
}

Vector3 CurveUtilityQel::BezierCubicFrom4Array(Vector3& forward, const Points& positions, float t) {
    CheckFour(positions.size());
    // No chord fallback here, unlike the overload for transforms: end directions come only from
    // the end legs.
    forward = FourPointForward(positions[0], positions[1], positions[2], positions[3], t, false);
    return Cubic(positions[0], positions[1], positions[2], positions[3], t);
}

Vector3 CurveUtilityQel::BezierCubicFrom4Array(const Transforms& transforms, float t) {
    CheckFour(transforms.size());
    return Cubic(transforms[0]->Position(), transforms[1]->Position(), transforms[2]->Position(),
                 transforms[3]->Position(), t);
}

// The normal comes from a second curve, drawn through the tips of the four up vectors; the way
// from the curve to its companion at the same t is the normal. If all four ups are equal the
// normal is that same up, since the weights add up to 1.
Vector3 CurveUtilityQel::BezierCubicFrom4Array(Vector3& forward, Vector3& normal,
                                               const Transforms& transforms, float t) {
    CheckFour(transforms.size());
    Vector3 p[4];
    Vector3 up[4];
    for (int i = 0; i < 4; ++i) {
        p[i] = transforms[i]->Position();
        up[i] = p[i] + transforms[i]->Up();
    }
    const Vector3 point = Cubic(p[0], p[1], p[2], p[3], t);
    forward = FourPointForward(p[0], p[1], p[2], p[3], t, true);
    normal = engine::Normalize(Cubic(up[0], up[1], up[2], up[3], t) - point);
    return point;
}

// Turns a distance along the curve into a change of t, to be added to t by the caller, by dividing
// by the speed at t. This assumes the speed holds over the whole length, so it suits short steps.
// Controls at x = 0, 1, 2 and 3 have speed 3 throughout, so a length of 0.3 gives 0.1. The speed
// at t must not be zero.
float CurveUtilityQel::BezierGetTForDistanceOffset(const Points& positions, float t, float length) {
    CheckFour(positions.size());
    const float u = 1.0f - t;
    const Vector3 derivative = 3.0f * u * u * (positions[1] - positions[0]) +
                               6.0f * u * t * (positions[2] - positions[1]) +
                               3.0f * t * t * (positions[3] - positions[2]);
    return length / engine::Magnitude(derivative);
}

// Splits the curve at t by repeated interpolation. Entries 0 to 3 control the part before t and
// entries 3 to 6 the part after, sharing the split point m. Controls at x = 0, 1, 2, 3 split at
// 0.5 give 0, 0.5, 1, 1.5, 2, 2.5, 3.
Points CurveUtilityQel::BezierSubdivide(const Points& source, float t) {
    CheckFour(source.size());
    const Vector3 a = engine::Lerp(source[0], source[1], t);
    const Vector3 b = engine::Lerp(source[1], source[2], t);
    const Vector3 c = engine::Lerp(source[2], source[3], t);
    const Vector3 d = engine::Lerp(a, b, t);
    const Vector3 e = engine::Lerp(b, c, t);
    const Vector3 m = engine::Lerp(d, e, t);
    return {source[0], a, d, m, e, c, source[3]};
}

// At t = 0.5 this weighs start and end by a quarter each and mid by a half, so the curve is drawn
// towards mid without passing through it.
Vector3 CurveUtilityQel::BezierQuadratic(const Vector3& start, const Vector3& mid, const Vector3& end,
                                         float t) {
    return engine::Lerp(engine::Lerp(start, mid, t), engine::Lerp(mid, end, t), t);
}

// Goes from b at t = 0 to c at t = 1: there the weights of a, b and d cancel out and c is left
// with 2, halved to 1. It leaves b with the velocity (c - a) / 2, which equals the velocity the
// previous segment arrives with, so joints are smooth.
Vector3 CurveUtilityQel::CatmullRomCubic(const Vector3& a, const Vector3& b, const Vector3& c,
                                         const Vector3& d, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((-a + 3.0f * b - 3.0f * c + d) * t3 + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 +
                   (-a + c) * t + 2.0f * b);
}

Vector3 CurveUtilityQel::CatmullRomCubic(Vector3& forward, const Vector3& a, const Vector3& b,
                                         const Vector3& c, const Vector3& d, float t) {
    const Vector3 point = CatmullRomCubic(a, b, c, d, t);
    forward = t <= DeltaSample ? engine::Normalize(CatmullRomCubic(a, b, c, d, t + DeltaSample) - point)
                               : engine::Normalize(point - CatmullRomCubic(a, b, c, d, t - DeltaSample));
    return point;
}

Vector3 CurveUtilityQel::CatmullRomCubic(const Points& positions, float t, int segment) {
    Vector3 forward;
    return CatmullRomCubic(forward, positions, t, segment);
}

Vector3 CurveUtilityQel::CatmullRomCubic(Vector3& forward, const Points& positions, float t, int segment) {
    const int n = static_cast<int>(positions.size());
    // This overload refuses a t outside 0..1, while the one taking four points accepts any. Loops
    // that draw through it must therefore stop by t = 1.
    if (n < 2 || segment < 0 || segment > n - 2 || t < 0.0f || t > 1.0f) {
        Fail(fmt::format("Invalid input data: {} {} {}", n, t, segment));
    }
    const RomPoints p = RomSegment(positions, segment);
    return CatmullRomCubic(forward, p.a, p.b, p.c, p.d, t);
}

Points CurveUtilityQel::CatmullRomPrecalculatePositions(const Points& positions, int sampleCount) {
    Points forwards;
    return CatmullRomPrecalculatePositions(forwards, positions, sampleCount);
}

namespace {

// Steps of (n - 1) / (count - 1) from P0, landing on P(n-1) at the last sample.
template <class Evaluate>
void ResampleWhole(int n, int count, Evaluate evaluate) {
    // Dividing by the count less one makes the last sample land on the last point: 3 points and 5
    // samples step by 0.5 and visit (0, 0), (0, 0.5), (0, 1), (1, 0.5) and (1, 1). A lone sample
    // gets step 0 and stays on the first point.
    const float step = count > 1 ? static_cast<float>(n - 1) / static_cast<float>(count - 1) : 0.0f;
    int s = 0;
    float u = 0.0f;
    for (int i = 0; i < count; ++i) {
        evaluate(i, s, u);
        u += step;
        while (u > 1.0f) {
            if (s < n - 2) {
                ++s;
                u -= 1.0f;
            } else {
                // On the last segment there is nowhere to move on to. Holding u at 1 absorbs
                // rounding that would overshoot the end, and it is also what ends the loop.
                u = 1.0f;
            }
        }
    }
}

}  // namespace

Points CurveUtilityQel::CatmullRomPrecalculatePositions(Points& forwards, const Points& positions,
                                                        int sampleCount) {
    const int n = static_cast<int>(positions.size());
    if (n < 2) Fail(kInvalidInput);
    const int count = std::max(sampleCount, 0);
    Points result(count);
    // Replaces whatever the caller's list held, so it ends up as long as the result.
    forwards.assign(count, Vector3{0.0f});
    ResampleWhole(n, count, [&](int i, int s, float u) {
        const RomPoints p = RomSegment(positions, s);
        result[i] = CatmullRomCubic(forwards[i], p.a, p.b, p.c, p.d, u);
    });
    return result;
}

Points CurveUtilityQel::CatmullRomPrecalculatePositions(Points& forwards, Points& rights,
                                                        const Transforms& transforms, int sampleCount) {
    // Positions and transforms keep the same indices, so segment s below picks matching points and
    // rotations.
    const Points positions = TransformsToPositions(transforms);
    const int n = static_cast<int>(positions.size());
    if (n < 2) Fail(kInvalidInput);
    const int count = std::max(sampleCount, 0);
    Points result(count);
    forwards.assign(count, Vector3{0.0f});
    rights.assign(count, Vector3{0.0f});
    ResampleWhole(n, count, [&](int i, int s, float u) {
        const RomPoints p = RomSegment(positions, s);
        result[i] = CatmullRomCubic(forwards[i], p.a, p.b, p.c, p.d, u);
        // Taken from the rotations at the segment's two ends, not from the curve, so it need not
        // be perpendicular to the forward of the same sample.
        rights[i] =
            engine::Slerp(transforms[s]->Rotation(), transforms[s + 1]->Rotation(), u) * engine::kRight;
    });
    return result;
}

// The samples run from the first point to the last, so the chords span the whole path. Three
// points at 10 per segment make 20 samples and 19 chords.
float CurveUtilityQel::CatmullRomLengthEstimate(const Points& positions, int samplesPerSegment) {
    if (positions.size() < 2) Fail(kInvalidInput);
    if (samplesPerSegment <= 0) Fail(kInvalidSamplesPerSegment);
    const int segments = static_cast<int>(positions.size()) - 1;
    return PolylineLength(CatmullRomPrecalculatePositions(positions, samplesPerSegment * segments));
}

void CurveUtilityQel::GizmosDrawLinear(Overlay& overlay, const Points& pathNodes) {
    if (pathNodes.size() < 2) Fail(kInvalidPathNodes);
    ColorKeeper keep(overlay);
    overlay.SetColor({0.0f, 0.0f, 1.0f, 1.0f});
    for (size_t i = 1; i < pathNodes.size(); ++i) overlay.DrawLine(pathNodes[i - 1], pathNodes[i]);
}

// Throws on a short path, where the drawing for a single four-point curve only warns. The controls
// are worked out again for each sample.
void CurveUtilityQel::GizmosDrawBezierCubic(Overlay& overlay, const Points& pathNodes, float sampleRate,
                                            float tangentScale) {
    if (pathNodes.size() < 2) Fail(kInvalidPathNodes);
    if (!(sampleRate > 0.0f)) Fail(kInvalidSampleRate);
    ColorKeeper keep(overlay);
    overlay.SetColor({0.0f, 1.0f, 0.0f, 1.0f});
    const int segments = static_cast<int>(pathNodes.size()) - 1;
    for (int s = 0; s < segments; ++s) {
        Vector3 previous = BezierCubic(pathNodes, 0.0f, s, tangentScale);
        for (int k = 1;; ++k) {
            const float t = static_cast<float>(k) * sampleRate;
            const Vector3 point = BezierCubic(pathNodes, t, s, tangentScale);
            overlay.DrawLine(previous, point);
            previous = point;
            // Tested after the line is drawn, so the segment's end is covered even when the rate
            // does not divide 1: at 0.3 the samples are 0.3, 0.6, 0.9 and 1.2.
            if (t > 1.0f) break;
        }
    }
}

void CurveUtilityQel::GizmosDrawBezier(Overlay& overlay, const Points& pathNodes, const Color& color,
                                       float sampleRate) {
    // Comes before the rate check, so a path that is too short only warns, whatever the rate.
    if (!DrawablePath(pathNodes.size(), 4)) return;
    if (!(sampleRate > 0.0f)) Fail(kInvalidSampleRate);
    ColorKeeper keep(overlay);
    overlay.SetColor(color);
    DrawWhileBelow(overlay, sampleRate, 1.0f, [&](float t) { return BezierCubicFrom4Array(pathNodes, t); });
}

void CurveUtilityQel::GizmosDrawBezierForward(Overlay& overlay, const Points& pathNodes, const Color& color,
                                              float sampleRate, float forwardLength) {
    GizmosDrawBezierForward(overlay, pathNodes, color, color, sampleRate, forwardLength);
}

void CurveUtilityQel::GizmosDrawBezierForward(Overlay& overlay, const Points& pathNodes,
                                              const Color& colorCurve, const Color& colorForward,
                                              float sampleRate, float forwardLength) {
    if (!DrawablePath(pathNodes.size(), 4)) return;
    if (!(sampleRate > 0.0f)) Fail(kInvalidSampleRate);
    ColorKeeper keep(overlay);
    Vector3 previous = BezierCubicFrom4Array(pathNodes, 0.0f);
    for (int k = 0;; ++k) {
        const float t = static_cast<float>(k) * sampleRate;
        if (t > 1.0f) break;
        Vector3 forward;
        const Vector3 point = BezierCubicFrom4Array(forward, pathNodes, t);
        // Set again on each pass, because the forward line below changes the colour.
        overlay.SetColor(colorCurve);
        if (k > 0) overlay.DrawLine(previous, point);
        overlay.SetColor(colorForward);
        overlay.DrawLine(point, point + forward * forwardLength);
        previous = point;
    }
    overlay.SetColor(colorCurve);
    // Joins the last sample to the end of the curve: a rate of 0.3 leaves the stretch from 0.9 to
    // 1.
    overlay.DrawLine(previous, BezierCubicFrom4Array(pathNodes, 1.0f));
}

// The transform version of the drawing above, with a third line per sample for the normal. It
// reads the transforms again for each sample, so all references among the first four must be set.
void CurveUtilityQel::GizmosDrawBezierForwardUp(Overlay& overlay, const Transforms& pathNodes,
                                                const Color& colorCurve, const Color& colorForward,
                                                const Color& colorUp, float sampleRate,
                                                float upAndForwardLength) {
    if (!DrawablePath(pathNodes.size(), 4)) return;
    if (!(sampleRate > 0.0f)) Fail(kInvalidSampleRate);
    ColorKeeper keep(overlay);
    Vector3 previous = BezierCubicFrom4Array(pathNodes, 0.0f);
    for (int k = 0;; ++k) {
        const float t = static_cast<float>(k) * sampleRate;
        if (t > 1.0f) break;
        Vector3 forward;
        Vector3 normal;
        const Vector3 point = BezierCubicFrom4Array(forward, normal, pathNodes, t);
        overlay.SetColor(colorCurve);
        // The first pass has no earlier sample to join to and draws only its direction lines.
        if (k > 0) overlay.DrawLine(previous, point);
        overlay.SetColor(colorForward);
        overlay.DrawLine(point, point + forward * upAndForwardLength);
        overlay.SetColor(colorUp);
        overlay.DrawLine(point, point + normal * upAndForwardLength);
        previous = point;
    }
    overlay.SetColor(colorCurve);
    overlay.DrawLine(previous, BezierCubicFrom4Array(pathNodes, 1.0f));
}

void CurveUtilityQel::GizmosDrawCatmullRomCubic(Overlay& overlay, const Points& pathNodes, float sampleRate) {
    GizmosDrawCatmullRomCubic(overlay, pathNodes, {1.0f, 0.0f, 0.0f, 1.0f}, sampleRate);
}

void CurveUtilityQel::GizmosDrawCatmullRomCubic(Overlay& overlay, const Points& pathNodes, const Color& color,
                                                float sampleRate) {
    if (!DrawablePath(pathNodes.size(), 2)) return;
    if (!(sampleRate > 0.0f)) Fail(kInvalidSampleRate);
    ColorKeeper keep(overlay);
    overlay.SetColor(color);
    const int segments = static_cast<int>(pathNodes.size()) - 1;
    for (int s = 0; s < segments; ++s) {
        // Each segment starts again at t = 0, and t stays below 1, within what CatmullRomCubic
        // accepts.
        DrawWhileBelow(overlay, sampleRate, 1.0f, [&](float t) { return CatmullRomCubic(pathNodes, t, s); });
    }
}

void CurveUtilityQel::GizmosDrawCatmullRomCubicSingleSegment(Overlay& overlay, const Points& pathNodes,
                                                             const Color& color, float sampleRate) {
    if (!DrawablePath(pathNodes.size(), 2)) return;
    if (!(sampleRate > 0.0f)) Fail(kInvalidSampleRate);
    ColorKeeper keep(overlay);
    overlay.SetColor(color);
    // Segment 1 is the stretch from pathNodes[1] to pathNodes[2]; in a path of four nodes, that is
    // the middle one, with the outer two shaping it.
    DrawWhileBelow(overlay, sampleRate, 1.0f, [&](float t) { return CatmullRomCubic(pathNodes, t, 1); });
}

void CurveUtilityQel::GizmosDrawCatmullRomCubicIncomplete(Overlay& overlay, const Points& pathNodes,
                                                          const Color& color, float completion,
                                                          float sampleRate) {
    if (completion < 0.0f) {
        engine::Log::Warning("Completion is less than 0");
        return;
    }
    if (completion >= 1.0f) {
        // A completed path is the whole drawing, which makes its own checks and keeps the colour
        // itself.
        GizmosDrawCatmullRomCubic(overlay, pathNodes, color, sampleRate);
        return;
    }
    if (!DrawablePath(pathNodes.size(), 2)) return;
    if (!(sampleRate > 0.0f)) Fail(kInvalidSampleRate);
    ColorKeeper keep(overlay);
    overlay.SetColor(color);
    const int m = static_cast<int>(pathNodes.size()) - 1;
    // The segment in which the completion falls. Each segment counts for an equal share, whatever
    // its length.
    const int k = static_cast<int>(std::floor(static_cast<float>(m) * completion));
    // The second test stops at the last segment should rounding lift k to m.
    for (int s = 0; s <= k && s < m; ++s) {
        // Segments before k are drawn whole and k only in part. With 5 nodes and completion 0.6, m
        // is 4 and k is 2, so segments 0 and 1 are whole and segment 2 ends at (0.6 - 0.5) * 4 =
        // 0.4.
        const float end = s < k ? 1.0f : (completion - static_cast<float>(k) / static_cast<float>(m)) * m;
        DrawWhileBelow(overlay, sampleRate, end, [&](float t) { return CatmullRomCubic(pathNodes, t, s); });
    }
}
