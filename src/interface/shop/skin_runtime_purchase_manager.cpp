/*
 * Builds the grid of skin cells, keeps the owned flags and the selection, and writes both to the
 * preference store. Setup creates the cells before it loads, because loading selects a skin and
 * selecting refreshes cells by index. Cell i, skin i and a saved index i all mean the same list
 * position, so reordering the skin list changes what existing saves refer to. A purchase runs from
 * payment through the owned flag and its save to the selection. Balance events reach the cells
 * only while the canvas is enabled, and ShowUI makes up for those skipped.
 */
#include "interface/shop/skin_runtime_purchase_manager.h"

#include <algorithm>
#include <charconv>

#include "core/progression/currency_controller.h"
#include "core/progression/skin_runtime_manager.h"
#include "core/utilities/scene_singleton.h"
#include "engine/storage/preference_store.h"
#include "engine/world/world.h"
#include "interface/shop/skin_button_ui.h"

DESCRIBE(SkinRuntimePurchaseManager, engine::Component) {
    FIELDS(SkinPurchaseDataManager, ShowOnlyOwnedSkins, UseComingSoonPrefab, SkinCanvas, RootScrollTransform,
           VerticalGroupPrefab, VerticalItemCount, SkinButtonUIPrefab, SkinButtonUIDummyComingSoonPrefab,
           SFXClick, SFXPurchaseSuccess, SFXPurchaseFail, SelectedIndex, SkinButtonUIList,
           SkinButtonParentTransformList);
    OPERATIONS(Setup, LoadData, ExternalAttemptToPurchaseAtIndex, ExternalPurchaseOverrideID, ShowUI, HideUI,
               ResetSaveData);
}

namespace {

// Callers treat null as a run without saves: loading then finds nothing bought and selects skin 0,
// and saving does nothing.
engine::PreferenceStore* Store() { return engine::World::Current().Preferences(); }

// A decimal index of [0, count), or -1.
int ParseIndex(std::string_view piece, int count) {
    int value = -1;
    const auto [end, failure] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The whole piece has to be a number in range. "3x" stops before the end, an empty or
    // overflowing piece sets failure, and with a count of 5 the piece "5" is one too far.
    if (failure != std::errc() || end != piece.data() + piece.size() || value < 0 || value >= count)
        return -1;
    return value;
}

}  // namespace

SkinRuntimePurchaseManager* SkinRuntimePurchaseManager::Instance() {
    return FindSceneSingleton<SkinRuntimePurchaseManager>();
}

void SkinRuntimePurchaseManager::Started() { Setup(); }

// Gives 0 without a data asset, so range checks and loops built on it stop before the asset is
// dereferenced.
int SkinRuntimePurchaseManager::Count() const {
    return SkinPurchaseDataManager ? static_cast<int>(SkinPurchaseDataManager->SkinDataList.size()) : 0;
}

// Used as a divisor in the layout code, so it must not be 0.
int SkinRuntimePurchaseManager::ItemsPerGroup() const { return std::max(1, VerticalItemCount); }

// Appends to both lists, so they must be empty on entry for cell i to stand for skin i.
void SkinRuntimePurchaseManager::Setup() {
    HideUI();
    engine::World& world = engine::World::Current();
    const int n = Count();
    const int cells = n + (UseComingSoonPrefab ? 1 : 0);
    engine::RectTransform* group = nullptr;
    for (int i = 0; i < cells; ++i) {
        // With 5 skins, the placeholder on and 2 cells per group there are 6 cells: cells 0, 2 and
        // 4 each open a group, and the placeholder lands beside skin 4.
        if (i % ItemsPerGroup() == 0) {
            group = &engine::EnsureRectTransform(
                world.Instantiate(*VerticalGroupPrefab, RootScrollTransform.Get()));
            SkinButtonParentTransformList.emplace_back(group);
        }
        if (i < n) {
            auto* cell = world.Instantiate(*SkinButtonUIPrefab, group).GetComponent<SkinButtonUI>();
            // Added even when the prefab has no SkinButtonUI, since a gap would shift every later
            // cell away from its skin. The placeholder is not added, so the list holds skins only.
            SkinButtonUIList.emplace_back(cell);
            if (cell) cell->Setup(i, SkinPurchaseDataManager->SkinDataList[size_t(i)]);
        } else {
            world.Instantiate(*SkinButtonUIDummyComingSoonPrefab, group);
        }
    }
    LoadData();
    CurrencyController& currency = Must(CurrencyController::Instance());
    currency.OnCurrencyChanged.AddListener(this, &SkinRuntimePurchaseManager::OnCurrentCurrencyChanged);
    RefreshCurrencyDisplay(currency.CurrentCurrency(), false);
}

void SkinRuntimePurchaseManager::LoadData() {
    const int n = Count();
    engine::PreferenceStore* store = Store();
    const std::string saved = store ? store->GetString(PPKeyPurchasedIndices, "") : "";
    if (saved.empty()) {
        for (int i = 0; i < n; ++i) SkinPurchaseDataManager->SkinDataList[size_t(i)].IsPurchased = false;
    } else {
        std::string_view rest = saved;
        while (true) {
            const size_t cut = rest.find('_');
            // On the last piece cut is npos, so substr takes all that is left and the loop then
            // ends. With 3 skins, "0_2_7" marks skins 0 and 2 and drops the 7.
            const int index = ParseIndex(rest.substr(0, cut), n);
            if (index >= 0) SkinPurchaseDataManager->SkinDataList[size_t(index)].IsPurchased = true;
            if (cut == std::string_view::npos) break;
            rest.remove_prefix(cut + 1);
        }
    }
    // The fallback to skin 0 below needs at least one skin.
    if (n == 0) return;
    int selected = store ? store->GetInt(PPKeySelectedIndex, 0) : 0;
    if (selected < 0 || selected >= n) selected = 0;
    // While SelectedIndex is still -1 even skin 0 counts as a change, so the first load also hands
    // the skin ID on and informs the listeners.
    ExternalSetSelectedIndex(selected, false);
}

void SkinRuntimePurchaseManager::SaveData(bool saveSelected, bool savePurchased) {
    engine::PreferenceStore* store = Store();
    if (!store) return;
    if (saveSelected) store->SetInt(PPKeySelectedIndex, SelectedIndex);
    if (savePurchased) {
        // Skins 0 and 2 give "0_2". With no purchase the string stays empty, which LoadData reads
        // the same way as a missing key.
        std::string indices;
        for (int i = 0; i < Count(); ++i) {
            if (!SkinPurchaseDataManager->SkinDataList[size_t(i)].IsPurchased) continue;
            if (!indices.empty()) indices += '_';
            indices += std::to_string(i);
        }
        store->SetString(PPKeyPurchasedIndices, indices);
    }
}

void SkinRuntimePurchaseManager::RefreshCell(int index) {
    // A skin may have no cell, for example when a selection is made before the grid is built; the
    // selection then goes on without a refresh.
    if (index < 0 || index >= static_cast<int>(SkinButtonUIList.size())) return;
    if (SkinButtonUI* cell = SkinButtonUIList[size_t(index)].Get()) cell->UpdateDisplay();
}

void SkinRuntimePurchaseManager::ExternalSetSelectedIndex(int index, bool shouldAddFXToSelection) {
    if (index < 0 || index >= Count()) return;
    if (index == SelectedIndex) {
        SFXClick.Play();
        return;
    }
    const int previous = SelectedIndex;
    // Changed before either refresh, so a cell that compares itself with SelectedIndex already
    // sees the new value.
    SelectedIndex = index;
    if (previous != -1) RefreshCell(previous);
    RefreshCell(index);
    if (shouldAddFXToSelection) SFXClick.Play();
    SaveData(true, false);
    Must(SkinRuntimeManager::Instance()).SetSkinID(SkinPurchaseDataManager->SkinDataList[size_t(index)].ID);
    // Comes last, so listeners find the selection stored and the new skin ID already set.
    OnSelectedIndexChanged.Invoke(SelectedIndex);
}

void SkinRuntimePurchaseManager::ExternalAttemptToPurchaseAtIndex(int index) {
    if (index < 0 || index >= Count()) return;
    SkinData& skin = SkinPurchaseDataManager->SkinDataList[size_t(index)];
    CurrencyController& currency = Must(CurrencyController::Instance());
    // A balance equal to the price is enough: 100 coins buy a skin for 100 and leave 0.
    if (currency.CurrentCurrency() < skin.Price) {
        SFXPurchaseFail.Play();
        return;
    }
    currency.SetCurrentCurrency(currency.CurrentCurrency() - skin.Price);
    SFXPurchaseSuccess.Play();
    skin.IsPurchased = true;
    SaveData(false, true);
    // Makes the payment and the purchase durable before the selection, whose own save is not
    // flushed here.
    if (engine::PreferenceStore* store = Store()) store->Flush();
    ExternalSetSelectedIndex(index, false);
}

void SkinRuntimePurchaseManager::ExternalPurchaseOverrideID(const std::string& id) {
    if (!SkinPurchaseDataManager) return;
    // An unknown ID changes and saves nothing.
    if (SkinData* skin = SkinPurchaseDataManager->GetSkinDataForID(id)) {
        skin->IsPurchased = true;
        SaveData(false, true);
    }
}

bool SkinRuntimePurchaseManager::HasAvailableRewards() const {
    if (!SkinPurchaseDataManager) return false;
    const auto& list = SkinPurchaseDataManager->SkinDataList;
    // Looks at ownership alone, not at price or balance; an empty list gives false.
    return std::any_of(list.begin(), list.end(), [](const SkinData& skin) { return !skin.IsOwned(); });
}

bool SkinRuntimePurchaseManager::IsSkinDataAtIndexOwned(int index) const {
    return index >= 0 && index < Count() && SkinPurchaseDataManager->SkinDataList[size_t(index)].IsOwned();
}

int SkinRuntimePurchaseManager::GetPriceOfSkinDataAtIndex(int index) const {
    return index >= 0 && index < Count() ? SkinPurchaseDataManager->SkinDataList[size_t(index)].Price : 0;
}

void SkinRuntimePurchaseManager::ShowUI() {
    // Forced because the canvas is still disabled at this point, and done before enabling it so
    // that the first visible frame has current prices.
    RefreshCurrencyDisplay(Must(CurrencyController::Instance()).CurrentCurrency(), true);
    SkinCanvas->SetIsEnabled(true);
}

void SkinRuntimePurchaseManager::HideUI() { SkinCanvas->SetIsEnabled(false); }

void SkinRuntimePurchaseManager::OnCurrentCurrencyChanged(int currentCurrency) {
    RefreshCurrencyDisplay(currentCurrency, false);
}

void SkinRuntimePurchaseManager::RefreshCurrencyDisplay(int currentCurrency, bool force) {
    if (!SkinCanvas->IsEnabled() && !force) return;
    for (const auto& cell : SkinButtonUIList) {
        if (cell) cell->RefreshPurchaseable(currentCurrency);
    }
    if (!ShowOnlyOwnedSkins) return;
    std::vector<int> owned;
    for (int i = 0; i < static_cast<int>(SkinButtonUIList.size()); ++i) {
        SkinButtonUI* cell = SkinButtonUIList[size_t(i)].Get();
        // Keeps indices without a cell out of owned, which lets the packing loop below dereference
        // its cells untested.
        if (!cell) continue;
        const bool isOwned = IsSkinDataAtIndexOwned(i);
        cell->GetGameObject().SetActive(isOwned);
        if (isOwned) owned.push_back(i);
    }
    const int groups = static_cast<int>(SkinButtonParentTransformList.size());
    const int k = static_cast<int>(owned.size());
    // With 2 cells per group and skins 1, 3 and 4 owned, j / 2 gives 0, 0 and 1: cells 1 and 3 go
    // to group 0 and cell 4 to group 1.
    for (int j = 0; j < k; ++j) {
        const int g = j / ItemsPerGroup();
        engine::RectTransform* group = g < groups ? SkinButtonParentTransformList[size_t(g)].Get() : nullptr;
        if (!group) continue;
        // An earlier pass with fewer owned skins may have hidden this group.
        group->GetGameObject().SetActive(true);
        engine::Transform& cell = SkinButtonUIList[size_t(owned[size_t(j)])]->GetTransform();
        cell.SetParent(group);
        // Cells come in rising skin order and each moves to the end, so they finish in skin order
        // even if some already sat in this group.
        cell.SetAsLastSibling();
    }
    // For 3 owned skins and 2 per group the first group to hide is 3 / 2 + 1 = 2.
    for (int g = k / ItemsPerGroup() + 1; g < groups; ++g) {
        if (engine::RectTransform* group = SkinButtonParentTransformList[size_t(g)].Get()) {
            group->GetGameObject().SetActive(false);
        }
    }
}

void SkinRuntimePurchaseManager::ResetSaveData() {
    if (engine::PreferenceStore* store = Store()) {
        // SelectedIndex keeps its value in memory, but until a selection is saved again a load
        // reads the default, skin 0.
        store->DeleteKey(PPKeySelectedIndex);
        store->DeleteKey(PPKeyPurchasedIndices);
        store->Flush();
    }
    if (!SkinPurchaseDataManager) return;
    for (SkinData& skin : SkinPurchaseDataManager->SkinDataList) skin.IsPurchased = false;
}
