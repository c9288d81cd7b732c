/*
 * Harness components that pass scene input and inspector values on to a camera controller, two
 * value bars and a set of conditions. The camera harness reacts to drag events, the bar harnesses
 * push their numbers from Tick, and the condition harness pairs setup in Created with teardown in
 * Destroyed.
 */
#include "interface/developer_options/developer_test_harnesses.h"

#include <cmath>

#include "engine/world/world.h"

DESCRIBE(TestCameraDragPanController, engine::Component) { FIELDS(_inputManager, _cameraDragPanController); }

void TestCameraDragPanController::Created() {
    if (_inputManager)
        _inputManager->OnDragChangedNewPosition.AddListener(
            this, &TestCameraDragPanController::OnDragChangedNewPosition);
}

void TestCameraDragPanController::OnDragChangedNewPosition(engine::Vector3 position) {
    // The pan runs from the input manager's previous drag position to the new one, so the camera
    // receives one step of the drag at a time.
    _cameraDragPanController->Drag(_inputManager->PreviousDraggedPosition(), position);
}

DESCRIBE(TestMultipleValueUIBar, engine::Component) {
    FIELDS(MultipleValueUIBar, ValueList, CanExecuteInEditMode);
}

void TestMultipleValueUIBar::Tick() {
    if (!engine::World::Current().IsPlaying() && !CanExecuteInEditMode) return;
    // The signs are removed in the list itself, so an entered -2 becomes 2 in the field as well as
    // on the bar.
    for (float& value : ValueList) value = std::fabs(value);
    MultipleValueUIBar->SetValues(ValueList);
}

DESCRIBE(TestTripleValueUIBar, engine::Component) {
    FIELDS(TripleValueUIBar, TestValues, CanExecuteInEditMode);
}

void TestTripleValueUIBar::Tick() {
    // Outside play mode the numbers and the bar stay untouched unless CanExecuteInEditMode is on.
    if (!engine::World::Current().IsPlaying() && !CanExecuteInEditMode) return;
    TestValues = glm::abs(TestValues);
    TripleValueUIBar->SetValues(TestValues.x, TestValues.y, TestValues.z);
}

DESCRIBE(TestSerializableConditions, engine::Component) {
    FIELDS(ExecutionModuloCount, ExecutionConsumableCount, ExecutionChance, ExecutionTimeSinceLastCall,
           ScopeConsumableCount);
}

// Puts a fresh condition in each slot, replacing earlier settings.
void TestSerializableConditions::AuthoringReset() {
    ExecutionModuloCount.Emplace<ExecutionModuloCountSerializableCondition>();
    ExecutionConsumableCount.Emplace<ExecutionConsumableCountSerializableCondition>();
    ExecutionChance.Emplace<ExecutionChanceSerializableCondition>();
    ExecutionTimeSinceLastCall.Emplace<ExecutionTimeSinceLastCallSerializableCondition>();
    ScopeConsumableCount.Emplace<ExecutionScopeConsumableCountSerializableCondition>();
}

void TestSerializableConditions::Created() {
    // An empty slot is skipped here and in Destroyed, which undoes this call.
    if (ScopeConsumableCount) ScopeConsumableCount->Initialize();
}

void TestSerializableConditions::Destroyed() {
    if (ScopeConsumableCount) ScopeConsumableCount->Deinitialize();
}
