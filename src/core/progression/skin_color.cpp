/*
 * Paints one stored colour onto the materials of a list of renderers, or reads a colour back from
 * them into a skin asset. A null skin or one of another type fails the dynamic_cast and leaves
 * everything as it was.
 */
#include "core/progression/skin_color.h"

#include "engine/object/ref_serializer.h"

DESCRIBE(SkinDataColorSO, SkinDataBaseSO) { FIELDS(Color); }

DESCRIBE(SkinInfoColorMono, SkinInfoBaseMono) { FIELDS(Renderers); }

void SkinInfoColorMono::SetCurrentSkinDataToScene(SkinDataBaseSO* skinData, bool /*isFromDestroy*/) {
    const auto* skin = dynamic_cast<const SkinDataColorSO*>(skinData);
    if (!skin) return;
    for (const auto& renderer : Renderers) {
        if (!renderer) continue;
        for (const auto& material : renderer->Materials()) {
            if (material) material->SetMainColor(skin->Color);
        }
    }
}

void SkinInfoColorMono::CacheSkinToSkinDataSO(SkinDataBaseSO* skinData) {
    auto* skin = dynamic_cast<SkinDataColorSO*>(skinData);
    if (!skin) return;
    // The first renderer that has a main material ends the search; when none has one, the skin
    // keeps the colour it had.
    for (const auto& renderer : Renderers) {
        if (renderer && renderer->Material()) {
            skin->Color = renderer->Material()->MainColor();
            return;
        }
    }
}
