/*
 * Shows one skin of the shop and turns its click into a selection or a purchase. The button keeps
 * just its index; selection and ownership are asked of the purchase manager at each refresh, so
 * Setup has to come first.
 */
#include "interface/shop/skin_button_ui.h"

#include "core/utilities/scene_singleton.h"
#include "engine/object/ref_serializer.h"
#include "interface/shop/skin_runtime_purchase_manager.h"

DESCRIBE(SkinButtonUI, engine::Component) {
    FIELDS(MyIndex, SelectedRoot, PurchasedRoot, UnpurchasedRoot, PreviewImage, PriceText,
           PriceTextPurchaseableColor, PriceTextNonPurchaseableColor, PurchaseButton);
    OPERATIONS(UpdateDisplay, Click);
}

void SkinButtonUI::Setup(int index, const SkinData& skinData) {
    MyIndex = index;
    PreviewImage->SetSprite(skinData.PreviewSprite.Get());
    PriceText->SetText(std::to_string(skinData.Price));
    UpdateDisplay();
}

void SkinButtonUI::UpdateDisplay() {
    const SkinRuntimePurchaseManager& shop = Must(SkinRuntimePurchaseManager::Instance());
    const bool selected = MyIndex == shop.SelectedIndex;
    // Selection wins over ownership, so exactly one of the three roots is active: a selected skin
    // that is owned shows SelectedRoot alone.
    const bool owned = !selected && shop.IsSkinDataAtIndexOwned(MyIndex);
    SelectedRoot->SetActive(selected);
    UnpurchasedRoot->SetActive(!selected && !owned);
    PurchasedRoot->SetActive(owned);
}

void SkinButtonUI::RefreshPurchaseable(int currentCoins) {
    const SkinRuntimePurchaseManager& shop = Must(SkinRuntimePurchaseManager::Instance());
    // An owned skin keeps its price colour. Otherwise having the exact price is enough: at 100, 99
    // coins give the non-purchaseable colour and 100 the purchaseable one.
    if (!shop.IsSkinDataAtIndexOwned(MyIndex)) {
        PriceText->SetColor(currentCoins < shop.GetPriceOfSkinDataAtIndex(MyIndex)
                                ? PriceTextNonPurchaseableColor
                                : PriceTextPurchaseableColor);
    }
    UpdateDisplay();
}

void SkinButtonUI::Click() {
    SkinRuntimePurchaseManager& shop = Must(SkinRuntimePurchaseManager::Instance());
    // Ownership is asked at the click, not taken from the roots on display. The coins are not
    // checked here; the attempt is passed to the manager.
    if (shop.IsSkinDataAtIndexOwned(MyIndex)) {
        shop.ExternalSetSelectedIndex(MyIndex, true);
    } else {
        shop.ExternalAttemptToPurchaseAtIndex(MyIndex);
    }
}
