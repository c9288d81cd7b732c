/*
 * Test components that drive one system each: arrow keys step through fonts, operations add and
 * remove priorities, a switch flips a toggle, and a reflection caller acts on another component
 * found by its type name. TestReflection and TestReflectionTarget work as a pair. The caller's
 * three operations go through OnTarget, which looks up the type and an instance, and the target
 * answers with scene events. The target notices a field write by polling in Tick, while a property
 * write or a method call raises its event at once.
 */
#include "interface/developer_options/developer_test_components.h"

#include <exception>
#include <stdexcept>

#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/math/numbers.h"
#include "engine/object/game_object.h"
#include "engine/object/ref_serializer.h"
#include "engine/reflect/type.h"
#include "engine/world/world.h"

DESCRIBE(TestChangeRichTextUIFont, engine::Component) {
    FIELDS(CurrentFontIndex, FontAssetList, Text);
    OPERATIONS(NextFont, PrevFont);
}
DESCRIBE(TestEditorSlackBotMessaging, engine::Component) {}
DESCRIBE(TestPriorityProperty, engine::Component) {
    FIELDS(TestPriority, TestValue, Priorities, Values, CurrentValue);
    OPERATIONS(AddPriority, RemovePriority);
}
DESCRIBE(TestReflection, engine::Component) {
    FIELDS(ComponentName, MethodName, FieldName, PropertyName, FieldIntValue, PropertyIntValue);
    OPERATIONS(CallMethod, SetIntField, SetIntProperty);
}
DESCRIBE(TestReflectionTarget, engine::Component) {
    FIELDS(OnAwakeField, OnAwakeProperty, OnIntVariableNameChanged, OnIntPropertyNameChanged, OnMethodCalled,
           IntVariableName, _lastIntVariableName, _intPropertyName);
    OPERATIONS(IntPropertyName, MethodName);
}
DESCRIBE(TestToggleView, engine::Component) {
    FIELDS(Toggle);
    OPERATIONS(Switch);
}

// Both arrows pressed in one frame step back and then forward, so an index already in range ends
// where it began.
void TestChangeRichTextUIFont::Tick() {
    const auto& input = engine::World::Current().GetInput();
    if (input.KeyPressed(engine::Key::Left)) PrevFont();
    if (input.KeyPressed(engine::Key::Right)) NextFont();
}

void TestChangeRichTextUIFont::NextFont() {
    const int count = static_cast<int>(FontAssetList.size());
    if (count == 0) return;
    // The index is an exposed field and may start outside the list. The second modulo brings a
    // negative remainder back into range: with 3 fonts, -5 becomes -4, then -1, then 2.
    CurrentFontIndex = ((CurrentFontIndex + 1) % count + count) % count;
    Apply();
}

void TestChangeRichTextUIFont::PrevFont() {
    const int count = static_cast<int>(FontAssetList.size());
    if (count == 0) return;
    // Adding the count before subtracting wraps the first font to the last: with 3 fonts, index 0
    // gives (0 + 3 - 1) % 3 = 2.
    CurrentFontIndex = ((CurrentFontIndex + count - 1) % count + count) % count;
    Apply();
}

// Callers must have found the list non-empty and wrapped the index, which is used here without a
// check. With no label set, the index still moves.
void TestChangeRichTextUIFont::Apply() {
    if (Text) Text->SetFontName(FontAssetList[static_cast<size_t>(CurrentFontIndex)]);
}

void TestPriorityProperty::Started() {
    PPBool.Subscribe(this, &TestPriorityProperty::ValueChanged);
    // Passing the current value by hand fills CurrentValue and the log with the starting state,
    // without waiting for a change.
    ValueChanged(PPBool.GetCurrentValue());
}

void TestPriorityProperty::ValueChanged(bool newValue) {
    CurrentValue = newValue;
    engine::Log::Info("Value Changed => " + engine::FormatBool(newValue), this);
}

void TestPriorityProperty::AddPriority() {
    PPBool.AddValue(TestPriority, TestValue);
    CopyForInspection();
}

void TestPriorityProperty::RemovePriority() {
    PPBool.RemoveValue(TestPriority);
    CopyForInspection();
}

// Takes a snapshot: editing the two lists does not alter PPBool, and a change made to PPBool
// directly shows up only after the next add or remove.
void TestPriorityProperty::CopyForInspection() {
    Priorities = PPBool.GetPriorities();
    Values = PPBool.GetValues();
}

// An unknown type name, a type that is not a component, or a type with no instance found ends
// quietly. Failures inside the action are thrown, and they end here as a log entry.
template <class F>
void TestReflection::OnTarget(F&& act) {
    try {
        const engine::TypeInfo* type = engine::TypeRegistry::Find(ComponentName);
        if (!type || !type->IsA(engine::TypeOf<engine::Component>())) return;
        engine::Component* target = engine::World::Current().FindFirst(*type);
        if (!target) return;
        act(*type, *target);
    } catch (const std::exception& error) {
        engine::Log::Exception(error.what(), this);
    }
}

void TestReflection::CallMethod() {
    OnTarget([&](const engine::TypeInfo& type, engine::Component& target) {
        // A name can match several operations, so the search goes on until one takes no argument.
        for (const auto* operation : type.FindOperations(MethodName))
            if (operation->argument == engine::ValueKind::None)
                return operation->call(&target, engine::Value());
        throw std::invalid_argument(type.Name() + " has no public method \"" + MethodName +
                                    "\" without arguments");
    });
}

void TestReflection::SetIntField() {
    OnTarget([&](const engine::TypeInfo& type, engine::Component& target) {
        const engine::FieldInfo* field = type.FindField(FieldName);
        if (!field || !field->isPublic || !field->set)
            throw std::invalid_argument(type.Name() + " has no public field \"" + FieldName + "\"");
        if (!field->set(&target, engine::Value(FieldIntValue)))
            throw std::invalid_argument("the field " + type.Name() + "." + FieldName + " takes no int");
        // Reached only after a successful write, so repeated calls write 1, 2, 3 and so on, and a
        // failed call leaves the number as it was.
        ++FieldIntValue;
    });
}

void TestReflection::SetIntProperty() {
    OnTarget([&](const engine::TypeInfo& type, engine::Component& target) {
        // A property is found as an operation that takes an int, the form in which the target
        // exposes IntPropertyName.
        for (const auto* operation : type.FindOperations(PropertyName))
            if (operation->argument == engine::ValueKind::Int) {
                operation->call(&target, engine::Value(PropertyIntValue));
                ++PropertyIntValue;
                return;
            }
        throw std::invalid_argument(type.Name() + " has no int property \"" + PropertyName + "\"");
    });
}

void TestReflectionTarget::Created() {
    // Remembering the starting value keeps the first Tick from reporting it as a change.
    _lastIntVariableName = IntVariableName;
    OnAwakeField.Invoke(std::to_string(IntVariableName));
    OnAwakeProperty.Invoke(std::to_string(_intPropertyName));
}

void TestReflectionTarget::Tick() {
    if (IntVariableName == _lastIntVariableName) return;
    // Stored before the event, so that a listener that writes the field again is noticed on the
    // next Tick. Several writes between two ticks give one event, with the last value.
    _lastIntVariableName = IntVariableName;
    OnIntVariableNameChanged.Invoke(std::to_string(IntVariableName));
}

// Unlike the polled field, this reports each write, even one that repeats the current value.
void TestReflectionTarget::IntPropertyName(int value) {
    _intPropertyName = value;
    OnIntPropertyNameChanged.Invoke(std::to_string(value));
}

void TestReflectionTarget::MethodName() { OnMethodCalled.Invoke(); }

void TestToggleView::AuthoringReset() { Toggle = GetGameObject().GetComponent<engine::Toggle>(); }

void TestToggleView::Switch() { Toggle->SetIsOn(!Toggle->IsOn()); }
