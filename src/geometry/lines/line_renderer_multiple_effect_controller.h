// LineRendererMultipleEffectController: one line through each group of transforms, following them.
#pragma once

#include <vector>

#include "engine/object/component.h"
#include "engine/object/transform.h"
#include "engine/render/line_renderer.h"

class LineRendererMultipleEffectController : public engine::Component {
public:
    // One line's transforms, in point order.
    struct Data {
        static void Describe(engine::Type<Data>& type);
        std::vector<engine::Ref<engine::Transform>> TransformList;
    };

    static void Describe(engine::Type<LineRendererMultipleEffectController>& type);

    // Off freezes the lines where they are.
    void SetCanUpdate(bool canUpdate) { _canUpdate = canUpdate; }
    const std::vector<engine::Ref<engine::LineRenderer>>& Lines() const { return _lineRendererList; }

private:
    void LateTick() override;
    void DrawOverlay(engine::Overlay& overlay) override;
    void DrawOverlaySelected(engine::Overlay& overlay) override;
    void DrawLinks(engine::Overlay& overlay) const;

    engine::Ref<engine::GameObject> _lineRendererPrefab;  // a template carrying a line renderer
    engine::Vector3 _offsetForAllPoints{0.0f};
    std::vector<Data> _dataList;
    std::vector<engine::Ref<engine::LineRenderer>> _lineRendererList;
    bool _canUpdate = false;
    bool _alwaysDrawGizmos = true;
    engine::Color _gizmosColor{1.0f, 0.0f, 0.0f, 1.0f};
};
