// The skin shop: the shop list, which skins are owned and selected, their saves, and the shop's grid.
#pragma once

#include <string>
#include <vector>

#include "core/events/safe_event.h"
#include "core/progression/skin_data.h"
#include "effects/audio/audio_manager.h"
#include "engine/object/component.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

class SkinButtonUI;

class SkinRuntimePurchaseManager : public engine::Component {
public:
    static void Describe(engine::Type<SkinRuntimePurchaseManager>& type);
    static SkinRuntimePurchaseManager* Instance();

    static constexpr const char* PPKeySelectedIndex = "SkinSelectedIndex";
    static constexpr const char* PPKeyPurchasedIndices = "SkinPurchasedIndices";

    // Builds the grid hidden, loads the saved state and follows the balance; runs when started.
    void Setup();
    // Pieces of the saved list that are no number or no entry are skipped; a saved selection outside the
    // list selects skin 0, and an empty list selects nothing.
    void LoadData();
    // Neither write flushes.
    void SaveData(bool saveSelected, bool savePurchased);
    // An index outside the list does nothing; the selected one only plays the click.
    void ExternalSetSelectedIndex(int index, bool shouldAddFXToSelection);
    // Pays, plays the purchase sound, marks the skin owned and flushes both, then selects it without the
    // click; too little currency only plays the refusal. Ownership is not checked: the cells route owned
    // skins to selection.
    void ExternalAttemptToPurchaseAtIndex(int index);
    // Grants the first skin with that ID without payment, selection or refresh.
    void ExternalPurchaseOverrideID(const std::string& id);
    bool HasAvailableRewards() const;
    // False and 0 for an index outside the list.
    bool IsSkinDataAtIndexOwned(int index) const;
    int GetPriceOfSkinDataAtIndex(int index) const;
    void ShowUI();
    void HideUI();
    void OnCurrentCurrencyChanged(int currentCurrency);
    // Only while shown, unless forced: refreshes every cell, and in owned-only mode packs the owned cells
    // into the first groups.
    void RefreshCurrencyDisplay(int currentCurrency, bool force);
    // Forgets every purchase and flushes; the selection and the cells stay.
    void ResetSaveData();

    engine::Ref<SkinPurchaseDataManagerSO> SkinPurchaseDataManager;
    bool ShowOnlyOwnedSkins = false;
    bool UseComingSoonPrefab = true;
    engine::Ref<engine::Canvas> SkinCanvas;  // enabled means shown
    engine::Ref<engine::RectTransform> RootScrollTransform;
    engine::Ref<engine::GameObject> VerticalGroupPrefab;
    int VerticalItemCount = 2;  // cells per group; below 1 counts as 1
    engine::Ref<engine::GameObject> SkinButtonUIPrefab;
    engine::Ref<engine::GameObject> SkinButtonUIDummyComingSoonPrefab;
    AudioSFXData SFXClick;  // selecting, and clicking the selected skin
    AudioSFXData SFXPurchaseSuccess;
    AudioSFXData SFXPurchaseFail;
    int SelectedIndex = -1;
    SafeEvent<int> OnSelectedIndexChanged;
    std::vector<engine::Ref<SkinButtonUI>> SkinButtonUIList;  // cell i shows skin i
    std::vector<engine::Ref<engine::RectTransform>> SkinButtonParentTransformList;

private:
    void Started() override;
    int Count() const;
    int ItemsPerGroup() const;
    void RefreshCell(int index);
};
