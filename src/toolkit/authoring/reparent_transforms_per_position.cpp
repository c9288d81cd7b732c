/*
 * Groups the children of several roots under newly made cell objects, and can shift those children
 * by a fixed offset. Reparent gathers the children, works out a cell for each from the reference
 * transform, and creates a holder the first time a cell is met. ReferenceTransform must be set
 * whenever the source list isn't empty.
 */
#include "toolkit/authoring/reparent_transforms_per_position.h"

#include <fmt/format.h>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/math/color.h"
#include "engine/object/game_object.h"
#include "engine/object/overlay.h"
#include "engine/reflect/math_serializers.h"
#include "engine/world/world.h"

using engine::Vector3;

namespace {
constexpr engine::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
}  // namespace

DESCRIBE(ReparentTransformsPerPosition, engine::Component) {
    FIELDS(SourceRootList, TargetRoot, ReferenceTransform, Spaces, PositionOffset);
    AUTHOR(Reparent, ShiftChildrenPosition);
}

void ReparentTransformsPerPosition::ShiftChildrenPosition() {
    for (const auto& root : SourceRootList) {
        if (!root) continue;
        // The offset adds up over repeated calls, and a root listed twice has its children shifted
        // twice.
        for (engine::Transform* child : root->Children())
            child->SetPosition(child->Position() + PositionOffset);
    }
}

void ReparentTransformsPerPosition::Reparent() {
    if (SourceRootList.empty()) return;
    const float size = ReferenceTransform->LocalScale().x;
    if (size == 0.0f) return;
    const Vector3 origin = ReferenceTransform->Position();
    // Children are copied out first, because SetParent below changes the very child lists that
    // would otherwise be walked.
    std::vector<engine::Transform*> children;
    for (const auto& root : SourceRootList) {
        if (root) children.insert(children.end(), root->Children().begin(), root->Children().end());
    }
    std::map<std::tuple<int, int, int>, engine::Transform*> cells;
    for (engine::Transform* child : children) {
        // Adding half a cell centres cell 0 on the origin. With size 2 and origin 0, x 0.9 gives
        // 0, x 1 gives 1 and x -1.1 gives -1; floor, unlike a plain cast, keeps negatives in the
        // right cell.
        const Vector3 cell = glm::floor((child->Position() - origin + 0.5f * size) / size);
        const std::tuple key{static_cast<int>(cell.x), static_cast<int>(cell.y), static_cast<int>(cell.z)};
        // A reference into the map: a new key starts as null, and assigning the holder below
        // stores it for later children of the same cell.
        engine::Transform*& holder = cells[key];
        if (!holder) {
            engine::GameObject& made = engine::World::Current().CreateObject(
                fmt::format("({}, {}, {})", std::get<0>(key), std::get<1>(key), std::get<2>(key)),
                TargetRoot.Get());
            holder = &made.GetTransform();
            // Placed before a child is attached, since moving the holder afterwards would carry
            // the child along.
            holder->SetPosition(cell * size);
        }
        child->SetParent(holder, true);
    }
}

void ReparentTransformsPerPosition::DrawOverlaySelected(engine::Overlay& overlay) {
    if (!ReferenceTransform) return;
    // Five spaces give 11 cells across, so a reference scale of 2 draws a cube 22 units wide.
    const float cells = static_cast<float>(Spaces * 2 + 1);
    overlay.DrawWireCube(ReferenceTransform->Position(), ReferenceTransform->LocalScale() * cells, kGreen);
}
