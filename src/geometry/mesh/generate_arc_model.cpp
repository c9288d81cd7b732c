/*
 * Builds arc bands with a rectangular cross-section as eight runs of points, two on each of the
 * four long edges, so that neighbouring faces can have their own normals. ArcProblem vets the
 * angles, GetArc3DVertices places the runs, and FillBand derives normals, texture coordinates,
 * caps and triangles from their order alone. That run order is therefore shared by both generators
 * and must change everywhere at once. The finished mesh goes to the filter first, since the
 * collider is filled from the filter.
 */
#include "geometry/mesh/generate_arc_model.h"

#include <cmath>

#include "engine/log/log.h"
#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"
#include "geometry/mesh/generated_mesh.h"

using engine::Vector2;
using engine::Vector3;

DESCRIBE(GenerateArcModel, engine::Component) {
    FIELDS(YStart, YEnd, InnerRadius, OuterRadius, AngleDegreesPerPoint, StartAngle, EndAngle, GenerateCaps,
           GenerateUV, MeshFilter, MeshCollider);
    OPERATIONS(CopyMeshToCollider);
    AUTHOR(Generate);
}

DESCRIBE(GenerateArcModel2, engine::Component) {
    FIELDS(MeshFilter, MeshCollider, YStart, YEnd, InnerRadius, OuterRadius, AngleDegreesPerPoint, StartAngle,
           EndAngle, GenerateCaps, GenerateUV, _lastAngleDegreesPerPoint, _lastGenerateCaps, _mesh, _vertices,
           _uvs, _normals, _indices);
    OPERATIONS(CopyMeshToCollider);
    AUTHOR(Generate);
}

namespace {

Vector3 ArcPoint(const Vector3& center, float radius, float degrees) {
    const float a = degrees * engine::kDeg2Rad;
    return center + Vector3{radius * std::cos(a), 0.0f, radius * std::sin(a)};
}

// Null when the values make a band of at least minPoints points per arc; else why not.
const char* ArcProblem(float start, float end, float step, int minPoints, int pointsOverCount) {
    // The negated comparison refuses a NaN step as well as 0 and below.
    if (!std::isfinite(start) || !std::isfinite(end) || !(step > 0.0f) || !std::isfinite(step))
        return "The angle step AngleDegreesPerPoint must be above 0 and the angles finite";
    // Kept in double so that a huge count is refused before GetCountForAngles casts one to int.
    // Span 60 at step 4 gives 15, plus pointsOverCount: 16 points for GenerateArcModel, 15 for
    // GenerateArcModel2.
    const double count = std::ceil(std::fabs(static_cast<double>(end) - start) / step) + pointsOverCount;
    if (count < minPoints) return "The angle span is too small for two points per arc";
    if (count * 8 + 8 > generated_mesh::kMaxVertices) return "The angle span is too large for its step";
    return nullptr;
}

// Normals, texture coordinates and triangles of a band whose 8P run positions are already in place; the
// caps (when asked) are copied from the corners.
void FillBand(std::vector<Vector3>& v, std::vector<Vector3>& normals, std::vector<Vector2>* uvs,
              std::vector<uint32_t>& indices, int p, bool caps) {
    const auto P = static_cast<size_t>(p);
    const Vector3 down{0.0f, -1.0f, 0.0f};
    const Vector3 up{0.0f, 1.0f, 0.0f};
    // V goes once round the cross-section from the low outer edge: bottom 0 to 0.25, inner wall to
    // 0.5, top to 0.75, outer wall to 1. Runs 0 and 1 share that edge but carry 0 and 1, where the
    // texture closes.
    static constexpr float kRunV[8] = {0.0f, 1.0f, 0.25f, 0.25f, 0.75f, 0.75f, 0.5f, 0.5f};
    // Runs 0 and 1 are the low outer edge, 2 and 3 low inner, 4 and 5 high outer, 6 and 7 high
    // inner. Across the pairs, 0 and 2 make the bottom, 1 and 4 the outer wall, 3 and 6 the inner
    // wall, 5 and 7 the top.
    for (size_t run = 0; run < 8; ++run) {
        for (size_t i = 0; i < P; ++i) {
            const size_t k = run * P + i;
            const Vector3 outward = engine::Normalize(Vector3{v[k].x, 0.0f, v[k].z});
            switch (run) {
                case 0:
                case 2:
                    normals[k] = down;
                    break;
                case 1:
                case 4:
                    normals[k] = outward;
                    break;
                case 3:
                case 6:
                    normals[k] = -outward;
                    break;
                default:
                    normals[k] = up;
                    break;
            }
            // P - 1 divides, so P must be at least 2, which both callers make sure of through
            // ArcProblem.
            if (uvs) (*uvs)[k] = {static_cast<float>(i) / static_cast<float>(P - 1), kRunV[run]};
        }
    }
    if (caps) {
        // The first points of runs 0, 2, 4 and 6, then their last points. With P = 16 that is 0,
        // 32, 64, 96 and 15, 47, 79, 111.
        const size_t corners[8] = {0, 2 * P, 4 * P, 6 * P, P - 1, 3 * P - 1, 5 * P - 1, 7 * P - 1};
        static constexpr Vector2 kCapUv[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}};
        for (size_t c = 0; c < 8; ++c) {
            const size_t k = 8 * P + c;
            v[k] = v[corners[c]];
            // Crossing with down cancels the height and leaves a level direction along the arc. At
            // angle 0 it points to -z, away from a band that grows towards +z, so the start cap
            // takes n and the end cap -n.
            const Vector3 n = engine::Cross(engine::Normalize(v[k]), down);
            normals[k] = c < 4 ? n : -n;
            if (uvs) (*uvs)[k] = kCapUv[c % 4];
        }
    }
    size_t w = 0;
    auto quad = [&](size_t a, size_t b, size_t c, size_t d, size_t e, size_t f) {
        // w ends at 24(P - 1), plus 12 with caps, which is the size both callers give indices.
        for (size_t index : {a, b, c, d, e, f}) indices[w++] = static_cast<uint32_t>(index);
    };
    // Bottom, outer wall, inner wall and top in turn. Each quad winds to match its normal as long
    // as the low height is below the high one and the inner radius below the outer.
    for (size_t i = 0; i + 1 < P; ++i) quad(i, i + 1, 2 * P + i, 2 * P + i, i + 1, 2 * P + i + 1);
    for (size_t i = 0; i + 1 < P; ++i) quad(4 * P + i, 4 * P + i + 1, P + i, P + i, 4 * P + i + 1, P + i + 1);
    for (size_t i = 0; i + 1 < P; ++i)
        quad(3 * P + i, 3 * P + i + 1, 6 * P + i, 6 * P + i, 3 * P + i + 1, 6 * P + i + 1);
    for (size_t i = 0; i + 1 < P; ++i)
        quad(7 * P + i, 7 * P + i + 1, 5 * P + i, 5 * P + i, 7 * P + i + 1, 5 * P + i + 1);
    if (caps) {
        const size_t b = 8 * P;
        const size_t e = b + 4;
        quad(b, b + 1, b + 2, b + 2, b + 1, b + 3);
        // The end cap faces the other way, so the winding is reversed.
        quad(e, e + 2, e + 1, e + 1, e + 2, e + 3);
    }
}

// A missing filter, collider or mesh is no error: Generate works without a collider, and Enabled
// may find nothing built yet.
void CopyToCollider(engine::MeshFilter* filter, engine::MeshCollider* collider) {
    if (!filter || !collider || !filter->Mesh()) return;
    generated_mesh::AssignToCollider(*collider, *filter->Mesh());
}

}  // namespace

int GenerateArcModel::GetCountForAngles(float startAngle, float endAngle, float degPerPoint) {
    return static_cast<int>(std::ceil(std::fabs(endAngle - startAngle) / degPerPoint));
}

std::vector<Vector3> GenerateArcModel::GetArcVertices(float startAngle, float endAngle, const Vector3& center,
                                                      float radius, float degPerPoint) {
    const int c = GetCountForAngles(startAngle, endAngle, degPerPoint);
    // The span loses its sign and is added to startAngle, so 60 to 0 builds 60 to 120.
    const float span = std::fabs(endAngle - startAngle);
    std::vector<Vector3> points;
    points.reserve(static_cast<size_t>(c) + 1);
    for (int i = 0; i <= c; ++i) {
        // Equal angles give c = 0 and a single point; the test avoids 0 / 0.
        const float t = c == 0 ? 0.0f : static_cast<float>(i) / static_cast<float>(c);
        points.push_back(ArcPoint(center, radius, startAngle + span * t));
    }
    return points;
}

void GenerateArcModel::GetArcVertices(std::vector<Vector3>& vertices, int startIndex, int count,
                                      int /*assignCount*/, float startAngle, float endAngle,
                                      const Vector3& center, float radius) {
    const float span = std::fabs(endAngle - startAngle);
    for (int i = 0; i < count; ++i) {
        // Dividing by count - 1 puts the last point at the very end of the span, so 15 points over
        // 60 degrees lie about 4.29 apart, not 4.
        const float t = count < 2 ? 0.0f : static_cast<float>(i) / static_cast<float>(count - 1);
        const Vector3 point = ArcPoint(center, radius, startAngle + span * t);
        vertices.at(static_cast<size_t>(startIndex) + i) = point;
        vertices.at(static_cast<size_t>(startIndex) + count + i) = point;
    }
}

std::vector<Vector3> GenerateArcModel::GetArc3DVertices(float yStart, float yEnd, float startAngle,
                                                        float endAngle, const Vector3& pos, float innerRadius,
                                                        float outerRadius, float angleDegreesPerPoint) {
    std::vector<Vector3> runs;
    const Vector3 low = pos + Vector3{0.0f, yStart, 0.0f};
    const Vector3 high = pos + Vector3{0.0f, yEnd, 0.0f};
    // FillBand relies on this order; another would give faces the wrong normals and triangles.
    for (const auto& [center, radius] : {std::pair{low, outerRadius}, std::pair{low, innerRadius},
                                         std::pair{high, outerRadius}, std::pair{high, innerRadius}}) {
        const auto arc = GetArcVertices(startAngle, endAngle, center, radius, angleDegreesPerPoint);
        for (int twice = 0; twice < 2; ++twice) runs.insert(runs.end(), arc.begin(), arc.end());
    }
    return runs;
}

void GenerateArcModel::GetArc3DVertices(std::vector<Vector3>& vertices, float yStart, float yEnd,
                                        float startAngle, float endAngle, const Vector3& pos,
                                        float innerRadius, float outerRadius, float angleDegreesPerPoint) {
    const int c = GetCountForAngles(startAngle, endAngle, angleDegreesPerPoint);
    const Vector3 low = pos + Vector3{0.0f, yStart, 0.0f};
    const Vector3 high = pos + Vector3{0.0f, yEnd, 0.0f};
    // Each call fills two runs, so the starts are 2c apart: 0, 30, 60 and 90 for c = 15.
    GetArcVertices(vertices, 0, c, 0, startAngle, endAngle, low, outerRadius);
    GetArcVertices(vertices, 2 * c, c, 0, startAngle, endAngle, low, innerRadius);
    GetArcVertices(vertices, 4 * c, c, 0, startAngle, endAngle, high, outerRadius);
    GetArcVertices(vertices, 6 * c, c, 0, startAngle, endAngle, high, innerRadius);
}

void GenerateArcModel::DrawArc(engine::Overlay& overlay, float startAngle, float endAngle,
                               const Vector3& center, float radius, float degPerPoint) {
    // A step of 0 or NaN would give no usable point count, so nothing is drawn.
    if (!(degPerPoint > 0.0f)) return;
    const auto points = GetArcVertices(startAngle, endAngle, center, radius, degPerPoint);
    for (size_t i = 0; i + 1 < points.size(); ++i) overlay.DrawLine(points[i], points[i + 1]);
}

void GenerateArcModel::DrawArc3D(engine::Overlay& overlay, float yStart, float yEnd, float startAngle,
                                 float endAngle, const Vector3& pos, float innerRadius, float outerRadius,
                                 float angleDegreesPerPoint) {
    const Vector3 low = pos + Vector3{0.0f, yStart, 0.0f};
    const Vector3 high = pos + Vector3{0.0f, yEnd, 0.0f};
    for (const Vector3& center : {low, high}) {
        DrawArc(overlay, startAngle, endAngle, center, innerRadius, angleDegreesPerPoint);
        DrawArc(overlay, startAngle, endAngle, center, outerRadius, angleDegreesPerPoint);
    }
    // The end is worked out as in GetArcVertices, so these edges meet the arcs even when endAngle
    // is below startAngle.
    for (const float angle : {startAngle, startAngle + std::fabs(endAngle - startAngle)}) {
        const Vector3 il = ArcPoint(low, innerRadius, angle);
        const Vector3 ol = ArcPoint(low, outerRadius, angle);
        const Vector3 ih = ArcPoint(high, innerRadius, angle);
        const Vector3 oh = ArcPoint(high, outerRadius, angle);
        overlay.DrawLine(il, ih);
        overlay.DrawLine(ol, oh);
        overlay.DrawLine(il, ol);
        overlay.DrawLine(ih, oh);
    }
}

void GenerateArcModel::AuthoringReset() { MeshFilter = GetComponent<engine::MeshFilter>(); }

void GenerateArcModel::Enabled() { CopyMeshToCollider(); }

void GenerateArcModel::CopyMeshToCollider() { CopyToCollider(MeshFilter.Get(), MeshCollider.Get()); }

void GenerateArcModel::Generate() {
    // The checks come before the old mesh is discarded, so a refused run leaves the object as it
    // was.
    if (const char* problem = ArcProblem(StartAngle, EndAngle, AngleDegreesPerPoint, 2, 1)) {
        engine::Log::Error(problem, this);
        return;
    }
    if (!MeshFilter) {
        engine::Log::Error("MeshFilter is not set", this);
        return;
    }
    if (MeshFilter->Mesh()) {
        generated_mesh::Discard(MeshFilter->Mesh().Get());
        MeshFilter->SetMesh({});
    }
    engine::Mesh& mesh = engine::World::Current().CreateAsset<engine::Mesh>();
    mesh.SetName("GenerateArcModel");
    std::vector<Vector3> vertices = GetArc3DVertices(YStart, YEnd, StartAngle, EndAngle, Vector3{0.0f},
                                                     InnerRadius, OuterRadius, AngleDegreesPerPoint);
    // Taken before the cap corners are added, or p would come out one too high.
    const int p = static_cast<int>(vertices.size() / 8);
    if (GenerateCaps) vertices.resize(vertices.size() + 8);
    std::vector<Vector3> normals(vertices.size());
    std::vector<Vector2> uvs(GenerateUV ? vertices.size() : 0);
    // Four faces of p - 1 quads at six indices each, and two caps of two triangles: 24 * 15 + 12 =
    // 372 for p = 16.
    std::vector<uint32_t> indices(24 * static_cast<size_t>(p - 1) + (GenerateCaps ? 12 : 0));
    FillBand(vertices, normals, GenerateUV ? &uvs : nullptr, indices, p, GenerateCaps);
    mesh.SetVertices(std::move(vertices));
    mesh.SetTriangles(std::move(indices));
    mesh.SetNormals(std::move(normals));
    if (GenerateUV) mesh.SetUv(std::move(uvs));
    mesh.RecalculateBounds();
    MeshFilter->SetMesh(&mesh);
    CopyMeshToCollider();
}

void GenerateArcModel2::AuthoringReset() { MeshFilter = GetComponent<engine::MeshFilter>(); }

void GenerateArcModel2::Enabled() { CopyMeshToCollider(); }

void GenerateArcModel2::CopyMeshToCollider() { CopyToCollider(MeshFilter.Get(), MeshCollider.Get()); }

void GenerateArcModel2::Generate() {
    if (const char* problem = ArcProblem(StartAngle, EndAngle, AngleDegreesPerPoint, 2, 0)) {
        engine::Log::Error(problem, this);
        return;
    }
    if (!MeshFilter) {
        engine::Log::Error("MeshFilter is not set", this);
        return;
    }
    engine::World& world = engine::World::Current();
    // The remembered step starts at -1, which no accepted step equals, so a fresh component comes
    // here first. A change of angles, radii or heights alone keeps the mesh and refills it.
    if (GenerateCaps != _lastGenerateCaps || AngleDegreesPerPoint != _lastAngleDegreesPerPoint) {
        if (MeshFilter->Mesh()) {
            generated_mesh::Discard(MeshFilter->Mesh().Get());
            MeshFilter->SetMesh({});
        }
        _mesh = &world.CreateAsset<engine::Mesh>();
        _mesh->SetName("GenerateArcModel2");
        _lastGenerateCaps = GenerateCaps;
        _lastAngleDegreesPerPoint = AngleDegreesPerPoint;
    } else if (!_mesh) {
        _mesh = &world.CreateAsset<engine::Mesh>();
        _mesh->SetName("GenerateArcModel2");
    }
    const int c = GenerateArcModel::GetCountForAngles(StartAngle, EndAngle, AngleDegreesPerPoint);
    const size_t vertexCount = 8 * static_cast<size_t>(c) + (GenerateCaps ? 8 : 0);
    if (_vertices.size() != vertexCount) _vertices.resize(vertexCount);
    if (_normals.size() != vertexCount) _normals.resize(vertexCount);
    if (GenerateUV && _uvs.size() != vertexCount) _uvs.resize(vertexCount);
    // This is 24(c - 1), plus 12 with caps, as c itself is the points per arc here: 336 or 348 for
    // c = 15.
    const size_t indexCount = 24 * static_cast<size_t>(c) - (GenerateCaps ? 12 : 24);
    if (_indices.size() != indexCount) _indices.resize(indexCount);
    GenerateArcModel::GetArc3DVertices(_vertices, YStart, YEnd, StartAngle, EndAngle, Vector3{0.0f},
                                       InnerRadius, OuterRadius, AngleDegreesPerPoint);
    FillBand(_vertices, _normals, GenerateUV ? &_uvs : nullptr, _indices, c, GenerateCaps);
    engine::Mesh& mesh = *_mesh;
    // The buffers are passed without a move, so they stay with the component for the next run.
    mesh.SetVertices(_vertices);
    mesh.SetTriangles(_indices);
    mesh.SetNormals(_normals);
    if (GenerateUV) mesh.SetUv(_uvs);
    mesh.RecalculateBounds();
    MeshFilter->SetMesh(_mesh);
    CopyMeshToCollider();
}
