/*
 * Builds a ribbon mesh along a growing list of points, with two vertices per point. AddPosition
 * makes room through SetVertexCount, SetPosition stores and smooths the point, and UpdateMesh then
 * rebuilds the whole mesh. PointCount is the number of points in use, while the size of _points is
 * the room available and may be larger; the other buffers are sized from that room.
 * ClearToLastCount drops the oldest points and carries their length over, so a texture laid out by
 * length does not slide.
 */
#include "geometry/lines/custom_line_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"

using engine::Vector2;
using engine::Vector3;

namespace {
// With the direction forced forward, the half width is divided by the real direction's forward part; below
// this a sideways segment would get an unbounded width.
constexpr float kMinForwardPart = 0.01f;
// Above this many points a count is refused rather than allocated.
constexpr int kMaxPoints = 1'000'000;
}  // namespace

DESCRIBE(CustomLineRenderer, engine::Component) {
    FIELDS(MyMeshFilter, _generatedMesh, _points, _vertices, _uvs, _colors, _indices, UseRight, _right,
           StartWidth, EndWidth, UseWidthCurve, WidthCurve, SetUVByLength, UVLengthScale, UVYScale,
           StartColor, EndColor, UseGradient, Gradient, ShouldReverseIndices, SmoothCount, ForceYOffsetToZero,
           ForceDirectionToForward, MeshRenderer, PointCount, AccumulatedUVLength);
    OPERATIONS(Clear, UpdateMesh, RebuildMeshColors, ClearToLastCount, SetVertexCount);
    OVERLOAD(AddPosition, void(const Vector3&));
}

void CustomLineRenderer::AuthoringReset() {
    MyMeshFilter = GetComponent<engine::MeshFilter>();
    MeshRenderer = GetComponent<engine::MeshRenderer>();
}

void CustomLineRenderer::Created() {
    if (!MyMeshFilter) MyMeshFilter = GetComponent<engine::MeshFilter>();
    if (!MeshRenderer) MeshRenderer = GetComponent<engine::MeshRenderer>();
    // The filter starts empty, because UpdateMesh attaches its mesh only to a filter that has
    // none.
    if (MyMeshFilter) MyMeshFilter->SetMesh({});
}

void CustomLineRenderer::Destroyed() {
    // Detached first, so the filter is not left pointing at a destroyed mesh; a mesh set by other
    // code stays.
    if (MyMeshFilter && MyMeshFilter->Mesh() == _generatedMesh) MyMeshFilter->SetMesh({});
    if (_generatedMesh) engine::Destroy(_generatedMesh.Get());
}

// Room for c points means 2c vertices and 6 indices for each of the c - 1 gaps: 4 points take 8
// and 18. Zero is handled apart, as 0 - 6 would wrap around to a huge size.
void CustomLineRenderer::ResizeBuffers(int capacity) {
    const size_t c = static_cast<size_t>(capacity);
    _points.resize(c);
    if (UseRight) _right.resize(c);
    _vertices.resize(2 * c);
    _uvs.resize(2 * c);
    _colors.resize(2 * c);
    _indices.resize(capacity > 0 ? 6 * c - 6 : 0);
}

// A refused count changes nothing. Growth doubles the count and a smaller count trims to fit:
// adding points one by one from empty, the third makes room for 6 and the fourth trims that to 4.
void CustomLineRenderer::SetVertexCount(int count) {
    if (count < 0 || count > kMaxPoints) {
        engine::Log::Error(fmt::format("Point count {} is out of range", count), this);
        return;
    }
    const int capacity = static_cast<int>(_points.size());
    PointCount = count;
    if (count < capacity && count > 0) {
        ResizeBuffers(count);
    } else if (count == 0 && capacity > 0) {
        ResizeBuffers(0);
        // ResizeBuffers touches _right only while UseRight is on, so it is emptied here for both
        // cases.
        _right.clear();
    } else if (count > capacity) {
        const size_t c = 2 * static_cast<size_t>(count);
        _points.resize(c);
        if (UseRight) _right.resize(c);
        _vertices.resize(2 * c);
        _uvs.resize(2 * c);
        _colors.resize(2 * c);
        // The new spare indices are zero, so the triangles they form have no area.
        _indices.resize(6 * c - 6);
    }
}

void CustomLineRenderer::Clear() {
    SetVertexCount(0);
    if (SetUVByLength) AccumulatedUVLength = 0.0f;
    UpdateMesh();
}

void CustomLineRenderer::AddPosition(const Vector3& position) {
    SetVertexCount(PointCount + 1);
    SetPosition(PointCount - 1, position);
}

void CustomLineRenderer::AddPosition(const Vector3& position, const Vector3& right) {
    SetVertexCount(PointCount + 1);
    if (UseRight) {
        // _right can be shorter than _points if UseRight was switched on after points were added.
        // The entry is stored before SetPosition, whose rebuild reads it.
        if (_right.size() < _points.size()) _right.resize(_points.size());
        _right[static_cast<size_t>(PointCount - 1)] = right;
    }
    SetPosition(PointCount - 1, position);
}

void CustomLineRenderer::SetPosition(int index, const Vector3& position) {
    if (index < 0 || index >= PointCount) {
        engine::Log::Error(fmt::format("Point index {} is outside the {} points in use", index, PointCount),
                           this);
        return;
    }
    _points[static_cast<size_t>(index)] = position;
    if (index > 1 && SmoothCount > 0) {
        // Each of the last m points before the new one moves to the middle of its two neighbours.
        // The limit index - 1 keeps point 0 in place. All midpoints are taken from the old
        // positions first: with SmoothCount 2, heights 0, 4, 0, 4 become 0, 0, 4, 4.
        const int m = std::min(SmoothCount, index - 1);
        std::vector<Vector3> midpoints(static_cast<size_t>(m));
        for (int j = 0; j < m; ++j)
            midpoints[static_cast<size_t>(j)] =
                (_points[static_cast<size_t>(index - j)] + _points[static_cast<size_t>(index - j - 2)]) *
                0.5f;
        for (int j = 0; j < m; ++j)
            _points[static_cast<size_t>(index - 1 - j)] = midpoints[static_cast<size_t>(j)];
    }
    UpdateMesh();
}

// Copies no more than fits but returns the full count, so a result above path.size() tells the
// caller that the copy was cut short.
int CustomLineRenderer::GetPositions(std::span<Vector3> path) const {
    const size_t n = std::min(path.size(), static_cast<size_t>(PointCount));
    std::copy_n(_points.begin(), n, path.begin());
    return PointCount;
}

void CustomLineRenderer::ClearToLastCount(int count) {
    const int n = PointCount;
    if (count >= n || count < 0) return;
    // Raised while the mesh still shows all points; the argument is null if no mesh has been built
    // yet.
    OnBeforeClearMesh.Invoke(_generatedMesh.Get());
    // With 10 points and a count of 4, first is 6: points 6 to 9 are kept, and the six segments
    // from point 0 to point 6 go into the accumulated length.
    const int first = n - count;
    if (SetUVByLength && count > 0) {
        // The u that point `first` had: the length coordinate before the move.
        float length = 0.0f;
        for (int i = 1; i <= first; ++i)
            length += engine::Distance(_points[static_cast<size_t>(i)], _points[static_cast<size_t>(i - 1)]);
        AccumulatedUVLength += UVLengthScale * length;
    }
    // The points move to the front before SetVertexCount trims the tail they come from. A forward
    // copy may overlap here because it moves towards the start.
    std::copy(_points.begin() + first, _points.begin() + n, _points.begin());
    if (UseRight && _right.size() >= static_cast<size_t>(n))
        std::copy(_right.begin() + first, _right.begin() + n, _right.begin());
    SetVertexCount(count);
    UpdateMesh();
}

engine::Color CustomLineRenderer::ColorAt(float t) const {
    return UseGradient ? Gradient.Evaluate(t) : engine::Lerp(StartColor, EndColor, t);
}

void CustomLineRenderer::UpdateMesh() {
    const int n = PointCount;
    // Fewer than two points have no direction, and n - 1 would make the division for t fail.
    if (n < 2) {
        if (_generatedMesh)
            _generatedMesh->Clear();
        else if (MyMeshFilter)
            MyMeshFilter->SetMesh({});
        return;
    }
    if (UseRight && _right.size() < _points.size()) _right.resize(_points.size());
    const auto at = [](int i) { return static_cast<size_t>(i); };
    // Vertices 0 to n - 1 form one edge and n to 2n - 1 the other. Both start on the line and are
    // pushed apart below. Since the split depends on n, a new count renumbers the second edge.
    for (int i = 0; i < n; ++i) _vertices[at(i)] = _vertices[at(n + i)] = _points[at(i)];

    float length = AccumulatedUVLength;
    for (int i = 0; i < n; ++i) {
        // t follows the point's index, not its distance: five points get 0, 0.25, 0.5, 0.75 and 1
        // however they are spaced.
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        if (i > 0) length += UVLengthScale * engine::Distance(_points[at(i)], _points[at(i - 1)]);
        Vector3 d = i == 0       ? _points[1] - _points[0]
                    : i == n - 1 ? _points[at(n - 1)] - _points[at(n - 2)]
                                 : _points[at(i + 1)] - _points[at(i - 1)];
        d = engine::Normalize(d);
        float h = (UseWidthCurve ? WidthCurve.Evaluate(t) : StartWidth + (EndWidth - StartWidth) * t) / 2.0f;
        if (ForceDirectionToForward) {
            // Dividing by the forward part keeps the width measured across a slanted segment: for
            // direction (0.8, 0, 0.6) a half width of 1 becomes 1.67 along x. The sign is kept, so
            // a segment running backwards swaps its edges.
            const float forward = std::abs(d.z) < kMinForwardPart ? std::copysign(kMinForwardPart, d.z) : d.z;
            h /= forward;
            d = engine::kForward;
        }
        Vector3 s;
        if (UseRight)
            s = -_right[at(i)];
        else if (ForceYOffsetToZero)
            s = Vector3(-d.z, 0.0f, d.x);
        else
            s = -engine::Normalize(engine::Cross(engine::kUp, d));
        _vertices[at(i)] += s * h;
        _vertices[at(n + i)] -= s * h;
        // UVYScale lands on the first edge in length mode and on the second otherwise, so
        // switching modes mirrors the texture across the width.
        if (SetUVByLength) {
            _uvs[at(i)] = Vector2(length, UVYScale);
            _uvs[at(n + i)] = Vector2(length, 0.0f);
        } else {
            _uvs[at(i)] = Vector2(t, 0.0f);
            _uvs[at(n + i)] = Vector2(t, UVYScale);
        }
        _colors[at(i)] = _colors[at(n + i)] = ColorAt(t);
    }
    // Two triangles per gap: with n = 3, the first gap gives 0, 1, 3 and 3, 1, 4, or 0, 3, 1 and
    // 3, 4, 1 when reversed, which faces the other way.
    for (int j = 0; j < n - 1; ++j) {
        int* tri = &_indices[at(6 * j)];
        if (ShouldReverseIndices) {
            tri[0] = j, tri[1] = n + j, tri[2] = j + 1;
            tri[3] = n + j, tri[4] = n + j + 1, tri[5] = j + 1;
        } else {
            tri[0] = j, tri[1] = j + 1, tri[2] = n + j;
            tri[3] = n + j, tri[4] = j + 1, tri[5] = n + j + 1;
        }
    }

    if (!_generatedMesh)
        _generatedMesh = &engine::World::Current().CreateAsset<engine::Mesh>();
    else
        _generatedMesh->Clear();
    _generatedMesh->SetName("CustomLineRendererMesh");
    _generatedMesh->SetVertices(_vertices);
    _generatedMesh->SetTriangles(std::vector<uint32_t>(_indices.begin(), _indices.end()));
    _generatedMesh->SetUv(_uvs);
    _generatedMesh->SetColors(_colors);
    _generatedMesh->RecalculateNormals();
    _generatedMesh->RecalculateBounds();
    if (MyMeshFilter && !MyMeshFilter->Mesh()) MyMeshFilter->SetMesh(_generatedMesh);
}

// Recolours without touching the shape. The count must be the one of the last UpdateMesh, because
// the second edge is found at n + i.
void CustomLineRenderer::RebuildMeshColors() {
    const int n = PointCount;
    if (n < 2) return;
    if (!_generatedMesh) {
        engine::Log::Error("Mesh is null", this);
        return;
    }
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        _colors[static_cast<size_t>(i)] = _colors[static_cast<size_t>(n) + i] = ColorAt(t);
    }
    _generatedMesh->SetColors(_colors);
}
