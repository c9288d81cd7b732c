// The currency counter on screen: shows the balance, pops its icon on every change, and sends coins flying
// from the world to it, each credited only when it lands.
#pragma once

#include "engine/math/vector.h"
#include "engine/object/component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

class FloatingText;
class RestartableScaleTween;

class CurrencyVisualController : public engine::Component {
public:
    static void Describe(engine::Type<CurrencyVisualController>& type);
    static CurrencyVisualController* Instance();

    // A plain coin worth 1.
    void SpawnCurrencySingleAtPosition(const engine::Vector3& worldSpacePosition,
                                       const engine::Vector3& customOffset);
    void SpawnCurrencySingleAtPosition(const engine::Vector3& worldSpacePosition);
    // A coin showing "+amount", worth amount.
    void SpawnCurrencyCustomAmountAtPosition(const engine::Vector3& worldSpacePosition, int amount,
                                             const engine::Vector3& customOffset);
    void SpawnCurrencyCustomAmountAtPosition(const engine::Vector3& worldSpacePosition, int amount);
    // Shows the balance (standard text first, rich text second) and pops the icon.
    void OnCurrencyChangedCallback(int amount);
    void OnFloatingTextCompletedSafeCallback(FloatingText* text);

    engine::Ref<engine::RectTransform> RootRectTransform;    // coins are created under it
    engine::Ref<engine::RectTransform> TargetRectTransform;  // the counter's icon, where coins fly to
    engine::Ref<engine::Text> CurrencyAmountText;
    engine::Ref<engine::RichText> CurrencyAmountText_RichText;
    engine::Ref<RestartableScaleTween> RestartableScaleTweenCurrencyImage;  // required
    engine::Ref<engine::GameObject> CurrencyFloatingPrefab;
    engine::Ref<engine::GameObject> CurrencyWithNumberFloatingPrefab;
    engine::Vector3 DefaultSourcePositionOffset{0.0f};
    engine::Vector3 DefaultTargetPositionOffset{0.0f};

private:
    void Created() override;
    void Spawn(const engine::GameObject& prefab, const engine::Vector3& worldSpacePosition,
               const engine::Vector3& offset, int amount, bool showAmount);
};
