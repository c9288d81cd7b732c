/*
 * While _canUpdate is set, each late tick copies the positions of every transform group, plus a
 * shared offset, into the line with the same index. The lines are made from the prefab on the
 * first such tick that finds none. The overlay methods work from _dataList alone, so links can be
 * drawn before a line exists.
 */
#include "geometry/lines/line_renderer_multiple_effect_controller.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/object/overlay.h"
#include "engine/world/world.h"

DESCRIBE_RECORD(LineRendererMultipleEffectController::Data) { FIELDS(TransformList); }

DESCRIBE(LineRendererMultipleEffectController, engine::Component) {
    FIELDS(_lineRendererPrefab, _offsetForAllPoints, _dataList, _lineRendererList, _canUpdate,
           _alwaysDrawGizmos, _gizmosColor);
    OPERATIONS(SetCanUpdate);
}

void LineRendererMultipleEffectController::LateTick() {
    if (!_canUpdate) return;
    // Lines already listed are used as they are; only an empty list is filled, one child object
    // per group and in group order, which keeps the indices paired.
    if (_lineRendererList.empty() && !_dataList.empty()) {
        for (size_t i = 0; i < _dataList.size(); ++i) {
            engine::GameObject& copy = engine::World::Current().Instantiate(
                *_lineRendererPrefab, engine::kZero3, engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f),
                &GetTransform());
            _lineRendererList.push_back(copy.GetComponentInChildren<engine::LineRenderer>(true));
        }
    }
    // The lists can differ in length; 3 groups with 2 lines update the first 2.
    const size_t lines = std::min(_dataList.size(), _lineRendererList.size());
    for (size_t i = 0; i < lines; ++i) {
        auto& positions = _lineRendererList[i]->Positions();
        const auto& transforms = _dataList[i].TransformList;
        // Resizing on each tick lets a group grow or shrink, and an empty group empties its line.
        positions.resize(transforms.size());
        for (size_t k = 0; k < transforms.size(); ++k)
            positions[k] = transforms[k]->Position() + _offsetForAllPoints;
    }
}

void LineRendererMultipleEffectController::DrawLinks(engine::Overlay& overlay) const {
    for (const Data& data : _dataList) {
        const auto& list = data.TransformList;
        // One unset transform skips the whole group, since the links on both sides of it would
        // have no end point.
        if (list.size() < 2 || std::any_of(list.begin(), list.end(), [](const auto& t) { return !t; }))
            continue;
        for (size_t k = 1; k < list.size(); ++k)
            overlay.DrawLine(list[k - 1]->Position(), list[k]->Position(), _gizmosColor);
    }
}

void LineRendererMultipleEffectController::DrawOverlay(engine::Overlay& overlay) {
    if (_alwaysDrawGizmos) DrawLinks(overlay);
}

// Tests the opposite of DrawOverlay's condition, so the links are not drawn twice when both
// callbacks run.
void LineRendererMultipleEffectController::DrawOverlaySelected(engine::Overlay& overlay) {
    if (!_alwaysDrawGizmos) DrawLinks(overlay);
}
