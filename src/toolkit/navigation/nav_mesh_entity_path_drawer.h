// Shows the path a navigation entity has just set out on in a line renderer.
#pragma once

#include "engine/object/component.h"

namespace engine {
class LineRenderer;
}
class NavMeshEntityController;

class NavMeshEntityPathDrawer : public engine::Component {
public:
    static void Describe(engine::Type<NavMeshEntityPathDrawer>& type);

private:
    void Started() override;
    void DrawPath();

    engine::Ref<NavMeshEntityController> _navMeshEntityController;
    engine::Ref<engine::LineRenderer> _lineRenderer;
};
