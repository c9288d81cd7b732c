// The menu's upgrade rows: prices refreshed with the balance, and hints beside affordable upgrades until
// the player has bought one.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/progression/upgrade_controller.h"
#include "engine/object/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"

// One upgrade's row: title, icon, level, the next level's price and its buy button.
class UpgradeItemView : public engine::Component {
public:
    static void Describe(engine::Type<UpgradeItemView>& type);

    void Setup(const std::string& id, const std::string& displayTitle, engine::Sprite* icon, int currentIndex,
               int nextIndexPrice, std::function<void(std::string)> purchaseCallback, int currentCurrency);
    // A next price of -1 is the top level, 0 a free level.
    void UpdateData(int currentIndex, int nextIndexPrice, int currentCurrency);
    // The row's click: hands the ID to the callback.
    void Purchase();

    engine::Ref<engine::Button> PurchaseButton;
    engine::Ref<engine::Image> IconImage;
    engine::Ref<engine::RichText> DisplayTitleText;
    engine::Ref<engine::RichText> NextIndexPriceText;
    engine::Ref<engine::RichText> CurrentUpgradeIndexText;
    engine::Ref<engine::GameObject> PriceCoinObject;
    engine::Ref<engine::GameObject> UpgradeRoot;  // the hint
    std::string FreePriceText = "FREE";
    std::string MaxLevelText = "MAX";
    std::string LevelPrefixText = "Level ";
    std::string ID;

private:
    std::function<void(std::string)> _purchaseCallback;
};

class UpgradeView : public engine::Component {
public:
    static void Describe(engine::Type<UpgradeView>& type);

    static constexpr const char* PPKEY_DID_SHOW_UPGRADES = "PPKey_DidShowUpgradeText";

    void Load();
    // Written with a flush.
    void Save();
    void ClearSave();
    // Shows the hints of affordable upgrades, until the first purchase unless AlwaysShowUpgradeText.
    void EnableUpgradeRoots();
    void DisableUpgradeRoots();
    // Only while Canvas is enabled.
    void UpdateForCurrency();
    void PurchaseCallback(const std::string& id);
    void OnUpgradePurchased(const std::string& id, int currentIndex, int nextIndexPrice);
    void OnMenuEntered(bool shouldSetupGameplayInMenu);

    engine::Ref<UpgradeController> Controller;
    engine::Ref<engine::Canvas> Canvas;  // the view is shown while it is enabled
    bool AlwaysShowUpgradeText = false;
    // Row i shows upgrade i; rows beyond the upgrades are left alone.
    std::vector<engine::Ref<UpgradeItemView>> ItemViewList;
    bool DidShowUpgradeText = false;

private:
    void Created() override;
    void Started() override;
    void SetupRows();
    int RowCount() const;
    int NextPrice(int row) const;
    int Balance() const;
};
