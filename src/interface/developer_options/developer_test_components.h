// Small components that developers keep in test scenes to exercise one system each.
#pragma once

#include <string>
#include <vector>

#include "core/properties/priority_property.h"
#include "engine/object/component.h"
#include "engine/object/scene_event.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

// Steps a rich label through a list of fonts with the left and right arrows.
class TestChangeRichTextUIFont : public engine::Component {
public:
    static void Describe(engine::Type<TestChangeRichTextUIFont>& type);
    // Both do nothing with an empty list.
    void NextFont();
    void PrevFont();

    int CurrentFontIndex = 0;
    std::vector<std::string> FontAssetList;  // installed font names
    engine::Ref<engine::RichText> Text;

private:
    void Tick() override;
    void Apply();
};

// Its work lives in the authoring tools; in the game it does nothing.
class TestEditorSlackBotMessaging : public engine::Component {
public:
    static void Describe(engine::Type<TestEditorSlackBotMessaging>& type);
};

class TestPriorityProperty : public engine::Component {
public:
    static void Describe(engine::Type<TestPriorityProperty>& type);
    void ValueChanged(bool newValue);
    void AddPriority();
    void RemovePriority();

    PriorityPropertyBool PPBool;
    int TestPriority = 1;
    bool TestValue = false;
    std::vector<int> Priorities;
    std::vector<bool> Values;
    bool CurrentValue = false;

private:
    void Started() override;
    void CopyForInspection();
};

// Calls a method, sets a field or writes a property of the first active component of a type named in
// the scene.
class TestReflection : public engine::Component {
public:
    static void Describe(engine::Type<TestReflection>& type);
    void CallMethod();
    void SetIntField();
    void SetIntProperty();

    std::string ComponentName = "ComponentName";
    std::string MethodName = "MethodName";
    std::string FieldName = "FieldName";
    std::string PropertyName = "PropertyName";
    int FieldIntValue = 1;
    int PropertyIntValue = 1;

private:
    template <class F>
    void OnTarget(F&& act);
};

class TestReflectionTarget : public engine::Component {
public:
    static void Describe(engine::Type<TestReflectionTarget>& type);
    // A property that can only be written.
    void IntPropertyName(int value);
    void MethodName();

    engine::SceneEvent<std::string> OnAwakeField;
    engine::SceneEvent<std::string> OnAwakeProperty;
    engine::SceneEvent<std::string> OnIntVariableNameChanged;
    engine::SceneEvent<std::string> OnIntPropertyNameChanged;
    engine::SceneEvent<> OnMethodCalled;
    int IntVariableName = 0;

private:
    void Created() override;
    void Tick() override;

    int _lastIntVariableName = 0;
    int _intPropertyName = 0;
};

class TestToggleView : public engine::Component {
public:
    static void Describe(engine::Type<TestToggleView>& type);
    // Inverts the toggle, notifying its listeners.
    void Switch();

    engine::Ref<engine::Toggle> Toggle;

private:
    void AuthoringReset() override;
};
