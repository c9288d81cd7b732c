// The current level of every upgrade, saved per ID, and their purchases with the game's own currency.
#pragma once

#include <string>
#include <vector>

#include "core/events/safe_event.h"
#include "core/progression/upgrade_data.h"
#include "engine/object/component.h"

// One upgrade's current level index, kept under "Upgrade_" + ID.
struct UpgradeRuntimeData {
    static void Describe(engine::Type<UpgradeRuntimeData>& type);

    // Reads the saved level (default 0).
    void Load();
    // Writes the level without flushing.
    void Save() const;

    std::string ID;
    int CurrentIndex = 0;
};

class UpgradeController : public engine::Component {
public:
    static void Describe(engine::Type<UpgradeController>& type);

    static constexpr const char* PPKEY_PREFIX = "Upgrade_";

    // The runtime entry with that ID, or null.
    UpgradeRuntimeData* GetRuntimeDataByID(const std::string& id);
    // The factor of the upgrade's current level; 0 for an ID without data.
    float GetCurrentFactorForID(const std::string& id);
    // Buys the next level when there is one and the balance covers it; otherwise does nothing. The payment
    // and the new level are flushed together.
    void Purchase(const std::string& id);
    // Writes level 0 under every upgrade's key and flushes; the levels in memory stay.
    void ClearSave();

    engine::Ref<UpgradeDataManager> Data;
    std::vector<UpgradeRuntimeData> RuntimeDataList;
    SafeEvent<> OnRefresh;                                // the balance or the levels may have changed
    SafeEvent<std::string, int, int> OnUpgradePurchased;  // (ID, new level index, next price or -1)

private:
    void Created() override;
    void Started() override;
    void OnCurrencyChanged(int currency);
};
