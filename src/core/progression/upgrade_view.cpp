/*
 * Fills the upgrade rows and switches on a hint beside the affordable ones in the menu. A click
 * goes from the row's Purchase through the stored callback to PurchaseCallback and the controller,
 * whose OnUpgradePurchased event leads back to SetupRows. Balance changes take the lighter path
 * through UpdateForCurrency, which leaves titles, icons and callbacks alone. Rows, upgrade data
 * and runtime entries are matched by index, so their orders must agree.
 */
#include "core/progression/upgrade_view.h"

#include <algorithm>

#include "core/flow/gameplay_manager.h"
#include "core/progression/currency_controller.h"
#include "core/utilities/scene_singleton.h"
#include "engine/object/ref_serializer.h"
#include "engine/storage/preference_store.h"
#include "engine/world/world.h"

DESCRIBE(UpgradeItemView, engine::Component) {
    FIELDS(PurchaseButton, IconImage, DisplayTitleText, NextIndexPriceText, CurrentUpgradeIndexText,
           PriceCoinObject, UpgradeRoot, FreePriceText, MaxLevelText, LevelPrefixText, ID);
    OPERATIONS(Purchase);
}

DESCRIBE(UpgradeView, engine::Component) {
    FIELDS(Controller, Canvas, AlwaysShowUpgradeText, ItemViewList, DidShowUpgradeText);
    OPERATIONS(Load, Save, ClearSave, EnableUpgradeRoots, DisableUpgradeRoots, UpdateForCurrency,
               PurchaseCallback, OnMenuEntered);
}

void UpgradeItemView::Setup(const std::string& id, const std::string& displayTitle, engine::Sprite* icon,
                            int currentIndex, int nextIndexPrice,
                            std::function<void(std::string)> purchaseCallback, int currentCurrency) {
    // Until a Setup has supplied this callback, the row's Purchase does nothing.
    _purchaseCallback = std::move(purchaseCallback);
    ID = id;
    DisplayTitleText->SetText(displayTitle);
    IconImage->SetSprite(icon);
    UpdateData(currentIndex, nextIndexPrice, currentCurrency);
}

namespace {

// A button that cannot buy lets a tap through to what lies under it, the menu's tap to start among them,
// rather than taking it and doing nothing.
void SetBuyable(engine::Button& button, bool buyable) {
    button.SetInteractable(buyable);
    if (engine::Graphic* graphic = button.TargetGraphic()) graphic->SetRaycastTarget(buyable);
}

}  // namespace

void UpgradeItemView::UpdateData(int currentIndex, int nextIndexPrice, int currentCurrency) {
    // Indexes count from 0 but the text counts from 1: index 0 with the default prefix reads
    // "Level 1".
    const std::string level = LevelPrefixText + std::to_string(currentIndex + 1);
    // The top level has to be caught before the last branch, where a balance of 0 would count as
    // enough for a price of -1 and the button would stay active.
    if (nextIndexPrice == -1) {
        NextIndexPriceText->SetText("");
        CurrentUpgradeIndexText->SetText(MaxLevelText);
        SetBuyable(*PurchaseButton, false);
        PriceCoinObject->SetActive(false);
    } else if (nextIndexPrice == 0) {
        NextIndexPriceText->SetText(FreePriceText);
        CurrentUpgradeIndexText->SetText(level);
        SetBuyable(*PurchaseButton, true);
        PriceCoinObject->SetActive(false);
    } else {
        NextIndexPriceText->SetText(std::to_string(nextIndexPrice));
        CurrentUpgradeIndexText->SetText(level);
        SetBuyable(*PurchaseButton, currentCurrency >= nextIndexPrice);
        PriceCoinObject->SetActive(true);
    }
}

void UpgradeItemView::Purchase() {
    if (_purchaseCallback) _purchaseCallback(ID);
}

void UpgradeView::Created() { Load(); }

void UpgradeView::Started() {
    GameplayManager& flow = Must(GameplayManager::Instance());
    flow.OnMenuEntered.AddListener(this, &UpgradeView::OnMenuEntered);
    flow.OnMenuExited.AddListener(this, &UpgradeView::DisableUpgradeRoots);
    Controller->OnRefresh.AddListener(this, &UpgradeView::UpdateForCurrency);
    Controller->OnUpgradePurchased.AddListener(this, &UpgradeView::OnUpgradePurchased);
    // The controller fills RuntimeDataList in its Created, so the entries are there to be read by
    // the time this runs.
    SetupRows();
    // If the menu was entered before the subscription above, its event has already passed, so the
    // hints are switched on here.
    if (flow.IsInMenu()) EnableUpgradeRoots();
}

void UpgradeView::Load() {
    auto* store = engine::World::Current().Preferences();
    // Only a stored 1 counts as shown; a missing store or key reads as not shown.
    DidShowUpgradeText = store && store->GetInt(PPKEY_DID_SHOW_UPGRADES, 0) == 1;
}

void UpgradeView::Save() {
    if (auto* store = engine::World::Current().Preferences()) {
        store->SetInt(PPKEY_DID_SHOW_UPGRADES, DidShowUpgradeText ? 1 : 0);
        store->Flush();
    }
}

void UpgradeView::ClearSave() {
    DidShowUpgradeText = false;
    Save();
}

int UpgradeView::RowCount() const {
    // The smaller count keeps a row index valid in both lists: five rows and three upgrades give
    // 3. Without Data the controller has no entries, so the count is 0 and the loops never reach
    // Data.
    return static_cast<int>(std::min(ItemViewList.size(), Controller->RuntimeDataList.size()));
}

int UpgradeView::NextPrice(int row) const {
    const UpgradeDataSO* data = Controller->Data->UpgradeDataList[size_t(row)].Get();
    // An empty slot is treated like an upgrade at its top level, with nothing to buy.
    return data ? data->GetPriceForLevelIndex(Controller->RuntimeDataList[size_t(row)].CurrentIndex + 1) : -1;
}

int UpgradeView::Balance() const { return Must(CurrencyController::Instance()).CurrentCurrency(); }

void UpgradeView::SetupRows() {
    for (int i = 0; i < RowCount(); ++i) {
        const UpgradeDataSO* data = Controller->Data->UpgradeDataList[size_t(i)].Get();
        const UpgradeRuntimeData& runtime = Controller->RuntimeDataList[size_t(i)];
        if (!data || !ItemViewList[size_t(i)]) continue;
        ItemViewList[size_t(i)]->Setup(
            runtime.ID, data->DisplayTitle, data->SpriteIcon.Get(), runtime.CurrentIndex, NextPrice(i),
            [this](const std::string& id) { PurchaseCallback(id); }, Balance());
    }
}

// This only switches hints on. A hint that is no longer affordable goes off through
// DisableUpgradeRoots, so a full update needs that call first.
void UpgradeView::EnableUpgradeRoots() {
    if (DidShowUpgradeText && !AlwaysShowUpgradeText) return;
    const int balance = Balance();
    for (int i = 0; i < RowCount(); ++i) {
        // A top-level upgrade's next price is -1: there is nothing left to buy, so nothing to hint at.
        const int price = NextPrice(i);
        if (ItemViewList[size_t(i)] && price >= 0 && balance >= price)
            ItemViewList[size_t(i)]->UpgradeRoot->SetActive(true);
    }
}

void UpgradeView::DisableUpgradeRoots() {
    for (const auto& row : ItemViewList) {
        if (row) row->UpgradeRoot->SetActive(false);
    }
}

void UpgradeView::UpdateForCurrency() {
    // A refresh that arrives while the canvas is off is dropped, not queued.
    if (!Canvas->IsEnabled()) return;
    const int balance = Balance();
    for (int i = 0; i < RowCount(); ++i) {
        if (ItemViewList[size_t(i)]) {
            ItemViewList[size_t(i)]->UpdateData(Controller->RuntimeDataList[size_t(i)].CurrentIndex,
                                                NextPrice(i), balance);
        }
    }
}

void UpgradeView::PurchaseCallback(const std::string& id) {
    // All hints go off before the purchase and are worked out again after it, because the purchase
    // can change the balance, the next price and DidShowUpgradeText, all of which
    // EnableUpgradeRoots reads.
    DisableUpgradeRoots();
    Controller->Purchase(id);
    EnableUpgradeRoots();
}

void UpgradeView::OnUpgradePurchased(const std::string& /*id*/, int /*currentIndex*/,
                                     int /*nextIndexPrice*/) {
    // The flag is written and flushed on the first purchase only; later ones find it set.
    if (!DidShowUpgradeText) {
        DidShowUpgradeText = true;
        Save();
    }
    // Any refresh set off by the payment came before the level rose, so the rows are filled again
    // here with the new level and price. Unlike UpdateForCurrency, this also runs while the canvas
    // is off.
    SetupRows();
}

void UpgradeView::OnMenuEntered(bool /*shouldSetupGameplayInMenu*/) { EnableUpgradeRoots(); }
