// One cell of the skin shop: its preview, its price and its three looks (selected, owned, for sale).
#pragma once

#include "core/progression/skin_data.h"
#include "engine/math/color.h"
#include "engine/object/component.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

class SkinButtonUI : public engine::Component {
public:
    static void Describe(engine::Type<SkinButtonUI>& type);

    void Setup(int index, const SkinData& skinData);
    void UpdateDisplay();
    // Greys the price of a skin for sale that the coins do not cover.
    void RefreshPurchaseable(int currentCoins);
    // Selects an owned skin, else tries to buy it.
    void Click();

    int MyIndex = 0;
    engine::Ref<engine::GameObject> SelectedRoot;
    engine::Ref<engine::GameObject> PurchasedRoot;
    engine::Ref<engine::GameObject> UnpurchasedRoot;
    engine::Ref<engine::Image> PreviewImage;
    engine::Ref<engine::Text> PriceText;
    engine::Color PriceTextPurchaseableColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color PriceTextNonPurchaseableColor{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Ref<engine::Button> PurchaseButton;
};
