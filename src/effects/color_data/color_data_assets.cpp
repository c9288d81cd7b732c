/*
 * Copies colour themes between the scene, the editing asset and the Crendle asset, and picks the
 * theme for a level. Authoring commands pass a theme to the scene's runtime manager, Apply
 * overwrites the linked Crendle asset, and the level lookup reduces an index to a position in the
 * theme list.
 */
#include "effects/color_data/color_data_assets.h"

#include "core/flow/level_manager.h"
#include "core/utilities/scene_singleton.h"
#include "effects/color_data/color_runtime_manager.h"
#include "effects/color_data/gradient_utility_qel.h"
#include "engine/object/ref_serializer.h"

DESCRIBE(ColorDataBaseSO, engine::DataAsset) {
    AUTHOR(CacheColorsFromScene, SetColorsToColorManagerCurrentColorData);
}

void ColorDataBaseSO::CacheColorsFromScene() {
    if (ColorRuntimeManager* manager = ColorRuntimeManager::Instance())
        manager->CacheColorsToColorDataSO(*this);
}

void ColorDataBaseSO::SetColorsToColorManagerCurrentColorData() {
    if (ColorRuntimeManager* manager = ColorRuntimeManager::Instance())
        manager->SetColorDataInstant(this, true);
}

DESCRIBE_RECORD(ColorData_Crendle) {
    FIELDS(BackgroundGradient, CDSS_Ball, CDSS_Cannon, CannonTopUnlitColor, FloorTrackColor, CDSS_Glass,
           CDSS_Ring, UIColor, BlinkMultiplyTextureGradient);
}

DESCRIBE(ColorData, ColorData_Crendle) {}

ColorData_Crendle ColorData::DeepCopy() const {
    ColorData_Crendle copy;
    copy.BackgroundGradient = GradientUtilityQel::Clone(BackgroundGradient);
    copy.CDSS_Ball = CDSS_Ball.Copy();
    copy.CDSS_Cannon = CDSS_Cannon.Copy();
    copy.CannonTopUnlitColor = CannonTopUnlitColor;
    copy.FloorTrackColor = FloorTrackColor;
    // These two assignments copy pointers, so after Apply an edit to the glass or ring record here
    // also shows in the Crendle asset.
    copy.CDSS_Glass = CDSS_Glass;
    copy.CDSS_Ring = CDSS_Ring;
    copy.UIColor = UIColor;
    copy.BlinkMultiplyTextureGradient = GradientUtilityQel::Clone(BlinkMultiplyTextureGradient);
    return copy;
}

DESCRIBE(ColorDataSO_Crendle, ColorDataBaseSO) { FIELDS(ColorData); }

DESCRIBE(ColorDataSO, ColorDataBaseSO) {
    FIELDS(ColorDataCrendle, ColorData);
    AUTHOR(Apply);
}

void ColorDataSO::Apply() { Must(ColorDataCrendle.Get()).ColorData = ColorData.DeepCopy(); }

DESCRIBE(ColorDataManager, engine::DataAsset) { FIELDS(ColorDataSOForBonusLevel, ColorDataSOList); }

namespace {

int Quotient(int a, int b) { return b == 0 ? 0 : a / b; }

// The second remainder keeps a negative index in the list: for -1 and 4, -1 + 4 = 3.
int Modulo(int a, int n) { return ((a % n) + n) % n; }

}  // namespace

ColorDataBaseSO* ColorDataManager::GetColorDataForLevelIndex(int index, bool isBonusLevel,
                                                             bool useBonusLevelColoring,
                                                             int colorDataPerLevelsCount) const {
    const int n = static_cast<int>(ColorDataSOList.size());
    // Tested before the bonus theme, so an empty list gives null for bonus levels too; it also
    // keeps Modulo from dividing by zero.
    if (n == 0) return nullptr;
    if (useBonusLevelColoring && isBonusLevel) return ColorDataSOForBonusLevel.Get();
    // With a BonusLevelMod of 5, index 12 becomes 12 - 2 = 10; at 3 levels per theme that is
    // quotient 3, the last of 4 themes.
    if (useBonusLevelColoring) index -= Quotient(index, Must(LevelManager::Instance()).BonusLevelMod);
    return ColorDataSOList[static_cast<size_t>(Modulo(Quotient(index, colorDataPerLevelsCount), n))].Get();
}

DESCRIBE(ColorPaletteDataSO, engine::DataAsset) { FIELDS(Colors); }
