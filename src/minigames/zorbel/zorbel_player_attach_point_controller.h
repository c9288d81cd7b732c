// One attach point of the Zorbel player: a stack of landed pieces and the offset the next one lands at.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/reflect/serializer.h"

class ZorbelPickupController;

enum class ZorbelAttachPointType { Left = 0, Center = 1, Right = 2 };
ENUM_NAMES(ZorbelAttachPointType, Left, Center, Right)

class ZorbelPlayerAttachPointController : public engine::Component {
public:
    static void Describe(engine::Type<ZorbelPlayerAttachPointController>& type);

    ZorbelAttachPointType PointType() const { return _pointType; }
    engine::Transform* Transform() const { return _myTransform.Get(); }
    int CurrentPickupCount() const { return static_cast<int>(_pickupList.size()); }
    // Where the next piece lands, in the point's local space: one step per stacked piece.
    engine::Vector3 CurrentOffset() const {
        return _localOffsetPerPickup * static_cast<float>(_pickupList.size());
    }

    void AddPickup(ZorbelPickupController& pickup);
    // Takes the top piece off the stack; null when the stack is empty.
    ZorbelPickupController* RemovePickup();
    // Drops every piece, top first.
    void DropAllPickups();

private:
    void AuthoringReset() override;
    // The stacked pieces go with the point.
    void Destroyed() override;
    // Where the first pieces of the stack will sit, joined bottom to top.
    void DrawOverlay(engine::Overlay& overlay) override;

    ZorbelAttachPointType _pointType = ZorbelAttachPointType::Center;
    engine::Ref<engine::Transform> _myTransform;
    engine::Vector3 _localOffsetPerPickup{0.0f, 0.25f, 0.0f};
    std::vector<engine::Ref<ZorbelPickupController>> _pickupList;  // bottom first
    int _gizmosDebugCount = 5;
    engine::Color _gizmosColor{0.0f, 1.0f, 0.0f, 1.0f};
    engine::Vector3 _gizmosCubeSize{0.25f, 0.25f, 0.25f};
};
