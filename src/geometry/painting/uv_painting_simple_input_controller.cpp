/*
 * Turns the pointer's ray into a texture coordinate and hands it to a painter. The physics hit is
 * used for a collider and a world point, so TextureCoordinateAt looks through the mesh's triangles
 * for the one holding that point and interpolates its coordinates. DrawOnCylinder relies on the
 * same function.
 */
#include "geometry/painting/uv_painting_simple_input_controller.h"

#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_service.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/world.h"
#include "geometry/painting/uv_painting_controller.h"

using engine::Vector2;
using engine::Vector3;

DESCRIBE(UVPaintingSimpleInputController, engine::Component) { FIELDS(UVPaintingController); }

std::optional<Vector2> TextureCoordinateAt(const engine::GameObject& object, const Vector3& point) {
    const auto* filter = object.GetComponent<engine::MeshFilter>();
    const engine::Mesh* mesh = filter ? filter->Mesh().Get() : nullptr;
    // The triangle indices are used for both arrays, so a mesh whose coordinates do not match its
    // vertices one for one is rejected.
    if (!mesh || mesh->Uv().size() != mesh->Vertices().size()) return std::nullopt;
    const Vector3 local = object.GetTransform().InverseTransformPoint(point);
    const auto& v = mesh->Vertices();
    const auto& uv = mesh->Uv();
    std::optional<Vector2> best;
    // The tolerance is measured in the mesh's local units, after the object's scale has been
    // undone. It shrinks to the distance of the closest triangle accepted so far.
    float bestDistance = 1e-3f;
    for (int submesh = 0; submesh < mesh->SubmeshCount(); ++submesh) {
        const auto& t = mesh->Triangles(submesh);
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
            const Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
            const Vector3 n = glm::cross(b - a, c - a);
            // This is the squared length of the normal, which is four times the square of the
            // triangle's area. Degenerate triangles give 0 and are skipped, since the divisions
            // below need a positive value.
            const float area = glm::dot(n, n);
            if (area <= 0.0f) continue;
            const float distance = std::abs(glm::dot(local - a, n)) / std::sqrt(area);
            if (distance > bestDistance) continue;
            // Barycentric weights of the point projected onto the triangle's plane.
            const float wa = glm::dot(glm::cross(c - b, local - b), n) / area;
            const float wb = glm::dot(glm::cross(a - c, local - c), n) / area;
            const float wc = 1.0f - wa - wb;
            // Slightly negative weights pass, so rounding cannot make a point on a shared edge
            // miss both triangles.
            constexpr float kSlack = -1e-4f;
            if (wa < kSlack || wb < kSlack || wc < kSlack) continue;
            bestDistance = distance;
            best = uv[t[i]] * wa + uv[t[i + 1]] * wb + uv[t[i + 2]] * wc;
        }
    }
    return best;
}

void UVPaintingSimpleInputController::Tick() {
    engine::Input& input = engine::World::Current().GetInput();
    if (input.MouseButton(0) && UVPaintingController) {
        if (const engine::Camera* camera = engine::Camera::Main()) {
            const engine::Ray ray = camera->ScreenPointToRay(
                input.MousePosition(), engine::Vector2Int(input.ScreenWidth(), input.ScreenHeight()));
            engine::PhysicsService& physics = engine::PhysicsService::Current();
            if (const auto hit = physics.Physics().Raycast(ray.origin, ray.direction)) {
                const engine::Collider* collider = physics.ColliderOf(hit->userId);
                if (collider) {
                    if (const auto uv = TextureCoordinateAt(collider->GetGameObject(), hit->point))
                        UVPaintingController->PaintOnUV(*uv);
                }
            }
        }
    }
    // Painting repeats on each tick while the button is held, but clearing happens once per press.
    // It comes last, so a tick that does both ends with a cleared texture.
    if (input.MouseButtonDown(1) && UVPaintingController) UVPaintingController->ClearTexture();
}
