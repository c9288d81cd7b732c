// Test-scene harnesses for the drag-pan camera, the value bars and the serializable execution conditions.
#pragma once

#include <vector>

#include "effects/camera/camera_feedback.h"
#include "effects/conditions/execution_conditions.h"
#include "effects/conditions/execution_scope_condition.h"
#include "engine/object/component.h"
#include "engine/object/ref_serializer.h"
#include "engine/reflect/math_serializers.h"
#include "engine/reflect/poly.h"
#include "interface/widgets/value_ui_bars.h"
#include "toolkit/input/gameplay_behaviour_input_manager_draggable.h"

// Pans the camera by each drag move of the input manager, in screen pixels.
class TestCameraDragPanController : public engine::Component {
public:
    static void Describe(engine::Type<TestCameraDragPanController>& type);

private:
    void Created() override;
    void OnDragChangedNewPosition(engine::Vector3 position);

    engine::Ref<GameplayBehaviourInputManagerDraggable> _inputManager;
    engine::Ref<CameraDragPanController> _cameraDragPanController;
};

// Feeds the absolute values of its list to a multi-value bar every frame.
class TestMultipleValueUIBar : public engine::Component {
public:
    static void Describe(engine::Type<TestMultipleValueUIBar>& type);

    engine::Ref<::MultipleValueUIBar> MultipleValueUIBar;
    std::vector<float> ValueList;
    bool CanExecuteInEditMode = false;

private:
    void Tick() override;
};

// Feeds the absolute values of its three numbers to a three-part bar every frame.
class TestTripleValueUIBar : public engine::Component {
public:
    static void Describe(engine::Type<TestTripleValueUIBar>& type);

    engine::Ref<::TripleValueUIBar> TripleValueUIBar;
    engine::Vector3 TestValues{1.0f, 1.0f, 1.0f};
    bool CanExecuteInEditMode = false;

private:
    void Tick() override;
};

// One condition of each serializable kind, for inspecting and editing; none is evaluated.
class TestSerializableConditions : public engine::Component {
public:
    static void Describe(engine::Type<TestSerializableConditions>& type);

    engine::Poly<ExecutionModuloCountSerializableCondition> ExecutionModuloCount;
    engine::Poly<ExecutionConsumableCountSerializableCondition> ExecutionConsumableCount;
    engine::Poly<ExecutionChanceSerializableCondition> ExecutionChance;
    engine::Poly<ExecutionTimeSinceLastCallSerializableCondition> ExecutionTimeSinceLastCall;
    engine::Poly<ExecutionScopeConsumableCountSerializableCondition> ScopeConsumableCount;

private:
    void AuthoringReset() override;
    void Created() override;
    void Destroyed() override;
};
