// Named variants of a scene: key/value sets merged over a default set, and behaviours that follow one key.
#pragma once

#include <string>
#include <vector>

#include "core/events/safe_event.h"
#include "engine/input/input.h"
#include "engine/object/asset.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/render/material.h"

struct StringPair {
    static void Describe(engine::Type<StringPair>& type);

    std::string Key = "Key";
    std::string Value = "Value";
};

struct FeatureSetData {
    static void Describe(engine::Type<FeatureSetData>& type);

    std::string FeatureID;
    std::vector<StringPair> KeyValueList;
};

class FeatureSetDataManager : public engine::DataAsset {
public:
    static void Describe(engine::Type<FeatureSetDataManager>& type);

    FeatureSetData DefaultFeatureSet;
    std::vector<FeatureSetData> FeatureSetDataList;
};

class FeatureSetRuntimeManager : public engine::Component {
public:
    static void Describe(engine::Type<FeatureSetRuntimeManager>& type);
    // The stored instance; when none, the first one in the scene is stored and reset to the default set.
    static FeatureSetRuntimeManager* Instance();
    // The stored instance, without searching.
    static FeatureSetRuntimeManager* RawInstance();

    int CurrentFeatureSetIndex() const { return _currentFeatureSetIndex; }
    // -1 selects the default set alone; merges and raises OnFeatureSetChanged. An index outside -1 .. count -
    // 1 changes nothing.
    void SetCurrentFeatureSetIndex(int index);
    // The default set below 0; null for an index past the list.
    const FeatureSetData* CurrentFeatureSet() const;

    void Initialize();
    void SetDefaultFeatureSet();
    void SetNextFeatureSet();
    void SetPreviousFeatureSet();

    engine::Ref<::FeatureSetDataManager> FeatureSetDataManager;
    SafeEvent<std::vector<StringPair>> OnFeatureSetChanged;
    std::vector<StringPair> CurrentFeatureList;

private:
    void Created() override;
    void Merge();
    int SetCount() const;

    int _currentFeatureSetIndex = -1;
};

class FeatureSetBehaviourBase : public engine::Component {
public:
    static void Describe(engine::Type<FeatureSetBehaviourBase>& type);

    enum class SetupType { Start = 0, EnableDisable = 1 };
    FRIEND_ENUM_NAMES(SetupType, Start, EnableDisable)

    virtual void OnFeatureSetChanged(std::vector<StringPair> featureSet) = 0;

    SetupType SetupMode = SetupType::Start;

private:
    void Started() override;
    void Enabled() override;
    void Disabled() override;
    void Follow();
};

struct GameObjectFeatureData {
    static void Describe(engine::Type<GameObjectFeatureData>& type);

    std::vector<engine::Ref<engine::GameObject>> GameObjectsToActivateList;
    std::vector<engine::Ref<engine::GameObject>> GameObjectsToDeactivateList;
};

struct GameObjectFeatureDataSet {
    static void Describe(engine::Type<GameObjectFeatureDataSet>& type);

    std::string FeatureValue;
    GameObjectFeatureData FeatureData;
};

// Switches objects on and off by the value of one key.
class GameObjectFeatureSetBehaviour : public FeatureSetBehaviourBase {
public:
    static void Describe(engine::Type<GameObjectFeatureSetBehaviour>& type);

    void OnFeatureSetChanged(std::vector<StringPair> featureSet) override;

    std::string FeatureID = "ID";
    std::vector<GameObjectFeatureDataSet> FeatureDataSetList;
};

struct MaterialChangeFeatureData {
    static void Describe(engine::Type<MaterialChangeFeatureData>& type);

    // Parallel across the data sets: position i is the same slot in every list.
    std::vector<engine::Ref<engine::Material>> MaterialList;
};

struct MaterialChangeFeatureDataSet {
    static void Describe(engine::Type<MaterialChangeFeatureDataSet>& type);

    std::string FeatureValue;
    MaterialChangeFeatureData FeatureData;
};

// Swaps the shared material of every renderer in the scene by the value of one key: a renderer painted with
// any set's material at slot i gets the chosen set's material at slot i.
class MaterialChangeFeatureSetBehaviour : public FeatureSetBehaviourBase {
public:
    static void Describe(engine::Type<MaterialChangeFeatureSetBehaviour>& type);

    // A slot that the chosen set's list does not reach leaves its renderers as they are.
    void OnFeatureSetChanged(std::vector<StringPair> featureSet) override;

    std::string FeatureID = "ID";
    std::vector<MaterialChangeFeatureDataSet> FeatureDataSetList;
};

// Developer keys for switching sets; it polls nothing by itself.
class FeatureSetRuntimeManagerTestBridge : public engine::Component {
public:
    static void Describe(engine::Type<FeatureSetRuntimeManagerTestBridge>& type);

    bool IsComboKeyValid() const;

    engine::Ref<::FeatureSetRuntimeManager> FeatureSetRuntimeManager;
    bool UseComboKeyForActivation = true;
    engine::Key ComboKeyForActivation = engine::Key::LeftShift;
    engine::Key DefaultFeatureSetKey = engine::Key::F;
    engine::Key PreviousFeatureSetKey = engine::Key::G;
    engine::Key NextFeatureSetKey = engine::Key::H;

private:
    void AuthoringReset() override;
};
