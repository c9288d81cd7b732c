/*
 * Holds each upgrade's level in memory, reads it from the preferences at creation and sells the
 * next level for currency. Created builds the runtime entries from Data, Started then ties
 * OnRefresh to balance changes, and Purchase pays, raises the level, saves it and announces it in
 * that order. Data and RuntimeDataList run in parallel by index.
 */
#include "core/progression/upgrade_controller.h"

#include <algorithm>

#include "core/progression/currency_controller.h"
#include "core/utilities/scene_singleton.h"
#include "engine/object/ref_serializer.h"
#include "engine/storage/preference_store.h"
#include "engine/world/world.h"

DESCRIBE_RECORD(UpgradeRuntimeData) { FIELDS(ID, CurrentIndex); }

// Created early with the other loaders of saved values, so that views read the saved levels.
DESCRIBE(UpgradeController, engine::Component) {
    FIELDS(Data, RuntimeDataList);
    OPERATIONS(Purchase, ClearSave);
    PRIORITY(-200);
}

void UpgradeRuntimeData::Load() {
    auto* store = engine::World::Current().Preferences();
    CurrentIndex = store ? store->GetInt(UpgradeController::PPKEY_PREFIX + ID, 0) : 0;
}

void UpgradeRuntimeData::Save() const {
    if (auto* store = engine::World::Current().Preferences()) {
        store->SetInt(UpgradeController::PPKEY_PREFIX + ID, CurrentIndex);
    }
}

void UpgradeController::Created() {
    RuntimeDataList.clear();
    if (!Data) return;
    // One entry per upgrade, in order: views match rows, upgrades and entries by index.
    for (const auto& data : Data->UpgradeDataList) {
        // The entry is added before the null check, so an empty slot still takes up its index,
        // with an empty ID and level 0.
        UpgradeRuntimeData& runtime = RuntimeDataList.emplace_back();
        if (!data) continue;
        runtime.ID = data->ID;
        // The ID must be set first, because Load builds the key from it.
        runtime.Load();
        // A saved level outside the table (an older table, a damaged value) is read as the nearest level;
        // the key keeps what it holds until the next purchase.
        runtime.CurrentIndex = std::clamp(runtime.CurrentIndex, 0, std::max(0, data->GetMaxLevelIndex()));
    }
}

void UpgradeController::Started() {
    Must(CurrencyController::Instance())
        .OnCurrencyChanged.AddListener(this, &UpgradeController::OnCurrencyChanged);
    // This gives listeners a first refresh without a balance change. One that subscribes later
    // misses it, which is why UpgradeView also fills its rows in its own Started.
    OnRefresh.Invoke();
}

void UpgradeController::OnCurrencyChanged(int /*currency*/) { OnRefresh.Invoke(); }

UpgradeRuntimeData* UpgradeController::GetRuntimeDataByID(const std::string& id) {
    for (UpgradeRuntimeData& runtime : RuntimeDataList) {
        if (runtime.ID == id) return &runtime;
    }
    return nullptr;
}

float UpgradeController::GetCurrentFactorForID(const std::string& id) {
    UpgradeRuntimeData* runtime = GetRuntimeDataByID(id);
    const auto* data = Data ? dynamic_cast<const UpgradeDataSOFloat*>(Data->GetUpgradeDataByID(id)) : nullptr;
    // An empty table has a top index of -1, which would give the clamp below an upper bound under
    // its lower one and leave no entry to read.
    if (!runtime || !data || data->DataList.empty()) return 0.0f;
    const int level = std::clamp(runtime->CurrentIndex, 0, data->GetMaxLevelIndex());
    return data->DataList[size_t(level)].Factor;
}

void UpgradeController::Purchase(const std::string& id) {
    UpgradeRuntimeData* runtime = GetRuntimeDataByID(id);
    if (!runtime) return;
    const int i = runtime->CurrentIndex;
    const UpgradeDataSO* data = Data ? Data->GetUpgradeDataByID(id) : nullptr;
    // This must come before the price is used. With three levels the top index is 2, and index 3
    // is priced -1, which the balance test would let through and the subtraction would turn into a
    // gain.
    if (!data || i >= data->GetMaxLevelIndex()) return;
    const int price = data->GetPriceForLevelIndex(i + 1);
    CurrencyController& currency = Must(CurrencyController::Instance());
    if (currency.CurrentCurrency() < price) return;
    // The payment precedes the new level, so a listener that reacts to the balance here still
    // finds the old CurrentIndex; OnUpgradePurchased comes once both are in place.
    currency.SetCurrentCurrency(currency.CurrentCurrency() - price);
    runtime->CurrentIndex = i + 1;
    runtime->Save();
    if (auto* store = engine::World::Current().Preferences()) store->Flush();
    // The last argument is the price after the level just bought: going from index 1 to 2 in a
    // table of three asks for index 3 and passes -1.
    OnUpgradePurchased.Invoke(id, i + 1, data->GetPriceForLevelIndex(i + 2));
}

void UpgradeController::ClearSave() {
    auto* store = engine::World::Current().Preferences();
    if (!store) return;
    for (const UpgradeRuntimeData& runtime : RuntimeDataList) store->SetInt(PPKEY_PREFIX + runtime.ID, 0);
    store->Flush();
}
