/*
 * Sums overlapping shakes into one offset on a transform. The static calls find a manager and lead
 * to its instance Shake, which appends an entry and starts the single routine if none is running.
 * That routine adds up and ages the entries frame by frame, drops finished ones and ends when the
 * list is empty. InitialLocalPosition is the rest position that every write starts from.
 */
#include "effects/shake/shake_manager.h"

#include "effects/registry/id_registry.h"
#include "effects/shake/shake_runtime_manager.h"
#include "engine/object/game_object.h"
#include "engine/object/world_time.h"
#include "engine/world/world.h"

namespace {

// Held by the current world instead of in globals, so a manager of one world is not found from
// another.
struct ShakeStatics {
    IDRegistry<ShakeManager> shakeDict;
    engine::Ref<ShakeManager> lastUsedShakeManager;
};

ShakeStatics& Statics() { return engine::World::Current().Statics<ShakeStatics>(); }

ShakeManager* Registered(const std::string& managerID) { return Statics().shakeDict.Find(managerID); }

}  // namespace

DESCRIBE(ShakeManager, engine::Component) {
    FIELDS(TransformToShake, RegisterToPool, ID, UseID, ShakePresetDataID, ShakeDataSO, InitialLocalPosition,
           IsShaking, ShakeRuntimeDataList);
    OVERLOAD(Shake, void());
    OPERATIONS(Stop);
}

void ShakeManager::Shake(const std::string& managerID) {
    if (ShakeManager* manager = Registered(managerID)) manager->Shake();
}

void ShakeManager::Shake(const std::string& managerID, const ShakePresetData& shakeData) {
    if (ShakeManager* manager = Registered(managerID)) manager->Shake(shakeData);
}

void ShakeManager::Shake(const std::string& managerID, const ShakePresetDataSO& shakeDataSO) {
    Shake(managerID, shakeDataSO.ShakeData);
}

void ShakeManager::Shake(const std::string& managerID, const std::string& shakePresetDataID) {
    ShakeRuntimeManager* runtime = ShakeRuntimeManager::Instance();
    ShakePresetDataSO* preset = runtime ? runtime->GetShakePresetByID(shakePresetDataID) : nullptr;
    // A scene without a runtime manager and an unknown preset ID both end here without a message.
    if (preset) Shake(managerID, *preset);
}

void ShakeManager::ShakeLastManager(const ShakePresetDataSO& shakeDataSO) {
    auto& last = Statics().lastUsedShakeManager;
    // An empty reference, as before the first shake, falls back to a scene search, and the result
    // is kept for the next call.
    if (!last) last = engine::FindFirst<ShakeManager>();
    if (ShakeManager* manager = last.Get()) manager->Shake(shakeDataSO.ShakeData);
}

void ShakeManager::Shake() {
    ShakePresetDataSO* preset = nullptr;
    if (UseID) {
        if (ShakeRuntimeManager* runtime = ShakeRuntimeManager::Instance()) {
            preset = runtime->GetShakePresetByID(ShakePresetDataID);
        }
    } else {
        preset = ShakeDataSO.Get();
    }
    if (preset) Shake(preset->ShakeData);
}

void ShakeManager::Shake(const ShakePresetData& shakeData) {
    // A routine on an inactive object would end at once and leave IsShaking set for good.
    if (!GetGameObject().ActiveInHierarchy()) return;
    Statics().lastUsedShakeManager = this;
    // The entry holds its own copy of the preset, so later edits to the asset do not change a
    // running shake. The direction drawn here lasts the whole shake unless
    // UseRandomSphereEachFrame is set.
    ShakeRuntimeDataList.push_back({shakeData, 0.0f, shakeData.GetVectorValue()});
    // The running routine picks up the new entry by itself; a second routine would age every entry
    // twice per frame.
    if (IsShaking) return;
    // Set before the routine starts, so a shake that ends in its first pass still leaves the flag
    // false.
    IsShaking = true;
    StartRoutine("ShakeCRT", ShakeCRT());
}

void ShakeManager::Stop() {
    StopRoutine("ShakeCRT");
    IsShaking = false;
    ShakeRuntimeDataList.clear();
    TransformToShake->SetLocalPosition(InitialLocalPosition);
}

engine::Routine ShakeManager::ShakeCRT() {
    while (true) {
        engine::Vector3 offset{0.0f};
        // Goes backwards, so erasing entry i does not shift the ones still to be visited.
        for (size_t i = ShakeRuntimeDataList.size(); i-- > 0;) {
            ShakeRuntimeData& entry = ShakeRuntimeDataList[i];
            offset += entry.Data.UseRandomSphereEachFrame
                          ? entry.Data.GetRandomVectorValueForTime(entry.CurrentDuration)
                          : entry.Data.GetCustomVectorValueForTime(entry.CurrentDuration, entry.Vector);
            // Added after the offset is taken, so a shake begins at time 0. With a Duration of 1
            // and frames of 0.25 seconds, it contributes at 0, 0.25, 0.5 and 0.75, then is erased
            // on reaching 1.
            entry.CurrentDuration += engine::Time::Delta();
            if (entry.CurrentDuration >= entry.Data.Duration) {
                ShakeRuntimeDataList.erase(ShakeRuntimeDataList.begin() + static_cast<ptrdiff_t>(i));
            }
        }
        TransformToShake->SetLocalPosition(InitialLocalPosition + offset);
        if (ShakeRuntimeDataList.empty()) break;
        co_await engine::NextFrame();
    }
    TransformToShake->SetLocalPosition(InitialLocalPosition);
    IsShaking = false;
}

void ShakeManager::Enabled() {
    InitialLocalPosition = TransformToShake->LocalPosition();
    if (RegisterToPool) Statics().shakeDict.Add(ID, this);
}

void ShakeManager::Disabled() {
    // Puts the transform back at rest, so the next Enabled does not capture a shaken position as
    // the rest position.
    if (IsShaking) Stop();
    // Relied on: a duplicate that never registered still removes the holder's entry.
    if (RegisterToPool) Statics().shakeDict.Remove(ID);
}

void ShakeManager::AuthoringReset() {
    if (!TransformToShake) TransformToShake = &GetTransform();
}
