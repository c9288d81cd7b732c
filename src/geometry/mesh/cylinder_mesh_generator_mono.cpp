/*
 * GenerateMesh lays out the wall rings and caps, and records for each ring which vertices belong
 * to it and in which direction each one lies from the axis. SetRingRadius uses those records to
 * move a ring in Vertices, and UpdateMesh then sends the positions to the mesh, so several rings
 * can be changed before one upload. The target methods compare one reference vertex per ring with
 * a curve's profile. YCount can be edited without a rebuild, so ring loops go through
 * LastUsableRing.
 */
#include "geometry/mesh/cylinder_mesh_generator_mono.h"

#include <algorithm>
#include <cmath>

#include "engine/log/log.h"
#include "engine/math/numbers.h"
#include "engine/math/scalar.h"
#include "engine/object/game_object.h"
#include "engine/world/world.h"
#include "geometry/mesh/generated_mesh.h"

using engine::Vector2;
using engine::Vector3;

DESCRIBE(CylinderMeshGeneratorMono, engine::Component) {
    // Vertices, the ring and reference indices, the directions and TargetVertices are left out of
    // this list.
    FIELDS(MyTransform, MeshFilter, MeshCollider, MeshRenderer, Mesh, GenerateCaps, RadialCount, YCount,
           Height, Radius, InvertAroundNormals, InvertCapNormals, AroundUVRect, TopCapUVRect, BottomCapUVRect,
           TestRingX, TestRadius, TestCurve);
    OPERATIONS(UpdateMesh, UpdateMeshCollider, GetCurrentTargetDistance);
    AUTHOR(GenerateMesh, TestRing, TestApplyCurve, TestCalculateTargetVertices, TestPrintReferenceVertices);
}

void CylinderMeshGeneratorMono::AuthoringReset() {
    MyTransform = &GetTransform();
    MeshRenderer = GetComponent<engine::MeshRenderer>();
    MeshFilter = GetComponent<engine::MeshFilter>();
    MeshCollider = GetComponent<engine::MeshCollider>();
}

void CylinderMeshGeneratorMono::GenerateMesh() {
    // One column more than RadialCount, for the seam, and never fewer than three sides. Widening
    // before adding 1 keeps the largest int from overflowing.
    const long long b = std::max(static_cast<long long>(RadialCount) + 1, 4LL);
    const long long rings = std::max(static_cast<long long>(YCount) + 1, 2LL);
    // Tested before the old mesh is discarded, so a refused size leaves the previous cylinder in
    // place.
    if (b * rings + 2 * b > generated_mesh::kMaxVertices) {
        engine::Log::Error("RadialCount and YCount are too large for a cylinder", this);
        return;
    }
    if (Mesh) {
        generated_mesh::Discard(Mesh.Get());
        Mesh = {};
    }
    Mesh = &engine::World::Current().CreateAsset<engine::Mesh>();
    Mesh->SetName("CylinderGenerated");

    const auto B = static_cast<size_t>(b);
    const auto L = static_cast<size_t>(rings);
    const float q = static_cast<float>(L - 1);
    // Each cap has B - 1 vertices, as it needs no seam column. The defaults give 101 rings of 46,
    // or 4646, plus 90 for the caps: 4736.
    const size_t count = L * B + (GenerateCaps ? 2 * B - 2 : 0);
    Vertices.assign(count, Vector3{0.0f});
    VerticesDirectionsNormalized.assign(count, Vector3{0.0f});
    std::vector<Vector3> normals(count);
    std::vector<Vector2> uvs(count);
    ReferenceEdgeVertexIndices.assign(L, 0);
    RingVertexIndices.assign(L, {});

    auto angle = [&](size_t k) { return 360.0f * static_cast<float>(k) / static_cast<float>(B - 1); };
    auto place = [&](size_t i, float degrees, float y) {
        const float a = degrees * engine::kDeg2Rad;
        Vertices[i] = {Radius * std::cos(a), y, Radius * std::sin(a)};
        // The direction is kept apart from the position so that a ring shrunk to radius 0 can
        // still be widened later.
        VerticesDirectionsNormalized[i] = engine::Normalize(Vector3{Vertices[i].x, 0.0f, Vertices[i].z});
    };
    for (size_t j = 0; j < L; ++j) {
        // Column 0 stands for its ring in the target methods. One vertex is enough because
        // SetRingRadius gives the whole ring a single radius.
        ReferenceEdgeVertexIndices[j] = static_cast<int>(j * B);
        for (size_t k = 0; k < B; ++k) {
            const size_t i = j * B + k;
            // Rings run from -Height / 2 to Height / 2, so the cylinder is centred on its origin.
            place(i, angle(k), Height * static_cast<float>(j) / q - Height / 2.0f);
            // The seam column repeats the first exactly, so that the wall closes.
            if (k + 1 == B) {
                Vertices[i] = Vertices[j * B];
                VerticesDirectionsNormalized[i] = VerticesDirectionsNormalized[j * B];
            }
            // Only the normals are flipped; the order of the triangle corners below stays the
            // same.
            normals[i] = VerticesDirectionsNormalized[i] * (InvertAroundNormals ? -1.0f : 1.0f);
            // The seam column differs from the first only here: it takes the far edge of the
            // rectangle, so the last strip goes on to the end of the texture and does not run back
            // to its start.
            uvs[i] = {AroundUVRect.x + AroundUVRect.width * static_cast<float>(k) / static_cast<float>(B - 1),
                      AroundUVRect.y + AroundUVRect.height * static_cast<float>(j) / q};
            RingVertexIndices[j].push_back(static_cast<int>(i));
        }
    }
    if (GenerateCaps) {
        // Caps have vertices of their own because their normals point along the axis while the
        // wall's point outwards. With the defaults the top starts at 4646 and the bottom at 4691.
        const size_t top = L * B;
        const size_t bottom = top + B - 1;
        const float sign = InvertCapNormals ? -1.0f : 1.0f;
        auto cap = [&](size_t first, float y, float up, const engine::Rect& rect, std::vector<int>& ring) {
            for (size_t k = 0; k + 1 < B; ++k) {
                const size_t i = first + k;
                place(i, angle(k), y);
                normals[i] = Vector3{0.0f, up * sign, 0.0f};
                // Maps -Radius..Radius to 0..1 before fitting it into the rectangle: with radius
                // 0.5, x = 0.25 gives 0.75.
                const float u = Vertices[i].x / (2.0f * Radius) + 0.5f;
                const float v = Vertices[i].z / (2.0f * Radius) + 0.5f;
                uvs[i] = {rect.x + rect.width * u, rect.y + rect.height * v};
                // Adding the cap vertices to the end ring makes SetRingRadius move the cap's rim
                // together with the wall.
                ring.push_back(static_cast<int>(i));
            }
        };
        cap(top, Height / 2.0f, 1.0f, TopCapUVRect, RingVertexIndices[L - 1]);
        cap(bottom, -Height / 2.0f, -1.0f, BottomCapUVRect, RingVertexIndices[0]);
    }

    std::vector<uint32_t> indices;
    // Six indices for each wall quad, and B - 3 triangles in each of the two fans: 27000 + 258
    // with the defaults.
    indices.reserve(6 * (B - 1) * (L - 1) + (GenerateCaps ? 6 * (B - 3) : 0));
    const auto ub = static_cast<uint32_t>(B);
    for (uint32_t k = 0; k + 1 < ub; ++k) {
        for (uint32_t j = 0; j + 1 < L; ++j) {
            const uint32_t v = j * ub + k;
            // Both triangles of the quad share the diagonal from v to v + ub + 1. The seam column
            // means k + 1 never has to wrap back to 0.
            indices.insert(indices.end(), {v, v + ub + 1, v + 1, v, v + ub, v + ub + 1});
        }
    }
    if (GenerateCaps) {
        const auto c = static_cast<uint32_t>(L * B);
        // Each cap is a fan from its first rim vertex, without a centre vertex. The two fans list
        // m and m + 1 in opposite order so that they face opposite ways.
        for (uint32_t m = c + 1; m <= c + ub - 3; ++m) indices.insert(indices.end(), {c, m + 1, m});
        const uint32_t d = c + ub - 1;
        for (uint32_t m = d + 1; m <= d + ub - 3; ++m) indices.insert(indices.end(), {d, m, m + 1});
    }
    // Vertices is passed without a move because the later reshaping works on it; the other arrays
    // are local and can be given away.
    Mesh->SetVertices(Vertices);
    Mesh->SetNormals(std::move(normals));
    Mesh->SetUv(std::move(uvs));
    Mesh->SetTriangles(std::move(indices));
    Mesh->RecalculateBounds();
    if (MeshFilter) MeshFilter->SetMesh(Mesh);
    UpdateMeshCollider();
}

float CylinderMeshGeneratorMono::RingFraction(int j) const {
    return YCount == 0 ? 0.0f : static_cast<float>(j) / static_cast<float>(YCount);
}

int CylinderMeshGeneratorMono::LastUsableRing() const {
    // Either number can be the smaller one: with 101 rings built, a YCount of 150 gives 100 and a
    // YCount of 50 gives 50. With nothing built the result is -1, and the loops up to it do not
    // run.
    return std::min(YCount, static_cast<int>(RingVertexIndices.size()) - 1);
}

void CylinderMeshGeneratorMono::SetRingRadius(int ringIndex, float newRadius) {
    if (ringIndex < 0 || ringIndex > LastUsableRing()) return;
    for (const int i : RingVertexIndices[static_cast<size_t>(ringIndex)]) {
        const Vector3& direction = VerticesDirectionsNormalized[static_cast<size_t>(i)];
        Vector3& vertex = Vertices[static_cast<size_t>(i)];
        // Set from the direction and not scaled from the old position, so repeated calls do not
        // add up. The height y stays unchanged.
        vertex.x = direction.x * newRadius;
        vertex.z = direction.z * newRadius;
    }
}

void CylinderMeshGeneratorMono::UpdateMesh() {
    if (!Mesh) {
        engine::Log::Error("Mesh is null!", this);
        return;
    }
    // Buffers not built since loading would empty the saved mesh.
    if (static_cast<int>(Vertices.size()) != Mesh->VertexCount()) return;
    // Leaves the collider alone; UpdateMeshCollider has to be called for it to take the new shape.
    Mesh->SetVertices(Vertices);
}

void CylinderMeshGeneratorMono::UpdateMeshCollider() {
    if (MeshCollider && MeshCollider->IsEnabled() && Mesh)
        generated_mesh::AssignToCollider(*MeshCollider, *Mesh);
}

void CylinderMeshGeneratorMono::ApplyCurveToEntireMesh(const engine::AnimationCurve& curve) {
    // The curve value multiplies Radius, not the ring's current radius, so applying the same curve
    // twice gives the same shape.
    for (int j = 0; j <= LastUsableRing(); ++j) SetRingRadius(j, curve.Evaluate(RingFraction(j)) * Radius);
    UpdateMesh();
}

void CylinderMeshGeneratorMono::CalculateTargetVerticesFromCurve(const engine::AnimationCurve& curve) {
    // Rings that were not built keep a target of zero.
    TargetVertices.assign(static_cast<size_t>(std::max(YCount + 1, 0)), Vector3{0.0f});
    for (int j = 0; j <= LastUsableRing(); ++j) {
        const float s = curve.Evaluate(RingFraction(j));
        const Vector3& v = Vertices[static_cast<size_t>(ReferenceEdgeVertexIndices[static_cast<size_t>(j)])];
        // Here the curve scales the vertex where it is now: a ring at 0.25 with a curve value of
        // 0.5 gets its target at 0.125, so the result depends on the shape at the time of the
        // call.
        TargetVertices[static_cast<size_t>(j)] = {s * v.x, v.y, s * v.z};
    }
}

float CylinderMeshGeneratorMono::GetCurrentTargetDistance() const {
    const int last = std::min(LastUsableRing(), static_cast<int>(TargetVertices.size()) - 1);
    float sum = 0.0f;
    for (int j = 0; j <= last; ++j) {
        const Vector3& v = Vertices[static_cast<size_t>(ReferenceEdgeVertexIndices[static_cast<size_t>(j)])];
        // While the rings keep their heights, each term is the difference in radius: a ring at 0.5
        // with its target at 0.25 adds 0.25.
        sum += engine::Distance(TargetVertices[static_cast<size_t>(j)], v);
    }
    return sum;
}

int CylinderMeshGeneratorMono::RingIndex(float along, bool ceiling) const {
    // With no rings between the ends, or no height, every place is ring 0.
    if (YCount == 0 || Height == 0.0f) return 0;
    // With Height 1 and YCount 100, a place 0.255 above the middle gives 75.5, so the floor is 75
    // and the ceiling 76. Places beyond the ends give indices outside 0..YCount, which callers
    // must expect.
    const float r = (Height / 2.0f + along) / (Height / static_cast<float>(YCount));
    const float rounded = ceiling ? std::ceil(r) : std::floor(r);
    if (!std::isfinite(rounded)) return 0;
    // Converting a float outside the range of int is undefined, so the value is limited first.
    return static_cast<int>(std::clamp(rounded, -2.0e9f, 2.0e9f));
}

// The X and Y forms give the same result; in both, the argument is the distance from the middle
// along the cylinder's own axis.
int CylinderMeshGeneratorMono::GetFloorRingIndexFromXInMeshSpace(float x) const {
    return RingIndex(x, false);
}
int CylinderMeshGeneratorMono::GetCeilRingIndexFromXInMeshSpace(float x) const { return RingIndex(x, true); }
int CylinderMeshGeneratorMono::GetFloorRingIndexFromYInMeshSpace(float y) const {
    return RingIndex(y, false);
}
int CylinderMeshGeneratorMono::GetCeilRingIndexFromYInMeshSpace(float y) const { return RingIndex(y, true); }

int CylinderMeshGeneratorMono::GetRoundedRingIndexFromX(float x) const {
    if (YCount == 0 || Height == 0.0f) return 0;
    const float own = GetTransform().Position().x;
    // Measures from the end at own - Height / 2, with Height taken as a world length: at position
    // 2 with Height 1 and YCount 100, x = 2.26 gives ring 76.
    const float r = std::round((x - (own - Height / 2.0f)) / (Height / static_cast<float>(YCount)));
    if (!std::isfinite(r)) return 0;
    return static_cast<int>(std::clamp(r, -2.0e9f, 2.0e9f));
}

void CylinderMeshGeneratorMono::TestRing() {
    const int ring = GetFloorRingIndexFromXInMeshSpace(TestRingX);
    // SetRingRadius would skip such a ring without a word, so the range is tested here to report
    // it.
    if (ring >= 0 && ring <= YCount) {
        SetRingRadius(ring, TestRadius);
        UpdateMesh();
    } else {
        engine::Log::Error("Ring index for x = " + engine::FormatFloat(TestRingX) + " is equal to " +
                               std::to_string(ring) + " which is outside of [0," + std::to_string(YCount) +
                               "] range",
                           this);
    }
}

void CylinderMeshGeneratorMono::TestApplyCurve() { ApplyCurveToEntireMesh(TestCurve); }

void CylinderMeshGeneratorMono::TestCalculateTargetVertices() { CalculateTargetVerticesFromCurve(TestCurve); }

void CylinderMeshGeneratorMono::TestPrintReferenceVertices() {
    for (const int i : ReferenceEdgeVertexIndices) {
        // The cast turns a negative index into a huge one, so this single test skips both kinds of
        // bad index.
        if (static_cast<size_t>(i) >= Vertices.size()) continue;
        const Vector3& v = Vertices[static_cast<size_t>(i)];
        engine::Log::Info("(" + engine::FormatFixed(v.x, 2) + ", " + engine::FormatFixed(v.y, 2) + ", " +
                              engine::FormatFixed(v.z, 2) + ")",
                          this);
    }
}
